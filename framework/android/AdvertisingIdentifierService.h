#pragma once
// The first start-up service: asks the platform for its advertising identifier and caches whatever answer
// comes, the all-zero default included. A refused platform request falls back by store target: Amazon asks
// the makers' Java utilities, Huawei the registered Huawei services, any other the default.
//
// Start-up queue: order -20000, bound under IAdvertisingIdentifier.
#include <mutex>
#include <string>
#include <string_view>

#include "framework/abstractions/IAdvertisingIdentifier.h"
#include "framework/services/IInitializableService.h"

namespace framework {

class AdvertisingIdentifierService final : public IAdvertisingIdentifier, public IInitializableService {
  public:
    static constexpr std::string_view DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr std::string_view GetAmazonAdvertisingIdMethodName = "UtilitiesGetAmazonAdvertisingId";

    void GetAdvertisingIdentifier(Callback callback, bool shouldResetCachedId = false) override;
    /// Starts the request and completes at once; never reports an error.
    void InitializeService(host::IServiceContainer& container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;

  private:
    void Deliver(const std::string& advertisingId, const Callback& callback);
    std::string FallbackIdentifier();

    std::mutex mutex_;  ///< the answer arrives on the Java thread
    std::string advertisingIdentifier_;
};

void DescribeType(lang::TypeBuilder<AdvertisingIdentifierService>& t);

}  // namespace framework
