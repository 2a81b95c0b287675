#pragma once
// The advertising pacing an A/B record gives the advertising manager: minimum player levels, the delays
// between interstitials and before the inactivity interstitial (seconds), and one switch per interstitial
// occasion. The game's record implements it; the manager finds it among the A/B records it is handed.

#include <cstdint>
#include <map>

#include "framework/abstractions/AdModule.h"
#include "framework/abstractions/IAdvertisingAbTestData.h"

namespace services {

class IInGameAdvertisingAbTestData : public framework::IAdvertisingAbTestData {
  public:
    /// No rule reads it.
    virtual const std::map<framework::AdModule, float>& AdvertisingAvailabilityEventInfo() const = 0;
    virtual void SetAdvertisingAvailabilityEventInfo(std::map<framework::AdModule, float> value) = 0;
    /// The banner shows only above this player level.
    virtual int32_t MinLevelForBannerShowing() const = 0;
    virtual void SetMinLevelForBannerShowing(int32_t value) = 0;
    /// Interstitials show only above this player level.
    virtual int32_t MinLevelForInterstitialShowing() const = 0;
    virtual void SetMinLevelForInterstitialShowing(int32_t value) = 0;
    /// Seconds from the close of a full-screen advertisement to the next interstitial.
    virtual float DelayBetweenInterstitials() const = 0;
    virtual void SetDelayBetweenInterstitials(float value) = 0;
    virtual bool IsNeedShowInterstitialBeforeResult() const = 0;
    virtual void SetIsNeedShowInterstitialBeforeResult(bool value) = 0;
    virtual bool IsNeedShowInterstitialAfterResult() const = 0;
    virtual void SetIsNeedShowInterstitialAfterResult(bool value) = 0;
    virtual bool IsNeedShowInterstitialAfterBackground() const = 0;
    virtual void SetIsNeedShowInterstitialAfterBackground(bool value) = 0;
    virtual bool IsNeedShowInactivityInterstitial() const = 0;
    virtual void SetIsNeedShowInactivityInterstitial(bool value) = 0;
    /// Seconds without a touch before the inactivity interstitial.
    virtual float DelayBetweenInactivityInterstitials() const = 0;
    virtual void SetDelayBetweenInactivityInterstitials(float value) = 0;
    virtual bool IsNeedShowSettingsOpenInterstitials() const = 0;
    virtual void SetIsNeedShowSettingsOpenInterstitials(bool value) = 0;
    virtual bool IsNeedShowSettingsCloseInterstitials() const = 0;
    virtual void SetIsNeedShowSettingsCloseInterstitials(bool value) = 0;
    virtual bool IsNeedShowGalleryOpenInterstitials() const = 0;
    virtual void SetIsNeedShowGalleryOpenInterstitials(bool value) = 0;
    virtual bool IsNeedShowGalleryCloseInterstitials() const = 0;
    virtual void SetIsNeedShowGalleryCloseInterstitials(bool value) = 0;
    virtual bool IsNeedShowInGameRestartInterstitial() const = 0;
    virtual void SetIsNeedShowInGameRestartInterstitial(bool value) = 0;
    virtual bool IsNeedShow9ChestInterstitial() const = 0;
    virtual void SetIsNeedShow9ChestInterstitial(bool value) = 0;
    virtual bool IsNeedShowInterstitialAfterSegment() const = 0;
    virtual void SetIsNeedShowInterstitialAfterSegment(bool value) = 0;
};

void DescribeType(lang::TypeBuilder<IInGameAdvertisingAbTestData>& t);

}  // namespace services
