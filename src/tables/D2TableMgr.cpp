/*
 * Parses tab-separated text into raw rows and logs the rows that fail or repeat a key during typed
 * loading. The text is walked once, line by line: the header line is turned into a column list
 * that the rows share, and each accepted data line becomes one row. Bad data lines are logged and
 * skipped, while a missing header ends the parse with no rows. Parsing works on views into the
 * caller's text, but the finished rows own copies.
 */
#include "tables/D2TableMgr.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/Log.h"

namespace Tandem {
namespace {

// Splits `line` at tabs into `out` (views into `line`).
void SplitTabs(std::string_view line, std::vector<std::string_view>& out) {
    out.clear();
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            // The rest after the last tab is a piece even when empty, so `out` has at least one
            // entry: "a\t" gives "a" and "".
            out.push_back(line.substr(start));
            return;
        }
        out.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

std::shared_ptr<const RefCells::Columns> ParseHeader(std::string_view line) {
    std::vector<std::string_view> pieces;
    SplitTabs(line, pieces);
    std::vector<std::string> names;
    names.reserve(pieces.size());
    for (std::string_view piece : pieces) names.emplace_back(TableText::Trim(piece));
    return std::make_shared<const RefCells::Columns>(std::move(names));
}

// The next line of `text` from `pos` without its line end; advances `pos` past it.
std::string_view NextLine(std::string_view text, size_t& pos) {
    size_t feed = text.find('\n', pos);
    size_t end = feed == std::string_view::npos ? text.size() : feed;
    std::string_view line = text.substr(pos, end - pos);
    // Without a line feed this gives size + 1, which ends the caller's loop.
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

RawTable D2TableMgr::LoadTable(const Platform::TextAsset* asset, int fieldLine, int contentLine) {
    if (!asset) return RawTable();
    return LoadTableByText(asset->name, asset->text, fieldLine, contentLine);
}

RawTable D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText,
                                     int fieldLine, int contentLine) {
    RawTable raw{std::string(tableName)};
    std::string_view text = TableText::StripBom(tableText);
    std::shared_ptr<const RefCells::Columns> columns;
    std::unordered_set<std::string_view> keys;  // first cells seen, as views into the text
    std::vector<std::string_view> cells;
    int number = 0;
    // `<=` lets the position equal the size: text ending in a line feed then yields one last empty
    // line, which is dropped.
    for (size_t pos = 0; pos <= text.size();) {
        std::string_view lineText = NextLine(text, pos);
        if (lineText.empty()) continue;  // completely empty lines do not count
        ++number;
        // A whitespace-only line has already been counted, so it shifts no later line number.
        // Standing at `fieldLine`, it leaves `columns` null.
        if (TableText::Trim(lineText).empty()) continue;
        if (number == fieldLine) {
            columns = ParseHeader(lineText);
            continue;
        }
        if (number < contentLine) continue;
        // Reached at the first data line, before a row is added, so the table returned here is
        // empty.
        if (!columns) {
            Platform::Log::Error("ParseTable fieldCnt null(fieldLine: {0}), name: {1}", fieldLine,
                                 tableName);
            return raw;
        }
        SplitTabs(lineText, cells);
        const size_t columnCount = columns->names.size();
        // Rejects a lone cell only when the header has more columns. Under three columns "7" is
        // skipped but "7\t" is kept; under one column "7" is a full row.
        if (cells.size() < 2 && cells.size() < columnCount) {
            Platform::Log::Error("这是一个空行,表:{0} , 行:{1}", tableName, number);
            continue;
        }
        // Compares untrimmed text, so "7" and "7 " both pass here. If both then convert to the
        // same key, the cache refuses the second.
        if (!keys.insert(cells[0]).second) {
            Platform::Log::Error(
                "Duplicate first cell \"{0}\" in table {1}, line {2}: the line is skipped, the "
                "first one is kept",
                cells[0], tableName, number);
            continue;
        }
        std::vector<std::string> values(columnCount);
        // Both bounds matter: cells beyond the header are dropped, and columns beyond the line
        // keep their empty text.
        for (size_t k = 0; k < columnCount && k < cells.size(); ++k) {
            values[k] = TableText::Trim(cells[k]);
        }
        raw.Add({std::string(cells[0]), number, RefCells(columns, std::move(values))});
    }
    return raw;
}

// The length test is needed because `substr(3)` throws on a shorter name; three letters or fewer
// give an empty name.
std::string D2TableMgr::RowTableName(std::string_view className) {
    return TableText::ToLower(className.size() > 3 ? className.substr(3) : std::string_view());
}

void D2TableMgr::ReportLineFailure(const std::string& name, int counter, const std::string& error) {
    Platform::Log::Write(Platform::LogLevel::Error, error);
    Platform::Log::Error("{0}表第{1}行解析错误 字段填写错误或是枚举不存在或是存在空行", name,
                         counter);
}

// Catches repeats the first-cell check cannot see: the key column need not come first, and two
// texts that are not integers both convert to key 0.
void D2TableMgr::ReportDuplicateKey(const std::string& name, std::string_view keyText,
                                    int counter) {
    Platform::Log::Error(
        "Duplicate key \"{0}\" in table {1}, line {2}: the row is skipped, the first one is kept",
        keyText, name, counter);
}

}  // namespace Tandem
