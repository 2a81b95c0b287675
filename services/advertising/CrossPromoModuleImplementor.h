#pragma once
// The cross-promotion module: a second source of interstitials, shown without a placement. No network of
// this program has one.

#include "services/advertising/EventAdsImplementor.h"

namespace services {

class ICrossPromo {
  public:
    virtual ~ICrossPromo() = default;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial() = 0;
};

class CrossPromoModuleImplementor : public EventAdsImplementor, public ICrossPromo {
  public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const final { return AdModule::Interstitial; }
    virtual void SetIsInterstitialAvailable(bool value) = 0;
};

void DescribeType(lang::TypeBuilder<ICrossPromo>& t);
void DescribeType(lang::TypeBuilder<CrossPromoModuleImplementor>& t);

}  // namespace services
