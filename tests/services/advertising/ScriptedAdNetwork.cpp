/*
 * Registers the scripted ad types with the type system and builds a network with the requested
 * formats. Each module is held twice, through a typed pointer for tests to script and in the list
 * handed to the code under test.
 */
#include "tests/services/advertising/ScriptedAdNetwork.h"

namespace adtest {

void DescribeType(lang::TypeBuilder<ScriptedInterstitial>& t) {
    t.Named("Tests.Ads.ScriptedInterstitial").Base<services::InterstitialModuleImplementor>();
}
void DescribeType(lang::TypeBuilder<ScriptedRewardedVideo>& t) {
    t.Named("Tests.Ads.ScriptedRewardedVideo").Base<services::RewardedVideoModuleImplementor>();
}
void DescribeType(lang::TypeBuilder<ScriptedBanner>& t) {
    t.Named("Tests.Ads.ScriptedBanner").Base<services::BannerModuleImplementor>();
}
void DescribeType(lang::TypeBuilder<ScriptedCrossPromo>& t) {
    t.Named("Tests.Ads.ScriptedCrossPromo").Base<services::CrossPromoModuleImplementor>();
}
void DescribeType(lang::TypeBuilder<ScriptedNetwork>& t) {
    t.Named("Tests.Ads.ScriptedNetwork").Interface<framework::IAdvertisingService>();
}

// Modules join the list in a fixed order, and a format left out keeps a null pointer. With default
// formats, "max" gets three modules, the first with unit id "max-interstitial".
ScriptedNetwork::ScriptedNetwork(std::string name, Formats formats) : name_(std::move(name)) {
    if (formats.interstitial) {
        interstitial = std::make_shared<ScriptedInterstitial>(*this, name_ + "-interstitial");
        modules_.emplace_back(interstitial);
    }
    if (formats.rewardedVideo) {
        rewardedVideo = std::make_shared<ScriptedRewardedVideo>(*this, name_ + "-rewarded");
        modules_.emplace_back(rewardedVideo);
    }
    if (formats.banner) {
        banner = std::make_shared<ScriptedBanner>(*this, name_ + "-banner");
        modules_.emplace_back(banner);
    }
    if (formats.crossPromo) {
        crossPromo = std::make_shared<ScriptedCrossPromo>(*this, name_ + "-crosspromo");
        modules_.emplace_back(crossPromo);
    }
}

// The call is counted before any report, so listeners run with the count already raised. An empty
// startResult leaves start-up pending until a test calls ReportInitialized.
void ScriptedNetwork::Initialize() {
    ++initializeCalls;
    if (startResult) ReportInitialized(*startResult);
}

}  // namespace adtest
