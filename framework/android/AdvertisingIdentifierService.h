#pragma once
// The first start-up service: asks the platform for its advertising identifier and caches whatever answer
// comes, the all-zero default included. A refused platform request falls back by store target: Amazon asks
// the makers' Java utilities, Huawei the registered Huawei services, any other the default.
//
// Start-up queue: order -20000, bound under IAdvertisingIdentifier.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "framework/abstractions/IAdvertisingIdentifier.h"
#include "framework/services/IInitializableService.h"
#include "platform/lang/Task.h"

namespace framework {

class AdvertisingIdentifierService final : public IAdvertisingIdentifier, public IInitializableService {
  public:
    static constexpr std::string_view DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr std::string_view GetAmazonAdvertisingIdMethodName = "UtilitiesGetAmazonAdvertisingId";

    void GetAdvertisingIdentifier(Callback callback, bool shouldResetCachedId = false) override;
    /// A task giving the cached identifier once GetAdvertisingIdentifier has answered, looking every
    /// `delayMilliseconds` (through lang::Delay, so the frame loop's pump drives it).
    lang::Task<std::string> GetAdvertisingIdentifierAsync(int32_t delayMilliseconds = 250,
                                                          bool shouldResetCachedId = false);
    /// Starts the request and completes at once; never reports an error.
    void InitializeService(host::IServiceContainer& container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    /// The load-time hook: nothing to prepare before the first scene.
    static void RuntimeInitialize() {}

  private:
    /// What the platform's answer writes; shared with the pending request, so an answer that comes after
    /// the service is gone writes there, not into a destroyed service.
    struct Cache {
        std::mutex mutex;  ///< the answer arrives on the Java thread
        std::string advertisingIdentifier;
    };
    static void Deliver(Cache& cache, const std::string& advertisingId, const Callback& callback);
    static std::string FallbackIdentifier();

    std::shared_ptr<Cache> cache_ = std::make_shared<Cache>();
};

void DescribeType(lang::TypeBuilder<AdvertisingIdentifierService>& t);

}  // namespace framework
