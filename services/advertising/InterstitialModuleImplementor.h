#pragma once
// The interstitial module of an ad network: the ready flag and the show at a placement; the close comes
// back through Invoke_OnAdHide.

#include <string>

#include "services/advertising/EventAdsImplementor.h"

namespace services {

class IInterstitial {
  public:
    virtual ~IInterstitial() = default;
    /// An interstitial is loaded and may be shown.
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
};

class InterstitialModuleImplementor : public EventAdsImplementor, public IInterstitial {
  public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const final { return AdModule::Interstitial; }
    virtual void SetIsInterstitialAvailable(bool value) = 0;
};

void DescribeType(lang::TypeBuilder<IInterstitial>& t);
void DescribeType(lang::TypeBuilder<InterstitialModuleImplementor>& t);

}  // namespace services
