/*
 * Obtains the advertising identifier and shares it through a mutex-guarded cache. A request is
 * answered from the cache when that holds text, otherwise by the device, or by a store-specific
 * fallback when there is no device or it declines. Device and fallback answers both pass through
 * Deliver, which stores before it notifies. The start-up step only sets this going, so later code
 * may run before an identifier exists.
 */
#include "framework/android/AdvertisingIdentifierService.h"

#include <atomic>
#include <memory>

#include "framework/abstractions/IHuaweiServices.h"
#include "framework/android/QroAndroidJavaSingletone.h"
#include "framework/android/Utilities.h"
#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/services/Services.h"
#include "host/PlatformInfo.h"
#include "platform/android/Device.h"
#include "platform/lang/TaskDelay.h"

namespace framework {

void DescribeType(lang::TypeBuilder<IAdvertisingIdentifier>& t) {
    t.Named("Modules.General.Abstraction.IAdvertisingIdentifier").AsInterface();
}

void DescribeType(lang::TypeBuilder<AdvertisingIdentifierService>& t) {
    t.Named("Modules.Android.AdvertisingIdentifierService")
        .Interface<IAdvertisingIdentifier>()
        .Interface<IInitializableService>()
        .Attribute(InitQueueServiceAttribute::Key,
                   InitQueueServiceAttribute(-20000, lang::TypeOf<IAdvertisingIdentifier>()));
}

void AdvertisingIdentifierService::GetAdvertisingIdentifier(Callback callback, bool shouldResetCachedId) {
    std::string cached;
    {
        std::lock_guard lock(cache_->mutex);
        // Clearing under the same lock as the read makes a reset call miss the cache and ask
        // again.
        if (shouldResetCachedId) cache_->advertisingIdentifier.clear();
        cached = cache_->advertisingIdentifier;
    }
    if (!cached.empty()) {
        if (callback) callback(cached);
        return;
    }
    android::Device* device = android::Device::TryCurrent();
    // The lambda copies the shared cache pointer and captures no service pointer. The callback is
    // copied too, so it is still there for the fallback after a refusal.
    bool accepted =
        device && device->AdvertisingIdSource().Request(
                      [cache = cache_, callback](const std::string& id, bool, const std::string&) {
                          Deliver(*cache, id, callback);
                      });
    if (!accepted) Deliver(*cache_, FallbackIdentifier(), callback);
}

lang::Task<std::string> AdvertisingIdentifierService::GetAdvertisingIdentifierAsync(
    int32_t delayMilliseconds, bool shouldResetCachedId) {
    std::shared_ptr<Cache> cache = cache_;  // the task may outlive the service
    // A separate flag, because an empty answer is also an answer: waiting for cached text would
    // then never end.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    GetAdvertisingIdentifier([answered](const std::string&) { answered->store(true); }, shouldResetCachedId);
    while (!answered->load()) co_await lang::Delay(delayMilliseconds);
    std::lock_guard lock(cache->mutex);
    co_return cache->advertisingIdentifier;
}

void AdvertisingIdentifierService::Deliver(Cache& cache, const std::string& advertisingId,
                                           const Callback& callback) {
    {
        // The lock ends before the callback runs, so a callback may ask for the identifier again
        // without deadlock.
        std::lock_guard lock(cache.mutex);
        cache.advertisingIdentifier = advertisingId;
    }
    if (callback) callback(advertisingId);
}

std::string AdvertisingIdentifierService::FallbackIdentifier() {
    switch (host::PlatformInfo::AndroidTarget()) {
        case host::AndroidTarget::Amazon:
            return QroAndroidJavaSingletone<Utilities>::CallStatic<std::string>(
                GetAmazonAdvertisingIdMethodName);
        case host::AndroidTarget::Huawei: {
            auto huawei = Services::GetService<IHuaweiServices>();
            std::string id = huawei ? huawei->GetAdvertisingIdentifier() : std::string();
            // Missing services and an empty reply both become the default.
            return id.empty() ? std::string(DefaultAdvertisingId) : id;
        }
        default:
            return std::string(DefaultAdvertisingId);
    }
}

void AdvertisingIdentifierService::InitializeService(host::IServiceContainer&,
                                                     CompleteCallback onCompleteCallback, ErrorCallback) {
    // No callback: this call only warms the cache.
    GetAdvertisingIdentifier(nullptr);
    if (onCompleteCallback) onCompleteCallback();
}

}  // namespace framework
