/*
 * Exposes three whole-number pacing values, each readable and writable, on a record that can be
 * handed to IAdvertisingManager::Initialize among its A/B data.
 */
#pragma once
// Cross-promotion interstitial pacing from an A/B record (no implementation in this program).

#include <cstdint>

#include "framework/abstractions/IAdvertisingAbTestData.h"

namespace framework {

// The base is only a marker, so code holding the base pointer needs a dynamic cast to reach these
// values.
class ICrossPromoAdvertisingAbTestData : public IAdvertisingAbTestData {
  public:
    virtual int32_t xPromoIntersititalPresentationOffset() const = 0;
    virtual void SetXPromoIntersititalPresentationOffset(int32_t value) = 0;
    virtual int32_t xPromoInterstitialMaxPerDay() const = 0;
    virtual void SetXPromoInterstitialMaxPerDay(int32_t value) = 0;
    virtual int32_t xPromoFirstInterstitialShowNumber() const = 0;
    virtual void SetXPromoFirstInterstitialShowNumber(int32_t value) = 0;
};

void DescribeType(lang::TypeBuilder<ICrossPromoAdvertisingAbTestData>& t);

}  // namespace framework
