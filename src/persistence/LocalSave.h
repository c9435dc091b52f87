#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tandem {

// Plain get and set calls on the key-value store, for managers that read and write store keys
// directly. Doubles and int64 values are stored as text (see ValueText); bools as int32 1 or 0.
// Every set is visible at once; Save() writes what is pending to disk.
class LocalSave {
public:
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);

    // A value other than a string as key: its text form is the key (an enumeration's value
    // name through an EnumName(value) found next to the enumeration, a number's decimal text).
    template <class TKey>
    requires(!std::is_convertible_v<const TKey&, std::string_view>) static int32_t
        GetInt(const TKey& key, int32_t defaultValue = 0) {
        return GetInt(std::string_view(KeyText(key)), defaultValue);
    }
    template <class TKey>
    requires(!std::is_convertible_v<const TKey&, std::string_view>) static void SetInt(
        const TKey& key, int32_t value) {
        SetInt(std::string_view(KeyText(key)), value);
    }

    // True exactly when the stored int32 is 1; absent gives the default.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    // Absent: the default's text form is parsed (so the default too is rounded to 15 digits).
    // Stored text that is no number gives 0, not the default, and logs an error.
    static double GetDouble(std::string_view key, double defaultValue = 0.0);
    static void SetDouble(std::string_view key, double value);

    // Absent: the default. Stored text that is no int64 gives 0 and logs an error.
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static void SetLong(std::string_view key, int64_t value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the pending changes to disk; true when nothing is left pending.
    static bool Save();

    template <class T>
    static std::string KeyText(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return std::string(EnumName(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else {
            static_assert(std::is_floating_point_v<T>, "no text form for this key type");
            return FormatDoubleKey(static_cast<double>(value));
        }
    }

private:
    static std::string FormatDoubleKey(double value);
};

}  // namespace Tandem
