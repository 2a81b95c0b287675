/*
 * Answers a Java class's player calls from fields that C++ callers can set. The constructor
 * registers lambdas that capture this; a sign-in attempt turns signInAnswer_ into a session
 * number, and the signed-in and profile queries go by that number. QroSocialGPGS compares the same
 * number to tell one sign-in from the next. The changeable fields are read and written under
 * mutex_, which is released before anything is logged or posted to the runtime.
 */
#include "platform/android/QroLocalUserGPGS.h"

#include <nlohmann/json.hpp>

#include "platform/android/JavaClassDefinition.h"
#include "platform/android/JavaRuntime.h"
#include "platform/lang/Log.h"

#define KENDRAL_CALLBACK "Lcom/kendral/QroActivity/IKendralCallback;"

namespace android {

QroLocalUserGPGS::QroLocalUserGPGS(JavaRuntime& runtime) : runtime_(runtime) {
    JavaClassDefinition& cls = runtime.DefineClass(std::string(ClassName));
    cls.DefineStatic("QroLocalUserGPGSAuthenticate", "(" KENDRAL_CALLBACK ")V", [this](const JavaArgs& args) {
        bool succeeded;
        {
            std::lock_guard lock(mutex_);
            ++attempts_;
            // An attempt while signed in keeps the current number and still reports true, even if
            // signInAnswer_ has become false since. Numbers are not reused: signing in, out and in
            // again gives 1, 0, 2.
            if (signInAnswer_ && session_ == 0) session_ = ++sessions_;
            succeeded = session_ != 0;
        }
        lang::Log::Info(LogCategory, succeeded ? "Signed in to the games service."
                                               : "Sign-in failed: this device has no games account.");
        runtime_.PostProxyCall(args[0].AsProxy(), "OnCallback", {JavaValue(succeeded)});
        return JavaValue();
    });
    cls.DefineStatic("QroLocalUserGPGSIsAuthenticated", "()Z",
                     [this](const JavaArgs&) { return JavaValue(IsSignedIn()); });
    cls.DefineStatic("QroLocalUserGPGSIsUnderage", "()Z", [this](const JavaArgs&) {
        std::lock_guard lock(mutex_);
        return JavaValue(underage_);
    });
    cls.DefineStatic("QroLocalUserGPGSGetCurrentPlayerJSON", "()Ljava/lang/String;",
                     [this](const JavaArgs&) { return JavaValue(CurrentPlayerJson()); });
}

bool QroLocalUserGPGS::IsSignedIn() const {
    return Session() != 0;
}

// Takes mutex_, which is not recursive, so code that already holds it must read session_ directly,
// as CurrentPlayerJson does.
int32_t QroLocalUserGPGS::Session() const {
    std::lock_guard lock(mutex_);
    return session_;
}

void QroLocalUserGPGS::SetSignInAnswer(bool succeeds) {
    std::lock_guard lock(mutex_);
    signInAnswer_ = succeeds;
}

void QroLocalUserGPGS::SignOut() {
    {
        std::lock_guard lock(mutex_);
        // Signing out twice is harmless: the second call changes and logs nothing.
        if (session_ == 0) return;
        session_ = 0;
    }
    lang::Log::Info(LogCategory, "Signed out of the games service.");
}

int32_t QroLocalUserGPGS::SignInAttempts() const {
    std::lock_guard lock(mutex_);
    return attempts_;
}

QroLocalUserGPGS::Player QroLocalUserGPGS::CurrentPlayer() const {
    std::lock_guard lock(mutex_);
    return player_;
}

void QroLocalUserGPGS::SetPlayer(Player player) {
    std::lock_guard lock(mutex_);
    player_ = std::move(player);
}

void QroLocalUserGPGS::SetUnderage(bool underage) {
    std::lock_guard lock(mutex_);
    underage_ = underage;
}

std::string QroLocalUserGPGS::CurrentPlayerJson() const {
    std::lock_guard lock(mutex_);
    if (session_ == 0) return {};
    nlohmann::ordered_json json = {{"id", player_.id},
                                   {"name", player_.name},
                                   {"displayName", player_.displayName},
                                   {"title", player_.title},
                                   {"iconImageUri", player_.iconImageUri},
                                   {"hiResImageUri", player_.hiResImageUri}};
    // Bytes that are not valid UTF-8 become the replacement character; the library's default
    // handler would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace android

#undef KENDRAL_CALLBACK
