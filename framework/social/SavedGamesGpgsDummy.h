/*
 * Implements the whole saved-games interface without Java, a map or a lock, so callers can use it
 * exactly like the real one. IsAuthenticated and IsLoaded stay false and no call changes that, so
 * code that checks them first takes its "no cloud" path. Calls may come in any order, since none
 * depends on an earlier one.
 */
#pragma once
// The saved game where there are no Google Play game services: nothing is stored or sent, and the events
// are never raised. The reads give the type's zero value (and no text), whatever default the caller passes.
#include "framework/social/ISavedGamesGpgs.h"
#include "platform/lang/Event.h"

namespace framework {

class SavedGamesGpgsDummy final : public ISavedGamesGpgs {
  public:
    // Handlers are still kept, so adding and removing pair up as callers expect. Whatever a
    // handler captures is held until it is removed or this object is destroyed.
    void AddOnProgressLoad(ProgressHandler handler) override { onProgressLoad_.Add(std::move(handler)); }
    void RemoveOnProgressLoad(const ProgressHandler& handler) override { onProgressLoad_.Remove(handler); }
    void AddOnProgressSaved(ProgressHandler handler) override { onProgressSaved_.Add(std::move(handler)); }
    void RemoveOnProgressSaved(const ProgressHandler& handler) override { onProgressSaved_.Remove(handler); }

    bool IsAuthenticated() override { return false; }
    bool IsLoaded() const override { return false; }
    // May be called any number of times; nothing is started and no sign-in is asked for.
    void Initialize() override {}

    // The setters drop the value and ignore the request to save at once, so a read straight after
    // a set does not see it.
    void SetBool(const std::string&, bool, bool = false) override {}
    void SetFloat(const std::string&, float, bool = false) override {}
    void SetDouble(const std::string&, double, bool = false) override {}
    void SetInt(const std::string&, int32_t, bool = false) override {}
    void SetDateTime(const std::string&, lang::DateTime, bool = false) override {}
    void SetString(const std::string&, std::optional<std::string>, bool = false) override {}

    // The default is ignored here too: GetInt("coins", 50) gives 0, not 50. A caller that needs
    // its own fallback has to check HasKey first.
    bool GetBool(const std::string&, bool = false) override { return false; }
    float GetFloat(const std::string&, float = 0.0f) override { return 0.0f; }
    double GetDouble(const std::string&, double = 0.0) override { return 0.0; }
    int32_t GetInt(const std::string&, int32_t = 0) override { return 0; }
    /// 0001-01-01 00:00:00.
    lang::DateTime GetDateTime(const std::string&, lang::DateTime = lang::DateTime()) override {
        return lang::DateTime();
    }
    /// None, not the caller's default.
    std::optional<std::string> GetString(const std::string&,
                                         std::optional<std::string> = std::nullopt) override {
        return std::nullopt;
    }

    // False even for a key that was just set, which agrees with the setters storing nothing.
    bool HasKey(const std::string&) override { return false; }
    void DeleteKey(const std::string&) override {}
    void DeleteAll() override {}
    void Save() override {}
    void LoadGameProgress() override {}
    void DeleteGameProgress() override {}

  private:
    lang::Event<bool> onProgressLoad_;
    lang::Event<bool> onProgressSaved_;
};

}  // namespace framework
