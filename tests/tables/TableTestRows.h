#pragma once

// Row classes and an assets folder for the table tests.

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "tables/RefRow.h"

namespace TableTests {

enum class Kind { None = 0, Coin = 1, Item = 2 };

inline constexpr Tandem::EnumName<Kind> kKindNames[] = {
    {"None", Kind::None},
    {"Coin", Kind::Coin},
    {"Item", Kind::Item},
};

// A row with a field of every reader kind.
class RefSample : public Tandem::RefRow<RefSample> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const Tandem::RefCells& _value, int _line) override {
        RefBase::LoadByLine(_value, _line);
        Index = GetInt("Index");
        Name = GetString("Name");
        Hp = GetInt("Hp");
        Speed = GetFloat("Speed");
        Rate = GetDouble("Rate");
        Boss = GetBool("Boss");
        Type = GetEnum("Kind", kKindNames);
        Drops = GetIntList("Drops");
    }
    // Readers called from outside a load.
    int32_t ProbeInt(std::string_view key) const { return GetInt(key); }

    int32_t Index = 0;           // key
    std::string Name;            // free text
    int32_t Hp = 0;              // int32 field
    float Speed = 0;             // float field
    double Rate = 0;             // double field
    bool Boss = false;           // bool field
    Kind Type = Kind::None;      // enumeration field; an unknown name fails the row
    std::vector<int32_t> Drops;  // int32 list field
};

// Two int32 fields only; the table path is declared by the class.
class RefPlain : public Tandem::RefRow<RefPlain> {
public:
    static constexpr std::string_view kTablePath = "config/plain_rows";
    std::string GetFirstKeyName() const override { return "Id"; }
    void LoadByLine(const Tandem::RefCells& _value, int _line) override {
        RefBase::LoadByLine(_value, _line);
        Id = GetInt("Id");
        Value = GetInt("Value");
    }
    int32_t Id = 0;     // key
    int32_t Value = 0;  // payload
};

// Keyed by text.
class RefNamed : public Tandem::RefRow<RefNamed, std::string> {
public:
    std::string GetFirstKeyName() const override { return "Name"; }
    void LoadByLine(const Tandem::RefCells& _value, int _line) override {
        RefBase::LoadByLine(_value, _line);
        Value = GetInt("Value");
    }
    int32_t Value = 0;  // payload
};

// Keyed by an enumeration name.
class RefByKind : public Tandem::RefRow<RefByKind, Kind> {
public:
    static constexpr auto& kKeyNames = kKindNames;
    std::string GetFirstKeyName() const override { return "Kind"; }
    void LoadByLine(const Tandem::RefCells& _value, int _line) override {
        RefBase::LoadByLine(_value, _line);
        Value = GetInt("Value");
    }
    int32_t Value = 0;  // payload
};

// Throws while reading a row whose "Value" is "throw".
class RefThrowing : public Tandem::RefRow<RefThrowing> {
public:
    std::string GetFirstKeyName() const override { return "Id"; }
    void LoadByLine(const Tandem::RefCells& _value, int _line) override {
        RefBase::LoadByLine(_value, _line);
        Id = GetInt("Id");
        if (GetString("Value") == "throw") throw std::runtime_error("bad row");
    }
    int32_t Id = 0;  // key
};

// A unique temporary folder used as the assets root; removed (and the root unset) at the end.
class TempAssets {
public:
    TempAssets() {
        static std::atomic<int> counter{0};
        mRoot = std::filesystem::temp_directory_path() /
                ("pylon_assets_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot);
        Platform::Resources::SetRoot(mRoot);
    }
    ~TempAssets() {
        Platform::Resources::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(mRoot, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& Root() const { return mRoot; }

    // Writes `text` to the file at `relative` (folders created), byte for byte.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = mRoot / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << text;
    }

private:
    std::filesystem::path mRoot;
};

}  // namespace TableTests
