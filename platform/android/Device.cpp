/*
 * Builds the Java runtime and the classes on it in dependency order, publishes the finished device
 * through an atomic pointer, and takes everything down in reverse.
 */
#include "platform/android/Device.h"

#include <atomic>

#include "platform/lang/Exceptions.h"

namespace android {

namespace {

std::atomic<Device*> current{nullptr};

}  // namespace

Device::Device() : runtime_(std::make_unique<JavaRuntime>()) {
    // The order matters: Utilities takes the advertising source, EngineActivity the locale, the
    // social class the local user, and saved games the social class.
    advertisingId_ = std::make_unique<android::AdvertisingIdSource>(runtime_->Thread());
    activity_ = std::make_unique<QroActivity>(*runtime_);
    reachability_ = std::make_unique<QroNetworkReachability>(*runtime_);
    utilities_ = std::make_unique<android::Utilities>(*runtime_, *advertisingId_);
    buildVersion_ = std::make_unique<android::BuildVersion>(*runtime_);
    locale_ = std::make_unique<android::Locale>(*runtime_);
    engineActivity_ = std::make_unique<android::EngineActivity>(*runtime_, *locale_);
    localUserGpgs_ = std::make_unique<QroLocalUserGPGS>(*runtime_);
    socialGpgs_ = std::make_unique<QroSocialGPGS>(*runtime_, *localUserGpgs_);
    savedGamesGpgs_ = std::make_unique<QroSavedGamesGPGS>(*runtime_, *socialGpgs_);
    appsFlyer_ = std::make_unique<QroAppsFlyerManager>(*runtime_);
    // Stored last, so Current() does not return a half-built device, and a constructor that throws
    // earlier leaves the pointer untouched.
    current.store(this);  // the runtime allows one at a time, so no other device is current
}

Device::~Device() {
    // Queued callbacks may reach the classes below; none runs once the thread has stopped.
    runtime_->Thread().Stop();
    Device* self = this;
    // Clears the pointer only if it still names this device. The local copy is needed because a
    // failed exchange overwrites its first argument.
    current.compare_exchange_strong(self, nullptr);
    // Users go before what they refer to, and the runtime goes last.
    appsFlyer_.reset();
    savedGamesGpgs_.reset();
    socialGpgs_.reset();
    localUserGpgs_.reset();
    engineActivity_.reset();
    locale_.reset();
    buildVersion_.reset();
    utilities_.reset();
    reachability_.reset();
    activity_.reset();
    advertisingId_.reset();
    runtime_.reset();
}

Device& Device::Current() {
    Device* device = current.load();
    if (!device)
        throw lang::InvalidOperationException(
            "No device is running; create an android::Device on the main thread first.");
    return *device;
}

Device* Device::TryCurrent() {
    return current.load();
}

}  // namespace android
