#pragma once
// The player on this device: signing in, and what the games service says of them.
#include <functional>
#include <optional>
#include <string>

#include "framework/social/IUserProfileGpgs.h"

namespace framework {

class ILocalUserGpgs : public virtual IUserProfileGpgs {
  public:
    using AuthenticateCallback = std::function<void(bool success)>;
    using AuthenticateMessageCallback = std::function<void(bool success, const std::string& message)>;
    using LoadFriendsCallback = std::function<void(bool success)>;

    /// Signs in; `callback` (may be empty) gets the outcome.
    virtual void Authenticate(AuthenticateCallback callback) = 0;
    /// Whether the player is signed in now.
    virtual bool authenticated() const = 0;
    /// None when the implementation has no friends list.
    virtual std::optional<UserProfileList> friends() const = 0;
    virtual bool underage() const = 0;
    virtual void Authenticate(AuthenticateMessageCallback callback) = 0;
    virtual void LoadFriends(LoadFriendsCallback callback) = 0;
};

}  // namespace framework
