#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/Resources.h"
#include "platform/TypeName.h"
#include "tables/RawTable.h"
#include "tables/RefBase.h"
#include "tables/RefCache.h"
#include "tables/TableText.h"

namespace Tandem {

// Table text -> raw table -> typed rows in a cache.
//
// Text format: lines end at '\n' (a '\r' before it belongs to the line end); completely empty
// lines are dropped before lines are counted from 1. Line 1 is free text, line `fieldLine` holds
// the tab-separated column names, lines from `contentLine` on are data. Cells are trimmed; a
// short line gives empty texts to its missing columns; extra cells are ignored.
class D2TableMgr {
public:
    // An empty raw table for a missing asset; else the parse of its text under its name.
    static RawTable LoadTable(const Platform::TextAsset* asset, int fieldLine, int contentLine);
    static RawTable LoadTableByText(std::string_view tableName, std::string_view tableText,
                                    int fieldLine, int contentLine);

    // Fills `_table` from `raw`, one row per raw line; a row that fails is logged and left out.
    // Rows are numbered from 3 in raw-table order. Returns true.
    template <class Key, class Row>
    static bool LoadByTable(RefCache<Key, Row>& _table, const RawTable& raw);

    // Builds one row from `_value` and stores it under its key. A key already present keeps
    // its first row (logged). Returns the row's failure, if it failed; it is then not stored.
    template <class Key, class Row>
    static std::optional<std::string> LoadGenericLineBySelf(RefCache<Key, Row>& _table,
                                                            const RefCells& _value, int _line);

    // The table name of a row class: its name without the first three letters, in lower case
    // ("RefUpgrade" -> "upgrade").
    static std::string RowTableName(std::string_view className);
    template <class Row>
    static const std::string& RowTableName() {
        static const std::string name =
            RowTableName(std::string(Platform::TypeName::ShortOf<Row>()));
        return name;
    }

private:
    template <class Key, class Row>
    static void ConvertKey(const Row& row, const std::string& keyName, const std::string* text,
                           Key& key);
    static void ReportLineFailure(const std::string& name, int counter, const std::string& error);
    static void ReportDuplicateKey(const std::string& name, std::string_view keyText, int counter);
};

template <class Key, class Row>
bool D2TableMgr::LoadByTable(RefCache<Key, Row>& _table, const RawTable& raw) {
    const std::string& name = RowTableName<Row>();
    int counter = 3;
    for (const RawTable::Row& rawRow : raw) {
        if (std::optional<std::string> error =
                LoadGenericLineBySelf(_table, rawRow.cells, counter)) {
            ReportLineFailure(name, counter, *error);
        }
        ++counter;
    }
    return true;
}

template <class Key, class Row>
std::optional<std::string> D2TableMgr::LoadGenericLineBySelf(RefCache<Key, Row>& _table,
                                                             const RefCells& _value, int _line) {
    static_assert(std::derived_from<Row, RefBase>, "a row class derives from RefBase");
    // Start the line clean and, however its load ends, put back the state of any line whose
    // load is under way (a row class may start another table's load while it reads).
    struct LineScope {
        const RefCells* outerLine = RefBase::lineValue;
        std::optional<std::string> outerError = std::move(RefBase::sRowError);
        LineScope() { RefBase::ClearData(); }
        ~LineScope() {
            RefBase::lineValue = outerLine;
            RefBase::sRowError = std::move(outerError);
        }
    } scope;

    Row row;
    const std::string keyName = row.GetFirstKeyName();
    const std::string* keyText = _value.Find(keyName);
    try {
        row.LoadByLine(_value, _line);
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string("unknown error");
    }
    Key key{};
    if (!RefBase::RowError()) ConvertKey(row, keyName, keyText, key);
    if (const std::optional<std::string>& error = RefBase::RowError()) return *error;
    if (!_table.Add(std::move(key), std::move(row))) {
        ReportDuplicateKey(RowTableName<Row>(), keyText ? *keyText : std::string(), _line);
    }
    return std::nullopt;
}

template <class Key, class Row>
void D2TableMgr::ConvertKey([[maybe_unused]] const Row& row,
                            [[maybe_unused]] const std::string& keyName, const std::string* text,
                            Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        key = text ? *text : std::string();
    } else if constexpr (std::is_enum_v<Key>) {
        for (const EnumName<Key>& entry : Row::kKeyNames) {
            if (text && TableText::EqualsIgnoreCase(entry.name, *text)) {
                key = entry.value;
                return;
            }
        }
        // An unknown name fails the row, as for an enumeration field.
        const RefBase& base = row;
        base.FailRow(row.ReaderError(keyName, text ? *text : std::string()));
    } else {
        static_assert(std::is_integral_v<Key>, "keys are integers, texts or enumerations");
        int64_t value = 0;
        if (text && TableText::ParseInt64(*text, value) && std::in_range<Key>(value)) {
            key = static_cast<Key>(value);
        }
    }
}

}  // namespace Tandem
