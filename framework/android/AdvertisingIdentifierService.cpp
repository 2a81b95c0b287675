#include "framework/android/AdvertisingIdentifierService.h"

#include <memory>

#include "framework/abstractions/IHuaweiServices.h"
#include "framework/android/QroAndroidJavaSingletone.h"
#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/services/Services.h"
#include "host/PlatformInfo.h"
#include "platform/android/Device.h"

namespace framework {

namespace {
struct Utilities {};
void DescribeType(lang::TypeBuilder<Utilities>& t) {
    t.Named("Modules.Android.Utilities");
}
}  // namespace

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
        std::lock_guard lock(mutex_);
        if (shouldResetCachedId) advertisingIdentifier_.clear();
        cached = advertisingIdentifier_;
    }
    if (!cached.empty()) {
        if (callback) callback(cached);
        return;
    }
    android::Device* device = android::Device::TryCurrent();
    bool accepted = device && device->AdvertisingIdSource().Request(
                                  [this, callback](const std::string& id, bool, const std::string&) {
                                      Deliver(id, callback);
                                  });
    if (!accepted) Deliver(FallbackIdentifier(), callback);
}

void AdvertisingIdentifierService::Deliver(const std::string& advertisingId, const Callback& callback) {
    {
        std::lock_guard lock(mutex_);
        advertisingIdentifier_ = advertisingId;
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
            return id.empty() ? std::string(DefaultAdvertisingId) : id;
        }
        default:
            return std::string(DefaultAdvertisingId);
    }
}

void AdvertisingIdentifierService::InitializeService(host::IServiceContainer&,
                                                     CompleteCallback onCompleteCallback, ErrorCallback) {
    GetAdvertisingIdentifier(nullptr);
    if (onCompleteCallback) onCompleteCallback();
}

}  // namespace framework
