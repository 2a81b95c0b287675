// The store purchasing stand-in alone, under a listener that records what it hears: the start and its
// failures, the products' metadata, purchases answered on the prompt or by script, receipts in each store's
// form, purchases kept in the data directory and delivered again until they are finished, and the outbox.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/Log.h"
#include "platform/sdk/store/AppleReceipt.h"
#include "platform/sdk/store/Decimal.h"
#include "platform/sdk/store/Purchasing.h"
#include "platform/sdk/store/StoreSimulator.h"
#include "tests/platform/engine/render/RenderFixture.h"
#include "tests/platform/sdk/OutboxReader.h"

namespace {

using namespace sdk::purchasing;
using Json = nlohmann::ordered_json;

const std::string kCoins = "com.example.game.iap.coins";
const std::string kGems = "com.example.game.iap.gems";
const std::string kNoAds = "com.example.game.iap.noads";

// ---------------------------------------------------------------------------------------------- decimals

TEST(StoreDecimalTest, ParsesExactlyAndRoundsHalvesToEven) {
    struct Case {
        const char* text;
        const char* rounded;  ///< to two places
    };
    const Case cases[] = {{"4.995", "5.00"},   {"4.985", "4.98"}, {"1.99", "1.99"},  {"1.5", "1.50"},
                          {"12", "12.00"},     {"0.005", "0.00"}, {"0.015", "0.02"}, {"-2.345", "-2.34"},
                          {"-2.355", "-2.36"}, {"+3.", "3.00"},   {".5", "0.50"},    {"0.00049", "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Decimal> value = Decimal::Parse(c.text);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->RoundHalfToEven(2).ToString(), c.rounded);
    }
    EXPECT_EQ(Decimal::Parse("4.995")->ToString(), "4.995");
    EXPECT_EQ(*Decimal::Parse("1.5"), *Decimal::Parse("1.50"));
    for (const char* bad : {"", ".", "-", "1e3", "1,99", " 1", "1.2.3", "$1", "1234567890123456789"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Decimal::Parse(bad));
    }
}

// ---------------------------------------------------------------------------------------------- the fixture

/// What the store told the listener, in order ("initialized", "failed ProductUnavailable coins", ...).
class RecordingListener final : public IStoreListener {
  public:
    void OnInitialized(std::shared_ptr<IStoreController> c, std::shared_ptr<IExtensionProvider> e) override {
        controller = std::move(c);
        extensions = std::move(e);
        heard.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        heard.push_back("start failed " + InitializationFailureReasonName(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
        const auto& product = purchase.purchasedProduct;
        heard.push_back("delivered " + product->Definition().id);
        delivered.push_back(product->Receipt());
        keptWhenDelivered = StoreSimulator::Purchases(store).size();
        return answer;
    }
    void OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) override {
        heard.push_back("failed " + PurchaseFailureReasonName(reason) + " " +
                        (product ? product->Definition().id : std::string("-")));
    }

    AppStore store = AppStore::Fake;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::shared_ptr<IStoreController> controller;
    std::shared_ptr<IExtensionProvider> extensions;
    std::vector<std::string> heard;
    std::vector<std::string> delivered;  ///< receipts
    size_t keptWhenDelivered = 0;
};

engine::EngineSettings PhoneScreen() {
    engine::EngineSettings s = enginetest::RenderSettingsForTests();
    s.screen.width = 360;  // one prompt unit is one pixel
    s.screen.height = 640;
    s.render.sortingLayers = {"Background", "Default", "UI"};
    return s;
}

/// The data directory comes first, so the engine and the store find it.
struct DataHolder {
    sdktest::TemporaryDataDirectory data;
};

class StoreStandInTest : public ::testing::Test, protected DataHolder, protected enginetest::RenderFixture {
  protected:
    StoreStandInTest() : enginetest::RenderFixture(PhoneScreen()) {
        StoreSimulator::Reset();
        StoreSimulator::SetCatalogue(
            {{kCoins, *Decimal::Parse("1.99"), "USD", "Bag of coins", "Coins to spend", ""},
             {kGems, *Decimal::Parse("4.995"), "EUR", "Gems", "", ""},
             {kNoAds, *Decimal::Parse("2.99"), "USD", "No adverts", "", ""}});
        engine::Application::SetIdentifier("com.example.game");
    }
    ~StoreStandInTest() override { StoreSimulator::Reset(); }

    /// Starts the package for `store` with the three products and one the store does not sell, and lets the
    /// answer come.
    std::shared_ptr<RecordingListener> Start(
        AppStore store = AppStore::Fake,
        PurchaseProcessingResult answer = PurchaseProcessingResult::Complete) {
        auto listener = std::make_shared<RecordingListener>();
        listener->store = store;
        listener->answer = answer;
        ConfigurationBuilder builder(StandardPurchasingModule::Instance(store));
        builder.AddProduct("coins", ProductType::Consumable, {{kCoins, std::string(StoreNameOf(store))}});
        builder.AddProduct("gems", ProductType::Consumable, {{kGems, std::string(StoreNameOf(store))}});
        builder.AddProduct("noads", ProductType::NonConsumable, {{kNoAds, std::string(StoreNameOf(store))}});
        builder.AddProduct("missing", ProductType::Consumable);
        Purchasing::Initialize(listener, builder);
        StepFrame();
        return listener;
    }
    static std::shared_ptr<Product> ProductOf(const RecordingListener& listener, const std::string& id) {
        return listener.controller->Products().WithID(id);
    }
    /// Starts a purchase of `id` and lets its scripted answer come.
    void Buy(RecordingListener& listener, const std::string& id, const std::string& payload = "{}") {
        listener.controller->InitiatePurchase(ProductOf(listener, id), payload);
        StepFrame();
    }

    static engine::Vector2 Centre(engine::GameObject* object) {
        engine::Vector3 corners[4];
        engine::RectTransform::Of(object)->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    void Click(engine::Vector2 at) {
        engine::ScriptedInput::MouseDown(at);
        StepFrame();
        engine::ScriptedInput::MouseUp(at);
        StepFrame();
    }
    static std::vector<std::string> StoreCalls() {
        std::vector<std::string> calls;
        for (const Json& line : sdktest::OutboxLines(StoreSimulator::Vendor)) calls.push_back(line["call"]);
        return calls;
    }
};

// ---------------------------------------------------------------------------------------------- the start

// The answer comes at the next frame with the store's metadata; a product the store does not sell is there,
// not available and without texts; the request's product ids go to the outbox.
TEST_F(StoreStandInTest, StartGivesTheProductsWithTheStoresMetadata) {
    auto listener = std::make_shared<RecordingListener>();
    ConfigurationBuilder builder(StandardPurchasingModule::Instance(AppStore::Fake));
    builder.AddProduct("coins", ProductType::Consumable, {{kCoins, "fake"}, {"other.id", "GooglePlay"}});
    builder.AddProduct("gems", ProductType::Consumable, {{kGems, "fake"}});
    builder.AddProduct("missing", ProductType::Consumable);
    Purchasing::Initialize(listener, builder);
    EXPECT_TRUE(listener->heard.empty()) << "never inline";
    StepFrame();
    ASSERT_EQ(listener->heard, (std::vector<std::string>{"initialized"}));
    auto coins = ProductOf(*listener, "coins");
    EXPECT_EQ(coins->Definition().storeSpecificId, kCoins);
    EXPECT_TRUE(coins->AvailableToPurchase());
    EXPECT_EQ(coins->Metadata().localizedPriceString, "$1.99");
    EXPECT_EQ(coins->Metadata().localizedPrice->ToString(), "1.99");
    EXPECT_EQ(coins->Metadata().isoCurrencyCode, "USD");
    EXPECT_EQ(coins->Metadata().localizedTitle, "Bag of coins");
    EXPECT_EQ(coins->Metadata().localizedDescription, "Coins to spend");
    EXPECT_FALSE(coins->HasReceipt());
    EXPECT_EQ(ProductOf(*listener, "gems")->Metadata().localizedPriceString, "\u20AC4.995");
    auto missing = ProductOf(*listener, "missing");
    EXPECT_EQ(missing->Definition().storeSpecificId, "missing") << "no id for this store: the catalogue id";
    EXPECT_FALSE(missing->AvailableToPurchase());
    EXPECT_FALSE(missing->Metadata().localizedPrice);
    EXPECT_TRUE(missing->Metadata().localizedPriceString.empty());
    EXPECT_EQ(sdktest::OutboxCalls(StoreSimulator::Vendor),
              (std::vector<std::string>{"initialize [\"fake\",[\"" + kCoins + "\",\"" + kGems +
                                        "\",\"missing\"]]"}));
}

TEST_F(StoreStandInTest, AStartCanFail) {
    StoreSimulator::ScriptInitialization(InitializationFailureReason::AppNotKnown);
    EXPECT_EQ(Start()->heard, (std::vector<std::string>{"start failed AppNotKnown"}));
    StoreSimulator::ScriptInitialization(std::nullopt);
    StoreSimulator::SetCatalogue({});
    EXPECT_EQ(Start()->heard, (std::vector<std::string>{"start failed NoProductsAvailable"}));
    EXPECT_EQ(StoreSimulator::InitializeCount(), 2);
}

// ---------------------------------------------------------------------------------------------- the prompt

// With nothing scripted the purchase waits for the player: the sheet shows the product and its price, Buy
// takes it (kept, then delivered) and the sheet goes; Cancel, or a press above the sheet, cancels.
TEST_F(StoreStandInTest, ThePromptBuysOrCancels) {
    MakeCamera();
    auto listener = Start();
    listener->controller->InitiatePurchase(ProductOf(*listener, "coins"), "{}");
    Draw();
    engine::GameObject* prompt = StoreSimulator::Prompt();
    ASSERT_NE(prompt, nullptr);
    std::vector<std::string> texts;
    for (auto* text : prompt->GetComponentsInChildren<engine::Text>()) texts.push_back(text->GetText());
    for (const char* shown : {"Test store", "Bag of coins", "Coins to spend", "$1.99", "Buy", "Cancel",
                              "Test purchase: no money is taken."})
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    const engine::Vector2 buy = Centre(StoreSimulator::PromptButton(true));
    EXPECT_LT(buy.y, 320.0f) << "the sheet lies in the lower half";
    EXPECT_TRUE(
        enginetest::Near(Pixel(static_cast<int>(buy.x) - 60, static_cast<int>(buy.y)), {0, 135, 94, 255}, 4))
        << "a green Buy button";
    EXPECT_TRUE(listener->heard.size() == 1) << "nothing until the player answers";

    Click(buy);
    EXPECT_EQ(StoreSimulator::Prompt(), nullptr);
    EXPECT_EQ(listener->heard.back(), "delivered coins");
    EXPECT_EQ(listener->keptWhenDelivered, 1u) << "kept before it was delivered";
    EXPECT_TRUE(StoreSimulator::Purchases(AppStore::Fake).empty()) << "completed: forgotten";

    listener->controller->InitiatePurchase(ProductOf(*listener, "gems"), "{}");
    StepFrame();
    Click(Centre(StoreSimulator::PromptButton(false)));
    EXPECT_EQ(listener->heard.back(), "failed UserCancelled gems");

    listener->controller->InitiatePurchase(ProductOf(*listener, "gems"), "{}");
    StepFrame();
    Click({180.0f, 620.0f});  // the dimmed screen above the sheet
    EXPECT_EQ(listener->heard.back(), "failed UserCancelled gems");
    EXPECT_EQ(StoreSimulator::Prompt(), nullptr);
}

// ---------------------------------------------------------------------------------------------- answers

TEST_F(StoreStandInTest, ScriptedAnswersAndRefusals) {
    auto listener = Start();
    struct Case {
        const char* what;
        std::function<void()> script;
        std::string product;
        std::string heard;
    };
    const std::vector<Case> cases{
        {"accepted", [] { StoreSimulator::ScriptPurchase(PurchaseAnswer::Accept); }, "coins",
         "delivered coins"},
        {"cancelled", [] { StoreSimulator::ScriptPurchase(PurchaseAnswer::Cancel); }, "coins",
         "failed UserCancelled coins"},
        {"declined", [] { StoreSimulator::ScriptPurchase(PurchaseAnswer::Decline); }, "coins",
         "failed PaymentDeclined coins"},
        {"failed",
         [] {
             StoreSimulator::ScriptPurchase(PurchaseAnswer::Fail, PurchaseFailureReason::SignatureInvalid);
         },
         "coins", "failed SignatureInvalid coins"},
        {"not sold", [] {}, "missing", "failed ProductUnavailable missing"},
        {"purchasing off", [] { StoreSimulator::SetPurchasingAvailable(false); }, "coins",
         "failed PurchasingUnavailable coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreSimulator::SetPurchasingAvailable(true);
        c.script();
        const size_t before = listener->heard.size();
        listener->controller->InitiatePurchase(ProductOf(*listener, c.product), "{}");
        EXPECT_EQ(listener->heard.size(), before) << "never inline";
        StepFrame();
        ASSERT_EQ(listener->heard.size(), before + 1);
        EXPECT_EQ(listener->heard.back(), c.heard);
    }
    // One purchase at a time: the second is refused, the first goes on.
    StoreSimulator::SetPurchasingAvailable(true);
    listener->controller->InitiatePurchase(ProductOf(*listener, "coins"), "{}");
    listener->controller->InitiatePurchase(ProductOf(*listener, "gems"), "{}");
    StepFrame();
    EXPECT_EQ(listener->heard.back(), "failed ExistingPurchasePending gems");
    ASSERT_NE(StoreSimulator::PromptButton(true), nullptr);
    StoreSimulator::PromptButton(true)->GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(listener->heard.back(), "delivered coins");
    EXPECT_EQ(StoreCalls(), (std::vector<std::string>{"initialize", "purchase", "consumePurchase", "purchase",
                                                      "purchase", "purchase", "purchase", "consumePurchase"}))
        << "only requests that reach the store leave the device";
}

// ---------------------------------------------------------------------------------------------- pending

// A purchase the listener leaves pending stays kept and comes again at every start until it is finished;
// finished, it is gone, and the outbox shows one consumption with the token masked.
TEST_F(StoreStandInTest, PendingPurchasesComeAgainUntilFinished) {
    auto first = Start();
    first->answer = PurchaseProcessingResult::Pending;
    StoreSimulator::ScriptPurchase(PurchaseAnswer::Accept);
    Buy(*first, "coins");
    ASSERT_EQ(first->heard.back(), "delivered coins");
    ASSERT_EQ(StoreSimulator::Purchases(AppStore::Fake).size(), 1u);
    const std::string token = StoreSimulator::Purchases(AppStore::Fake)[0].purchaseToken;

    Buy(*first, "coins");
    EXPECT_EQ(first->heard.back(), "failed ExistingPurchasePending coins")
        << "one unfinished purchase a product";

    auto second = Start(AppStore::Fake, PurchaseProcessingResult::Pending);
    EXPECT_EQ(second->heard, (std::vector<std::string>{"initialized", "delivered coins"}));
    EXPECT_EQ(second->delivered[0], first->delivered[0]) << "the same purchase";
    auto third = Start();
    EXPECT_EQ(third->heard, (std::vector<std::string>{"initialized", "delivered coins"}));
    EXPECT_TRUE(StoreSimulator::Purchases(AppStore::Fake).empty());
    EXPECT_EQ(Start()->heard, (std::vector<std::string>{"initialized"}));
    const auto lines = sdktest::OutboxLines(StoreSimulator::Vendor);
    std::vector<Json> consumed;
    for (const Json& line : lines)
        if (line["call"] == "consumePurchase") consumed.push_back(line["args"]);
    ASSERT_EQ(consumed.size(), 1u);
    EXPECT_EQ(consumed[0], Json::array({kCoins, "****" + token.substr(token.size() - 4)}));
}

TEST_F(StoreStandInTest, ConfirmFinishesAPendingPurchase) {
    auto listener = Start();
    listener->answer = PurchaseProcessingResult::Pending;
    StoreSimulator::ScriptPurchase(PurchaseAnswer::Accept);
    Buy(*listener, "gems");
    ASSERT_EQ(StoreSimulator::Purchases(AppStore::Fake).size(), 1u);
    listener->controller->ConfirmPendingPurchase(ProductOf(*listener, "gems"));
    EXPECT_TRUE(StoreSimulator::Purchases(AppStore::Fake).empty());
    EXPECT_EQ(Start()->heard, (std::vector<std::string>{"initialized"}));
}

// A held purchase is paid for and kept, but this run never hears of it: the next start delivers it.
TEST_F(StoreStandInTest, AHeldPurchaseComesAtTheNextStart) {
    auto listener = Start();
    StoreSimulator::ScriptPurchase(PurchaseAnswer::Hold);
    Buy(*listener, "coins");
    StepFrames(3);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"initialized"}));
    ASSERT_EQ(StoreSimulator::Purchases(AppStore::Fake).size(), 1u);
    EXPECT_FALSE(StoreSimulator::Purchases(AppStore::Fake)[0].acknowledged);
    EXPECT_EQ(Start()->heard, (std::vector<std::string>{"initialized", "delivered coins"}));
}

// A non-consumable stays owned once finished: its receipt is there at every start, it is not delivered
// again, and buying it again is a duplicate.
TEST_F(StoreStandInTest, AnOwnedProductIsKept) {
    auto listener = Start();
    StoreSimulator::ScriptPurchase(PurchaseAnswer::Accept);
    Buy(*listener, "noads");
    auto next = Start();
    EXPECT_EQ(next->heard, (std::vector<std::string>{"initialized"}));
    EXPECT_TRUE(ProductOf(*next, "noads")->HasReceipt());
    Buy(*next, "noads");
    EXPECT_EQ(next->heard.back(), "failed DuplicateTransaction noads");
    EXPECT_EQ(StoreCalls().back(), "initialize");
    auto lines = sdktest::OutboxLines(StoreSimulator::Vendor);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Json& l) { return l["call"] == "acknowledgePurchase"; }),
              1);
}

// A damaged file of purchases is kept aside, not overwritten, and the store starts without it.
TEST_F(StoreStandInTest, ADamagedPurchasesFileIsKeptAside) {
    const auto path = StoreSimulator::PurchasesPath(AppStore::Fake);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "{ not json";
    lang::LogCapture log;
    EXPECT_EQ(Start()->heard, (std::vector<std::string>{"initialized"}));
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".unreadable"));
    EXPECT_TRUE(log.Contains("cannot be read"));
}

// ---------------------------------------------------------------------------------------------- receipts

TEST_F(StoreStandInTest, ReceiptsHaveEachStoresForm) {
    const std::string payload = R"({"advertising_id":"1234-5678-abcd","placement":"shop"})";
    for (AppStore store :
         {AppStore::GooglePlay, AppStore::AmazonAppStore, AppStore::AppleAppStore, AppStore::Fake}) {
        SCOPED_TRACE(AppStoreName(store));
        auto listener = Start(store);
        StoreSimulator::ScriptPurchase(PurchaseAnswer::Accept);
        Buy(*listener, "coins", payload);
        ASSERT_EQ(listener->delivered.size(), 1u);
        const Json receipt = Json::parse(listener->delivered[0]);
        const auto product = ProductOf(*listener, "coins");
        EXPECT_EQ(receipt["Store"], std::string(StoreNameOf(store)));
        EXPECT_EQ(receipt["TransactionID"], product->TransactionID());
        const std::string body = receipt["Payload"];
        switch (store) {
            case AppStore::GooglePlay: {
                const Json google = Json::parse(body);
                const Json data = Json::parse(google["json"].get<std::string>());
                EXPECT_EQ(data["orderId"], product->TransactionID());
                EXPECT_EQ(data["packageName"], "com.example.game");
                EXPECT_EQ(data["productId"], kCoins);
                EXPECT_EQ(data["developerPayload"], payload);
                EXPECT_FALSE(data["purchaseToken"].get<std::string>().empty());
                EXPECT_FALSE(google["signature"].get<std::string>().empty());
                EXPECT_EQ(product->TransactionID().rfind("GPA.", 0), 0u);
                break;
            }
            case AppStore::AmazonAppStore: {
                const Json amazon = Json::parse(body);
                EXPECT_EQ(amazon["receiptId"], product->TransactionID());
                EXPECT_FALSE(amazon["userId"].get<std::string>().empty());
                break;
            }
            case AppStore::AppleAppStore: {
                // base64 of the receipt's bytes
                std::string bytes;
                static const std::string alphabet =
                    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
                uint32_t bits = 0;
                int count = 0;
                for (char ch : body) {
                    if (ch == '=') break;
                    bits = bits << 6 | static_cast<uint32_t>(alphabet.find(ch));
                    if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8) & 0xFF);
                }
                const AppleReceipt apple = AppleReceiptParser().Parse({bytes.begin(), bytes.end()});
                ASSERT_EQ(apple.inAppPurchaseReceipts.size(), 1u);
                EXPECT_EQ(apple.inAppPurchaseReceipts[0].productID, kCoins);
                EXPECT_EQ(apple.inAppPurchaseReceipts[0].originalTransactionIdentifier,
                          product->TransactionID());
                break;
            }
            default:
                EXPECT_EQ(body, "ThisIsFakeReceiptData");
        }
    }
    // The advertising id of a payload leaves the outbox masked.
    for (const Json& line : sdktest::OutboxLines(StoreSimulator::Vendor)) {
        if (line["call"] != "purchase") continue;
        EXPECT_EQ(line["args"][1], R"({"advertising_id":"****abcd","placement":"shop"})");
    }
    EXPECT_THROW(AppleReceiptParser().Parse({'{', '}'}), lang::FormatException);
}

}  // namespace
