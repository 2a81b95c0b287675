/*
 * Passes keys and texts through to CustomPlayerPrefs unchanged. An absent key loads as
 * DEFAULT_STRING, so Load cannot tell it from a stored text equal to that.
 */
#include "framework/storage/AndroidPlayerPrefsStorage.h"

#include "framework/storage/CustomPlayerPrefs.h"

namespace framework {

std::string AndroidPlayerPrefsStorage::Load(std::string_view key) {
    return CustomPlayerPrefs::GetString(key);
}

void AndroidPlayerPrefsStorage::Save(std::string_view key, std::string_view value) {
    CustomPlayerPrefs::SetString(key, value);
}

void AndroidPlayerPrefsStorage::Remove(std::string_view key) {
    CustomPlayerPrefs::DeleteKey(key);
}

}  // namespace framework
