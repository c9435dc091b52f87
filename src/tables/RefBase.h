#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/RefCells.h"
#include "tables/TableText.h"

namespace Tandem {

// One name of an enumeration as tables write it, for `RefBase::GetEnum`.
template <class E>
struct EnumName {
    std::string_view name;  // matched ignoring letter case
    E value;
};

// Base of every table row class.
//
// A row class names its key column, reads its fields by column name in `LoadByLine`, and gets
// its cache and table path from `RefRow` (see RefRow.h):
//
//   class RefSpin : public RefRow<RefSpin> {           // cache RefSpin::cacheMap, int32 keys
//   public:
//       std::string GetFirstKeyName() const override { return "Index"; }
//       void LoadByLine(const RefCells& _value, int _line) override {
//           RefBase::LoadByLine(_value, _line);
//           Index = GetInt("Index");
//           Reward = GetEnum("RewardType", kRewardNames);
//       }
//       int32_t Index = 0;
//       RewardType Reward = RewardType::Coin;
//   };
//
// The readers work only inside `LoadByLine` (while `lineValue` is set). A column missing from
// the header logs the reader error and gives the reader's default; see each reader.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase&) = default;
    RefBase(RefBase&&) = default;
    RefBase& operator=(const RefBase&) = default;
    RefBase& operator=(RefBase&&) = default;
    virtual ~RefBase() = default;

    // The name of the key column; every row class returns its own.
    virtual std::string GetFirstKeyName() const { return "refbase"; }
    // Records the line being loaded; a row class calls this first, then reads its fields.
    virtual void LoadByLine(const RefCells& _value, int _line);

    // Ends a line's load: forgets the line's cells and any failure recorded for it.
    static void ClearData();
    // The failure recorded for the line being loaded (see FailRow), if any.
    static const std::optional<std::string>& RowError() { return sRowError; }

    // The reader error for `key` with cell text `text`:
    // 表"<full class name>"：第<line>行第<key>列数据填写错误: <text>
    std::string ReaderError(std::string_view key, std::string_view text) const;

    int line = 0;  // the line number this row was loaded from

protected:
    // Empty cell: 0. Text that is not an int32: 0, silently.
    int32_t GetInt(std::string_view key) const;
    // A value that must be above 0 (hit points): an empty, unparsable or non-positive cell logs
    // the reader error, naming the table and the line, and gives `fallback`.
    int32_t GetPositiveInt(std::string_view key, int32_t fallback) const;
    // Empty cell: 0. Unparsable or out-of-range text: 0, silently.
    float GetFloat(std::string_view key) const;
    double GetDouble(std::string_view key) const;
    // Empty cell: false. Text other than true/false (any case): the reader error, false.
    bool GetBool(std::string_view key) const;
    // The cell text; empty if absent (after the reader error).
    std::string GetString(std::string_view key) const;
    // int32 values separated by ','; empty pieces are skipped, a piece that is not an int32 is
    // skipped after the reader error.
    std::vector<int32_t> GetIntList(std::string_view key) const;

    // Empty cell: the zero value. A name matching no value, or a column missing from the header,
    // fails the whole row: the loader logs the reader error and does not store the row.
    template <class E>
    E GetEnum(std::string_view key, std::span<const EnumName<E>> names) const {
        const std::string* cell = EnumCell(key);
        if (!cell || cell->empty()) return E{};
        for (const EnumName<E>& entry : names) {
            if (TableText::EqualsIgnoreCase(entry.name, *cell)) return entry.value;
        }
        FailRow(ReaderError(key, *cell));
        return E{};
    }
    template <class E, size_t N>
    E GetEnum(std::string_view key, const EnumName<E> (&names)[N]) const {
        return GetEnum(key, std::span<const EnumName<E>>(names));
    }

    // Fails the row being loaded (the first failure of a line is kept): the loader logs
    // `message` and the line's parse error, and does not store the row.
    void FailRow(std::string message) const;

    static const RefCells* lineValue;  // cells of the line being loaded; null between loads

private:
    // The cell of `key`, or null after logging the reader error (absent column, or no load).
    const std::string* Cell(std::string_view key) const;
    // As Cell, but an absent column fails the row instead of logging.
    const std::string* EnumCell(std::string_view key) const;

    static std::optional<std::string> sRowError;  // failure of the line being loaded

    friend class D2TableMgr;  // scopes the line state; fails a row whose key does not convert
};

}  // namespace Tandem
