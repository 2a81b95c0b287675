#pragma once
// The advertising tests' world: a headless engine with this desktop's device (its network reachability is
// what the manager asks), the shipped placements configuration in the case's resources root, and a real
// AdvertisingManager over scripted networks, a user data directory and preference store of the case's own,
// the direct analytics reporter, the framework's statistics manager (the player level) and its necessary-info
// service.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/android/ReachabilityHandler.h"
#include "framework/services/Services.h"
#include "framework/storage/StatisticsManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "services/advertising/AdsNecessaryInfoServiceImplementation.h"
#include "services/advertising/AdvertisingManager.h"
#include "services/advertising/DefaultAdvertisingTestData.h"
#include "services/analytics/AnalyticsSystem.h"
#include "tests/framework/android/AndroidFixture.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/advertising/ScriptedAdNetwork.h"

namespace adtest {

/// The text of a file of the project's resources root.
inline std::string ProjectAsset(const std::string& relative) {
    std::ifstream in(std::string(GAME_PROJECT_ASSETS) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Collects the answers a callback received.
struct Answers {
    std::vector<AdActionResultType> results;
    framework::IAdvertisingManager::ResultCallback Callback() {
        return [this](AdActionResultType result) { results.push_back(result); };
    }
};

class AdvertisingTest : protected services::testing::DataHolder,
                        public framework::testing::AndroidFrameworkTest {
  protected:
    AdvertisingTest() {
        services::testing::ResetVendors();
        engine::PlayerPrefs::Open(data.Path());
        auto* reporter = engine::GameObject::Create("AnalyticsSystem");
        reporter->AddComponent<services::AnalyticsSystem>();
        Assets().Write("Settings/AdPlacementsConfiguration.json",
                       ProjectAsset("Settings/AdPlacementsConfiguration.json"));
        framework::Services::CreateServiceSingleton<framework::IStatisticsManager,
                                                    framework::StatisticsManager>(statistics);
        pacing->minLevelForBannerShowing = 5;
        pacing->minLevelForInterstitialShowing = 0;
    }

    ~AdvertisingTest() override {
        engine::Application::SetInternetReachabilitySource(nullptr);
        engine::PlayerPrefs::Close();
        services::testing::ResetVendors();
    }

    /// The direct reporter's reports of that name that left the device: "name {parameters}".
    static std::vector<std::string> Reported(const std::string& name) {
        sdk::AppMetrica::Instance().SendEventsBuffer();
        std::vector<std::string> reports;
        for (const auto& line : sdktest::OutboxLines("appmetrica")) {
            std::string report = line["args"][0].get<std::string>();
            if (report == name) reports.push_back(report + " " + line["args"][1].dump());
        }
        return reports;
    }

    /// Starts the manager over `networks` and lets the start-up result arrive.
    void Start(std::vector<std::shared_ptr<ScriptedNetwork>> networks) {
        std::vector<std::shared_ptr<framework::IAdvertisingService>> services(networks.begin(),
                                                                              networks.end());
        manager->Initialize(services, info, {pacing}, {}, {});
        StepFrame();
    }
    /// The statistics manager as the container's service (again after a reset of the framework's state).
    void RegisterStatistics() {
        framework::Services::CreateServiceSingleton<framework::IStatisticsManager,
                                                    framework::StatisticsManager>(statistics);
    }
    void SetPlayerLevel(int32_t level) { statistics->SetCurrentLevelNumber(level); }
    /// The device's network, as the Java side and the engine report it.
    void SetOnline(bool online) {
        framework::ReachabilityHandler::Instance().SetNetworkStatus(
            online ? framework::NetworkStatus::ReachableViaWiFi : framework::NetworkStatus::NotReachable);
        engine::Application::SetInternetReachabilitySource([online] {
            return online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                          : engine::NetworkReachability::NotReachable;
        });
    }
    /// Shows a rewarded video at "Default" and closes it with `result`.
    void WatchRewardedVideo(ScriptedNetwork& network,
                            AdActionResultType result = AdActionResultType::Success) {
        network.rewardedVideo->Load();
        manager->TryShowAdByModule(AdModule::RewardedVideo, "Default", nullptr);
        network.rewardedVideo->ReportHide(result);
    }

    lang::LogCapture log;
    std::shared_ptr<framework::StatisticsManager> statistics =
        std::make_shared<framework::StatisticsManager>();
    std::shared_ptr<services::AdsNecessaryInfoServiceImplementation> info =
        std::make_shared<services::AdsNecessaryInfoServiceImplementation>();
    std::shared_ptr<services::DefaultAdvertisingTestData> pacing =
        std::make_shared<services::DefaultAdvertisingTestData>();
    std::shared_ptr<services::AdvertisingManager> manager = std::make_shared<services::AdvertisingManager>();
};

}  // namespace adtest
