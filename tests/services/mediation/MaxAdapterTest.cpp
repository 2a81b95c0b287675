// The mediation adapter over the SDK stand-in: its modules per settings, the reload back-off, the close of
// the full-screen formats, the banner's adaptive parameter, the revenue JSON, and the callbacks reaching
// the contract's events on the main thread in the order they arrived.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/services/Services.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/sdk/mediation/MaxSdk.h"
#include "services/mediation/MaxAdvertisingServiceImplementor.h"
#include "services/mediation/MaxDebuggerService.h"
#include "services/mediation/MaxUtils.h"
#include "tests/services/mediation/MediationFixture.h"

namespace {

using framework::AdActionResultType;
using services::MaxAdvertisingServiceImplementor;

// Turns a result into the word used in the recorded lines. "Other" is in no expected list, so an
// unforeseen result fails the comparison.
const char* ResultName(AdActionResultType result) {
    switch (result) {
        case AdActionResultType::Success:
            return "Success";
        case AdActionResultType::Error:
            return "Error";
        case AdActionResultType::Skip:
            return "Skip";
        default:
            return "Other";
    }
}

// What a module raised, as "event result unit", and whether it all came on the main thread.
struct Events {
    // Works for any module type that has these five events. The first two arguments of each event
    // are ignored, since one Events object listens to one module and the unit name identifies the
    // source.
    template <class Module>
    void Listen(Module& module) {
        // The calling thread is taken as the main one, so Listen has to be called from the test's
        // own thread.
        main = std::this_thread::get_id();
        subs.Add(module.OnAdRequested().Subscribe(
            [this](auto, auto, std::string unit) { Add("requested " + unit); }));
        subs.Add(module.OnAdRespond().Subscribe([this](auto, auto, int32_t, AdActionResultType r,
                                                       std::string error, std::string unit) {
            // Error text is added only when there is some, so a clean answer reads "respond
            // Success inter-unit" with nothing after it.
            Add(std::string("respond ") + ResultName(r) + " " + unit + (error.empty() ? "" : " " + error));
        }));
        subs.Add(module.OnAdShow().Subscribe(
            [this](auto, auto, AdActionResultType r, int32_t, std::string, std::string unit) {
                Add(std::string("show ") + ResultName(r) + " " + unit);
            }));
        subs.Add(module.OnAdHide().Subscribe(
            [this](auto, auto, AdActionResultType r, std::string, std::string unit) {
                Add(std::string("hide ") + ResultName(r) + " " + unit);
            }));
        subs.Add(module.OnImpressionDataReceive().Subscribe(
            [this](auto, auto, std::string json, std::string unit, float) {
                // The JSON goes to its own list, which keeps the ordered lines short and free of
                // revenue details.
                impressions.push_back(json), Add("impression " + unit);
            }));
    }
    void Add(std::string line) {
        // The flag is only ever set, not cleared, so a single callback on another thread is
        // remembered until the test checks it.
        if (std::this_thread::get_id() != main) offMainThread = true;
        lines.push_back(std::move(line));
    }
    // Hands over the lines and leaves the list empty, so a later call gives only what came after
    // this one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::thread::id main;
    std::vector<std::string> lines;
    std::vector<std::string> impressions;
    bool offMainThread = false;
    // Declared last and so destroyed first: the subscriptions go before the lists their callbacks
    // write to.
    lang::SubscriptionSet subs;
};

class MaxAdapterTest : public mediationtest::MediationTest {
  protected:
    // Settings are written first, then the SDK gets its key, is initialized, and has one frame to
    // finish, so each test starts with the SDK's start behind it.
    MaxAdapterTest() {
        WriteMaxSettings();
        sdk::MaxSdk::SetSdkKey("test-key-0123456789");
        sdk::MaxSdk::InitializeSdk();
        Step();
    }
};

TEST_F(MaxAdapterTest, ModulesFollowTheSettingsAndTheServiceReportsSuccessEitherWay) {
    struct Case {
        const char* name;
        std::string settings;
        size_t modules;
    };
    // A module needs both a non-empty unit id and its switch left on: three empty ids leave none,
    // and a switched-off interstitial with a valid id leaves 2 of 3.
    const std::vector<Case> cases = {
        {"all three", mediationtest::MaxSettingsJson(), 3},
        {"empty ids", R"({"SdkKey": "k", "BannerId": "", "InterstitialId": "", "RewardedId": ""})", 0},
        {"interstitial off", R"({"SdkKey": "k", "BannerId": "b", "InterstitialId": "i", "RewardedId": "r",
                                 "IsInterstitialEnabled": false})",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case kept in static state before the new settings are written;
        // otherwise a case could run on the settings of the one before.
        framework::StaticState::ResetAll();
        WriteMaxSettings(c.settings);
        MaxAdvertisingServiceImplementor service;
        EXPECT_EQ(service.SupportedAdsModules().size(), c.modules);
        EXPECT_EQ(service.ServiceName(), "max");
        std::vector<framework::InitializationStatus> reports;
        lang::Subscription s = service.OnServiceInitialized().Subscribe(
            [&](framework::IInitializable*, framework::InitializationStatus status) {
                reports.push_back(status);
            });
        service.Initialize();
        // The report arrives inside Initialize, with no frame stepped, and there is exactly one,
        // even in the case without modules.
        EXPECT_EQ(reports,
                  std::vector<framework::InitializationStatus>{framework::InitializationStatus::Success});
    }
    framework::StaticState::ResetAll();
    Assets().Write("Settings/QroMaxSettings.json", "");
    std::filesystem::remove(Assets().Root() / "Settings/QroMaxSettings.json");
    // With no settings file the constructor still succeeds: the service has no modules and logs
    // the reason.
    MaxAdvertisingServiceImplementor without;
    EXPECT_TRUE(without.SupportedAdsModules().empty());
    EXPECT_TRUE(log.Contains("[MaxAdvertisingServiceImplementor] Need QroMaxSettings to init Max"));
}

TEST_F(MaxAdapterTest, FailedLoadsBackOffUpTo64SecondsAndASuccessStartsAgainAt2) {
    MaxAdvertisingServiceImplementor service;
    auto& module = *service.InterstitialModule();
    // Loads fail with no delay of their own, so the measured gaps hold only the back-off.
    sdk::MaxLoadScript noFill;
    noFill.fill = false;
    noFill.delayMilliseconds = 0;
    sdk::MaxSdk::SetDefaultLoad(sdk::MaxAdFormat::Interstitial, noFill);

    // The time of every load request, while loads keep failing.
    auto gapsOfNext = [&](int count) {
        // Steps frame by frame and notes the time whenever the request count changes. The first
        // gap runs from the moment of this call, so it must directly follow a load. The loop ends
        // only when enough requests have come, so it relies on the loads failing and being
        // retried.
        std::vector<float> gaps;
        int requests = sdk::MaxSdk::LoadRequestCount(sdk::MaxAdFormat::Interstitial);
        float last = static_cast<float>(Clock().MonotonicSeconds());
        while (static_cast<int>(gaps.size()) < count) {
            Step();
            const int now = sdk::MaxSdk::LoadRequestCount(sdk::MaxAdFormat::Interstitial);
            if (now == requests) continue;
            requests = now;
            const float at = static_cast<float>(Clock().MonotonicSeconds());
            gaps.push_back(at - last);
            last = at;
        }
        return gaps;
    };
    module.LoadInterstitial();
    const std::vector<float> gaps = gapsOfNext(7);
    // The delay doubles with each failure, 2 to the power of the attempt, and stops at 2^6 = 64,
    // so the seventh retry waits 64 seconds and not 128.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64};
    // Times are read once per frame, so a gap can be off by a frame or so; the tolerance absorbs
    // that and is still well below the 2 seconds between the closest steps.
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(gaps[i], expected[i], 0.8f) << "retry " << i + 1;
    // Only the delay is capped; the attempt count itself goes on past 6.
    EXPECT_EQ(module.RetryAttempt(), 7);

    // A fill, then a failure: the next retry waits 2 seconds again.
    sdk::MaxLoadScript fill;
    fill.delayMilliseconds = 0;
    // Scripts a single filled load; once it is used up, the no-fill default applies again, which
    // the last part of this test relies on.
    sdk::MaxSdk::ScriptLoads(sdk::MaxAdFormat::Interstitial, {fill});
    // Just over the longest back-off of 64 seconds, so even a retry that has only now been
    // scheduled is made and answered.
    Wait(65.0f);
    EXPECT_TRUE(module.IsInterstitialAvailable());
    // Had the count survived the fill, the next failure would wait 64 seconds again instead of 2.
    EXPECT_EQ(module.RetryAttempt(), 0);
    module.LoadInterstitial();
    EXPECT_NEAR(gapsOfNext(1)[0], 2.0f, 0.8f);
    EXPECT_TRUE(log.Contains("[MaxInterstitialModuleImplementor - LoadInterstitial] inter-unit"));
}

TEST_F(MaxAdapterTest, ARewardedAdClosedAfterItsRewardGivesOneSuccessAndOneReload) {
    MaxAdvertisingServiceImplementor service;
    auto& module = *service.RewardedAdModule();
    // Both rounds use the same module, so the second also shows that nothing of the first round's
    // reward is left over: closing early must give Skip, not Success.
    for (bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "closed early");
        Events events;
        events.Listen(module);
        module.LoadRewardedAd();
        Step();
        ASSERT_TRUE(module.IsVideoAvailable());
        module.ShowVideo("LevelResult");
        // 15.5 seconds lasts past the point where the reward is granted, while 3 seconds ends
        // before it.
        Wait(rewarded ? 15.5f : 3.0f);
        // Read just before the close, so the + 1 below counts only the reload and not the load
        // made at the top of the round.
        const int loads = sdk::MaxSdk::LoadRequestCount(sdk::MaxAdFormat::Rewarded);
        ASSERT_TRUE(sdk::MaxSdk::CloseShownAd());
        // The close and the reload's answer need separate frames to come through.
        Step();
        Step();
        std::vector<std::string> expected = {"requested rewarded-unit", "respond Success rewarded-unit",
                                             "show Success rewarded-unit", "impression rewarded-unit"};
        // The order differs by outcome. With a reward, the hide comes before the reload request;
        // without one, the request goes out first and the Skip follows. Either way there is
        // exactly one hide.
        if (rewarded) expected.push_back("hide Success rewarded-unit");
        expected.push_back("requested rewarded-unit");  // the reload at the close
        if (!rewarded) expected.push_back("hide Skip rewarded-unit");
        expected.push_back("respond Success rewarded-unit");
        EXPECT_EQ(events.Take(), expected);
        EXPECT_EQ(sdk::MaxSdk::LoadRequestCount(sdk::MaxAdFormat::Rewarded), loads + 1);
        EXPECT_FALSE(events.offMainThread);
    }
}

TEST_F(MaxAdapterTest, AnInterstitialEndsWithSkipAndADisplayFailureReloadsAtOnce) {
    MaxAdvertisingServiceImplementor service;
    auto& module = *service.InterstitialModule();
    Events events;
    events.Listen(module);
    module.LoadInterstitial();
    Step();
    module.ShowInterstitial("Default");
    Wait(5.25f);
    ASSERT_TRUE(sdk::MaxSdk::CloseShownAd());
    Step();
    Step();
    sdk::MaxShowScript broken;
    // The next show fails to display, although the ad itself was loaded by the reload after the
    // first close.
    broken.displayFails = true;
    sdk::MaxSdk::ScriptShow(sdk::MaxAdFormat::Interstitial, broken);
    module.ShowInterstitial("Default");
    Step();
    Step();
    // The first seven lines belong to the ad that was shown, ending with its reload's answer. The
    // last three belong to the broken one: its reload is requested before the error is reported,
    // and the answer comes within two frames, so no back-off applies.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{
                                 "requested inter-unit", "respond Success inter-unit",
                                 "show Success inter-unit", "impression inter-unit", "requested inter-unit",
                                 "hide Skip inter-unit", "respond Success inter-unit", "requested inter-unit",
                                 "show Error inter-unit", "respond Success inter-unit"}));
    EXPECT_FALSE(events.offMainThread);
}

TEST_F(MaxAdapterTest, OnlyAScreen1600PixelsHighAsksForTheAdaptiveBanner) {
    // The neighbours on both sides show that the rule is equality and not a threshold: 1601 gets
    // no adaptive banner either.
    for (int height : {1599, 1600, 1601}) {
        SCOPED_TRACE(height);
        sdk::MaxSdk::Reset();
        // Copies the current screen and changes only the height, and does so before the service
        // exists, so the banner is created under the new size.
        engine::ScreenSettings screen = engine::Screen::Settings();
        screen.height = height;
        engine::Screen::Configure(screen);
        MaxAdvertisingServiceImplementor service;
        service.BannerModule()->LoadBanner();
        const auto banner = sdk::MaxSdk::Banner("banner-unit");
        // The result is dereferenced below, so a missing banner has to end the test here.
        ASSERT_TRUE(banner);
        // Looks at the first extra parameter only, so the adaptive one must be the first that is
        // set. The emptiness check comes first to keep the index valid.
        const bool adaptive =
            !banner->extraParameters.empty() &&
            banner->extraParameters[0] == std::make_pair(std::string("adaptive_banner"), std::string("true"));
        EXPECT_EQ(adaptive, height == 1600);
        EXPECT_EQ(banner->backgroundColor, (sdk::MaxColor{1.0f, 1.0f, 1.0f, 1.0f}));
        EXPECT_EQ(banner->position, sdk::MaxBannerPosition::BottomCenter);
    }
}

TEST_F(MaxAdapterTest, TheBannerReportsItsShowAndHideAtOnceEvenUnloaded) {
    MaxAdvertisingServiceImplementor service;
    auto& module = *service.BannerModule();
    Events events;
    events.Listen(module);
    // No banner was loaded and no frame is stepped, so both events must be raised inside the calls
    // themselves, without waiting for the SDK.
    module.ShowBanner("Default");
    module.HideBanner();
    EXPECT_EQ(events.Take(),
              (std::vector<std::string>{"show Success banner-unit", "hide Success banner-unit"}));
}

TEST_F(MaxAdapterTest, TheRevenueJsonKeepsItsNineMembersInOrderWithNullsForWhatTheNetworkLacks) {
    sdk::MaxSdk::SetUserSegmentName(std::string("whales"));
    // The version file has to be in place before MaxUtils::Initialize, so that the 1.4.2 written
    // here ends up in app_version.
    Assets().Write("Settings/TargetSettings.json", R"({"androidSettings": {"versionName": "1.4.2"}})");
    services::MaxUtils::Initialize();
    sdk::MaxAdInfo info;
    info.adUnitIdentifier = "inter-unit";
    info.networkName = "AppLovin";
    info.revenue = 0.0125;
    // The whole string is compared, so the member order counts as well as the values. The revenue
    // is written as text, "0.0125", not as a number. The creative identifier and network placement
    // are not set yet, so id and third_party_ad_placement_id are null but still present.
    EXPECT_EQ(services::MaxUtils::GetRevenueInfo(framework::AdModule::Interstitial, info),
              R"({"ad_format":"Interstitial","country_code":"US","id":null,"max_ad_unit_id":"inter-unit",)"
              R"("network_name":"AppLovin","revenue":"0.0125","third_party_ad_placement_id":null,)"
              R"("app_version":"1.4.2","user_segment":"whales"})");
    // Setting the two fields replaces the nulls with quoted strings; the module argument alone
    // decides ad_format.
    info.creativeIdentifier = "creative-9";
    info.networkPlacement = "slot-3";
    const std::string json = services::MaxUtils::GetRevenueInfo(framework::AdModule::RewardedVideo, info);
    EXPECT_NE(json.find(R"("ad_format":"RewardedVideo")"), std::string::npos);
    EXPECT_NE(json.find(R"("id":"creative-9")"), std::string::npos);
    EXPECT_NE(json.find(R"("third_party_ad_placement_id":"slot-3")"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(MaxAdapterTest, TheDebuggerOpensOncePerFourFingerTouch) {
    services::MaxDebuggerService debugger;
    bool completed = false;
    // Completion is reported before the call returns, as the check below runs without a frame in
    // between.
    debugger.InitializeService(
        framework::Services::Container(), [&] { completed = true; }, nullptr);
    EXPECT_TRUE(completed);
    // A second gesture shows that lifting the fingers makes the debugger ready to open again; the
    // open count must equal the gesture number, one opening for each.
    for (int gesture = 1; gesture <= 2; ++gesture) {
        for (int finger = 0; finger < 4; ++finger)
            engine::ScriptedInput::TouchBegin(finger, {100.0f + finger * 50, 400.0f});
        for (int frame = 0; frame < 5; ++frame) Step(1.0f / 60.0f);  // held: no second opening
        EXPECT_EQ(sdk::MaxSdk::MediationDebuggerOpenCount(), gesture);
        // The debugger is closed while the fingers are still down, before the touches end.
        sdk::MaxSdk::HideMediationDebugger();
        for (int finger = 0; finger < 4; ++finger)
            engine::ScriptedInput::TouchEnd(finger, {100.0f + finger * 50, 400.0f});
        Step(1.0f / 60.0f);  // the lifted fingers are counted in the frame they lift
        // One more frame passes with no touches, so the next gesture starts from zero fingers.
        Step(1.0f / 60.0f);
    }
}

}  // namespace
