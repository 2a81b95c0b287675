/*
 * Holds the pacing values as plain public fields with in-place defaults, reached through the
 * getter and setter pairs of the interface. Setters store what they are given without a range
 * check, so any limit on a value belongs to the code that reads it. They also notify nobody: a
 * change is seen at the next read of the getter. A fresh object is complete at once, and a record
 * that differs in a few values needs to set just those.
 */
#pragma once
// A ready-made advertising pacing record with the framework's defaults: no minimum levels, 30 seconds
// between interstitials, 60 seconds of idling before the inactivity interstitial, interstitials before the
// result, after the background, on inactivity, at the nine chests and after a segment. The game hands the
// manager its own record, which starts from these values.

#include "services/advertising/IInGameAdvertisingAbTestData.h"

namespace services {

class DefaultAdvertisingTestData : public IInGameAdvertisingAbTestData {
  public:
    // Returns a reference into this record, so it must not be kept longer than the record, and a
    // later set changes the map behind it. Copy the map to keep a snapshot.
    const std::map<framework::AdModule, float>& AdvertisingAvailabilityEventInfo() const override {
        return advertisingAvailabilityEventInfo;
    }
    // Replaces the whole map: formats absent from the new one are gone, not left at their
    // defaults. The parameter is taken by value and moved in, which spares a second copy.
    void SetAdvertisingAvailabilityEventInfo(std::map<framework::AdModule, float> value) override {
        advertisingAvailabilityEventInfo = std::move(value);
    }
    // The limit is exclusive: with 5 stored, level 5 still gets no banner and level 6 does.
    int32_t MinLevelForBannerShowing() const override { return minLevelForBannerShowing; }
    void SetMinLevelForBannerShowing(int32_t value) override { minLevelForBannerShowing = value; }
    int32_t MinLevelForInterstitialShowing() const override { return minLevelForInterstitialShowing; }
    void SetMinLevelForInterstitialShowing(int32_t value) override { minLevelForInterstitialShowing = value; }
    // Runs from the close of the last full-screen advertisement, not from its start: with 30, one
    // closed at second 100 holds the next back until about second 130.
    float DelayBetweenInterstitials() const override { return delayBetweenInterstitials; }
    void SetDelayBetweenInterstitials(float value) override { delayBetweenInterstitials = value; }
    bool IsNeedShowInterstitialBeforeResult() const override { return isNeedShowInterstitialBeforeResult; }
    void SetIsNeedShowInterstitialBeforeResult(bool value) override {
        isNeedShowInterstitialBeforeResult = value;
    }
    bool IsNeedShowInterstitialAfterResult() const override { return isNeedShowInterstitialAfterResult; }
    void SetIsNeedShowInterstitialAfterResult(bool value) override {
        isNeedShowInterstitialAfterResult = value;
    }
    bool IsNeedShowInterstitialAfterBackground() const override {
        return isNeedShowInterstitialAfterBackground;
    }
    void SetIsNeedShowInterstitialAfterBackground(bool value) override {
        isNeedShowInterstitialAfterBackground = value;
    }
    bool IsNeedShowInactivityInterstitial() const override { return isNeedShowInactivityInterstitial; }
    void SetIsNeedShowInactivityInterstitial(bool value) override {
        isNeedShowInactivityInterstitial = value;
    }
    // Measured in idle time, which a touch puts back to 0: with 60, a touch after 50 idle seconds
    // means another full 60 must pass.
    float DelayBetweenInactivityInterstitials() const override { return delayBetweenInactivityInterstitials; }
    void SetDelayBetweenInactivityInterstitials(float value) override {
        delayBetweenInactivityInterstitials = value;
    }
    bool IsNeedShowSettingsOpenInterstitials() const override { return isNeedShowSettingsOpenInterstitials; }
    void SetIsNeedShowSettingsOpenInterstitials(bool value) override {
        isNeedShowSettingsOpenInterstitials = value;
    }
    bool IsNeedShowSettingsCloseInterstitials() const override {
        return isNeedShowSettingsCloseInterstitials;
    }
    void SetIsNeedShowSettingsCloseInterstitials(bool value) override {
        isNeedShowSettingsCloseInterstitials = value;
    }
    bool IsNeedShowGalleryOpenInterstitials() const override { return isNeedShowGalleryOpenInterstitials; }
    void SetIsNeedShowGalleryOpenInterstitials(bool value) override {
        isNeedShowGalleryOpenInterstitials = value;
    }
    bool IsNeedShowGalleryCloseInterstitials() const override { return isNeedShowGalleryCloseInterstitials; }
    void SetIsNeedShowGalleryCloseInterstitials(bool value) override {
        isNeedShowGalleryCloseInterstitials = value;
    }
    bool IsNeedShowInGameRestartInterstitial() const override { return isNeedShowInGameRestartInterstitial; }
    void SetIsNeedShowInGameRestartInterstitial(bool value) override {
        isNeedShowInGameRestartInterstitial = value;
    }
    bool IsNeedShow9ChestInterstitial() const override { return isNeedShow9ChestInterstitial; }
    void SetIsNeedShow9ChestInterstitial(bool value) override { isNeedShow9ChestInterstitial = value; }
    bool IsNeedShowInterstitialAfterSegment() const override { return isNeedShowInterstitialAfterSegment; }
    void SetIsNeedShowInterstitialAfterSegment(bool value) override {
        isNeedShowInterstitialAfterSegment = value;
    }

    // A format left out here has no entry at all. The getter hands out a const map, so readers
    // must use find or at, because operator[] does not compile on it.
    std::map<framework::AdModule, float> advertisingAvailabilityEventInfo = {
        {framework::AdModule::RewardedVideo, 10.0f},
        {framework::AdModule::Interstitial, 15.0f},
        {framework::AdModule::Banner, 5.0f}};
    // With the exclusive test, 0 lets level 1 through but still holds back level 0.
    int32_t minLevelForBannerShowing = 0;
    int32_t minLevelForInterstitialShowing = 0;
    float delayBetweenInterstitials = 30.0f;
    // The switches are independent: turning on the occasion after the result does not turn off the
    // one before it.
    bool isNeedShowInterstitialBeforeResult = true;
    bool isNeedShowInterstitialAfterResult = false;
    bool isNeedShowInterstitialAfterBackground = true;
    // Separate from the delay below: changing the delay does not switch this occasion on or off.
    bool isNeedShowInactivityInterstitial = true;
    float delayBetweenInactivityInterstitials = 60.0f;
    bool isNeedShowSettingsOpenInterstitials = false;
    bool isNeedShowSettingsCloseInterstitials = false;
    bool isNeedShowGalleryOpenInterstitials = false;
    bool isNeedShowGalleryCloseInterstitials = false;
    bool isNeedShowInGameRestartInterstitial = false;
    bool isNeedShow9ChestInterstitial = true;
    bool isNeedShowInterstitialAfterSegment = true;
};

void DescribeType(lang::TypeBuilder<DefaultAdvertisingTestData>& t);

}  // namespace services
