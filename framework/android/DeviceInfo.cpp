/*
 * Keeps one device identifier in memory behind a mutex and fills it from the preference store or,
 * when nothing is stored, from a salted hash of the advertising identifier. The asynchronous
 * variant starts the same request and polls until its callback has fired, then reads the shared
 * value.
 */
#include "framework/android/DeviceInfo.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "framework/abstractions/IAdvertisingIdentifier.h"
#include "framework/android/HashUtilities.h"
#include "framework/android/ThreadDispatcher.h"
#include "framework/services/Services.h"
#include "framework/storage/StorageUtility.h"
#include "framework/util/StaticState.h"
#include "platform/android/JavaClass.h"
#include "platform/engine/device/SystemInfo.h"
#include "platform/lang/TaskDelay.h"

namespace framework {

namespace {
std::mutex deviceIdMutex;
std::string deviceId;
}  // namespace

void DeviceInfo::RequestDeviceId(Callback callback) {
    StaticState::Register(&DeviceInfo::ResetStatics);
    std::string id;
    {
        // The lock ends before the callback below runs, so a callback may call back into this
        // class without deadlocking on the non-recursive mutex.
        std::lock_guard lock(deviceIdMutex);
        if (deviceId.empty()) deviceId = StorageUtility::Instance().Load(DeviceIdKey);
        id = deviceId;
    }
    if (!id.empty()) {
        if (callback) callback(id);
        return;
    }
    auto advertising = Services::GetRequiredService<IAdvertisingIdentifier>();
    advertising->GetAdvertisingIdentifier([callback](const std::string& advertisingId) {
        std::string computed = HashUtilities::Sha1Hash(advertisingId, DeviceIdHashSalt);
        {
            std::lock_guard lock(deviceIdMutex);
            // Memory is set before the callback runs, because the waiting task returns this
            // variable and not the callback's argument.
            deviceId = computed;
        }
        StorageUtility::Instance().Save(DeviceIdKey, computed);
        if (callback) callback(computed);
    });
}

lang::Task<std::string> DeviceInfo::RequestDeviceIdAsync(int32_t delayMilliseconds) {
    // Shared ownership keeps the flag valid for the callback, and the atomic lets it be set from
    // another thread.
    auto received = std::make_shared<std::atomic<bool>>(false);
    bool known;
    {
        std::lock_guard lock(deviceIdMutex);
        known = !deviceId.empty();
    }
    if (!known) {
        RequestDeviceId([received](const std::string& id) {
            if (!id.empty()) received->store(true);
        });
        while (!received->load()) co_await lang::Delay(delayMilliseconds);
    }
    std::lock_guard lock(deviceIdMutex);
    co_return deviceId;
}

std::string DeviceInfo::UUID() {
    return engine::SystemInfo::DeviceUniqueIdentifier();
}

std::string DeviceInfo::OperationSystemVersion() {
    std::string release;
    ThreadDispatcher::CheckThreadAttach(
        [&] { release = android::JavaClass("android.os.Build$VERSION").GetStatic<std::string>("RELEASE"); });
    return release;
}

// Clears memory only; the next request loads the stored identifier again.
void DeviceInfo::ResetStatics() {
    std::lock_guard lock(deviceIdMutex);
    deviceId.clear();
}

}  // namespace framework
