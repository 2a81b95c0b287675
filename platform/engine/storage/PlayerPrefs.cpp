/*
 * Forwards each static preference call to one shared store, creating that store on first need. The
 * mutex here covers only finding or swapping the store; reads and writes run after it is released,
 * under the store's own lock.
 */
#include "platform/engine/storage/PlayerPrefs.h"

#include <mutex>

#include "platform/engine/storage/PreferenceStore.h"
#include "platform/engine/storage/UserDataDirectory.h"

namespace engine {
namespace {

struct Current {
    std::mutex mutex;
    // Callers receive copies of this pointer, so a replaced store lives until the last call using
    // it returns.
    std::shared_ptr<PreferenceStore> store;
};

Current& TheCurrent() {
    static Current current;
    return current;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& directory) {
    Current& c = TheCurrent();
    std::lock_guard lock(c.mutex);
    // The old store closes first, so two stores never open the same file from here.
    c.store.reset();
    c.store = std::make_shared<PreferenceStore>(directory);
}

void PlayerPrefs::Close() {
    Current& c = TheCurrent();
    std::shared_ptr<PreferenceStore> old;
    {
        std::lock_guard lock(c.mutex);
        // Moved out so that the destructor, which may write pending changes and wait on a file
        // lock, runs after the mutex is released.
        old = std::move(c.store);
    }
}

bool PlayerPrefs::IsOpen() {
    Current& c = TheCurrent();
    std::lock_guard lock(c.mutex);
    return c.store != nullptr;
}

std::shared_ptr<PreferenceStore> PlayerPrefs::Store() {
    Current& c = TheCurrent();
    std::lock_guard lock(c.mutex);
    // Created under the lock, so two simultaneous first calls share one store.
    if (!c.store) c.store = std::make_shared<PreferenceStore>(UserDataDirectory::Get());
    return c.store;
}

bool PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    // The temporary pointer keeps the store alive until this statement ends.
    return Store()->SetInt(key, value);
}
int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Store()->GetInt(key, defaultValue);
}
bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    return Store()->SetFloat(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store()->GetFloat(key, defaultValue);
}
bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    return Store()->SetString(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store()->GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store()->HasKey(key);
}
bool PlayerPrefs::DeleteKey(std::string_view key) {
    return Store()->DeleteKey(key);
}
bool PlayerPrefs::DeleteAll() {
    return Store()->DeleteAll();
}
bool PlayerPrefs::Save() {
    // After Close, even this call opens a store, in the user data directory rather than the one
    // last given to Open.
    return Store()->Save();
}

}  // namespace engine
