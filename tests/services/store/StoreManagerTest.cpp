// The store manager over the real purchasing stand-in: start-up (through the queue, offline, refused),
// refusals, outcomes reaching the item, every handler and the caller, pending purchases, lookups, and what
// never reaches a log.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/services/InitializationQueue.h"
#include "framework/services/InitializationQueueConfiguration.h"
#include "platform/engine/ui/Button.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "platform/sdk/store/Purchasing.h"
#include "services/store/PurchaseAnalyticsImplementor.h"
#include "tests/services/store/StoreFixture.h"

namespace services {
namespace {

using framework::PurchaseItemResultCode;
using framework::PurchaseTransactionState;
using sdk::purchasing::AppStore;
using sdk::purchasing::PurchaseAnswer;
using sdk::purchasing::StoreSimulator;
using Result = std::shared_ptr<framework::IPurchaseItemResult>;

/// "Ok Purchased coins", "Failed UserCancelled coins", "InvalidState <message>".
std::string Describe(const Result& r) {
    // The result must not be null, since it is dereferenced without a check; only its store item
    // may be missing.
    const auto code = [&] {
        switch (r->ResultCode()) {
            case PurchaseItemResultCode::Ok:
                // Under an Ok code, every state other than Purchased prints as RePurchased, so the
                // text separates a fresh purchase from a redelivered one and nothing finer.
                return std::string("Ok ") + (r->TransactionState() == PurchaseTransactionState::Purchased
                                                 ? "Purchased"
                                                 : "RePurchased");
            case PurchaseItemResultCode::Failed:
                return "Failed " + r->Message();
            case PurchaseItemResultCode::InvalidState:
                return "InvalidState " + r->Message();
            default:
                // A code outside these three gives "?", which shows up as a mismatch in the
                // compared lists instead of stopping the run.
                return std::string("?");
        }
    }();
    // The item's identifier is printed, not its product id. A Failed result with the message
    // "UserCancelled" for coins reads "Failed UserCancelled coins"; a result without an item ends
    // in "-".
    return code + " " + (r->StoreItem() ? r->StoreItem()->Identifier() : std::string("-"));
}

// Handlers and caller callbacks write into one list, so a single comparison checks who was told,
// what they were told and in which order. The lambdas keep a plain pointer to the fixture, so a
// manager holding them must not call them after the fixture is gone; the tests keep their managers
// as locals.
class StoreManagerTest : public testing::StoreTest {
  protected:
    /// A handler that records what it hears as `name` and answers `answer`.
    framework::IStoreItem::PurchaseCompleteHandler Handler(std::string name, bool answer) {
        // The name and the answer are copied into the lambda, so the delegate may outlive the
        // arguments. Each call builds a separate delegate, even for an equal name and answer; a
        // test that wants to remove a handler has to keep the very delegate it added.
        return framework::IStoreItem::PurchaseCompleteHandler([this, name, answer](Result r) {
            heard.push_back(name + ": " + Describe(r));
            return answer;
        });
    }
    // By default the caller answers false, so the purchase stays pending unless some handler
    // accepts it. Tests that only need the purchase finished pass true.
    framework::IStoreItem::PurchaseCallback Callback(bool answer = false) {
        return [this, answer](Result r) {
            heard.push_back("caller: " + Describe(r));
            // Kept whole, because the text in the list drops the transaction id and because a
            // pending purchase is confirmed later by handing this result back.
            last = r;
            return answer;
        };
    }
    // Reading also empties the list, so each check sees only what was heard since the one before.
    // The last result is left as it was.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
    /// The application closes and starts again with the same data directory.
    void RestartStore() {
        // Repeats the fixture constructor's preparation after the restart. An unaccepted purchase
        // outlives all these steps: RePurchasedStaysPendingUnlessAccepted expects it to be
        // delivered again afterwards.
        Restart();
        // Manager() binds settings only when this pointer is null, so a leftover object would
        // carry the old run's item list into the new one. A test that calls Initialize itself must
        // call BindSettings again first, or it would pass null.
        settings.reset();
        StoreSimulator::Reset();
        StoreSimulator::SetCatalogue(
            {{testing::kCoinsId, *sdk::purchasing::Decimal::Parse("1.99"), "USD", "Coins", "", ""}});
        RegisterStoreTypes();
    }

    std::vector<std::string> heard;
    // Null until a callback made by Callback() has run; handlers made by Handler() do not set it.
    Result last;
};

// ---------------------------------------------------------------------------------------------- refusals

TEST_F(StoreManagerTest, PurchasesBeforeTheStartOrDuringAnotherAreRefused) {
    // With false the helper returns right after Initialize, before the store's own start has come,
    // which is the state the first refusal needs.
    auto manager = Manager(false);
    manager->AddPurchaseComplete(Handler("listener", true));
    manager->PurchaseItem("coins", Callback());
    // The listener is registered but absent from the list: a refusal goes to the caller alone. The
    // message names the full product id, while the closing "coins" is the identifier added by
    // Describe.
    EXPECT_EQ(TakeHeard(),
              (std::vector<std::string>{
                  "caller: InvalidState StoreManager: cannot start purchase operation for " +
                  testing::kCoinsId + " because native store manager hasn't been initialized yet. coins"}));
    manager->PurchaseItem("coins", nullptr);
    EXPECT_TRUE(TakeHeard().empty()) << "no callback: nobody hears of it";

    SettleUntil([&] { return manager->IsInitialized(); });
    manager->PurchaseItem("coins", Callback(true));  // waits on the prompt
    Settle();
    ASSERT_NE(StoreSimulator::Prompt(), nullptr);
    // The first purchase still waits on its prompt, so this one is turned away at once, and the
    // refusal carries the gems item rather than the one in progress.
    manager->PurchaseItem("gems", Callback());
    EXPECT_EQ(TakeHeard(),
              (std::vector<std::string>{"caller: InvalidState StoreManager: cannot start purchase operation "
                                        "for " +
                                        testing::kGemsId + " while another is in progress. gems"}));
    // The outcome is delivered inside the button's click, so no Settle is needed before the check.
    StoreSimulator::PromptButton(true)->GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(TakeHeard(),
              (std::vector<std::string>{"listener: Ok Purchased coins", "caller: Ok Purchased coins"}))
        << "the first went on";
    EXPECT_EQ(Kept(), 0u);
}

// A product the store has no record of, or does not sell, fails as the store fails it: every handler and the
// caller hear "ProductUnavailable", nothing leaves the device and the next purchase may start.
TEST_F(StoreManagerTest, AProductTheStoreDoesNotSellFailsAsUnavailable) {
    auto manager = Manager();
    Item(*manager, "missing")->AddPurchaseComplete(Handler("item", false));
    manager->AddPurchaseComplete(Handler("listener", false));
    manager->PurchaseItem("missing", Callback());
    // No Settle comes before this check, so the failure arrives within PurchaseItem itself. The
    // order is the item's own handlers, then the manager's, then the caller.
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"item: Failed ProductUnavailable missing",
                                                     "listener: Failed ProductUnavailable missing",
                                                     "caller: Failed ProductUnavailable missing"}));
    EXPECT_TRUE(manager->CanStartExclusiveOperation());
    const auto calls = sdktest::OutboxCalls(StoreSimulator::Vendor);
    // The search is anchored at position 0, so this is a prefix test: other calls in the outbox,
    // such as those of the start, are allowed.
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.rfind("purchase", 0) == 0; }));
    // A real purchase proves that the failed one released the manager. The caller is told last, so
    // its entry is at the back of the list.
    Buy(*manager, "coins", PurchaseAnswer::Accept, Callback(true));
    EXPECT_EQ(TakeHeard().back(), "caller: Ok Purchased coins");
}

TEST_F(StoreManagerTest, StoreFailuresReachTheItemTheListenersAndTheCaller) {
    auto manager = Manager();
    Item(*manager, "coins")->AddPurchaseComplete(Handler("item", false));
    manager->AddPurchaseComplete(Handler("listener", false));
    // Both answers run against the same manager, so the second pass also shows that a failed
    // purchase does not block the next one.
    for (auto [answer, name] : {std::pair{PurchaseAnswer::Cancel, "UserCancelled"},
                                std::pair{PurchaseAnswer::Decline, "PaymentDeclined"}}) {
        SCOPED_TRACE(name);
        Buy(*manager, "coins", answer, Callback());
        const std::string outcome = std::string("Failed ") + name + " coins";
        EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"item: " + outcome, "listener: " + outcome,
                                                         "caller: " + outcome}));
        // The result comes from this pass, since the comparison above has just shown that the
        // caller was told. A failed purchase has no transaction id.
        EXPECT_EQ(last->TransactionId(), "");
        EXPECT_EQ(last->TransactionState(), PurchaseTransactionState::Failed);
    }
}

// ---------------------------------------------------------------------------------------------- completion

// Every handler is called, in order, even after one answered true; one true completes the purchase.
TEST_F(StoreManagerTest, OneHandlerAnsweringTrueCompletesAndEveryHandlerIsCalled) {
    auto manager = Manager();
    manager->AddPurchaseComplete(Handler("first", false));
    manager->AddPurchaseComplete(Handler("second", true));
    manager->AddPurchaseComplete(Handler("third", false));
    // The answers are false, true, false and then false from the caller. They are combined with
    // or, so the later refusals do not take back the second handler's acceptance.
    Buy(*manager, "coins", PurchaseAnswer::Accept, Callback(false));
    EXPECT_EQ(TakeHeard(),
              (std::vector<std::string>{"first: Ok Purchased coins", "second: Ok Purchased coins",
                                        "third: Ok Purchased coins", "caller: Ok Purchased coins"}));
    EXPECT_EQ(Kept(), 0u) << "completed";
    EXPECT_FALSE(last->TransactionId().empty());

    manager->RemovePurchaseComplete(Handler("second", true));  // another delegate: stays
    Buy(*manager, "gems", PurchaseAnswer::Accept, Callback(true));
    EXPECT_EQ(Kept(), 0u) << "the caller's true completes too";
}

// A purchase nobody accepts stays pending and comes again at the next start as RePurchased, where it stays
// pending again unless a handler accepts it; the caller of the old run is not there to answer.
TEST_F(StoreManagerTest, RePurchasedStaysPendingUnlessAccepted) {
    auto manager = Manager();
    manager->AddPurchaseComplete(Handler("listener", false));
    // Listener and caller both answer false, which leaves one purchase in the store for the next
    // run to find.
    Buy(*manager, "coins", PurchaseAnswer::Accept, Callback(false));
    EXPECT_EQ(TakeHeard(),
              (std::vector<std::string>{"listener: Ok Purchased coins", "caller: Ok Purchased coins"}));
    EXPECT_EQ(Kept(), 1u);
    // The old manager is let go before the restart, so that the new run has only its own manager
    // to deliver to.
    manager.reset();

    RestartStore();
    BindSettings({Entry("coins")});
    // Built by hand instead of through Manager(), which returns only after Initialize: the
    // listener has to be in place before the start, because the pending purchase is delivered
    // again around it.
    auto second = std::make_shared<StoreManager>();
    second->AddPurchaseComplete(Handler("listener", false));
    second->Initialize(settings, framework::Services::GetService<framework::IAdvertisingIdentifier>(),
                       nullptr, nullptr);
    SettleUntil([&] { return second->IsInitialized(); });
    Settle();
    // There is no "caller" entry, as the callback belonged to the earlier run's PurchaseItem call.
    // The listener's false keeps the count at 1, so the third run receives the same purchase
    // again.
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"listener: Ok RePurchased coins"}));
    EXPECT_EQ(Kept(), 1u);
    second.reset();

    RestartStore();
    BindSettings({Entry("coins")});
    auto third = std::make_shared<StoreManager>();
    // The only difference from the second run is the answer true, so the count falling to 0 is due
    // to the handler's acceptance.
    third->AddPurchaseComplete(Handler("accepting", true));
    third->Initialize(settings, framework::Services::GetService<framework::IAdvertisingIdentifier>(), nullptr,
                      nullptr);
    SettleUntil([&] { return third->IsInitialized(); });
    Settle();
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"accepting: Ok RePurchased coins"}));
    EXPECT_EQ(Kept(), 0u);
}

TEST_F(StoreManagerTest, APendingPurchaseCanBeConfirmedLater) {
    auto manager = Manager();
    Buy(*manager, "coins", PurchaseAnswer::Accept, Callback(false));
    // Stops the test here if nothing is pending, since the confirmation below would otherwise
    // prove nothing.
    ASSERT_EQ(Kept(), 1u);
    // The result saved by the caller's callback identifies the purchase, so it can be finished
    // after every handler and the caller have already answered false.
    manager->ConfirmPendingPurchase(last);
    EXPECT_EQ(Kept(), 0u);
}

// A delivery of a product the catalogue does not hold is logged and left pending.
TEST_F(StoreManagerTest, ADeliveryOfAnUnknownProductStaysPending) {
    auto manager = Manager();
    // This listener would accept anything, so the empty list below shows that it was not asked at
    // all: a product without an item cannot be completed by an eager handler.
    manager->AddPurchaseComplete(Handler("listener", true));
    auto stranger = std::make_shared<sdk::purchasing::Product>(
        sdk::purchasing::ProductDefinition{"stranger", "com.other.stranger",
                                           sdk::purchasing::ProductType::Consumable},
        sdk::purchasing::ProductMetadata{}, true);
    lang::LogCapture log;
    // The delivery is made by calling the manager directly, as the store would, so the value
    // returned to the store can be checked. Pending tells the store to keep the purchase.
    EXPECT_EQ(manager->ProcessPurchase({stranger}), sdk::purchasing::PurchaseProcessingResult::Pending);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.Contains("StoreManager: an item with id 'stranger' is not registered."));
    EXPECT_TRUE(log.Contains("stays pending"));
}

// ---------------------------------------------------------------------------------------------- start-up

// Offline at start-up the store waits; the first change to a reachable network starts it once, on the main
// thread; later changes start nothing.
TEST_F(StoreManagerTest, OfflineThenOnlineStartsTheStoreOnce) {
    // The network is taken away before the manager exists, so that Initialize already finds the
    // device offline.
    Device().NetworkReachability().SetStatusOverride(android::QroNetworkReachability::NotReachable);
    Settle();
    // The helper also expects an empty error text from Initialize, so being offline counts as
    // waiting and not as a failed start.
    auto manager = Manager(false);
    Settle();
    EXPECT_TRUE(manager->IsWaitingForNetwork());
    EXPECT_EQ(StoreSimulator::InitializeCount(), 0);

    Device().NetworkReachability().SetStatusOverride(android::QroNetworkReachability::ReachableViaWiFi);
    // Waits for the Java thread alone. Settle here would also let the main thread run the posted
    // start, and the count of 0 below could no longer be checked.
    Runtime().Thread().WaitUntilIdle();
    EXPECT_EQ(StoreSimulator::InitializeCount(), 0) << "the Java thread only posts the start";
    SettleUntil([&] { return manager->IsInitialized(); });
    EXPECT_EQ(StoreSimulator::InitializeCount(), 1);

    // The network drops and returns twice, over both kinds of connection. A manager that still
    // listened after its first start would raise the count above 1.
    for (int32_t status :
         {android::QroNetworkReachability::NotReachable, android::QroNetworkReachability::ReachableViaWwan,
          android::QroNetworkReachability::NotReachable, android::QroNetworkReachability::ReachableViaWiFi}) {
        Device().NetworkReachability().SetStatusOverride(status);
        Settle();
    }
    EXPECT_EQ(StoreSimulator::InitializeCount(), 1);
    EXPECT_FALSE(manager->IsWaitingForNetwork());
}

TEST_F(StoreManagerTest, ARefusedStartLeavesEveryPurchaseRefused) {
    // Scripted before the manager is made, because Initialize is what sets the store's start
    // going.
    StoreSimulator::ScriptInitialization(sdk::purchasing::InitializationFailureReason::PurchasingUnavailable);
    lang::LogCapture log;
    // Passing true would wait for an initialisation that does not come. Initialize itself still
    // succeeds; the refusal arrives later and is seen in the log.
    auto manager = Manager(false);
    Settle();
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_TRUE(log.Contains("[StoreManager - OnInitializeFailed] PurchasingUnavailable"));
    manager->PurchaseItem("coins", Callback());
    // A refused start gives the caller the same text as a start that has not come yet, so the
    // message does not tell the two apart.
    EXPECT_NE(TakeHeard().at(0).find("hasn't been initialized yet"), std::string::npos);
    EXPECT_THROW(manager->AssertManagerInitialized(), lang::InvalidOperationException);
}

TEST_F(StoreManagerTest, InitializeNeedsSettingsAndAnAdvertisingIdentifierAndRunsOnce) {
    StoreManager manager;
    const std::string missing =
        "StoreManager: can't initialize StoreManager because Modules.General.Abstraction.IStoreSettings == "
        "null "
        "and/or Modules.General.Abstraction.IAdvertisingIdentifier == null!";
    EXPECT_EQ(manager.Initialize(nullptr, nullptr, nullptr, nullptr), missing);
    // Settings alone are not enough: one missing service gives the same text as two.
    EXPECT_EQ(manager.Initialize(std::make_shared<StoreSettings>(), nullptr, nullptr, nullptr), missing);
    // The entry keeps its default empty id, which StoreItem rejects with an exception. Initialize
    // turns that exception into its returned text, so callers read the answer and need not catch.
    StoreItemSettings broken;
    auto brokenSettings = std::make_shared<StoreSettings>();
    brokenSettings->storeItemsSettings = {Entry("coins"), broken};
    // The same manager is used for all three failures. None of them marks it as initialised,
    // otherwise this call would answer "already initialized" instead.
    EXPECT_EQ(
        manager.Initialize(brokenSettings,
                           framework::Services::GetService<framework::IAdvertisingIdentifier>(), nullptr,
                           nullptr),
        "StoreManager: the store settings' catalogue is broken: Value cannot be null. (Parameter 'id')");
    // The broken settings were only a local object, so the helper still binds its usual four
    // entries here.
    auto started = Manager();
    EXPECT_EQ(
        started->Initialize(settings, framework::Services::GetService<framework::IAdvertisingIdentifier>(),
                            nullptr, nullptr),
        "StoreManager: StoreManager is already initialized.");
}

// The shipped way: the queue reads the settings asset, binds it and the purchase analytics, and the manager
// completes at once and is bound; without the settings the queue hears Failed.
TEST_F(StoreManagerTest, TheStartUpQueueStartsTheStore) {
    // Written before Apply, because the queue reads the asset while it runs.
    Assets().Write(
        "Settings/StoreSettings.json",
        R"({"storeItemsSettings": [{"id": "coins", "priceTier": 2}, {"id": "gems", "priceTier": 5}]})");
    framework::InitializationQueueConfiguration configuration;
    // The manager stands before the settings and the analytics it uses and still starts, so the
    // bindings need not be listed in order of dependency.
    configuration.serviceBindings = {{"Modules.Store.StoreManager", "", ""},
                                     {"Modules.Store.StoreSettings", "", "StoreSettings"},
                                     {"Modules.AppsFlyer.PurchaseAnalyticsImplementor", "", ""}};
    bool completed = false;
    framework::InitializationQueue::Instance().SetOnComplete([&] { completed = true; }).Apply(configuration);
    // Checked straight after Apply, without settling: the queue does not wait for the store
    // itself, only for the manager's own Initialize.
    EXPECT_TRUE(completed);
    auto manager = framework::Services::StoreManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(framework::Services::GetService<framework::IPurchaseAnalytics>(), nullptr);
    EXPECT_FALSE(manager->IsInitialized()) << "the package's start comes later";
    SettleUntil([&] { return manager->IsInitialized(); });
    EXPECT_EQ(manager->StoreItems().size(), 2u);
    // The asset gives no store-specific ids, so the product id is built from the application id,
    // ".iap." and "gems".
    EXPECT_EQ(manager->GetStoreItem(testing::kGemsId)->Identifier(), "gems");

    // Takes the settings bound by the first half away. The queue below adds only the manager, so
    // nothing supplies them again.
    RestartStore();
    // Starts empty, so an error handler that was not called fails the comparison instead of
    // passing with some default status.
    std::optional<framework::InitializationStatus> failed;
    framework::InitializationQueue::Instance()
        .AddService<StoreManager>()
        .SetOnError([&](const lang::ObjectPtr&, framework::InitializationStatus status) { failed = status; })
        .Apply();
    EXPECT_EQ(failed, framework::InitializationStatus::Failed);
}

// ---------------------------------------------------------------------------------------------- lookups

TEST_F(StoreManagerTest, LookupsByIdentifierAndProductId) {
    // Items are made from the settings during Initialize, so lookups work before the store has
    // started.
    auto manager = Manager(false);
    lang::LogCapture log;
    EXPECT_EQ(manager->GetStoreItem(""), nullptr);
    EXPECT_TRUE(log.Messages().empty()) << "an empty identifier is not an error";
    EXPECT_EQ(manager->GetStoreItem("gems")->ProductId(), testing::kGemsId);
    EXPECT_EQ(manager->GetStoreItem(testing::kGemsId)->Identifier(), "gems");
    EXPECT_EQ(manager->GetStoreItem("nothing"), nullptr);
    // The whole list is compared, so this also shows that the two successful lookups logged
    // nothing.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"StoreManager: an item with id 'nothing' is not registered."}));
    // The "missing" entry counts too, since the list follows the settings and not what the store
    // sells.
    EXPECT_EQ(manager->StoreItems().size(), 4u);
}

// On Amazon a parent product is configured beside its item and, when the settings say so, bought in its
// place; its delivery still finds the item.
TEST_F(StoreManagerTest, AnAmazonItemIsBoughtThroughItsParent) {
    // Chosen before any item is made, because the store in use decides which entry of the
    // store-specific ids applies.
    StoreUtilities::UseStoreForTesting(AppStore::AmazonAppStore);
    StoreItemSettings entry = Entry("coins");
    entry.storeSpecificIds =
        std::vector<StoreIdInfo>{{AppStore::AmazonAppStore, "coins.child", "coins.parent", false}};
    BindSettings({entry});
    // Set on the bound object before Manager() initialises over it.
    settings->shouldPurchaseParentProduct = true;
    StoreSimulator::SetCatalogue({{testing::kApp + ".iap.coins.parent",
                                   *sdk::purchasing::Decimal::Parse("0.99"), "USD", "Coins", "", ""},
                                  {testing::kApp + ".iap.coins.child",
                                   *sdk::purchasing::Decimal::Parse("0.99"), "USD", "Coins", "", ""}});
    auto manager = Manager();
    manager->AddPurchaseComplete(Handler("listener", true));
    Buy(*manager, "coins", PurchaseAnswer::Accept);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"listener: Ok Purchased coins"}));
    const auto lines = sdktest::OutboxLines(StoreSimulator::Vendor);
    // The first outbox line belongs to the start and lists the child before the parent, so both
    // products are known to the store before either is bought.
    EXPECT_EQ(lines[0]["args"][1], nlohmann::ordered_json::array({testing::kApp + ".iap.coins.child",
                                                                  testing::kApp + ".iap.coins.parent"}));
    EXPECT_EQ(lines[1]["call"], "purchase");
    EXPECT_EQ(lines[1]["args"][0], testing::kApp + ".iap.coins.parent");
    // The parent's product id leads back to the item, which is how a delivery of the parent
    // reaches the listener as "coins".
    EXPECT_EQ(manager->GetStoreItem(testing::kApp + ".iap.coins.parent")->Identifier(), "coins");
}

// The store's receipts, purchase tokens and signatures never reach a log, whatever is logged around them.
TEST_F(StoreManagerTest, NoReceiptIsLogged) {
    StoreUtilities::UseStoreForTesting(AppStore::GooglePlay);
    // Capturing begins before the manager is made, so messages from the start are searched as well
    // as those of the purchase.
    lang::LogCapture log;
    auto manager = Manager();
    manager->AddPurchaseComplete(Handler("listener", false));
    Buy(*manager, "coins", PurchaseAnswer::Accept, Callback(false));
    ASSERT_EQ(StoreSimulator::Purchases(AppStore::GooglePlay).size(), 1u);
    const auto purchase = StoreSimulator::Purchases(AppStore::GooglePlay).at(0);
    const auto receipt = nlohmann::json::parse(purchase.receipt);
    // The payload is JSON held as a string inside the receipt's JSON, so it needs a parse of its
    // own to reach the signature.
    const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    // With no messages the loop below would pass without checking anything.
    EXPECT_FALSE(log.Messages().empty());
    for (const std::string& message : log.Messages()) {
        EXPECT_EQ(message.find(purchase.purchaseToken), std::string::npos) << message;
        EXPECT_EQ(message.find(payload["signature"].get<std::string>()), std::string::npos) << message;
        EXPECT_EQ(message.find("ThisIsFake"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace services
