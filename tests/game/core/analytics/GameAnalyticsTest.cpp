/*
 * Sends the game's analytics calls through the manager, the processor and the vendor back-ends,
 * and checks the text that reaches the SDK outbox. A test that reads the outbox first calls
 * StartAnalytics, then makes game calls and reads the lines added since the last mark through
 * Builtin, Firebase or Properties. Reading does not move the mark; MarkSeen does. Counters, totals
 * and play time are kept by the game classes behind static calls, so within one test later steps
 * build on the values left by earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/abstractions/IStoreItem.h"
#include "framework/android/QroApplicationStateRegister.h"
#include "framework/scheduling/Sheduler.h"
#include "framework/services/InitializationQueue.h"
#include "framework/services/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/analytics/Firebase.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/analytics/LevelLosses.h"
#include "game/core/analytics/Matches.h"
#include "game/core/analytics/MatchesPerSession.h"
#include "game/core/analytics/Sessions.h"
#include "game/core/analytics/TimeCollector.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/time/Time.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsManagerSettings.h"
#include "services/analytics/AnalyticsProcessor.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/attribution/AppsFlyerAnalyticsServiceImplementor.h"
#include "services/firebase/FirebaseAnalyticsServiceImplementor.h"
#include "tests/services/ServicesFixture.h"

namespace {

using game::GameAnalytics;
using Lines = std::vector<std::string>;

/// The Firebase route sends each event and property from a worker task of its own, so lines sent together
/// reach the outbox in no fixed order: compare them as a set.
Lines Unordered(Lines lines) {
    // Sorting keeps duplicates, so an event sent twice still makes a comparison fail, which a
    // std::set would hide.
    std::sort(lines.begin(), lines.end());
    return lines;
}

/// A bought product as the store reports it (the store's own items are another module's).
class BoughtItem final : public framework::IStoreItem {
  public:
    explicit BoughtItem(std::string productId) : productId_(std::move(productId)) {}
    lang::Event<>& DataReceived() override { return dataReceived_; }
    // Handlers are not kept, so this item never announces a purchase; the tests pass a finished
    // result instead.
    void AddPurchaseComplete(PurchaseCompleteHandler) override {}
    void RemovePurchaseComplete(const PurchaseCompleteHandler&) override {}
    // Fixed, and different from the product id given to the constructor. An event that took the
    // wrong one of the two would therefore show up in the expected text.
    std::string Identifier() const override { return "coins_1"; }
    std::string ProductId() const override { return productId_; }
    std::string ParentProductId() const override { return {}; }
    bool HasParentProduct() const override { return false; }
    int32_t Tier() const override { return 1; }
    float TierPrice() const override { return 0.99f; }
    framework::StoreItemStatus Status() const override { return framework::StoreItemStatus::Actual; }
    std::string LocalizedPrice() const override { return "$0.99"; }
    std::string RealPrice() const override { return "0.99"; }
    std::string CurrencyCode() const override { return "USD"; }
    std::string Title() const override { return {}; }
    std::string Description() const override { return {}; }
    bool IsConsumable() const override { return true; }
    bool IsNonConsumable() const override { return false; }
    bool IsPriceActual() const override { return true; }
    bool IsPurchased() const override { return true; }
    bool IsIdentifierEqualsTo(const std::string& id) const override { return id == Identifier(); }
    bool IsProductIdEqualsTo(const std::string& id) const override { return id == productId_; }
    // The callback is dropped without being called, so code that waits for it would get no answer
    // from this item.
    void Purchase(PurchaseCallback) override {}

  private:
    std::string productId_;
    lang::Event<> dataReceived_;
};

// A purchase result that reports success throughout: code Ok, state Purchased, validation Valid.
// The valid state is what appears as "validation_type":"valid" in the expected in-app purchase
// event.
class Bought final : public framework::IPurchaseItemResult {
  public:
    explicit Bought(std::shared_ptr<framework::IStoreItem> item) : item_(std::move(item)) {}
    framework::PurchaseItemResultCode ResultCode() const override {
        return framework::PurchaseItemResultCode::Ok;
    }
    std::string Message() const override { return {}; }
    std::shared_ptr<framework::IStoreItem> StoreItem() const override { return item_; }
    std::string TransactionId() const override { return "tx"; }
    framework::PurchaseTransactionState TransactionState() const override {
        return framework::PurchaseTransactionState::Purchased;
    }
    framework::PurchaseValidationState ValidationState() const override {
        return framework::PurchaseValidationState::Valid;
    }
    bool IsSucceeded() const override { return true; }
    bool IsValidated() const override { return true; }

  private:
    std::shared_ptr<framework::IStoreItem> item_;
};

// Fixture that runs the analytics pipeline against the SDK outbox. It keeps one read position per
// vendor, so a test can look at just the lines its latest calls produced.
class GameAnalyticsTest : public services::testing::ServicesTest {
  protected:
    GameAnalyticsTest() {
        services::RegisterAnalyticsTypes();
        framework::Sheduler::Init();
        // The play-time test steps whole seconds in one frame, up to 5 s. The maximum has to lie
        // above that, or a 3 s step could be cut short and the expected play time would not be
        // reached.
        engine::Time::SetMaximumDeltaTime(10.0f);
        GameAnalytics::OverrideDevelopmentBuild(false);  // the routes as a store build has them
    }
    // The reachability source is set through a static call and would outlive the test that
    // installed it. Taking it back here keeps a "not reachable" answer from leaking into the next
    // test's session start.
    ~GameAnalyticsTest() override { engine::Application::SetInternetReachabilitySource(nullptr); }

    /// The shipped pipeline: the manager and the processor over the attribution and Firebase back-ends (with
    /// game analytics on), through the start-up queue.
    void StartAnalytics(bool withAttribution = true) {
        auto firebaseSettings = std::make_shared<services::QroFirebaseSettings>();
        firebaseSettings->shouldSendGameAnalytics = true;
        std::vector<std::shared_ptr<framework::IAnalyticsService>> backends;
        // The AppsFlyer id comes from this back-end, so leaving it out lets a test see the id
        // event being held back.
        if (withAttribution)
            backends.push_back(std::make_shared<services::AppsFlyerAnalyticsServiceImplementor>(
                services::AppsFlyerSettings("com.example", "dev-key-1234", false)));
        backends.push_back(std::make_shared<services::FirebaseAnalyticsServiceImplementor>(firebaseSettings));
        framework::Services::CreateServiceSingleton<framework::IAnalyticsManagerSettings,
                                                    services::AnalyticsManagerSettings>(
            std::make_shared<services::AnalyticsManagerSettings>(backends));
        // Set by the queue's completion callback, which captures it by reference. Start-up need
        // not be finished when Apply returns, so the wait below runs until the flag turns true.
        bool completed = false;
        framework::InitializationQueue::Instance()
            .AddService<services::AnalyticsManager>()
            .AddService<services::AnalyticsProcessor>()
            .SetOnComplete([&] { completed = true; })
            .Apply();
        SettleUntil([&] { return completed; });
        ASSERT_TRUE(completed);
        // Lines written during start-up are counted as seen, so a test compares only what its own
        // calls send.
        MarkSeen();
    }

    /// The lines of one call of a vendor since the last MarkSeen: "name {parameters}", "name -" without a
    /// map, "name" for a Firebase event of its name alone, "name=value" for a user property.
    Lines New(std::string_view vendor, std::string_view call) {
        // Events may still be on their way from worker tasks, so the outbox is read only after
        // they have settled. The marks stay where they are, which lets Builtin, Firebase and
        // Properties each look at the same stretch of lines.
        Settle();
        Lines lines;
        const auto all = sdktest::OutboxLines(vendor);
        // A mark is a count of outbox lines, used here as the index of the first unread one: with
        // 5 lines seen, reading starts at index 5. Any vendor other than "firebase" uses the
        // engine mark, so a third vendor would need a mark of its own.
        const size_t from = vendor == "firebase" ? seenFirebase_ : seenEngine_;
        for (size_t i = from; i < all.size(); ++i) {
            const auto& line = all[i];
            // One vendor's outbox mixes several calls, such as logEvent and setUserProperty for
            // Firebase. Lines of the other calls are skipped here but still count towards the
            // mark.
            if (line["call"] != call) continue;
            const auto& args = line["args"];
            if (call == "analytics.setUserProperty")
                lines.push_back(args[0].get<std::string>() + "=" + args[1].get<std::string>());
            else if (args.size() == 1)
                lines.push_back(args[0].get<std::string>());
            else
                lines.push_back(args[0].get<std::string>() + " " +
                                (args[1].is_null() ? "-" : args[1].dump()));
        }
        return lines;
    }
    Lines Builtin() { return New("engineanalytics", "customEvent"); }
    Lines Firebase() { return New("firebase", "analytics.logEvent"); }
    Lines Properties() { return New("firebase", "analytics.setUserProperty"); }
    // Settles before counting, so that a late line of the current step falls before the mark and
    // is not taken for output of the next step.
    void MarkSeen() {
        Settle();
        seenEngine_ = sdktest::OutboxLines("engineanalytics").size();
        seenFirebase_ = sdktest::OutboxLines("firebase").size();
    }

  private:
    size_t seenEngine_ = 0;
    size_t seenFirebase_ = 0;
};

// Every event of the vocabulary: its name, its parameters in order with their texts, and its routes.
TEST_F(GameAnalyticsTest, EachEventGoesOutWithItsParametersInOrderOnItsRoutes) {
    StartAnalytics();
    // One call and the exact lines it must produce on each route. An empty list means that nothing
    // may be sent there. No case expects more than one line per route, so the Firebase lines need
    // no sorting.
    struct Case {
        const char* name;
        std::function<void()> send;
        Lines builtin;   // U
        Lines firebase;  // F
    };
    // The time collector is not started in this test, so the play time stays at "0". The piece is
    // spliced into each text because its place among the parameters differs from event to event.
    const std::string m = R"("minutes_in_game":"0")";
    // The cases run in order on shared state, so a new case must not disturb the counts a later
    // one expects; the in-app purchase, for example, relies on no match having been counted. Some
    // come in pairs that show a filter: an upgrade to 10 is reported and one to 11 is not, and a
    // spend with upgrade value 0 goes out while 7 is held back. The match finish carries skin_name
    // on the Firebase route only.
    const Case cases[] = {
        {"session start",
         [] { GameAnalytics::Initialize(); },
         {"session_start_internet -"},
         {"session_start_internet"}},
        {"unlock",
         [] { GameAnalytics::SendUnlockContentEvent("weapon", "shotgun", "ingame_purchase"); },
         {R"(unlock_content {"content_class":"weapon","content_type":"shotgun",)" + m +
          R"(,"unlock_type":"ingame_purchase"})"},
         {R"(unlock_content {"content_class":"weapon","content_type":"shotgun",)" + m +
          R"(,"unlock_type":"ingame_purchase"})"}},
        {"upgrade to 10",
         [] { GameAnalytics::TrySendUpgradeContentEvent("pistol", "ammo", 10); },
         {R"(upgrade_content {"content_class":"pistol","content_type":"ammo",)" + m +
          R"(,"upgrade_value":"10"})"},
         {R"(upgrade_content {"content_class":"pistol","content_type":"ammo",)" + m +
          R"(,"upgrade_value":"10"})"}},
        {"upgrade to 11", [] { GameAnalytics::TrySendUpgradeContentEvent("pistol", "ammo", 11); }, {}, {}},
        {"spend on a purchase",
         [] { GameAnalytics::SendSpendIngameCurrencyEvent("120", "weapon", "shotgun", "coins", 0); },
         {R"(spend_ingame_currency {"currency_type":"coins","currency_amount":"120","content_class":"weapon","content_type":"shotgun",)" +
          m + "}"},
         {R"(spend_ingame_currency {"currency_type":"coins","currency_amount":"120","content_class":"weapon","content_type":"shotgun",)" +
          m + "}"}},
        {"spend on an upgrade that is not a fifth",
         [] { GameAnalytics::SendSpendIngameCurrencyEvent("50", "weapon", "ammo", "coins", 7); },
         {},
         {}},
        {"gift",
         [] { GameAnalytics::SendGiftClaimEvent(3); },
         {"gift_claim {" + m + R"(,"gift_id":"day_3"})"},
         {"gift_claim {" + m + R"(,"gift_id":"day_3"})"}},
        {"offline income",
         [] { GameAnalytics::SendClaimRewardEvent(); },
         {"off_claim {" + m + "}"},
         {"off_claim {" + m + "}"}},
        {"match start",
         [] { GameAnalytics::SendMatchStartEvent("pistol", "4", "30"); },
         {"match_start {" + m + R"(,"content_type":"pistol","lvl":"4","bullet_total":"30"})"},
         {"match_start {" + m + R"(,"content_type":"pistol","lvl":"4","bullet_total":"30"})"}},
        {"match won",
         [] { GameAnalytics::SendMatchFinishEvent("pistol", "55", true, "4", "30", "3", "Knight"); },
         {"match_finish {" + m +
          R"(,"content_type":"pistol","coins_total":"55","result_type":"win","lvl":"4","bullet_total":"30","misses_total":"3"})"},
         {"match_finish {" + m +
          R"(,"content_type":"pistol","coins_total":"55","result_type":"win","lvl":"4","bullet_total":"30","misses_total":"3","skin_name":"Knight"})"}},
        {"match lost",
         [] { GameAnalytics::SendMatchFinishEvent("rifle", "0", false, "5", "40", "40", "Mage"); },
         {"match_finish {" + m +
          R"(,"content_type":"rifle","coins_total":"0","result_type":"lose","lvl":"5","bullet_total":"40","misses_total":"40"})"},
         {"match_finish {" + m +
          R"(,"content_type":"rifle","coins_total":"0","result_type":"lose","lvl":"5","bullet_total":"40","misses_total":"40","skin_name":"Mage"})"}},
        {"tutorial start",
         [] { GameAnalytics::StartFirstTutorialEvent(); },
         {"tutorial_1_start {" + m + "}"},
         {"tutorial_1_start {" + m + "}"}},
        {"tutorial finish",
         [] { GameAnalytics::FinishFirstTutorialEvent("20", "2"); },
         {"tutorial_1_finish {" + m + R"(,"coins_total":"20"})"},
         {"tutorial_1_finish {" + m + R"(,"coins_total":"20"})"}},
        {"terms",
         [] { GameAnalytics::SendGDPRSettingClickEvent(); },
         {"settings_popup_terms_of_use_click -"},
         {"settings_popup_terms_of_use_click"}},
        {"first purchase, built-in count",
         [] { GameAnalytics::TrySendPurchaseCountBuiltinAnalytics("coins_1"); },
         {R"(purchase_first {"product_id":"coins_1",)" + m + "}"},
         {}},
        {"first purchase, Firebase count",
         [] { GameAnalytics::TrySendPurchaseCountFirebase("coins_1"); },
         {},
         {R"(purchase_first {"product_id":"coins_1",)" + m + "}"}},
        {"in-app purchase",
         [] {
             // The event shortens the product id: of the full store id only the part after "iap."
             // is reported, here "pack.xl".
             GameAnalytics::SendIAPPurchaseBuiltinAnalytics(
                 Bought(std::make_shared<BoughtItem>("com.orvane.quillory.iap.pack.xl")));
         },
         {R"(inapp_purchase {"validation_type":"valid","product_id":"pack.xl",)" + m +
          R"(,"matches_count":"0"})"},
         {}},
        {"bank show",
         [] { GameAnalytics::BankShowEvent("menu"); },
         {"bank_show {" + m + R"(,"placement":"menu"})"},
         {"bank_show {" + m + R"(,"placement":"menu"})"}},
        {"bank try",
         [] { GameAnalytics::BankTryEvent("menu"); },
         {"bank_try {" + m + R"(,"placement":"menu"})"},
         {"bank_try {" + m + R"(,"placement":"menu"})"}},
        {"bank done",
         [] { GameAnalytics::BankDoneEvent("menu"); },
         {"bank_done {" + m + R"(,"placement":"menu"})"},
         {"bank_done {" + m + R"(,"placement":"menu"})"}},
        {"bank skip",
         [] { GameAnalytics::BankSkipEvent(); },
         {"bank_skip {" + m + "}"},
         {"bank_skip {" + m + "}"}},
        {"bonus show",
         [] { GameAnalytics::IngameBonusShow("GemsBonus"); },
         {R"(bonus_show {"placement":"GemsBonus",)" + m + "}"},
         {R"(bonus_show {"placement":"GemsBonus",)" + m + "}"}},
        {"bonus click",
         [] { GameAnalytics::IngameBonusClick("GemsBonus"); },
         {R"(bonus_click {"placement":"GemsBonus",)" + m + "}"},
         {R"(bonus_click {"placement":"GemsBonus",)" + m + "}"}},
        {"offer try",
         [] { GameAnalytics::IngameOfferTry("GemsBonus"); },
         {R"(bonus_try {"placement":"GemsBonus",)" + m + "}"},
         {R"(bonus_try {"placement":"GemsBonus",)" + m + "}"}},
        {"offer done",
         [] { GameAnalytics::IngameOfferDone("GemsBonus"); },
         {R"(bonus_done {"placement":"GemsBonus",)" + m + "}"},
         {R"(bonus_done {"placement":"GemsBonus",)" + m + "}"}},
        {"offer skip",
         [] { GameAnalytics::IngameOfferSkip("GemsBonus"); },
         {R"(bonus_deny {"placement":"GemsBonus",)" + m + "}"},
         {R"(bonus_deny {"placement":"GemsBonus",)" + m + "}"}},
        {"prestige click", [] { GameAnalytics::ResetLevelClick(); }, {}, {"reset_level_click {" + m + "}"}},
        {"prestige skip", [] { GameAnalytics::ResetLevelSkip(); }, {}, {"reset_level_skip {" + m + "}"}},
        {"prestige done",
         [] { GameAnalytics::ResetLevelDone(12, 3.5f); },
         {},
         {"reset_level_done {" + m + R"(,"lvl":"12","gems_earned":"3.5"})"}},
        {"skin bought",
         [] { GameAnalytics::BuySkin("Knight", 150.0f); },
         {},
         {"skin_buy_done {" + m + R"(,"skin_name":"Knight","price":"150"})"}},
        {"skin upgraded",
         [] { GameAnalytics::UpgradeSkin("Knight", 200.5f, 3); },
         {},
         {"skin_upgrade {" + m + R"(,"skin_name":"Knight","price":"200.5","lvl_upgrade":"3"})"}},
        {"skin chosen",
         [] { GameAnalytics::ChooseSkin("Knight", 3); },
         {},
         {"skin_choose {" + m + R"(,"skin_name":"Knight","lvl_upgrade":"3"})"}},
        {"A/B report",
         [] {
             // No case stores a record of its own, so the report shows the default autotap and
             // difficulty.
             game::ABTest::SetIsAbTestsInitialized(true);
             game::ABTest::SendTestRemote();
         },
         {},
         {R"(ab_test_remote {"autotap":"true","difficulty":"normal"})"}},
    };
    for (const Case& c : cases) {
        // Every case fails on the same two lines below, so the trace is what names the case in the
        // test output.
        SCOPED_TRACE(c.name);
        c.send();
        EXPECT_EQ(Builtin(), c.builtin);
        EXPECT_EQ(Firebase(), c.firebase);
        MarkSeen();
    }
    // Comes after the table because the source stays in force until the fixture is destroyed, and
    // the first case expects the event name for a reachable network. The same Initialize call now
    // has to pick the other name.
    engine::Application::SetInternetReachabilitySource(
        [] { return engine::NetworkReachability::NotReachable; });
    GameAnalytics::Initialize();
    EXPECT_EQ(Builtin(), Lines{"session_start_nointernet -"});
}

TEST_F(GameAnalyticsTest, TheFirstThreePurchasesAreCountedOnEachRouteAndTheTotalAlwaysSet) {
    StartAnalytics();
    // Four rounds, one more than there are named events, so the fourth must add no event on either
    // route. The two calls of a round keep separate counts: with a shared one, the first round
    // would already use up "first" and "second", and neither route would get all three.
    for (int i = 0; i < 4; ++i) {
        GameAnalytics::TrySendPurchaseCountBuiltinAnalytics("p");
        GameAnalytics::TrySendPurchaseCountFirebase("p");
    }
    // Cuts each line at its first space, leaving the event name: "purchase_first {...}" becomes
    // "purchase_first". A line without a space is kept whole.
    const auto names = [](const Lines& lines) {
        Lines out;
        for (const auto& l : lines) out.push_back(l.substr(0, l.find(' ')));
        return out;
    };
    const Lines expected{"purchase_first", "purchase_second", "purchase_third"};
    // The built-in route is compared in sending order. The Firebase lines are sorted first, which
    // works with the same list because first, second and third are also in alphabetical order.
    EXPECT_EQ(names(Builtin()), expected);
    EXPECT_EQ(Unordered(names(Firebase())), expected);
    // Eight calls give just four property lines, so only one of the two calls in a round sets the
    // total. It goes on to 4 after the named events have stopped.
    EXPECT_EQ(Unordered(Properties()), (Lines{"total_purchases_count=1", "total_purchases_count=2",
                                              "total_purchases_count=3", "total_purchases_count=4"}));
}

// A development build keeps the game's own events off Firebase, but not the direct reports or the user
// properties.
TEST_F(GameAnalyticsTest, ADevelopmentBuildDropsTheFirebaseRouteButNotUserPropertiesOrDirectReports) {
    StartAnalytics();
    // Switched after start-up, with the back-ends already running: the build kind has to be looked
    // at when an event is sent, not just when the pipeline is built.
    GameAnalytics::OverrideDevelopmentBuild(true);
    GameAnalytics::SendClaimRewardEvent();
    // Each call takes an amount to add, not a new total: 10 and then 2.5 are reported as 10 and
    // 12.5.
    GameAnalytics::SetCoinsSpentUserProperty(10.0f);
    GameAnalytics::SetCoinsSpentUserProperty(2.5f);
    GameAnalytics::SetGemsEarnedUserProperty(3.0f);
    GameAnalytics::SetBucksSpentUserProperty(0.99f);
    game::Sessions::IncrementSession();
    game::Matches::Increment();
    game::Firebase::TrySendAppsflyerIDEvent();
    game::Firebase::TrySendAppsflyerIDEvent();  // once per install
    game::ABTest::SetIsAbTestsInitialized(true);
    game::ABTest::SendTestRemote();
    EXPECT_EQ(Builtin(), Lines{R"(off_claim {"minutes_in_game":"0"})"});
    const Lines firebase = Unordered(Firebase());
    // Stops the test on a wrong count, since the lines below index both entries. After sorting,
    // "ab_test_remote" comes before "appsflyer_id_did_fetch".
    ASSERT_EQ(firebase.size(), 2u);
    EXPECT_EQ(firebase[0], R"(ab_test_remote {"autotap":"true","difficulty":"normal"})");
    EXPECT_EQ(firebase[1].substr(0, firebase[1].find('{')), "appsflyer_id_did_fetch ");
    // The id itself is not known to the test, so only its length is checked: the line must be 33
    // characters longer than the same line with an empty id.
    EXPECT_EQ(firebase[1].size(), std::string(R"(appsflyer_id_did_fetch {"appsflyer_id":""})").size() + 33);
    // Sessions and matches report their new counts as user properties too, so the two increments
    // above add a line each.
    EXPECT_EQ(Unordered(Properties()),
              Unordered({"total_spend_coins=10", "total_spend_coins=12.5", "total_earn_gems=3",
                         "total_spend_bucks=0.99", "sessions_count=1", "matches_count=1"}));
    EXPECT_TRUE(game::Firebase::IsAppsflyerIdSended());
    EXPECT_EQ(framework::CustomPlayerPrefs::GetFloat(GameAnalytics::SPENT_COINS_KEY), 12.5f);
}

TEST_F(GameAnalyticsTest, WithoutTheAttributionBackEndTheIdEventWaitsForALaterStart) {
    StartAnalytics(false);
    game::Firebase::TrySendAppsflyerIDEvent();
    EXPECT_TRUE(Firebase().empty());
    // With no id to report, the flag must stay unset; setting it here would stop the event for
    // good, even on a start that has the attribution back-end.
    EXPECT_FALSE(game::Firebase::IsAppsflyerIdSended());
}

TEST_F(GameAnalyticsTest, PlayTimeCountsScaledForegroundSecondsAndIsSavedOnLeaving) {
    StartAnalytics();
    game::TimeCollector::Start();
    GameAnalytics::Initialize();
    StepFrame(1.0f);
    EXPECT_FLOAT_EQ(game::TimeCollector::Value(), 1.0f);
    EXPECT_DOUBLE_EQ(GameAnalytics::TotalGameMinutes(), 0.02);  // 1/60 rounded to 2 decimals
    EXPECT_EQ(GameAnalytics::TotalMinutesDictionary(),
              (GameAnalytics::Parameters{{"minutes_in_game", "0.02"}}));

    // Leaving the screen is delivered on the Java thread while the main loop waits.
    OnJavaThread([] { framework::QroApplicationStateRegister::ApplicationChangedState(false); });
    // Leaving moves the collected second into the saved minutes and empties the collector. If it
    // kept its value, the next save would add the same second again.
    EXPECT_EQ(game::TimeCollector::Value(), 0.0f);
    EXPECT_NEAR(GameAnalytics::SavedGameMinutes(), 1.0 / 60.0, 1e-9);  // saved unrounded
    StepFrame(5.0f);                                                   // in the background: not counted
    // The collector is still empty, as the 5 s step was not counted, so this second notice adds 0
    // to the saved 1/60 minute.
    framework::QroApplicationStateRegister::ApplicationChangedState(false);
    EXPECT_NEAR(GameAnalytics::SavedGameMinutes(), 1.0 / 60.0, 1e-9);  // leaving twice adds nothing
    // Both notices report the total, including the one that added nothing. The property carries
    // 0.02, rounded to two decimals, while the saved value keeps its full precision.
    EXPECT_EQ(Properties(), (Lines{"total_minutes_in_game=0.02", "total_minutes_in_game=0.02"}));

    framework::QroApplicationStateRegister::ApplicationChangedState(true);
    StepFrame();  // the return reaches the collector at the scheduler's next update
    // The frame stepped just above may itself have added play time. Clearing it makes the next
    // step count as exactly 3 s.
    game::TimeCollector::SetValue(0.0f);
    StepFrame(3.0f);
    EXPECT_FLOAT_EQ(game::TimeCollector::Value(), 3.0f);
    // Adds the 3 s still in the collector to the 1/60 minute saved on leaving: 1/60 + 3/60 =
    // 0.0667, which is stored as 0.07.
    GameAnalytics::GameQuit();
    EXPECT_DOUBLE_EQ(GameAnalytics::SavedGameMinutes(), 0.07);  // 4 s, rounded when the game ends
}

TEST_F(GameAnalyticsTest, TheCountersKeepTheirValuesAcrossARestartExceptThePerSessionOne) {
    // StartAnalytics is not called here: the counters have to work with no analytics manager
    // registered, although they also report user properties when there is one.
    game::Sessions::IncrementSession();
    game::Matches::Increment();
    game::Matches::Increment();
    game::LevelLosses::Increase();
    game::LevelLosses::Increase();
    // Raised to 1 before the restart, so the 0 expected afterwards shows that this count is not
    // carried over.
    game::MatchesPerSession::Increment();
    EXPECT_EQ(game::LevelLosses::Count(), 2);
    Restart();
    EXPECT_EQ(game::Sessions::Count(), 1);
    EXPECT_EQ(game::Matches::Count(), 2);
    EXPECT_EQ(game::LevelLosses::Count(), 2);
    EXPECT_EQ(game::MatchesPerSession::Count(), 0);
    // Called only after the restart has been shown to keep the 2 losses, so the 0 below can only
    // come from the reset.
    game::LevelLosses::Reset();
    EXPECT_EQ(game::LevelLosses::Count(), 0);
}

}  // namespace
