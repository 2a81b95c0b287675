#pragma once
// A start-up service that stops the application from starting when the remote A/B record says it is
// disabled for this user: it then shows a pop-up without buttons (if a pop-up service exists), logs the
// error and reports Failed, which stops the start-up queue for good. Without an A/B service, or with the
// application enabled, it completes at once. Start-up queue: order 3, never bound.

#include "framework/services/IInitializableService.h"

namespace framework {

class RemoteAvailabilityService final : public IInitializableService {
  public:
    static constexpr const char* PopupTitle = "Error";
    static constexpr const char* PopupMessage = "Sorry, this game is unavailable in your country";

    void InitializeService(host::IServiceContainer& container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
};

void DescribeType(lang::TypeBuilder<RemoteAvailabilityService>& t);

}  // namespace framework
