// The mediation SDK stand-in: its start, loads with scripted fills and failures after their delays, the
// full-screen advertisement's countdown, reward and close, banners, the outbox, the callback thread, and
// the overlay that draws the advertisement in the window.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/Log.h"
#include "platform/lang/TaskDelay.h"
#include "platform/sdk/mediation/MaxAdOverlay.h"
#include "platform/sdk/mediation/MaxSdk.h"
#include "tests/platform/engine/render/RenderFixture.h"
#include "tests/platform/sdk/OutboxReader.h"

namespace {

using sdk::MaxAdFormat;
using sdk::MaxSdk;
using sdk::MaxSdkCallbacks;

// At 160 dpi one density-independent unit is one pixel, so the banner test can read the
// 50-unit-high banner directly in pixel rows.
engine::EngineSettings PhoneScreen() {
    engine::EngineSettings s = enginetest::RenderSettingsForTests();
    s.screen.width = 360;
    s.screen.height = 640;
    s.screen.dpi = 160;
    return s;
}

// Records every callback as "name unit detail", with whether it came on the SDK's callback thread.
class Recorder {
  public:
    // The reward event is subscribed here and not in Listen, which handles just the events that
    // interstitials and rewarded ads share through MaxFullScreenCallbacks. Banners have their own,
    // smaller set.
    Recorder() {
        Listen(MaxSdkCallbacks::Interstitial(), "inter");
        Listen(MaxSdkCallbacks::Rewarded(), "rewarded");
        subs_.Add(MaxSdkCallbacks::Rewarded().OnAdReceivedRewardEvent.Subscribe(
            [this](std::string unit, sdk::MaxReward reward, sdk::MaxAdInfo) {
                Add("rewarded.reward " + unit + " " + reward.label);
            }));
        auto& banner = MaxSdkCallbacks::Banner();
        subs_.Add(banner.OnAdLoadedEvent.Subscribe(
            [this](std::string unit, sdk::MaxAdInfo) { Add("banner.loaded " + unit); }));
        subs_.Add(banner.OnAdLoadFailedEvent.Subscribe([this](std::string unit, sdk::MaxErrorInfo e) {
            Add("banner.failed " + unit + " " + std::to_string(e.code));
        }));
        subs_.Add(banner.OnAdRevenuePaidEvent.Subscribe(
            [this](std::string unit, sdk::MaxAdInfo) { Add("banner.revenue " + unit); }));
        subs_.Add(MaxSdkCallbacks::OnSdkInitializedEvent().Subscribe(
            [this](sdk::MaxSdkConfiguration c) { Add("initialized " + c.countryCode); }));
    }

    std::vector<std::string> Take() {
        // The wait comes before the lock because callbacks take the same mutex in Add. Waiting
        // with it held would block the very callbacks being waited for.
        MaxSdk::WaitForCallbacks();
        std::lock_guard lock(mutex_);
        // The exchange leaves the list empty, so each Take returns just the lines added since the
        // previous one. Tests also call it to discard lines they don't check.
        return std::exchange(lines_, {});
    }
    // One callback on a wrong thread clears the flag for the rest of the test. Ask after Take,
    // whose wait and lock put the callbacks' writes before this unlocked read.
    bool AllOnCallbackThread() const { return allOnCallbackThread_; }

  private:
    void Listen(sdk::MaxFullScreenCallbacks& c, const std::string& name) {
        subs_.Add(c.OnAdLoadedEvent.Subscribe(
            [this, name](std::string unit, sdk::MaxAdInfo) { Add(name + ".loaded " + unit); }));
        subs_.Add(c.OnAdLoadFailedEvent.Subscribe([this, name](std::string unit, sdk::MaxErrorInfo e) {
            Add(name + ".failed " + unit + " " + std::to_string(e.code) + " " + e.message);
        }));
        subs_.Add(c.OnAdDisplayedEvent.Subscribe([this, name](std::string unit, sdk::MaxAdInfo info) {
            Add(name + ".displayed " + unit + " " + info.placement);
        }));
        subs_.Add(c.OnAdDisplayFailedEvent.Subscribe(
            [this, name](std::string unit, sdk::MaxErrorInfo e, sdk::MaxAdInfo) {
                Add(name + ".displayFailed " + unit + " " + std::to_string(e.code));
            }));
        subs_.Add(c.OnAdClickedEvent.Subscribe(
            [this, name](std::string unit, sdk::MaxAdInfo) { Add(name + ".clicked " + unit); }));
        subs_.Add(c.OnAdHiddenEvent.Subscribe(
            [this, name](std::string unit, sdk::MaxAdInfo) { Add(name + ".hidden " + unit); }));
        subs_.Add(c.OnAdRevenuePaidEvent.Subscribe([this, name](std::string unit, sdk::MaxAdInfo info) {
            Add(name + ".revenue " + unit + " " + info.networkName);
        }));
    }
    void Add(std::string line) {
        std::lock_guard lock(mutex_);
        // The thread is checked inside the callback itself, because by the time a test reads the
        // line that information is gone.
        if (!MaxSdk::IsCallbackThread()) allOnCallbackThread_ = false;
        lines_.push_back(std::move(line));
    }

    std::mutex mutex_;
    std::vector<std::string> lines_;
    bool allOnCallbackThread_ = true;
    // Declared last so that it is destroyed first, while the mutex and the lines that the handlers
    // use still exist.
    lang::SubscriptionSet subs_;
};

// A base class and not a member, because bases are constructed in the order they are listed and
// before members. MaxSdkTest names it ahead of RenderFixture, so the temporary data directory is
// set before the fixture is built and removed after the fixture is gone.
struct DataHolder {
    sdktest::TemporaryDataDirectory data;
};

class MaxSdkTest : public ::testing::Test, protected DataHolder, protected enginetest::RenderFixture {
  protected:
    // The members are built before this body runs, so the recorder has already subscribed when
    // Reset is called. The tests rely on Reset keeping those subscriptions.
    MaxSdkTest() : enginetest::RenderFixture(PhoneScreen()) { MaxSdk::Reset(); }
    // This body runs before the members are destroyed, so the SDK is reset while the recorder can
    // still receive callbacks.
    ~MaxSdkTest() override { MaxSdk::Reset(); }

    /// Advances the clock by `seconds` in frames of 0.1 s (each frame pumps the timed waits).
    void Wait(float seconds) {
        // Wait(0.4f) runs four frames, with t near 0, 0.1, 0.2 and 0.3. The small margin keeps
        // rounding in the running sum from adding a fifth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) StepFrame(0.1f);
    }
    void Click(engine::GameObject* object) {
        // A failed ASSERT in a helper returns from the helper alone: the calling test goes on,
        // already marked as failed.
        ASSERT_NE(object, nullptr);
        engine::Vector3 corners[4];
        engine::RectTransform::Of(object)->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so their average is the centre of the
        // rectangle.
        const engine::Vector2 at{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
        engine::ScriptedInput::MouseDown(at);
        // Press and release get a frame each, so that the input code sees the button held in one
        // frame and let go in the next.
        StepFrame();
        engine::ScriptedInput::MouseUp(at);
        StepFrame();
    }
    static std::vector<std::string> OutboxCalls() {
        std::vector<std::string> calls;
        for (const auto& line : sdktest::OutboxLines(MaxSdk::Vendor))
            calls.push_back(line["call"].get<std::string>() + " " + line["args"].dump());
        return calls;
    }

    Recorder recorder;
    lang::LogCapture log;
};

TEST_F(MaxSdkTest, StartsOnlyWithAKeyAfterItsDelayAndMasksTheKeyInTheOutbox) {
    MaxSdk::InitializeSdk();
    // One second is longer than the start takes further down, so a start without a key would have
    // shown up by now.
    Wait(1.0f);
    EXPECT_FALSE(MaxSdk::IsInitialized());
    EXPECT_TRUE(log.Contains("No SDK key specified"));

    MaxSdk::SetSdkKey("sdk-key-1234abcd");
    MaxSdk::SetHasUserConsent(true);
    MaxSdk::SetCountryCode("DE");
    MaxSdk::InitializeSdk();
    // Nothing has arrived after 0.4 s and the callback is there after 0.6 s, which brackets the
    // start delay without tying the test to an exact frame.
    Wait(0.4f);
    EXPECT_TRUE(recorder.Take().empty());
    Wait(0.2f);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"initialized DE"});
    EXPECT_TRUE(MaxSdk::IsInitialized());
    EXPECT_EQ(MaxSdk::GetSdkConfiguration().countryCode, "DE");
    EXPECT_TRUE(recorder.AllOnCallbackThread());
    // The key has 16 characters: 12 are replaced by asterisks and the last four stay. The single
    // line also shows that the refused first start wrote nothing, and the age flag is null because
    // it was never set.
    EXPECT_EQ(OutboxCalls(),
              std::vector<std::string>{
                  R"(initialize ["************abcd",{"hasUserConsent":true,"isAgeRestrictedUser":null}])"});
}

TEST_F(MaxSdkTest, LoadsAnswerAfterTheirDelayWithTheScriptedFillOrError) {
    sdk::MaxLoadScript noFill;
    noFill.fill = false;
    noFill.delayMilliseconds = 300;
    // The script list holds one entry and answers one load. The second load below falls back to
    // the default answer.
    MaxSdk::ScriptLoads(MaxAdFormat::Interstitial, {noFill});
    MaxSdk::SetIsAgeRestrictedUser(false);

    MaxSdk::LoadInterstitial("inter-1");
    // The scripted delay of 300 ms falls between the two checks, at 0.2 s and 0.4 s.
    Wait(0.2f);
    EXPECT_TRUE(recorder.Take().empty());
    Wait(0.2f);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"inter.failed inter-1 204 No Fill"});
    EXPECT_FALSE(MaxSdk::IsInterstitialReady("inter-1"));

    MaxSdk::LoadInterstitial("inter-1");  // the default answer: a fill after 1.5 s
    Wait(1.4f);
    EXPECT_FALSE(MaxSdk::IsInterstitialReady("inter-1"));
    Wait(0.2f);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"inter.loaded inter-1"});
    EXPECT_TRUE(MaxSdk::IsInterstitialReady("inter-1"));
    // The count is of requests, so the load that failed is included.
    EXPECT_EQ(MaxSdk::LoadRequestCount(MaxAdFormat::Interstitial), 2);
    const auto calls = OutboxCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], R"(loadAd ["INTER","inter-1",{"hasUserConsent":null,"isAgeRestrictedUser":false}])");
}

TEST_F(MaxSdkTest, ARewardedAdGrantsItsRewardWhenItsCountdownEndsAndClosingEarlierForfeitsIt) {
    sdk::MaxAdOverlay* overlay = sdk::MaxAdOverlay::Create();
    // Both passes use the same unit and overlay, so the second also shows that an ad can be loaded
    // and shown again after it was closed early.
    for (bool watchToTheEnd : {false, true}) {
        SCOPED_TRACE(watchToTheEnd ? "watched to the end" : "closed early");
        MaxSdk::LoadRewardedAd("rv-1");
        Wait(1.6f);
        recorder.Take();
        MaxSdk::ShowRewardedAd("rv-1", "LevelResult", "");
        StepFrame();
        EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"rewarded.displayed rv-1 LevelResult",
                                                             "rewarded.revenue rv-1 AppLovin"}));
        EXPECT_FALSE(MaxSdk::IsRewardedAdReady("rv-1"));  // shown: it needs a new load
        ASSERT_NE(overlay->FullScreenView(), nullptr);
        EXPECT_EQ(overlay->CountdownText(), "Reward in 15 s");
        ASSERT_NE(overlay->CloseButton(), nullptr);
        EXPECT_TRUE(overlay->CloseButton()->ActiveSelf());  // a rewarded ad can be closed at once
        // The countdown is 15 s, so 5 s stops well inside it and 15 s runs it out.
        Wait(watchToTheEnd ? 15.0f : 5.0f);
        Click(overlay->CloseButton());
        std::vector<std::string> expected;
        // The reward is expected before the hidden event, since it is granted when the countdown
        // ends and not when the ad closes.
        if (watchToTheEnd) expected.push_back("rewarded.reward rv-1 coins");
        expected.push_back("rewarded.hidden rv-1");
        EXPECT_EQ(recorder.Take(), expected);
        EXPECT_FALSE(MaxSdk::ShownAd());
        // ShownAd is already false after the click, and the overlay gets one more frame to drop
        // its view.
        StepFrame();
        EXPECT_EQ(overlay->FullScreenView(), nullptr);
    }
    EXPECT_TRUE(recorder.AllOnCallbackThread());
}

TEST_F(MaxSdkTest, AnInterstitialClosesOnlyAfterItsCountdownAndAClickLeavesTheDevice) {
    sdk::MaxAdOverlay* overlay = sdk::MaxAdOverlay::Create();
    MaxSdk::LoadInterstitial("inter-1");
    Wait(1.6f);
    MaxSdk::ShowInterstitial("inter-1", "BeforeResult", "");
    StepFrame();
    // Drops the loaded, displayed and revenue lines, so that the next Take holds just the click.
    recorder.Take();
    EXPECT_EQ(overlay->CountdownText(), "Close in 5 s");
    EXPECT_FALSE(overlay->CloseButton()->ActiveSelf());
    // The countdown binds the direct call as well as the button: closing is refused and the ad
    // stays open.
    EXPECT_FALSE(MaxSdk::CloseShownAd());
    Click(overlay->InstallButton());
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"inter.clicked inter-1"});
    Wait(5.0f);
    EXPECT_TRUE(overlay->CloseButton()->ActiveSelf());
    Click(overlay->CloseButton());
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"inter.hidden inter-1"});
    const auto calls = OutboxCalls();
    // The load, the impression and the click each write a line, while closing the ad writes none.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(
        calls[1],
        R"(impression ["INTER","inter-1","BeforeResult","","AppLovin",0.0125,{"hasUserConsent":null,"isAgeRestrictedUser":null}])");
    EXPECT_EQ(calls[2], R"(click ["INTER","inter-1","BeforeResult"])");
}

TEST_F(MaxSdkTest, AShowThatCannotHappenFailsToDisplay) {
    // No frame is stepped before the check, so the failure is reported without waiting for the
    // clock. Its code, -24, differs from the -23 given below when a loaded ad is scripted to fail.
    MaxSdk::ShowInterstitial("never-loaded", "Default", "");  // not loaded
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"inter.displayFailed never-loaded -24"});

    MaxSdk::LoadRewardedAd("rv-1");
    Wait(1.6f);
    sdk::MaxShowScript broken;
    broken.displayFails = true;
    MaxSdk::ScriptShow(MaxAdFormat::Rewarded, broken);
    // Discards the loaded line, so that the next Take shows the display failure alone.
    recorder.Take();
    MaxSdk::ShowRewardedAd("rv-1", "Default", "");
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"rewarded.displayFailed rv-1 -23"});
    EXPECT_FALSE(MaxSdk::ShownAd());
}

TEST_F(MaxSdkTest, ABannerLoadsWhenCreatedAndIsDrawnWhileShown) {
    sdk::MaxAdOverlay* overlay = sdk::MaxAdOverlay::Create();
    MaxSdk::SetBannerExtraParameter("banner-1", "adaptive_banner", "true");
    MaxSdk::CreateBanner("banner-1", sdk::MaxBannerPosition::BottomCenter);
    MaxSdk::SetBannerBackgroundColor("banner-1", {1.0f, 1.0f, 1.0f, 1.0f});
    // Showing is requested before the load has finished. The request is remembered, and the banner
    // appears once its ad has arrived, between 0.9 s and 1.1 s.
    MaxSdk::ShowBanner("banner-1");
    Wait(0.9f);
    EXPECT_TRUE(overlay->BannerViews().empty());  // not loaded yet
    Wait(0.2f);
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"banner.loaded banner-1", "banner.revenue banner-1"}));
    Draw();
    ASSERT_EQ(overlay->BannerViews().size(), 1u);
    // 320 x 50 units at 160 dpi on a 360-pixel-wide screen: white at the bottom centre, the backdrop above.
    EXPECT_TRUE(enginetest::Near(Pixel(180, 3), enginetest::kWhite));
    // Rows count up from the bottom of the screen, so row 60 lies above the 50-pixel banner and
    // row 3 inside it.
    EXPECT_TRUE(enginetest::Near(Pixel(180, 60), engine::Color32{0, 0, 0, 255}));
    const auto state = MaxSdk::Banner("banner-1");
    ASSERT_TRUE(state);
    ASSERT_EQ(state->extraParameters.size(), 1u);
    EXPECT_EQ(state->extraParameters[0].first, "adaptive_banner");
    MaxSdk::HideBanner("banner-1");
    StepFrame();
    EXPECT_TRUE(overlay->BannerViews().empty());
}

TEST_F(MaxSdkTest, TheMediationDebuggerOpensOncePerOpeningAndCloses) {
    sdk::MaxAdOverlay* overlay = sdk::MaxAdOverlay::Create();
    MaxSdk::ShowMediationDebugger();
    MaxSdk::ShowMediationDebugger();  // already open
    StepFrame();
    // The second call found the debugger open, so it was not counted as another opening.
    EXPECT_EQ(MaxSdk::MediationDebuggerOpenCount(), 1);
    ASSERT_NE(overlay->DebuggerView(), nullptr);
    MaxSdk::HideMediationDebugger();
    StepFrame();
    EXPECT_EQ(overlay->DebuggerView(), nullptr);
}

}  // namespace
