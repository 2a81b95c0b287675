/*
 * Maps each value type onto the integers, floats and texts that the engine's store holds. Booleans
 * travel through SetInt and GetInt, while doubles and date-times become text and pass through
 * SetStoredText and StoredText. Setters write the value first and save after it, because Save
 * makes durable only what the store already holds. No state is kept here, so a read goes to the
 * store each time.
 */
#include "framework/storage/CustomPlayerPrefs.h"

#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/NumberText.h"

namespace framework {

using engine::PlayerPrefs;

void CustomPlayerPrefs::SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    SetInt(key, value ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE, isSaveImmediately);
}

bool CustomPlayerPrefs::GetBool(std::string_view key) {
    return GetInt(key, DEFAULT_INT_VALUE) == BOOL_TRUE_INT_VALUE;
}

// The default is turned into its integer form and compared like a stored one. With a default of
// true, an absent key gives 1 and reads true, but a stored 0 or 2 still reads false.
bool CustomPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE) == BOOL_TRUE_INT_VALUE;
}

void CustomPlayerPrefs::SetInt(std::string_view key, int32_t value, bool isSaveImmediately) {
    PlayerPrefs::SetInt(key, value);
    if (isSaveImmediately) Save();
}

int32_t CustomPlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}

void CustomPlayerPrefs::SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    PlayerPrefs::SetFloat(key, value);
    if (isSaveImmediately) Save();
}

float CustomPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}

// Seventeen significant digits are enough for a finite double to read back as exactly the same
// value; fewer could change its last bits.
void CustomPlayerPrefs::SetDouble(std::string_view key, double value, bool isSaveImmediately) {
    SetStoredText(key, lang::NumberText::ToString(value, DOUBLE_FORMAT_SPECIFIER), isSaveImmediately);
}

double CustomPlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
    const std::string text = StoredText(key);
    if (text.empty()) return defaultValue;
    double value = 0;
    // Parsing goes into a local, so whatever a failed parse leaves there never reaches the caller.
    return lang::NumberText::TryParse(text, value) ? value : defaultValue;
}

void CustomPlayerPrefs::SetDateTime(std::string_view key, lang::DateTime value, bool isSaveImmediately) {
    SetStoredText(key, lang::NumberText::ToString(value.ToBinary()), isSaveImmediately);
}

lang::DateTime CustomPlayerPrefs::GetDateTime(std::string_view key, lang::DateTime defaultValue) {
    const std::string text = StoredText(key);
    if (text.empty()) return defaultValue;
    // Unlike GetDouble, unreadable text does not fall back to defaultValue: the exception passes
    // to the caller.
    return lang::DateTime::FromBinary(lang::NumberText::Parse<int64_t>(text));
}

void CustomPlayerPrefs::SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
    SetStoredText(key, value, isSaveImmediately);
}

std::string CustomPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}

bool CustomPlayerPrefs::HasKey(std::string_view key) {
    return PlayerPrefs::HasKey(key);
}

// The save covers the whole store, so values set earlier without saving become durable here too.
void CustomPlayerPrefs::DeleteKey(std::string_view key) {
    PlayerPrefs::DeleteKey(key);
    Save();
}

void CustomPlayerPrefs::DeleteAll() {
    PlayerPrefs::DeleteAll();
    Save();
}

void CustomPlayerPrefs::Save() {
    PlayerPrefs::Save();
}

void CustomPlayerPrefs::SetStoredText(std::string_view key, std::string_view text, bool save) {
    PlayerPrefs::SetString(key, text);
    if (save) Save();
}

std::string CustomPlayerPrefs::StoredText(std::string_view key) {
    return PlayerPrefs::GetString(key, "");
}

}  // namespace framework
