// Around each purchase: the developer payload, the report of a completed purchase to the purchase-revenue
// service (and through the attribution bridge), the receipt's parts by store, and the Apple stores' original
// transactions.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/android/DeviceInfo.h"
#include "framework/services/TargetSettings.h"
#include "host/Base64Convert.h"
#include "platform/lang/Log.h"
#include "platform/sdk/store/AppleReceipt.h"
#include "services/attribution/QroAppsFlyerManager.h"
#include "services/store/PurchaseAnalyticsImplementor.h"
#include "services/store/PurchaseAnalyticsParameters.h"
#include "services/store/PurchaseItemResult.h"
#include "services/store/PurchaseReceiptParser.h"
#include "services/store/StoreAnalyticsHelper.h"
#include "tests/services/store/StoreFixture.h"

namespace services {
namespace {

using framework::PurchaseTransactionState;
using sdk::purchasing::AppStore;
using sdk::purchasing::PurchaseAnswer;
using sdk::purchasing::StoreSimulator;
using Json = nlohmann::ordered_json;

// Adds to the store fixture a known application version, a sample parameter source and a recording
// analytics service, and reads the payload back from what the store simulator was asked to do.
class PurchaseAnalyticsTest : public testing::StoreTest {
  protected:
    PurchaseAnalyticsTest() {
        Assets().Write(
            "Settings/TargetSettings.json",
            R"({"androidSettings": {"applicationIdentifier": "com.example.game", "versionName": "2.3.1"}})");
    }
    std::shared_ptr<PurchaseAnalyticsParametersImplementor> Placement() {
        auto parameters = std::make_shared<PurchaseAnalyticsParametersImplementor>();
        // A parameter is registered as a function, not a value; it is called when a payload is
        // made.
        parameters->SetParameter("placement", [] { return std::string("no_placement_specified"); });
        return parameters;
    }
    /// Buys coins with the manager answering Complete; the purchase request's payload is in the outbox.
    std::string PayloadSent() {
        // Takes the second argument of the first purchase call in the outbox. Without such a call
        // the result is empty, and parsing it as JSON then fails the test.
        for (const Json& line : sdktest::OutboxLines(StoreSimulator::Vendor))
            if (line["call"] == "purchase") return line["args"][1];
        return {};
    }
    // The test keeps a share of what it hands to the manager, so it can read the logged reports
    // afterwards.
    std::shared_ptr<testing::RecordingPurchaseAnalytics> analytics =
        std::make_shared<testing::RecordingPurchaseAnalytics>();
};

// ---------------------------------------------------------------------------------------------- the payload

// One object of texts with the fixed members first, in their order, then the registered parameters.
TEST_F(PurchaseAnalyticsTest, ThePayloadHasItsMembersInOrder) {
    auto manager = Manager(true, analytics, Placement());
    std::string advertisingId;
    framework::Services::GetService<framework::IAdvertisingIdentifier>()->GetAdvertisingIdentifier(
        [&](const std::string& id) { advertisingId = id; });
    // The identifier is delivered through a callback that may come later, so the purchase waits
    // until it is known; the masked comparison below also needs its last four characters.
    SettleUntil([&] { return !advertisingId.empty(); });
    manager->AddPurchaseComplete(framework::IStoreItem::PurchaseCompleteHandler([](auto) { return true; }));
    Buy(*manager, "coins", PurchaseAnswer::Accept);
    // Json is the ordered variant of the library, so items() follows the order of the text. The
    // default type sorts by name and would hide a wrong order.
    const Json payload = Json::parse(PayloadSent());
    std::vector<std::string> members;
    for (const auto& [name, value] : payload.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"appsflyer_id", "advertising_id", "os_version",
                                                 "app_version", "placement"}));
    EXPECT_EQ(payload["appsflyer_id"], "1700000000000-7654321");
    EXPECT_EQ(payload["advertising_id"], "****" + advertisingId.substr(advertisingId.size() - 4))
        << "masked there";
    EXPECT_EQ(payload["os_version"], framework::DeviceInfo::OperationSystemVersion());
    // Guards the comparison above, which two empty texts would pass as well.
    EXPECT_FALSE(payload["os_version"].get<std::string>().empty());
    EXPECT_EQ(payload["app_version"], "2.3.1");
    EXPECT_EQ(payload["placement"], "no_placement_specified");
}

TEST_F(PurchaseAnalyticsTest, ParametersAreReadWhenThePayloadIsMade) {
    // The implementor is given this map to work on, not a copy, so entries the test writes
    // straight into it take effect too.
    auto parameters = std::make_shared<PurchaseAnalyticsParametersImplementor::ParameterMap>();
    auto implementor = std::make_shared<PurchaseAnalyticsParametersImplementor>(parameters);
    std::string placement = "shop";
    // Captures the variable by reference: the change from "shop" to "bank" further down shows
    // whether the function is called again for each payload.
    implementor->SetParameter("placement", [&] { return placement; });
    (*parameters)["empty"] = nullptr;
    (*parameters)["os_version"] = [] { return std::string("mine"); };
    StoreAnalyticsHelper helper(settings,
                                framework::Services::GetService<framework::IAdvertisingIdentifier>(),
                                analytics, implementor);
    // The payload lacks appsflyer_id until the helper has what it needs, so it is made again and
    // again until the member appears.
    SettleUntil([&] { return Json::parse(helper.DeveloperPayload()).contains("appsflyer_id"); });
    placement = "bank";
    const Json payload = Json::parse(helper.DeveloperPayload());
    EXPECT_EQ(payload["placement"], "bank");
    // A parameter without a function is written as a JSON null and is not called; calling an empty
    // std::function would throw.
    EXPECT_TRUE(payload["empty"].is_null());
    EXPECT_EQ(payload["os_version"], "mine") << "a parameter named like a fixed member takes its place";
    EXPECT_EQ(payload.begin().key(), "appsflyer_id");
    implementor->SetParameter("placement", [] { return std::string("menu"); });
    // The three are placement, empty and os_version; setting placement a second time replaced its
    // function and added nothing.
    EXPECT_EQ(parameters->size(), 3u) << "the very map, the name replaced";
}

TEST_F(PurchaseAnalyticsTest, WithoutServicesTheDummiesStandIn) {
    // The warnings come from the helper's constructor, so the capture has to exist before it.
    lang::LogCapture log;
    StoreAnalyticsHelper helper(
        settings, framework::Services::GetService<framework::IAdvertisingIdentifier>(), nullptr, nullptr);
    EXPECT_TRUE(log.Contains("StoreManager will use dummy purchase analytics!"));
    EXPECT_TRUE(log.Contains("StoreManager will use dummy purchase analytics parameters!"));
    SettleUntil([&] { return Json::parse(helper.DeveloperPayload()).contains("appsflyer_id"); });
    const Json payload = Json::parse(helper.DeveloperPayload());
    EXPECT_EQ(payload["appsflyer_id"], PurchaseAnalyticsDummy::PlaceholderUserId);
    // Just the four fixed members: the dummy parameters add none of their own.
    EXPECT_EQ(payload.size(), 4u);
}

// ---------------------------------------------------------------------------------------------- reporting

// A purchase made now is reported with its price and transaction; one delivered again from an earlier run,
// and a failed one, are not; a failing service reaches neither the store nor the buyer.
TEST_F(PurchaseAnalyticsTest, OnlyPurchasesMadeNowAreReported) {
    auto manager = Manager(true, analytics);
    std::vector<std::shared_ptr<framework::IPurchaseItemResult>> results;
    // The answer is false only for gems in the state Purchased, which leaves that purchase
    // pending. Coins get true, and so do gems delivered again, because their state is then
    // RePurchased.
    manager->AddPurchaseComplete(framework::IStoreItem::PurchaseCompleteHandler([&](auto r) {
        results.push_back(r);
        return r->TransactionState() != PurchaseTransactionState::Purchased ||
               r->StoreItem()->Identifier() != "gems";
    }));
    Buy(*manager, "coins", PurchaseAnswer::Accept);
    // ASSERT, not EXPECT: the next check indexes the list and must not run on an empty one.
    ASSERT_EQ(analytics->logged.size(), 1u);
    EXPECT_EQ(analytics->logged[0],
              (std::vector<std::string>{testing::kCoinsId, "USD", "1.99", results[0]->TransactionId(), "", "",
                                        "MIIBpublickey0042"}));
    Buy(*manager, "coins", PurchaseAnswer::Cancel);
    EXPECT_EQ(analytics->logged.size(), 1u) << "failed: not reported";
    Buy(*manager, "gems", PurchaseAnswer::Accept);  // left pending
    ASSERT_EQ(analytics->logged.size(), 2u);
    // The price is reported as text with two decimals, so a round amount keeps its zeros.
    EXPECT_EQ(analytics->logged[1][2], "5.00");

    // Begins a second run in which the pending gems purchase is all that is left over. The store's
    // catalogue, the types and the settings are set up anew before the next manager is made.
    Restart();
    settings.reset();
    StoreSimulator::Reset();
    StoreSimulator::SetCatalogue(
        {{testing::kGemsId, *sdk::purchasing::Decimal::Parse("4.995"), "EUR", "Gems", "", ""}});
    RegisterStoreTypes();
    BindSettings({Entry("gems")});
    auto again = std::make_shared<testing::RecordingPurchaseAnalytics>();
    again->failing = true;
    auto second = Manager(false, again);
    bool delivered = false;
    second->AddPurchaseComplete(framework::IStoreItem::PurchaseCompleteHandler([&](auto r) {
        // Set only by a delivery in the state RePurchased, so the wait below can't end on a
        // purchase made in this run.
        delivered = r->TransactionState() == PurchaseTransactionState::RePurchased;
        return true;
    }));
    SettleUntil([&] { return delivered; });
    EXPECT_TRUE(again->logged.empty());
    // The handler answered true this time, so nothing is kept for yet another delivery.
    EXPECT_EQ(Kept(), 0u);

    // A report that throws ends in its task.
    again->failing = true;
    Buy(*second, "gems", PurchaseAnswer::Accept);
    EXPECT_EQ(Kept(), 0u) << "completed all the same";
}

// On Google Play the report carries the receipt's purchase data and signature, and the attribution bridge
// sends them (masked in its outbox).
TEST_F(PurchaseAnalyticsTest, GooglePlayPurchasesAreReportedThroughTheAttributionBridge) {
    // Chosen before the implementor and the manager exist, since the store in use decides which
    // parts of a receipt are read.
    StoreUtilities::UseStoreForTesting(AppStore::GooglePlay);
    // The real implementor in place of the recorder, so the report travels on to the bridge and
    // can be read from its outbox.
    auto implementor = std::make_shared<PurchaseAnalyticsImplementor>();
    EXPECT_EQ(implementor->AnalyticsUserId(), QroAppsFlyerManager::GetAppsFlyerUID());
    auto manager = Manager(true, implementor);
    manager->AddPurchaseComplete(framework::IStoreItem::PurchaseCompleteHandler([](auto) { return true; }));
    Buy(*manager, "coins", PurchaseAnswer::Accept);
    const auto lines = sdktest::OutboxLines("appsflyer");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["call"], "logPurchase");
    const Json receipt = Json::parse(Item(*manager, "coins")->Product()->Receipt());
    // The receipt's Payload is itself JSON stored as text, so it takes a second parse to reach the
    // purchase data and the signature.
    const Json payload = Json::parse(receipt["Payload"].get<std::string>());
    const std::string data = payload["json"];
    const std::string signature = payload["signature"];
    // The key and the signature keep only their last four characters behind asterisks, and the
    // purchase data is replaced by its length; currency and price stay readable.
    EXPECT_EQ(lines[0]["args"],
              Json::array({"****0042", "****" + signature.substr(signature.size() - 4),
                           "<" + std::to_string(data.size()) + " characters>", "USD", "1.99"}));
}

// ---------------------------------------------------------------------------------------------- receipts

TEST_F(PurchaseAnalyticsTest, ReceiptsAreReadByTheStoreInUse) {
    // Three levels of JSON, each kept as text inside the next: the purchase data, the payload with
    // its signature, and the receipt. Hence the dump() on the inner object as well as on the outer
    // one.
    const std::string google = Json{
        {"Store", "GooglePlay"},
        {"TransactionID", "GPA.1"},
        {"Payload", Json{{"json", R"({"orderId":"GPA.1","purchaseToken":"tok-123"})"}, {"signature", "c2ln"}}
                        .dump()}}.dump();
    const std::string amazon = Json{{"Store", "AmazonApps"},
                                    {"TransactionID", "r-1"},
                                    {"Payload", R"({"userId":"u-7","receiptId":"r-1"})"}}
                                   .dump();

    StoreUtilities::UseStoreForTesting(AppStore::GooglePlay);
    PurchaseReceiptParser onGoogle(google);
    EXPECT_EQ(onGoogle.Store(), "GooglePlay");
    EXPECT_EQ(onGoogle.TransactionId(), "GPA.1");
    EXPECT_EQ(onGoogle.GooglePlayJson(), R"({"orderId":"GPA.1","purchaseToken":"tok-123"})");
    EXPECT_EQ(onGoogle.GooglePlaySignature(), "c2ln");
    // The token is taken from the purchase data on first request, not in the constructor: the
    // count is 0 here and stays at 1 after two reads.
    EXPECT_EQ(onGoogle.PurchaseTokenParses(), 0);
    EXPECT_EQ(onGoogle.GooglePlayPurchaseToken(), "tok-123");
    EXPECT_EQ(onGoogle.GooglePlayPurchaseToken(), "tok-123");
    EXPECT_EQ(onGoogle.PurchaseTokenParses(), 1) << "parsed once";
    // The store in use decides, not the receipt's own Store member, which says AmazonApps here.
    EXPECT_EQ(PurchaseReceiptParser(amazon).AmazonUserId(), "") << "Amazon's parts only on Amazon";

    StoreUtilities::UseStoreForTesting(AppStore::AmazonAppStore);
    PurchaseReceiptParser onAmazon(amazon);
    EXPECT_EQ(onAmazon.AmazonUserId(), "u-7");
    EXPECT_EQ(onAmazon.AmazonReceiptId(), "r-1");
    EXPECT_EQ(onAmazon.GooglePlayPurchaseToken(), "");

    StoreUtilities::UseStoreForTesting(AppStore::Fake);
    // The parts common to all receipts are still read with the fake store, while those of one
    // particular store stay empty, even though this receipt holds Google Play data.
    PurchaseReceiptParser onFake(google);
    EXPECT_EQ(onFake.Store(), "GooglePlay");
    EXPECT_EQ(onFake.TransactionId(), "GPA.1");
    EXPECT_FALSE(onFake.Payload().empty());
    for (const std::string& field :
         {onFake.GooglePlayJson(), onFake.GooglePlaySignature(), onFake.AmazonUserId(),
          onFake.AmazonReceiptId(), onFake.HuaweiPurchaseToken()})
        EXPECT_EQ(field, "");
}

TEST_F(PurchaseAnalyticsTest, AMalformedReceiptLeavesEverythingEmpty) {
    const std::string secret = "{\"Store\": \"GooglePlay\", \"Payload\": \"token-xyz\"";  // cut short
    // The three fail differently: an object without its closing brace, valid JSON that is an array
    // and not an object, and text that is no JSON at all.
    for (const std::string& receipt : {secret, std::string("[1, 2]"), std::string("not json")}) {
        SCOPED_TRACE(receipt);
        // A new capture for each receipt, so that exactly one message per failure can be counted.
        lang::LogCapture log;
        PurchaseReceiptParser parser(receipt);
        EXPECT_EQ(parser.Store(), "");
        EXPECT_EQ(parser.Payload(), "");
        ASSERT_EQ(log.Messages().size(), 1u);
        // rfind with position 0 finds the text only at the very beginning, which makes this a test
        // of the prefix.
        EXPECT_EQ(log.Messages()[0].rfind("Can't parse receipt ", 0), 0u);
        // The JSON library's parse errors quote some of the input they stopped at, so passing such
        // a text on to the log could reveal a token.
        EXPECT_EQ(log.Messages()[0].find("token-xyz"), std::string::npos) << "the receipt is not logged";
    }
    lang::LogCapture log;
    // An empty receipt counts as having none: nothing is parsed and nothing is logged.
    PurchaseReceiptParser empty("");
    EXPECT_TRUE(log.Messages().empty());
}

// On the Apple stores the transaction is the receipt's original one; a purchase whose own transaction
// differs is a repurchase, unless the item is a subscription; an unreadable receipt keeps the own one.
TEST_F(PurchaseAnalyticsTest, TheAppleStoresUseTheOriginalTransaction) {
    StoreUtilities::UseStoreForTesting(AppStore::AppleAppStore);
    // The items receive the addresses of these settings, so both are declared ahead of them and
    // live to the end of the test.
    StoreItemSettings consumable = Entry("coins");
    StoreItemSettings subscription = Entry("club", 5, sdk::purchasing::ProductType::Subscription);
    auto coins = std::make_shared<StoreItem>(&consumable, nullptr);
    auto club = std::make_shared<StoreItem>(&subscription, nullptr);
    const auto product = [](const std::string& ownTransaction, const std::string& productId,
                            const std::string& payload) {
        // The type is Consumable for every product, the club's too, so the subscription case
        // passes only if the type is taken from the item's settings.
        auto p = std::make_shared<sdk::purchasing::Product>(
            sdk::purchasing::ProductDefinition{"x", productId, sdk::purchasing::ProductType::Consumable},
            sdk::purchasing::ProductMetadata{}, true);
        p->SetPurchase(
            Json{{"Store", "AppleAppStore"}, {"TransactionID", ownTransaction}, {"Payload", payload}}.dump(),
            ownTransaction);
        return p;
    };
    // Puts an entry of another product first, with the original transaction 9. Taking the first
    // entry without comparing the product would give 9, which no case expects.
    const auto appleReceipt = [](const std::string& productId, const std::string& original) {
        sdk::purchasing::AppleReceipt receipt;
        receipt.inAppPurchaseReceipts.push_back({"other.product", "9", "9", 0});
        receipt.inAppPurchaseReceipts.push_back({productId, "2", original, 0});
        return host::Base64Convert::ToBase64String(receipt.ToBytes());
    };
    struct Case {
        const char* what;
        std::shared_ptr<StoreItem> item;
        std::string ownTransaction;
        std::string payload;
        std::string transaction;
        PurchaseTransactionState state;
    };
    // With own transaction 2 and original 1, coins report transaction 1 as RePurchased. The club
    // reports 1 as well but stays Purchased, since a renewal has a new transaction each time. When
    // no original can be found, 2 is kept.
    const std::vector<Case> cases{
        {"same transaction", coins, "1", appleReceipt(testing::kApp + ".iap.coins", "1"), "1",
         PurchaseTransactionState::Purchased},
        {"an earlier original", coins, "2", appleReceipt(testing::kApp + ".iap.coins", "1"), "1",
         PurchaseTransactionState::RePurchased},
        {"a subscription's renewal", club, "2", appleReceipt(testing::kApp + ".iap.club", "1"), "1",
         PurchaseTransactionState::Purchased},
        {"no entry of the item", coins, "2", appleReceipt("elsewhere", "1"), "2",
         PurchaseTransactionState::Purchased},
        {"not base64", coins, "2", "@@@", "2", PurchaseTransactionState::Purchased},
        {"not a receipt", coins, "2", host::Base64Convert::ToBase64String(std::vector<uint8_t>{'{', '}'}),
         "2", PurchaseTransactionState::Purchased},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state passed in is Purchased for each case; where RePurchased is expected, the
        // result has worked it out from the receipt.
        PurchaseItemResult result(c.item, product(c.ownTransaction, c.item->ProductId(), c.payload),
                                  PurchaseTransactionState::Purchased);
        EXPECT_EQ(result.TransactionId(), c.transaction);
        EXPECT_EQ(result.TransactionState(), c.state);
        // A repurchase counts as a success just like a new purchase.
        EXPECT_TRUE(result.IsSucceeded());
    }
    // A failed purchase keeps its failure in the result code; its payload is empty, so there is no
    // original transaction to look up.
    PurchaseItemResult failed(coins, product("1", "p", ""), PurchaseTransactionState::Failed);
    EXPECT_EQ(failed.ResultCode(), framework::PurchaseItemResultCode::Failed);
}

}  // namespace
}  // namespace services
