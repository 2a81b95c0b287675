#pragma once
// The signed-in player on a Google Play build. Signing in goes to the makers' Java class
// "com.kendral.QroSocialGPGS.QroLocalUserGPGS"; on success the player's name and id are filled from the
// profile the Java side gives, on the Java thread that reports it. A profile text that is not a JSON object
// of the profile counts as a failed sign-in: the callback gets false and the name and id stay as they were.
// The signed-in state itself is the Java side's and is asked on every read; signing out keeps the name and
// id. Calls go to the Java class on the calling thread, which must be attached to the Java runtime.
//
// Make it with std::make_shared: a sign-in in flight keeps the object alive.
#include <memory>
#include <string_view>

#include "framework/social/ILocalUserGpgs.h"
#include "framework/social/UserProfileGpgs.h"
#include "platform/android/JavaClass.h"

namespace framework {

class LocalUserGpgs final : public UserProfileGpgs,
                            public ILocalUserGpgs,
                            public std::enable_shared_from_this<LocalUserGpgs> {
  public:
    static constexpr std::string_view LocalUserClassName = "com.kendral.QroSocialGPGS.QroLocalUserGPGS";
    static constexpr std::string_view AuthenticateMethodName = "QroLocalUserGPGSAuthenticate";
    static constexpr std::string_view IsAuthenticatedMethodName = "QroLocalUserGPGSIsAuthenticated";
    static constexpr std::string_view IsUnderAgeMethodName = "QroLocalUserGPGSIsUnderage";
    static constexpr std::string_view GetCurrentPlayerJsonMethodName = "QroLocalUserGPGSGetCurrentPlayerJSON";

    /// Opens the Java class on the first construction (a missing class throws android::JavaException,
    /// and the next construction tries again).
    LocalUserGpgs();

    /// The Java class's handle, opened by the first construction.
    static const android::JavaClass& LocalUserClass();

    void Authenticate(AuthenticateCallback callback) override;
    bool authenticated() const override;
    /// Not supported: throws lang::NotImplementedException.
    std::optional<UserProfileList> friends() const override;
    bool underage() const override;
    /// Not supported: throws lang::NotImplementedException.
    void Authenticate(AuthenticateMessageCallback callback) override;
    /// Not supported: throws lang::NotImplementedException.
    void LoadFriends(LoadFriendsCallback callback) override;

  private:
    /// On the Java thread: fills the name and id from the profile, then tells the caller.
    void CompleteSignIn(bool success, const AuthenticateCallback& callback);
    static void ResetStatics();
};

}  // namespace framework
