#pragma once
// A headless engine with this desktop's device for the game-services tests: the user data directory is the
// case's own, and helpers sign the device's player in and grant the saved-games permission, as a player
// would on a phone.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/social/LocalUserGpgs.h"
#include "framework/social/SocialGpgs.h"
#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/lang/Log.h"
#include "platform/lang/OverflowException.h"
#include "tests/framework/android/AndroidFixture.h"

namespace framework::testing {

class SocialTest : public AndroidFrameworkTest {
  protected:
    SocialTest() { engine::UserDataDirectory::Set(Assets().Root() / "data"); }
    ~SocialTest() override { engine::UserDataDirectory::Set({}); }

    static constexpr const char* SocialClass = "com.kendral.QroSocialGPGS.QroSocialGPGS";
    static constexpr const char* LocalUserClass = "com.kendral.QroSocialGPGS.QroLocalUserGPGS";
    static constexpr const char* SavedGamesClass = "com.kendral.QroSocialGPGS.QroSavedGamesGPGS";

    /// A local user and a social object over it, as the manager makes them.
    void MakeSocial(std::shared_ptr<IGpgsSettings> settings = nullptr) {
        localUser_ = std::make_shared<LocalUserGpgs>();
        social_ = std::make_shared<SocialGpgs>(localUser_, std::move(settings));
    }
    /// Signs the player in through the framework and waits for the Java side's answer.
    void SignIn() {
        Device().LocalUserGPGS().SetSignInAnswer(true);
        localUser_->Authenticate(ILocalUserGpgs::AuthenticateCallback());
        Idle();
    }
    /// Signs in and grants the Drive app folder, so saved games work.
    void SignInForSavedGames() {
        SignIn();
        social_->RequestPermission(GooglePermission::DriveAppFolder, nullptr);
        Idle();
    }
    void Idle() { Runtime().Thread().WaitUntilIdle(); }
    size_t CallCount(const char* method) { return Runtime().CallsTo(method).size(); }
    /// Answers `method` of `className` by posting `value` to the callback proxy at argument `proxyIndex`.
    void AnswerWith(const char* className, const char* method, size_t proxyIndex, android::JavaValue value) {
        Runtime().Script(className, method, [this, proxyIndex, value](const android::JavaArgs& args) {
            Runtime().PostProxyCall(args.at(proxyIndex).AsProxy(), "OnCallback", {value});
            return android::JavaValue();
        });
    }

    std::shared_ptr<LocalUserGpgs> localUser_;
    std::shared_ptr<SocialGpgs> social_;
};

/// Collects what callbacks report, from whichever thread they run on.
template <class T>
class Reports {
  public:
    void Add(T value) {
        std::lock_guard lock(mutex_);
        values_.push_back(std::move(value));
    }
    std::vector<T> Values() const {
        std::lock_guard lock(mutex_);
        return values_;
    }
    auto Callback() {
        return [this](T value) { Add(std::move(value)); };
    }

  private:
    mutable std::mutex mutex_;
    std::vector<T> values_;
};

}  // namespace framework::testing
