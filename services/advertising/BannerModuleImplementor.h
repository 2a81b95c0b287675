#pragma once
// The banner module of an ad network: the banner flag and the show and hide on request, answered by
// Invoke_OnAdShow and Invoke_OnAdHide with Success.

#include <string>

#include "services/advertising/EventAdsImplementor.h"

namespace services {

class IBanner {
  public:
    virtual ~IBanner() = default;
    /// A banner is loaded and may be shown.
    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placementName) = 0;
    virtual void HideBanner() = 0;
};

class BannerModuleImplementor : public EventAdsImplementor, public IBanner {
  public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const final { return AdModule::Banner; }
    virtual void SetIsBannerAvailable(bool value) = 0;
};

void DescribeType(lang::TypeBuilder<IBanner>& t);
void DescribeType(lang::TypeBuilder<BannerModuleImplementor>& t);

}  // namespace services
