/*
 * Signs the player in through static methods of one Java class, whose handle all instances share.
 * The first constructor opens the handle; Authenticate passes Java a proxy, and CompleteSignIn,
 * run when Java answers, fetches the profile before it calls back, so a new name and id are in
 * place by then.
 */
#include "framework/social/LocalUserGpgs.h"

#include <exception>
#include <mutex>

#include "framework/android/QroAndroidJavaCallback.h"
#include "framework/json/PlatformJson.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "platform/lang/Exceptions.h"

namespace framework {

namespace {

std::mutex classMutex;
std::unique_ptr<android::JavaClass> localUserClass;  // kept for the process; tests reset it

}  // namespace

LocalUserGpgs::LocalUserGpgs() {
    std::lock_guard lock(classMutex);
    if (!localUserClass) {
        StaticState::Register(&ResetStatics);
        localUserClass = std::make_unique<android::JavaClass>(std::string(LocalUserClassName));
    }
}

// The lock covers only the lookup. The reference stays valid until ResetStatics destroys the
// handle, so it must not be kept across a reset.
const android::JavaClass& LocalUserGpgs::LocalUserClass() {
    std::lock_guard lock(classMutex);
    if (!localUserClass) throw lang::InvalidOperationException("No LocalUserGpgs was made yet.");
    return *localUserClass;
}

void LocalUserGpgs::ResetStatics() {
    std::lock_guard lock(classMutex);
    localUserClass.reset();
}

void LocalUserGpgs::Authenticate(AuthenticateCallback callback) {
    auto self = shared_from_this();
    auto proxy = QroAndroidJavaCallback::ProxyCallback<bool>(
        [self, callback = std::move(callback)](bool success) { self->CompleteSignIn(success, callback); });
    LocalUserClass().CallStatic(AuthenticateMethodName, proxy);
}

void LocalUserGpgs::CompleteSignIn(bool success, const AuthenticateCallback& callback) {
    if (success) {
        const std::string text = LocalUserClass().CallStatic<std::string>(GetCurrentPlayerJsonMethodName);
        // Empty text leaves success true and the name and id as they were; only text that cannot
        // be read turns the result to false.
        if (!text.empty()) {
            try {
                // Parsing finishes before SetNameAndId runs, so an error cannot leave half a
                // profile behind. The user name is taken from displayName, not from name.
                const NativeUserProfile profile = PlatformJson::Deserialize<NativeUserProfile>(text);
                SetNameAndId(profile.displayName, profile.id);
            } catch (const std::exception& e) {
                CustomDebug::LogError(std::string("Gpgs: the player's profile cannot be read: ") + e.what());
                success = false;
            }
        }
    }
    if (callback) callback(success);
}

bool LocalUserGpgs::authenticated() const {
    return LocalUserClass().CallStatic<bool>(IsAuthenticatedMethodName);
}

bool LocalUserGpgs::underage() const {
    return LocalUserClass().CallStatic<bool>(IsUnderAgeMethodName);
}

std::optional<UserProfileList> LocalUserGpgs::friends() const {
    throw lang::NotImplementedException();
}

void LocalUserGpgs::Authenticate(AuthenticateMessageCallback) {
    throw lang::NotImplementedException();
}

void LocalUserGpgs::LoadFriends(LoadFriendsCallback) {
    throw lang::NotImplementedException();
}

}  // namespace framework
