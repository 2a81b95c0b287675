/*
 * Forwards each key-value call to the engine's static PlayerPrefs and holds no state, so all
 * instances work on the same preferences.
 */
#include "host/storage/PlayerPrefsStorage.h"

#include "platform/engine/storage/PlayerPrefs.h"

namespace host {

bool PlayerPrefsStorage::ContainsKey(const std::string& key) {
    return engine::PlayerPrefs::HasKey(key);
}

bool PlayerPrefsStorage::Remove(const std::string& key) {
    // DeleteKey's outcome is not used, so the key's presence is checked beforehand to give the
    // answer.
    if (!engine::PlayerPrefs::HasKey(key)) return false;
    engine::PlayerPrefs::DeleteKey(key);
    return true;
}

bool PlayerPrefsStorage::TryGetValue(const std::string& key, std::string& value) {
    // Asking HasKey first tells a stored empty text from a missing key.
    if (!engine::PlayerPrefs::HasKey(key)) {
        value.clear();
        return false;
    }
    value = engine::PlayerPrefs::GetString(key);
    return true;
}

std::string PlayerPrefsStorage::Get(const std::string& key) {
    return engine::PlayerPrefs::GetString(key);
}

bool PlayerPrefsStorage::Set(const std::string& key, const std::string& value) {
    return engine::PlayerPrefs::SetString(key, value);
}

bool PlayerPrefsStorage::Save() {
    return engine::PlayerPrefs::Save();
}

}  // namespace host
