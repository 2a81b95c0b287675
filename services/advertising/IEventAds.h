#pragma once
// One format module of an ad network, as the advertising framework sees it: what happened to its
// advertisements, as events carrying the owning service and the module's format first, and the operations
// that raise them. The events may be raised on any thread; handlers run on the raising thread.

#include <string>

#include "framework/abstractions/AdModule.h"
#include "framework/abstractions/IAdvertisingService.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace services {

class IEventAds {
  public:
    using AdModule = framework::AdModule;
    using AdActionResultType = framework::AdActionResultType;
    using Service = framework::IAdvertisingService*;

    /// (service, module, impressionJsonData, adIdentifier, revenue)
    using ImpressionDataEvent = lang::Event<Service, AdModule, std::string, std::string, float>;
    /// (service, module, adIdentifier)
    using RequestedEvent = lang::Event<Service, AdModule, std::string>;
    /// (service, module, delay in ms from the load request, result, errorDescription, adIdentifier)
    using RespondEvent =
        lang::Event<Service, AdModule, int32_t, AdActionResultType, std::string, std::string>;
    /// (service, module, result, delay in ms from the load answer, errorDescription, adIdentifier)
    using ShowEvent = lang::Event<Service, AdModule, AdActionResultType, int32_t, std::string, std::string>;
    /// (service, module, result, errorDescription, adIdentifier)
    using HideEvent = lang::Event<Service, AdModule, AdActionResultType, std::string, std::string>;
    /// (service, module, adIdentifier)
    using ClickEvent = lang::Event<Service, AdModule, std::string>;
    /// (service, module, delay in ms, adIdentifier)
    using ExpireEvent = lang::Event<Service, AdModule, int32_t, std::string>;

    virtual ~IEventAds() = default;

    virtual ImpressionDataEvent& OnImpressionDataReceive() = 0;
    virtual RequestedEvent& OnAdRequested() = 0;
    virtual RespondEvent& OnAdRespond() = 0;
    virtual ShowEvent& OnAdShow() = 0;
    virtual HideEvent& OnAdHide() = 0;
    virtual ClickEvent& OnAdClick() = 0;
    virtual ExpireEvent& OnAdExpire() = 0;

    virtual void Invoke_OnImpressionDataReceive(const std::string& impressionJsonData,
                                                const std::string& adIdentifier, float revenue) = 0;
    virtual void Invoke_OnAdRequested(const std::string& adIdentifier) = 0;
    virtual void Invoke_OnAdRespond(int32_t delay, AdActionResultType responseResultType,
                                    const std::string& errorDescription, const std::string& adIdentifier) = 0;
    virtual void Invoke_OnAdShow(AdActionResultType responseResultType, int32_t delay,
                                 const std::string& errorDescription, const std::string& adIdentifier) = 0;
    virtual void Invoke_OnAdHide(AdActionResultType responseResultType, const std::string& errorDescription,
                                 const std::string& adIdentifier) = 0;
    virtual void Invoke_OnAdClick(const std::string& adIdentifier) = 0;
    virtual void Invoke_OnAdExpire(int32_t delay, const std::string& adIdentifier) = 0;

    /// The format this module serves.
    virtual AdModule Module() const = 0;
};

void DescribeType(lang::TypeBuilder<IEventAds>& t);

}  // namespace services
