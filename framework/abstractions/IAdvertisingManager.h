/*
 * Lets the game start the advertising manager, ask for advertisements and follow what happens to
 * them. Initialize brings in the networks, game data, rules and placements. Show and hide requests
 * name a format and report through a callback, while the four events tell subscribers about
 * responses, shows, hides and clicks by format.
 */
#pragma once
// The advertising manager's contract: advertisement events, show and hide by format and placement,
// placement availability, locks, the full-screen state and the inactivity timer.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/abstractions/AdAvailabilityParameter.h"
#include "framework/abstractions/AdModule.h"
#include "framework/abstractions/AdPlacementModel.h"
#include "framework/abstractions/IAdvertisingAbTestData.h"
#include "framework/abstractions/IAdvertisingNecessaryInfo.h"
#include "framework/abstractions/IAdvertisingService.h"
#include "framework/abstractions/RewardedVideoPlacementSettings.h"
#include "framework/services/IInitializationResultNotifier.h"

namespace framework {

class IAdvertisingManager : public IInitializationResultNotifier {
  public:
    using ResultCallback = std::function<void(AdActionResultType result)>;

    virtual lang::Event<AdModule, AdActionResultType>& OnAdRespond() = 0;
    virtual lang::Event<AdModule, AdActionResultType>& OnAdShow() = 0;
    virtual lang::Event<AdModule, AdActionResultType>& OnAdHide() = 0;
    virtual lang::Event<AdModule>& OnAdClick() = 0;
    // The arguments match the getters of IAdvertisingManagerSettings, in the same order. Networks,
    // game data and A/B records are shared pointers, so both sides refer to the same objects; the
    // lists themselves are passed by value, so adding to the caller's own list later does not
    // reach the manager.
    virtual void Initialize(std::vector<std::shared_ptr<IAdvertisingService>> adServices,
                            std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo,
                            std::vector<std::shared_ptr<IAdvertisingAbTestData>> abTestData,
                            std::vector<AdAvailabilityParameter> adAvailabilityParameters,
                            std::vector<AdPlacementModel> advertisingPlacements) = 0;
    // The call returns nothing, so the outcome has to be taken from the callback, whose result
    // type tells Skip, NoInternet and NotAvailable apart from Error.
    virtual void TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                                   ResultCallback callback) = 0;
    virtual void TryHideAdByModule(AdModule module, ResultCallback callback) = 0;
    virtual bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placementName) = 0;
    virtual RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) = 0;
    virtual void LockAd(AdModule adModule, const std::string& reason) = 0;
    virtual void UnlockAd(AdModule adModule, const std::string& reason) = 0;
    /// One of its ad networks by class, or empty.
    virtual lang::ObjectPtr GetService(const lang::Type& serviceType) = 0;
    template <class T>
    std::shared_ptr<T> GetService() {
        // The template keyword is required because the result depends on T; without it the
        // compiler would read the following angle bracket as a less-than sign.
        return GetService(lang::TypeOf<T>()).template As<T>();
    }
    virtual bool IsFullScreenAdShowing() const = 0;
    /// The idle timer; `checkCondition` tells whether idling may count now.
    virtual void CreateInactivityTimer(std::function<bool()> checkCondition) = 0;
};

void DescribeType(lang::TypeBuilder<IAdvertisingManager>& t);

}  // namespace framework
