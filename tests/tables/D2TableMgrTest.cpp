/*
 * Feeds small tab-separated texts to the table parser and checks the raw rows, their line numbers
 * and the errors logged. The rules of the text format sit in one list of cases that a single loop
 * parses and compares, so a new rule needs just another entry. The other tests cover column
 * lookup, header and data positions, loading from an asset and the table name made from a row
 * class.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "tables/D2TableMgr.h"
#include "tables/TableTestRows.h"

using namespace Tandem;
using Platform::LogLevel;
using Platform::ScopedCapture;

namespace {

// The loop checks only the columns listed in cells, so a case can leave out those that do not
// matter to it.
struct ExpectedRow {
    std::string key;                                         // first cell as written
    int textLine;                                            // counted without empty lines
    std::vector<std::pair<std::string, std::string>> cells;  // column -> trimmed text
};

// Rows must match in number and order. An empty error list means that parsing may log no error at
// all.
struct ParseCase {
    const char* name;
    std::string text;
    std::vector<ExpectedRow> rows;
    std::vector<std::string> errors;  // every error line, in order
};

RawTable Parse(const std::string& text) {
    return D2TableMgr::LoadTableByText("T", text, 2, 3);
}

// The text format, one case per rule and per fault of the input.
TEST(D2TableMgrTest, ParsesTheTextFormat) {
    const std::string kHeader = "desc\nIndex\tName\n";
    const ParseCase cases[] = {
        {"two data lines",
         kHeader + "1\tA\n2\tB\n",
         {{"1", 3, {{"Index", "1"}, {"Name", "A"}}}, {"2", 4, {{"Index", "2"}, {"Name", "B"}}}},
         {}},
        {"crlf line ends",
         "desc\r\nIndex\tName\r\n1\tA\r\n2\tB",
         {{"1", 3, {{"Index", "1"}, {"Name", "A"}}}, {"2", 4, {{"Index", "2"}, {"Name", "B"}}}},
         {}},
        {"no line end at the end", kHeader + "1\tA", {{"1", 3, {{"Name", "A"}}}}, {}},
        {"empty lines are not counted",
         "\n\ndesc\n\nIndex\tName\n\n\n1\tA\n\n",
         {{"1", 3, {{"Name", "A"}}}},
         {}},
        {"crlf empty lines are not counted either",
         "desc\r\n\r\nIndex\tName\r\n\r\n1\tA\r\n",
         {{"1", 3, {{"Name", "A"}}}},
         {}},
        {"blank lines count but are skipped",
         "desc\nIndex\tName\n  \t \n1\tA\n",
         {{"1", 4, {{"Name", "A"}}}},
         {}},
        {"byte-order mark",
         "\xEF\xBB\xBF\ndesc\nIndex\tName\n1\tA\n",
         {{"1", 3, {{"Index", "1"}, {"Name", "A"}}}},
         {}},
        {"cells and names are trimmed",
         "desc\n Index \t Name\r\n1 \t  A b \xE3\x80\x80\n",
         {{"1 ", 3, {{"Index", "1"}, {"Name", "A b"}}}},
         {}},
        {"the key is the untrimmed first cell",
         kHeader + " 7\tA\n7\tB\n",
         {{" 7", 3, {{"Index", "7"}}}, {"7", 4, {{"Index", "7"}}}},
         {}},
        {"short line gives empty cells",
         "desc\nIndex\tName\tHp\n1\tA\n",
         {{"1", 3, {{"Name", "A"}, {"Hp", ""}}}},
         {}},
        {"extra cells are ignored", kHeader + "1\tA\tX\tY\n", {{"1", 3, {{"Name", "A"}}}}, {}},
        {"empty first cell is a key",
         kHeader + "\tA\n",
         {{"", 3, {{"Index", ""}, {"Name", "A"}}}},
         {}},
        {"later column of a repeated name wins",
         "desc\nIndex\tName\tName\n1\tA\tB\n",
         {{"1", 3, {{"Name", "B"}}}},
         {}},
        {"single cell line is not a row",
         kHeader + "5\n6\tB\n",
         {{"6", 4, {{"Name", "B"}}}},
         {"这是一个空行,表:T , 行:3"}},
        {"single column table", "desc\nIndex\n5\n6\n", {{"5", 3, {}}, {"6", 4, {}}}, {}},
        {"blank header",
         "desc\n \t \n1\tA\n2\tB\n",
         {},
         {"ParseTable fieldCnt null(fieldLine: 2), name: T"}},
        {"header only", kHeader, {}, {}},
        {"one line", "desc", {}, {}},
        {"empty text", "", {}, {}},
        {"only line feeds", "\n\n\r\n", {}, {}},
        {"repeated first cell keeps the first line",
         kHeader + "1\tA\n1\tB\n2\tC\n",
         {{"1", 3, {{"Name", "A"}}}, {"2", 5, {{"Name", "C"}}}},
         {"Duplicate first cell \"1\" in table T, line 4: the line is skipped, the first one is "
          "kept"}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts before the parse so that it sees its log lines; a fresh one per case keeps one
        // case's errors out of the next.
        ScopedCapture capture;
        RawTable raw = Parse(c.text);
        EXPECT_EQ(raw.Name(), "T");
        // Has to stop on a mismatch, because the loop below indexes the parsed rows by the
        // expected count.
        ASSERT_EQ(raw.Size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const RawTable::Row& row = raw.Rows()[i];
            EXPECT_EQ(row.key, c.rows[i].key);
            EXPECT_EQ(row.textLine, c.rows[i].textLine);
            for (const auto& [column, text] : c.rows[i].cells) {
                const std::string* cell = row.cells.Find(column);
                ASSERT_NE(cell, nullptr) << column;
                EXPECT_EQ(*cell, text) << column;
            }
            // Compares addresses: lookup by key must lead to the very cells held in the row, not
            // to a copy.
            EXPECT_EQ(raw.Find(row.key), &row.cells);
        }
        std::vector<std::string> errors;
        for (const auto& line : capture->Lines()) {
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        }
        EXPECT_EQ(errors, c.errors);
    }
}

TEST(D2TableMgrTest, CellsKnowOnlyTheHeaderColumns) {
    RawTable raw = Parse("desc\nIndex\tName\n1\tA\tZ\n");
    ASSERT_EQ(raw.Size(), 1u);
    const RefCells& cells = raw.Rows()[0].cells;
    EXPECT_EQ(cells.Size(), 2u);
    EXPECT_EQ(cells.Find("Other"), nullptr);
    EXPECT_EQ(cells.Find("index"), nullptr);  // names are exact
    EXPECT_EQ(cells.ColumnNames(), (std::vector<std::string>{"Index", "Name"}));
    EXPECT_EQ(raw.Find("2"), nullptr);
}

TEST(D2TableMgrTest, HeaderMissingStopsAtTheFirstDataLine) {
    // The header line is blank, so line 3 comes with no column names: nothing after is read.
    ScopedCapture capture;
    RawTable raw = D2TableMgr::LoadTableByText("Hero", "desc\n\t\nHeroLevel\tMaxHP\n1\t10\n", 2, 3);
    EXPECT_TRUE(raw.Empty());
    // Two data lines follow the header, yet one error is logged, which shows that reading stopped
    // at the first.
    EXPECT_EQ(capture->Count("ParseTable fieldCnt null(fieldLine: 2), name: Hero"), 1);
}

TEST(D2TableMgrTest, OtherHeaderAndDataLines) {
    // Line 1 header, data from line 2: nothing is free text.
    RawTable raw = D2TableMgr::LoadTableByText("T", "Index\tName\n1\tA\n", 1, 2);
    ASSERT_EQ(raw.Size(), 1u);
    EXPECT_EQ(raw.Rows()[0].textLine, 2);
    // Lines between the header and the data are ignored.
    raw = D2TableMgr::LoadTableByText("T", "desc\nIndex\tName\nskipped\tX\n1\tA\n", 2, 4);
    ASSERT_EQ(raw.Size(), 1u);
    EXPECT_EQ(raw.Rows()[0].key, "1");
}

TEST(D2TableMgrTest, MissingAssetGivesAnEmptyTable) {
    EXPECT_TRUE(D2TableMgr::LoadTable(nullptr, 2, 3).Empty());
    Platform::TextAsset asset{"Spin", "desc\nIndex\tName\n1\tA\n"};
    RawTable raw = D2TableMgr::LoadTable(&asset, 2, 3);
    EXPECT_EQ(raw.Name(), "Spin");
    EXPECT_EQ(raw.Size(), 1u);
}

TEST(D2TableMgrTest, RowTableNameDropsThePrefixAndLowersCase) {
    EXPECT_EQ(D2TableMgr::RowTableName("RefUpgrade"), "upgrade");
    EXPECT_EQ(D2TableMgr::RowTableName("RefTipGift"), "tipgift");
    EXPECT_EQ(D2TableMgr::RowTableName("Ref"), "");
    // Shorter than the three-letter prefix, so the cut must not run past the end of the name.
    EXPECT_EQ(D2TableMgr::RowTableName("Ab"), "");
    // The class is TableTests::RefSample, so its namespace is dropped along with the prefix.
    EXPECT_EQ(D2TableMgr::RowTableName<TableTests::RefSample>(), "sample");
}

}  // namespace
