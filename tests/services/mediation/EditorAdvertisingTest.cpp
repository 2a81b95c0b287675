// The simulated ad network: its banner placement, its load answers after their delays, and the close of
// its full-screen advertisements by the close button or a hot key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/ui/Button.h"
#include "services/editorads/EditorAdvertising.h"
#include "tests/services/mediation/MediationFixture.h"

namespace {

using framework::AdActionResultType;
using services::AdvertisingEditorCanvas;
using services::AdvertisingEditorSettings;
using services::EditorAdvertisingServiceImplementor;

// Results other than these two become "Other", which no expected line contains, so an unexpected
// result shows up as a mismatch.
const char* Name(AdActionResultType r) {
    return r == AdActionResultType::Success ? "Success" : r == AdActionResultType::Skip ? "Skip" : "Other";
}

// Loads the project's own canvas and settings, then records each module's answers and closes as
// text lines in one shared list, so a test can compare order across modules as well as content.
class EditorAdvertisingTest : public mediationtest::MediationTest {
  protected:
    EditorAdvertisingTest() {
        // Both assets are written before the settings instance is asked for and the service is
        // built from it.
        Assets().Write("AdvertisingEditorCanvas.json",
                       mediationtest::ProjectAsset("AdvertisingEditorCanvas.json"));
        Assets().Write("Settings/AdvertisingEditorSettings.json",
                       mediationtest::ProjectAsset("Settings/AdvertisingEditorSettings.json"));
        service =
            std::make_unique<EditorAdvertisingServiceImplementor>(AdvertisingEditorSettings::Instance());
        for (const lang::ObjectPtr& module : service->SupportedAdsModules()) {
            auto* ads = module.As<services::IEventAds>().get();
            // A line holds the module's number and the delay in seconds: "respond 4 1" is the
            // banner answering after 1 second. Interstitial is 2 and rewarded video is 1.
            subs.Add(ads->OnAdRespond().Subscribe([this](auto, framework::AdModule m, int32_t delay,
                                                         AdActionResultType, std::string, std::string) {
                lines.push_back("respond " + std::to_string(static_cast<int>(m)) + " " +
                                std::to_string(delay));
            }));
            subs.Add(ads->OnAdHide().Subscribe([this](auto, framework::AdModule m, AdActionResultType r,
                                                      std::string, std::string) {
                lines.push_back(std::string("hide ") + std::to_string(static_cast<int>(m)) + " " + Name(r));
            }));
        }
    }
    // Gives the first supported module that has the type T, or null when none has.
    template <class T>
    T* Module() {
        for (const lang::ObjectPtr& module : service->SupportedAdsModules())
            if (auto typed = module.As<T>()) return typed.get();
        return nullptr;
    }
    // Also checks that the player could press the button now: a hidden one fails. An ASSERT leaves
    // only this helper, and the calling test goes on.
    void PressClose() {
        AdvertisingEditorCanvas* canvas = AdvertisingEditorCanvas::Template::Instance();
        ASSERT_NE(canvas, nullptr);
        ASSERT_TRUE(canvas->closeButton.Get()->GetGameObject()->ActiveSelf());
        canvas->closeButton.Get()->OnClick().Invoke();
    }

    std::unique_ptr<EditorAdvertisingServiceImplementor> service;
    std::vector<std::string> lines;
    // Declared last and so destroyed first, before the lines and the service that the callbacks
    // involve.
    lang::SubscriptionSet subs;
};

TEST_F(EditorAdvertisingTest, ABanner320x50At463DpiIs960x150AboveTheHomeButtonArea) {
    const auto& settings = AdvertisingEditorSettings::Instance()->EditorBannerSettings();
    const services::BannerViewSettings view =
        services::BannerView::Compute(settings, engine::ScreenOrientation::Portrait);
    // Both sides grow by 3: 320 x 3 = 960 and 50 x 3 = 150.
    EXPECT_EQ(view.size, (engine::Vector2{960.0f, 150.0f}));
    EXPECT_EQ(view.anchor, (engine::Vector2{0.5f, 0.0f}));
    // The shift runs from the anchored bottom edge to the banner's centre: half the height, 75,
    // plus 44 gives 119.
    EXPECT_EQ(view.positionShift, (engine::Vector2{0.0f, 119.0f}));
    // The notch moves a top banner down in portrait; a custom DPI of 0 counts as 463.
    services::CustomBannerSettings top(services::BannerSizeType::BannerType_300x250,
                                       services::EditorBannerPosition::Top, {}, true, 63.0f, false, 44.0f,
                                       services::DeviceDPI::Custom, 0);
    const auto topView = services::BannerView::Compute(top, engine::ScreenOrientation::Portrait);
    EXPECT_EQ(topView.size, (engine::Vector2{900.0f, 750.0f}));
    // At the top the shift is negative: half of 750 is 375, and the notch adds 63, giving -438.
    EXPECT_EQ(topView.positionShift, (engine::Vector2{0.0f, -375.0f - 63.0f}));
    EXPECT_EQ(
        AdvertisingEditorSettings::Instance()->SupportedModules(),
        (std::vector<framework::AdModule>{framework::AdModule::Banner, framework::AdModule::Interstitial,
                                          framework::AdModule::RewardedVideo}));
}

TEST_F(EditorAdvertisingTest, ModulesAnswerAfterOneSecondAndReloadTwoSecondsAfterAClose) {
    EXPECT_EQ(service->ServiceName(), "editor");
    EXPECT_TRUE(service->IsSupportedByCurrentPlatform());  // the test build is a development build
    service->Initialize();
    // The two waits straddle the 1-second delay: nothing at 0.75 s, all three answers by 1.25 s.
    Wait(0.75f);
    EXPECT_TRUE(lines.empty());
    Wait(0.5f);
    EXPECT_EQ(lines, (std::vector<std::string>{"respond 4 1", "respond 2 1", "respond 1 1"}));
    lines.clear();
    auto* video = Module<services::AdvertisingEditorRewardedVideoModuleImplementor>();
    ASSERT_TRUE(video->IsVideoAvailable());
    video->ShowVideo("LevelResult");
    Step();
    EXPECT_FALSE(video->IsVideoAvailable());  // shown
    // Closed right after opening, long before the countdown ends, so the result is Skip.
    PressClose();
    // Again a wait on each side of the limit: at 1.75 s only the hide is there, and by 2.5 s the
    // 2-second reload has answered.
    Wait(1.75f);
    EXPECT_EQ(lines, std::vector<std::string>{"hide 1 Skip"});
    Wait(0.75f);
    EXPECT_EQ(lines, (std::vector<std::string>{"hide 1 Skip", "respond 1 2"}));
}

TEST_F(EditorAdvertisingTest, AFullScreenAdClosedAfterItsCountdownIsASuccessEarlierASkipAndEscapeASuccess) {
    service->Initialize();
    Wait(1.25f);
    lines.clear();
    auto* video = Module<services::AdvertisingEditorRewardedVideoModuleImplementor>();
    video->ShowVideo("Default");
    // Long enough for the video's countdown to run out, which turns the same button press into a
    // Success.
    Wait(15.0f);
    PressClose();
    Step();
    auto* inter = Module<services::AdvertisingEditorInterstitialModuleImplementor>();
    inter->ShowInterstitial("Default");
    Step();
    AdvertisingEditorCanvas* canvas = AdvertisingEditorCanvas::Template::Instance();
    EXPECT_FALSE(canvas->closeButton.Get()->GetGameObject()->ActiveSelf());  // an interstitial waits 5 s
    // The button appears after these 5 seconds, but pressing it then still gives Skip for the
    // interstitial, as the expected list shows.
    Wait(5.0f);
    PressClose();
    Step();
    // Closing starts a 2-second reload, and the next show needs its answer.
    Wait(2.0f);
    inter->ShowInterstitial("Default");
    Step();
    // The key stays down for a whole frame so that the frame's input check sees it. Escape gives
    // Success at once, with no countdown to wait for.
    engine::ScriptedInput::KeyDown(engine::KeyCode::Escape);
    Step();
    engine::ScriptedInput::KeyUp(engine::KeyCode::Escape);
    Step();
    std::vector<std::string> hides;
    // rfind with position 0 tests only the start of the line, so the reload answers are left out.
    for (const std::string& line : lines)
        if (line.rfind("hide", 0) == 0) hides.push_back(line);
    EXPECT_EQ(hides, (std::vector<std::string>{"hide 1 Success", "hide 2 Skip", "hide 2 Success"}));
}

TEST_F(EditorAdvertisingTest, TheTimerFiresWhenItReachesZeroOrLess) {
    // From 1.5, steps of 0.5 give 1.0, 0.5 and exactly 0; steps of 0.7 give 0.8, 0.1 and about
    // -0.6. The third update fires in both cases, so neither an exact zero nor an overshoot may be
    // missed.
    for (float step : {0.5f, 0.7f}) {
        SCOPED_TRACE(step);
        services::EditorSimpleTimer timer;
        int fired = 0;
        timer.ResetTimer(1.5f, [&] { ++fired; });
        timer.CustomUpdate(step);
        timer.CustomUpdate(step);
        EXPECT_EQ(fired, 0);
        timer.CustomUpdate(step);  // lands on 0 or below
        EXPECT_EQ(fired, 1);
        // A fourth update must not fire again: the timer stays spent until it is reset.
        timer.CustomUpdate(step);
        EXPECT_EQ(fired, 1);
    }
}

}  // namespace
