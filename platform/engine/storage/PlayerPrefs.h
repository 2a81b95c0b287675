#pragma once
// The static preference store the program calls, over one `PreferenceStore` (see PreferenceStore.h for
// types, durability, threads and damaged files).
//
// The store opens on first use in `UserDataDirectory::Get()`, or where `Open` says. Tests open a fresh
// temporary directory each and `Close` at the end. Safe to call from any thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

class PlayerPrefs {
  public:
    /// Closes the store in use (if any) and opens the one in `directory`.
    static void Open(const std::filesystem::path& directory);
    /// Closes the store; the next call opens it again in the user data directory. A call running on another
    /// thread finishes on the old store first.
    static void Close();
    /// Whether a store is open.
    static bool IsOpen();

    static bool SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static bool SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    /// Makes every value so far durable against power loss.
    static bool Save();

  private:
    static std::shared_ptr<PreferenceStore> Store();
};

}  // namespace engine
