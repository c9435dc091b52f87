/*
 * Stands between callers and Platform::Prefs so that a stored number which breaks its key's rule
 * is not handed out. The int, float, double and int64 getters pass what they read through Checked,
 * which tests it against StoredValueRules, logs a failure and writes the repaired value back. The
 * setters store what they are given without that test, so a value that breaks its rule is
 * corrected at the next read. Doubles and int64 values travel through ValueText as strings, and
 * text that does not parse skips Checked and reads as 0.
 */
#include "persistence/LocalSave.h"

#include "persistence/StoredValueRules.h"
#include "persistence/ValueText.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace Tandem {
namespace {

// Stored text is outside input: keep log lines short.
std::string_view Shown(std::string_view text) {
    return text.substr(0, 60);
}

// Checks a stored number against its key's rule. A value that breaks it is reported in one
// error line naming the key and replaced by the repair, which is also written back, so that the
// bad value is never kept.
template <class T, class Write>
T Checked(std::string_view key, T value, T defaultValue, std::string_view text, Write write) {
    // The test runs on the double form, but a passing value is returned as it came in, so an int64
    // past 2^53 keeps all its digits.
    std::optional<std::string> why = StoredValueRules::Check(key, static_cast<double>(value));
    if (!why) return value;
    // Repair takes the default when that passes the rule, and otherwise clamps a finite value into
    // range. Hero_3_LV has a floor of 1: a stored 0 becomes 5 when the default is 5, and 1 when
    // the default is 0 too.
    double safe = StoredValueRules::Repair(key, static_cast<double>(value),
                                           static_cast<double>(defaultValue));
    T repaired = static_cast<T>(safe);
    Platform::Log::Error("Stored value \"{0}\" of key {1} is {2}; {3} is used", Shown(text),
                         Shown(key), *why, ValueText::FormatDouble(static_cast<double>(repaired)));
    write(repaired);
    return repaired;
}

}  // namespace

using Platform::Prefs;

int32_t LocalSave::GetInt(std::string_view key, int32_t defaultValue) {
    // An absent key returns here, so the default is neither checked nor written to the store.
    if (!Prefs::HasKey(key)) return defaultValue;
    int32_t value = Prefs::GetInt(key, defaultValue);
    return Checked(key, value, defaultValue, std::to_string(value),
                   [key](int32_t v) { Prefs::SetInt(key, v); });
}
void LocalSave::SetInt(std::string_view key, int32_t value) {
    Prefs::SetInt(key, value);
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
    // No rule is applied to a bool: a stored 2 reads as false and stays in the store.
    return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void LocalSave::SetBool(std::string_view key, bool value) {
    Prefs::SetInt(key, value ? 1 : 0);
}

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
    if (!Prefs::HasKey(key)) return defaultValue;
    float value = Prefs::GetFloat(key, defaultValue);
    return Checked(key, value, defaultValue, ValueText::FormatDouble(value),
                   [key](float v) { Prefs::SetFloat(key, v); });
}
void LocalSave::SetFloat(std::string_view key, float value) {
    Prefs::SetFloat(key, value);
}

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::GetString(key, defaultValue);
}
void LocalSave::SetString(std::string_view key, std::string_view value) {
    Prefs::SetString(key, value);
}

double LocalSave::GetDouble(std::string_view key, double defaultValue) {
    // Without a HasKey test the default's text takes the same path as stored text. With
    // Global_Coin absent, a default of -5 breaks the floor of 0, is logged, and 0 is written to
    // the store.
    std::string text = Prefs::GetString(key, ValueText::FormatDouble(defaultValue));
    double value = 0.0;
    if (ValueText::TryParseDouble(text, value)) {
        return Checked(key, value, defaultValue, text, [key](double v) { SetDouble(key, v); });
    }
    Platform::Log::Error("Stored value \"{0}\" of key {1} is not a number; 0 is used", Shown(text),
                         Shown(key));
    // This 0 is not written back, so the bad text stays and later reads log again until the key is
    // set or deleted.
    return 0.0;
}
void LocalSave::SetDouble(std::string_view key, double value) {
    // Main thread only: one reused buffer keeps a balance change free of allocations.
    static std::string text;
    ValueText::FormatDoubleTo(value, text);
    Prefs::SetString(key, text);
}

int64_t LocalSave::GetLong(std::string_view key, int64_t defaultValue) {
    if (!Prefs::HasKey(key)) return defaultValue;
    std::string text = Prefs::GetString(key, ValueText::FormatInt64(defaultValue));
    int64_t value = 0;
    if (ValueText::TryParseInt64(text, value)) {
        return Checked(key, value, defaultValue, text, [key](int64_t v) { SetLong(key, v); });
    }
    Platform::Log::Error("Stored value \"{0}\" of key {1} is not an integer; 0 is used",
                         Shown(text), Shown(key));
    return 0;
}
void LocalSave::SetLong(std::string_view key, int64_t value) {
    Prefs::SetString(key, ValueText::FormatInt64(value));
}

bool LocalSave::HasKey(std::string_view key) {
    return Prefs::HasKey(key);
}
void LocalSave::DeleteKey(std::string_view key) {
    Prefs::DeleteKey(key);
}
void LocalSave::DeleteAll() {
    Prefs::DeleteAll();
}
bool LocalSave::Save() {
    return Prefs::Save();
}

// Lets the KeyText template format a floating-point key without the header including ValueText.h.
std::string LocalSave::FormatDoubleKey(double value) {
    return ValueText::FormatDouble(value);
}

}  // namespace Tandem
