/*
 * Gives typed access to the Prefs store, which is called here with int32, float and string values.
 * The other types are mapped onto those: bools travel as integers, doubles and int64 values as
 * text made and parsed by ValueText. No value is cached here, so each get asks Prefs again. Text
 * that does not parse is logged and read as 0, which keeps a damaged entry apart from an absent
 * one.
 */
#include "persistence/LocalSave.h"

#include "persistence/ValueText.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace Tandem {
namespace {

// Stored text is outside input: keep log lines short.
std::string_view Shown(std::string_view text) {
    // Cuts by bytes, and the result still points into the caller's text.
    return text.substr(0, 60);
}

}  // namespace

using Platform::Prefs;

int32_t LocalSave::GetInt(std::string_view key, int32_t defaultValue) {
    return Prefs::GetInt(key, defaultValue);
}
void LocalSave::SetInt(std::string_view key, int32_t value) {
    Prefs::SetInt(key, value);
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
    // The default travels as 1 or 0 so that one read serves both cases; a stored 2 reads as false
    // even when the default is true.
    return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void LocalSave::SetBool(std::string_view key, bool value) {
    Prefs::SetInt(key, value ? 1 : 0);
}

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
    return Prefs::GetFloat(key, defaultValue);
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
    // An absent key takes the same path as a stored one: a default of 1.0 / 3 comes back as
    // 0.333333333333333.
    std::string text = Prefs::GetString(key, ValueText::FormatDouble(defaultValue));
    double value = 0.0;
    if (ValueText::TryParseDouble(text, value)) return value;
    Platform::Log::Error("Stored value \"{0}\" of key {1} is not a number; 0 is used", Shown(text),
                         Shown(key));
    return 0.0;
}
void LocalSave::SetDouble(std::string_view key, double value) {
    // Main thread only: one reused buffer keeps a balance change free of allocations.
    static std::string text;
    // The formatter clears the buffer first, so nothing of the previous value remains.
    ValueText::FormatDoubleTo(value, text);
    Prefs::SetString(key, text);
}

int64_t LocalSave::GetLong(std::string_view key, int64_t defaultValue) {
    // Answers an absent key directly, with no trip through text.
    if (!Prefs::HasKey(key)) return defaultValue;
    std::string text = Prefs::GetString(key, ValueText::FormatInt64(defaultValue));
    int64_t value = 0;
    if (ValueText::TryParseInt64(text, value)) return value;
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

std::string LocalSave::FormatDoubleKey(double value) {
    return ValueText::FormatDouble(value);
}

}  // namespace Tandem
