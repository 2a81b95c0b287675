#pragma once
// This desktop as the phone the framework runs on: the Java runtime with the classes the framework calls
// (the makers' library "com.kendral.*": QroActivity, QroNetworkReachability, Utilities; and Android's
// "android.os.Build$VERSION" and "java.util.Locale"), and the platform's advertising identifier.
//
// Create one on the main thread before anything calls Java (the app does it first in main; tests in
// their fixture); one runs at a time and is Current(). The window's focus and minimise changes reach the
// activity through SetVisible. Every part has setters for tests, and JavaRuntime scripts and records
// every call.
//
// The games-services classes (QroSocialGPGS, QroLocalUserGPGS, QroSavedGamesGPGS) keep a signed-out player.
// The attribution class (QroAppsFlyerManager) writes what it would send to the outbox.
//
// The engine's current activity (EngineActivity) leads to the configuration's locales.

#include <memory>

#include "platform/android/AdvertisingIdSource.h"
#include "platform/android/BuildVersion.h"
#include "platform/android/EngineActivity.h"
#include "platform/android/JavaRuntime.h"
#include "platform/android/Locale.h"
#include "platform/android/QroActivity.h"
#include "platform/android/QroAppsFlyerManager.h"
#include "platform/android/QroLocalUserGPGS.h"
#include "platform/android/QroNetworkReachability.h"
#include "platform/android/QroSavedGamesGPGS.h"
#include "platform/android/QroSocialGPGS.h"
#include "platform/android/Utilities.h"

namespace android {

class Device {
  public:
    /// Starts the runtime (the calling thread becomes the main thread) and defines the device's classes.
    /// Throws lang::InvalidOperationException while another runtime is running.
    Device();
    /// Stops the Java thread first (dropping callbacks still queued), then the classes and the runtime go.
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// The running device; none throws lang::InvalidOperationException.
    static Device& Current();
    static Device* TryCurrent();

    JavaRuntime& Runtime() { return *runtime_; }
    QroActivity& Activity() { return *activity_; }
    QroNetworkReachability& NetworkReachability() { return *reachability_; }
    android::Utilities& Utilities() { return *utilities_; }
    android::AdvertisingIdSource& AdvertisingIdSource() { return *advertisingId_; }
    android::BuildVersion& BuildVersion() { return *buildVersion_; }
    android::Locale& Locale() { return *locale_; }
    android::EngineActivity& EngineActivity() { return *engineActivity_; }
    /// The games services: the player, the social class and saved games.
    QroLocalUserGPGS& LocalUserGPGS() { return *localUserGpgs_; }
    QroSocialGPGS& SocialGPGS() { return *socialGpgs_; }
    QroSavedGamesGPGS& SavedGamesGPGS() { return *savedGamesGpgs_; }
    /// The attribution service's class.
    QroAppsFlyerManager& AppsFlyer() { return *appsFlyer_; }

    /// The application comes on screen or leaves it (window restored or focused / minimised): see
    /// QroActivity::SetVisible.
    void SetVisible(bool visible) { activity_->SetVisible(visible); }

  private:
    std::unique_ptr<JavaRuntime> runtime_;
    std::unique_ptr<android::AdvertisingIdSource> advertisingId_;
    std::unique_ptr<QroActivity> activity_;
    std::unique_ptr<QroNetworkReachability> reachability_;
    std::unique_ptr<android::Utilities> utilities_;
    std::unique_ptr<android::BuildVersion> buildVersion_;
    std::unique_ptr<android::Locale> locale_;
    std::unique_ptr<android::EngineActivity> engineActivity_;
    std::unique_ptr<QroLocalUserGPGS> localUserGpgs_;
    std::unique_ptr<QroSocialGPGS> socialGpgs_;
    std::unique_ptr<QroSavedGamesGPGS> savedGamesGpgs_;
    std::unique_ptr<QroAppsFlyerManager> appsFlyer_;
};

}  // namespace android
