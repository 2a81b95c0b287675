#pragma once
// The game's advertising as start-up brings it up, over a scripted ad network, for tests of screens that ask
// for rewarded videos: the game's manager made by the start-up queue, its necessary-info object and A/B
// record, online, a video loaded and the info dialogs recorded instead of shown. Hold it in a test fixture
// that runs an engine; StartUp once the engine runs.
//
//     videos.StartUp(); ... press "watch" ...; videos.network->rewardedVideo->ReportHide();  // watched

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/android/ReachabilityHandler.h"
#include "framework/services/InitializationQueue.h"
#include "framework/services/Services.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/shell/advertising/AdvertisingHelper.h"
#include "game/shell/advertising/AdvertisingNecessaryGameData.h"
#include "game/shell/advertising/AdvertisingStartup.h"
#include "game/shell/advertising/CustomAdvertisingManager.h"
#include "platform/android/Device.h"
#include "services/advertising/AdvertisingManagerSettings.h"
#include "tests/services/advertising/ScriptedAdNetwork.h"

namespace game::testing {

/// Registers the advertising settings over `network` with the game's necessary-info object and A/B record,
/// and runs the start-up queue with the game's manager; a frame of `step` lets it finish. Returns the
/// necessary-info object.
template <class Step>
std::shared_ptr<AdvertisingNecessaryGameData> StartScriptedAdvertising(
    const std::shared_ptr<adtest::ScriptedNetwork>& network, Step&& step) {
    auto settings = std::make_shared<services::AdvertisingManagerSettings>();
    auto data = std::make_shared<AdvertisingNecessaryGameData>();
    settings->SetAdServices({network});
    settings->SetAdvertisingInfo(data);
    settings->SetAbTestData({std::make_shared<InGameAbTestData>()});
    framework::Services::CreateServiceSingleton<framework::IAdvertisingManagerSettings,
                                                services::AdvertisingManagerSettings>(settings);
    AdvertisingStartup::Register();
    framework::InitializationQueue& queue = framework::InitializationQueue::Instance();
    queue.SetOnComplete([data] { data->InitListeners(); });
    queue.AddService<CustomAdvertisingManager>().Apply();
    step();
    return data;
}

class ScriptedVideos {
  public:
    using InfoType = CustomAdvertisingManager::InfoType;

    ScriptedVideos() {
        CustomAdvertisingManager::SetInfoDialog([this](InfoType type) { dialogs.push_back(type); });
    }
    ~ScriptedVideos() { CustomAdvertisingManager::SetInfoDialog(nullptr); }
    ScriptedVideos(const ScriptedVideos&) = delete;
    ScriptedVideos& operator=(const ScriptedVideos&) = delete;

    /// Runs the start-up queue with the game's manager over the network; a frame of `step` lets it finish.
    template <class Step>
    void StartUp(Step&& step) {
        StartScriptedAdvertising(network, step);
        ASSERT_TRUE(framework::InitializationQueue::Instance().IsCompleted());
        ASSERT_NE(AdvertisingHelper::CachedAdvertisingManager(), nullptr);
        framework::ReachabilityHandler::Instance().SetNetworkStatus(
            framework::NetworkStatus::ReachableViaWiFi);
        network->rewardedVideo->Load();
    }
    /// The video shown closes: watched to its reward, or skipped.
    void Close(bool watched) {
        network->rewardedVideo->ReportHide(watched ? framework::AdActionResultType::Success
                                                   : framework::AdActionResultType::Skip);
        network->rewardedVideo->Load();
    }

    android::Device device;
    std::shared_ptr<adtest::ScriptedNetwork> network = std::make_shared<adtest::ScriptedNetwork>("max");
    std::vector<InfoType> dialogs;
};

}  // namespace game::testing
