#pragma once
// The player's saved game in the cloud: one document of keys and values, read and written locally like a
// preference store, sent whole by Save and replaced whole by LoadGameProgress.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/lang/DateTime.h"
#include "platform/lang/Delegate.h"

namespace framework {

class ISavedGamesGpgs {
  public:
    /// Gets whether the load or save succeeded.
    using ProgressHandler = lang::Delegate<void(bool success)>;

    virtual ~ISavedGamesGpgs() = default;

    /// Raised when a loaded document arrives (true) or a load fails (false).
    virtual void AddOnProgressLoad(ProgressHandler handler) = 0;
    virtual void RemoveOnProgressLoad(const ProgressHandler& handler) = 0;
    /// Raised with the outcome of a save.
    virtual void AddOnProgressSaved(ProgressHandler handler) = 0;
    virtual void RemoveOnProgressSaved(const ProgressHandler& handler) = 0;

    /// Initialised, signed in and holding the saved-games permissions.
    virtual bool IsAuthenticated() = 0;
    /// Whether the local map holds the document loaded last.
    virtual bool IsLoaded() const = 0;
    /// Connects to the saved games, signing in first when needed. Does not load.
    virtual void Initialize() = 0;

    virtual void SetBool(const std::string& key, bool value, bool shouldSaveImmediately = false) = 0;
    virtual void SetFloat(const std::string& key, float value, bool shouldSaveImmediately = false) = 0;
    virtual void SetDouble(const std::string& key, double value, bool shouldSaveImmediately = false) = 0;
    virtual void SetInt(const std::string& key, int32_t value, bool shouldSaveImmediately = false) = 0;
    virtual void SetDateTime(const std::string& key, lang::DateTime value,
                             bool shouldSaveImmediately = false) = 0;
    virtual void SetString(const std::string& key, std::optional<std::string> value,
                           bool shouldSaveImmediately = false) = 0;

    virtual bool GetBool(const std::string& key, bool defaultValue = false) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) = 0;
    virtual double GetDouble(const std::string& key, double defaultValue = 0.0) = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue = 0) = 0;
    virtual lang::DateTime GetDateTime(const std::string& key,
                                       lang::DateTime defaultValue = lang::DateTime()) = 0;
    virtual std::optional<std::string> GetString(const std::string& key,
                                                 std::optional<std::string> defaultValue = std::nullopt) = 0;

    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    /// Sends the local map as the document.
    virtual void Save() = 0;
    virtual void LoadGameProgress() = 0;
    /// Deletes the cloud document; the local map stays.
    virtual void DeleteGameProgress() = 0;
};

}  // namespace framework
