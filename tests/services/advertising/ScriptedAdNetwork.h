#pragma once
// A scriptable ad network for the advertising tests: the outside network stands in here, while the
// controllers and managers under test are the real ones. It implements the network contract (an
// IAdvertisingService with one module per format) and reports only when a test tells it to: loads, shows,
// closes, failures, clicks, and its start-up result. Modules record what they were asked to show.

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "framework/abstractions/IAdvertisingService.h"
#include "services/advertising/BannerModuleImplementor.h"
#include "services/advertising/CrossPromoModuleImplementor.h"
#include "services/advertising/InterstitialModuleImplementor.h"
#include "services/advertising/RewardedVideoModuleImplementor.h"

namespace adtest {

using framework::AdActionResultType;
using framework::AdModule;

/// What every scripted module shares: a ready flag, the recorded shows, and the scripted reports.
template <class Base>
class ScriptedModule : public Base {
  public:
    ScriptedModule(framework::IAdvertisingService& service, std::string unitId)
        : Base(service), unitId(std::move(unitId)) {}

    /// A load succeeded: ready, then the network's answer.
    void Load() {
        ready = true;
        this->Invoke_OnAdRespond(250, AdActionResultType::Success, "", unitId);
    }
    void FailLoad(const std::string& message) {
        this->Invoke_OnAdRespond(900, AdActionResultType::Error, message, unitId);
    }
    /// The advertisement is on screen (Success) or could not be shown (Error).
    void ReportShow(AdActionResultType result = AdActionResultType::Success) {
        this->Invoke_OnAdShow(result, 40, result == AdActionResultType::Error ? "display failed" : "",
                              unitId);
    }
    void ReportHide(AdActionResultType result = AdActionResultType::Success) {
        this->Invoke_OnAdHide(result, "", unitId);
    }
    void ReportClick() { this->Invoke_OnAdClick(unitId); }

    std::atomic<bool> ready{false};
    /// The placements it was asked to show at, in order.
    std::vector<std::string> shows;
    int hides = 0;
    /// Report the show at once, as the mediation service does when the advertisement opens.
    bool showAtOnce = true;
    std::string unitId;

  protected:
    void RecordShow(const std::string& placement) {
        shows.push_back(placement);
        if (showAtOnce) ReportShow();
    }
};

class ScriptedInterstitial final : public ScriptedModule<services::InterstitialModuleImplementor> {
  public:
    using ScriptedModule::ScriptedModule;
    bool IsInterstitialAvailable() const override { return ready; }
    void SetIsInterstitialAvailable(bool value) override { ready = value; }
    void ShowInterstitial(const std::string& placementName) override {
        ready = false;
        RecordShow(placementName);
    }
};

class ScriptedRewardedVideo final : public ScriptedModule<services::RewardedVideoModuleImplementor> {
  public:
    using ScriptedModule::ScriptedModule;
    bool IsVideoAvailable() const override { return ready; }
    void SetIsVideoAvailable(bool value) override { ready = value; }
    void ShowVideo(const std::string& placementName) override {
        ready = false;
        RecordShow(placementName);
    }
};

class ScriptedBanner final : public ScriptedModule<services::BannerModuleImplementor> {
  public:
    using ScriptedModule::ScriptedModule;
    bool IsBannerAvailable() const override { return ready; }
    void SetIsBannerAvailable(bool value) override { ready = value; }
    void ShowBanner(const std::string& placementName) override { RecordShow(placementName); }
    void HideBanner() override {
        ++hides;
        if (showAtOnce) ReportHide();
    }
};

class ScriptedCrossPromo final : public ScriptedModule<services::CrossPromoModuleImplementor> {
  public:
    using ScriptedModule::ScriptedModule;
    bool IsInterstitialAvailable() const override { return ready; }
    void SetIsInterstitialAvailable(bool value) override { ready = value; }
    void ShowInterstitial() override {
        ready = false;
        RecordShow("");
    }
};

/// Which formats a network serves.
struct Formats {
    bool interstitial = true;
    bool rewardedVideo = true;
    bool banner = true;
    bool crossPromo = false;
};

class ScriptedNetwork final : public framework::IAdvertisingService {
  public:
    explicit ScriptedNetwork(std::string name, Formats formats = {});

    // IAdvertisingService
    bool IsSupportedByCurrentPlatform() const override { return supported; }
    std::string ServiceName() const override { return name_; }
    std::vector<lang::ObjectPtr> SupportedAdsModules() const override { return modules_; }
    lang::Event<framework::IInitializable*, framework::InitializationStatus>& OnServiceInitialized()
        override {
        return onServiceInitialized_;
    }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override { consent = isConsentAvailable; }
    void Initialize() override;

    /// One more module, after the others.
    void AddModule(lang::ObjectPtr module) { modules_.push_back(std::move(module)); }
    /// Reports the end of its start-up.
    void ReportInitialized(framework::InitializationStatus status) {
        onServiceInitialized_.Raise(this, status);
    }

    /// Report this status from Initialize at once; none: wait for ReportInitialized.
    std::optional<framework::InitializationStatus> startResult = framework::InitializationStatus::Success;
    bool supported = true;
    int initializeCalls = 0;
    std::optional<bool> consent;

    std::shared_ptr<ScriptedInterstitial> interstitial;
    std::shared_ptr<ScriptedRewardedVideo> rewardedVideo;
    std::shared_ptr<ScriptedBanner> banner;
    std::shared_ptr<ScriptedCrossPromo> crossPromo;

  private:
    std::string name_;
    std::vector<lang::ObjectPtr> modules_;
    lang::Event<framework::IInitializable*, framework::InitializationStatus> onServiceInitialized_;
};

void DescribeType(lang::TypeBuilder<ScriptedInterstitial>& t);
void DescribeType(lang::TypeBuilder<ScriptedRewardedVideo>& t);
void DescribeType(lang::TypeBuilder<ScriptedBanner>& t);
void DescribeType(lang::TypeBuilder<ScriptedCrossPromo>& t);
void DescribeType(lang::TypeBuilder<ScriptedNetwork>& t);

}  // namespace adtest
