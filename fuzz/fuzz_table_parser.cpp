// Random table text through the parser and the cache fill: must never crash, hang or leak.
//
// The first byte picks the header and data lines and whether a known header is put in front
// (so that the typed readers see real columns); the rest is the table text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/D2TableMgr.h"
#include "tables/RefRow.h"

namespace FuzzTables {

enum class Kind { None = 0, Coin = 1, Item = 2 };

constexpr Tandem::EnumName<Kind> kKindNames[] = {
    {"None", Kind::None}, {"Coin", Kind::Coin}, {"Item", Kind::Item}};

// Reads every field kind.
class RefFuzz : public Tandem::RefRow<RefFuzz> {
public:
    std::string GetFirstKeyName() const override { return "Id"; }
    void LoadByLine(const Tandem::RefCells& _value, int _line) override {
        RefBase::LoadByLine(_value, _line);
        Id = GetInt("Id");
        Name = GetString("Name");
        Value = GetFloat("Value");
        Rate = GetDouble("Rate");
        Flag = GetBool("Flag");
        Type = GetEnum("Kind", kKindNames);
        List = GetIntList("List");
    }
    int32_t Id = 0;             // key
    std::string Name;           // text
    float Value = 0;            // float
    double Rate = 0;            // double
    bool Flag = false;          // bool
    Kind Type = Kind::None;     // enumeration
    std::vector<int32_t> List;  // int32 list
};

// Keyed by text.
class RefFuzzNamed : public Tandem::RefRow<RefFuzzNamed, std::string> {
public:
    std::string GetFirstKeyName() const override { return "Name"; }
    void LoadByLine(const Tandem::RefCells& _value, int _line) override {
        RefBase::LoadByLine(_value, _line);
        Id = GetInt("Id");
    }
    int32_t Id = 0;  // payload
};

}  // namespace FuzzTables

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace FuzzTables;
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    std::string text;
    if (mode & 0x80) text = "desc\nId\tName\tValue\tRate\tFlag\tKind\tList\n";
    text.append(reinterpret_cast<const char*>(data + 1), size - 1);

    // The loader's lines most of the time; others now and then.
    const int fieldLine = (mode & 0x40) ? 1 + (mode & 0x03) : 2;
    const int contentLine = (mode & 0x40) ? fieldLine + ((mode >> 2) & 0x03) : 3;

    Tandem::RawTable raw =
        Tandem::D2TableMgr::LoadTableByText("Fuzz", text, fieldLine, contentLine);
    Tandem::D2TableMgr::LoadByTable(RefFuzz::cacheMap, raw);
    Tandem::D2TableMgr::LoadByTable(RefFuzzNamed::cacheMap, raw);

    // Every stored row is reachable by its key, and no more rows than raw lines are stored.
    if (RefFuzz::cacheMap.Size() > raw.Size() || RefFuzzNamed::cacheMap.Size() > raw.Size()) {
        __builtin_trap();
    }
    for (const auto& [key, row] : RefFuzz::cacheMap) {
        if (RefFuzz::cacheMap.Find(key) != &row) __builtin_trap();
    }
    if (Tandem::RefBase::RowError()) __builtin_trap();  // no failure leaks past a line
    RefFuzz::cacheMap.Clear();
    RefFuzzNamed::cacheMap.Clear();
    return 0;
}
