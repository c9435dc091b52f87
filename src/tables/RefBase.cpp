/*
 * Turns the text cells of one table line into typed field values while a row object loads.
 * LoadByLine points the shared `lineValue` at the line's cells, and the readers then look columns
 * up there by name. Most bad cells end in a default value, while an enumeration failure is kept in
 * `sRowError`, which D2TableMgr checks before it stores the row.
 */
#include "tables/RefBase.h"

#include <typeinfo>

#include "platform/Log.h"
#include "platform/TypeName.h"

namespace Tandem {

// Both statics are shared by all row classes, so a load started inside another must save and
// restore them, as D2TableMgr's line scope does.
const RefCells* RefBase::lineValue = nullptr;
std::optional<std::string> RefBase::sRowError;

void RefBase::LoadByLine(const RefCells& _value, int _line) {
    // Keeps only the address, so `_value` must outlive the reads; a reader called before this
    // finds no cells.
    lineValue = &_value;
    line = _line;
}

void RefBase::ClearData() {
    lineValue = nullptr;
    sRowError.reset();
}

void RefBase::FailRow(std::string message) const {
    if (!sRowError) sRowError = std::move(message);
}

std::string RefBase::ReaderError(std::string_view key, std::string_view text) const {
    // `typeid(*this)` yields the derived row class, so the message names the actual table.
    return fmt::format("表\"{0}\"：第{1}行第{2}列数据填写错误: {3}",
                       Platform::TypeName::Of(typeid(*this)), line, key, text);
}

const std::string* RefBase::Cell(std::string_view key) const {
    const std::string* cell = lineValue ? lineValue->Find(key) : nullptr;
    if (!cell) Platform::Log::Write(Platform::LogLevel::Error, ReaderError(key, ""));
    return cell;
}

const std::string* RefBase::EnumCell(std::string_view key) const {
    const std::string* cell = lineValue ? lineValue->Find(key) : nullptr;
    // Not logged here: the text travels through `sRowError` to LoadByTable, which reports it.
    if (!cell) FailRow(ReaderError(key, ""));
    return cell;
}

int32_t RefBase::GetInt(std::string_view key) const {
    const std::string* cell = Cell(key);
    int32_t value = 0;
    if (cell) TableText::ParseInt32(*cell, value);
    return value;
}

int32_t RefBase::GetPositiveInt(std::string_view key, int32_t fallback) const {
    const std::string* cell = Cell(key);
    int32_t value = 0;
    // Cell has already logged the absent column, so no second message.
    if (!cell) return fallback;
    if (TableText::ParseInt32(*cell, value) && value > 0) return value;
    Platform::Log::Write(
        Platform::LogLevel::Error,
        fmt::format("{0} (not a number above 0); {1} is used", ReaderError(key, *cell), fallback));
    return fallback;
}

float RefBase::GetFloat(std::string_view key) const {
    const std::string* cell = Cell(key);
    float value = 0;
    if (cell) TableText::ParseFloat(*cell, value);
    return value;
}

double RefBase::GetDouble(std::string_view key) const {
    const std::string* cell = Cell(key);
    double value = 0;
    if (cell) TableText::ParseDouble(*cell, value);
    return value;
}

bool RefBase::GetBool(std::string_view key) const {
    const std::string* cell = Cell(key);
    bool value = false;
    // Tested before parsing so that a blank cell gives false without an error.
    if (!cell || cell->empty()) return false;
    if (!TableText::ParseBool(*cell, value)) {
        Platform::Log::Write(Platform::LogLevel::Error, ReaderError(key, *cell));
        return false;
    }
    return value;
}

std::string RefBase::GetString(std::string_view key) const {
    const std::string* cell = Cell(key);
    return cell ? *cell : std::string();
}

std::vector<int32_t> RefBase::GetIntList(std::string_view key) const {
    std::vector<int32_t> values;
    const std::string* cell = Cell(key);
    if (!cell) return values;
    std::string_view rest = *cell;
    bool reported = false;
    while (!rest.empty()) {
        size_t comma = rest.find(',');
        std::string_view piece = TableText::Trim(rest.substr(0, comma));
        // Without the `npos` case, `comma + 1` would wrap to 0 and the loop would never end.
        // "3,,x,5" gives 3 and 5, with one message for "x".
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (piece.empty()) continue;
        int32_t value = 0;
        if (TableText::ParseInt32(piece, value)) {
            values.push_back(value);
        } else if (!reported) {
            Platform::Log::Write(Platform::LogLevel::Error, ReaderError(key, *cell));
            reported = true;  // one message per cell
        }
    }
    return values;
}

}  // namespace Tandem
