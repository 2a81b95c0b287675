#pragma once
// The player where there are no Google Play game services: never signed in. Callbacks run at once on the
// caller's thread.
#include "framework/social/ILocalUserGpgs.h"

namespace framework {

class LocalUserGpgsDummy final : public ILocalUserGpgs {
  public:
    /// Calls back false.
    void Authenticate(AuthenticateCallback callback) override {
        if (callback) callback(false);
    }
    bool authenticated() const override { return false; }
    std::string userName() const override { return {}; }
    std::string id() const override { return {}; }
    bool isFriend() const override { return false; }
    UserPresence state() const override { return UserPresence::Offline; }
    std::shared_ptr<engine::Texture2D> image() const override { return nullptr; }
    std::optional<UserProfileList> friends() const override { return std::nullopt; }
    bool underage() const override { return false; }
    /// Calls back false with empty text.
    void Authenticate(AuthenticateMessageCallback callback) override {
        if (callback) callback(false, std::string());
    }
    void LoadFriends(LoadFriendsCallback callback) override {
        if (callback) callback(false);
    }
};

}  // namespace framework
