#pragma once
// The makers' games-services player class "com.kendral.QroSocialGPGS.QroLocalUserGPGS" as this desktop's
// device has it. A desktop has no games account, so the player is signed out and a sign-in attempt fails
// until SetSignInAnswer(true) says otherwise (a test, or a run that wants a signed-in player). While signed
// in, "QroLocalUserGPGSGetCurrentPlayerJSON" gives the player's profile as a JSON object (members "id",
// "name", "displayName", "title", "iconImageUri", "hiResImageUri"); signed out it gives empty text.
//
// "QroLocalUserGPGSAuthenticate" answers its proxy with `OnCallback(boolean)` on the Java thread.
// Tests script any call through JavaRuntime::Script; the setters here change what the device answers.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/android/JavaValue.h"

namespace android {

class JavaRuntime;

class QroLocalUserGPGS {
  public:
    static constexpr std::string_view ClassName = "com.kendral.QroSocialGPGS.QroLocalUserGPGS";
    static constexpr const char* LogCategory = "QroSocialGPGS";

    /// The games-service profile of the player.
    struct Player {
        std::string id = "desktop-player";
        std::string name = "Player";
        std::string displayName = "Desktop player";
        std::string title;
        std::string iconImageUri;
        std::string hiResImageUri;
    };

    /// Defines the Java class in `runtime`, which must outlive this object.
    explicit QroLocalUserGPGS(JavaRuntime& runtime);
    QroLocalUserGPGS(const QroLocalUserGPGS&) = delete;
    QroLocalUserGPGS& operator=(const QroLocalUserGPGS&) = delete;

    bool IsSignedIn() const;
    /// The number of the current sign-in (1, 2, ... in order); 0 while signed out.
    int32_t Session() const;
    /// Whether the next sign-in attempts succeed; false from the start.
    void SetSignInAnswer(bool succeeds);
    /// Signs the player out (the social class's "QroSocialGPGSSignOut" comes here).
    void SignOut();
    /// Sign-in attempts so far.
    int32_t SignInAttempts() const;

    Player CurrentPlayer() const;
    void SetPlayer(Player player);
    /// False from the start.
    void SetUnderage(bool underage);

    /// The profile text "QroLocalUserGPGSGetCurrentPlayerJSON" gives: empty while signed out.
    std::string CurrentPlayerJson() const;

  private:
    JavaRuntime& runtime_;
    mutable std::mutex mutex_;
    int32_t session_ = 0;  ///< 0: signed out
    bool signInAnswer_ = false;
    bool underage_ = false;
    int32_t attempts_ = 0;
    int32_t sessions_ = 0;
    Player player_;
};

}  // namespace android
