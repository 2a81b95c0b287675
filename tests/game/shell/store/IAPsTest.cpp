// The game's catalogue over the shipped store settings, store catalogue and coin packs, with the real store
// manager and purchasing stand-in: the twelve packs, prices that arrive once, one answer per buy, and a
// purchase from an earlier run credited by the catalogue itself.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "framework/services/InitializationQueue.h"
#include "framework/services/InitializationQueueConfiguration.h"
#include "game/core/profile/Player.h"
#include "game/shell/store/IAPs.h"
#include "game/shell/store/Purchases.h"
#include "platform/engine/ui/Button.h"
#include "platform/lang/Log.h"
#include "tests/services/store/StoreFixture.h"

namespace game {
namespace {

using Name = IAPs::Name;
using sdk::purchasing::PurchaseAnswer;
using sdk::purchasing::StoreSimulator;

std::string ShippedText(const std::string& relative) {
    std::ifstream in(std::string(GAME_PROJECT_ASSETS) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class IAPsTest : public services::testing::StoreTest {
  protected:
    IAPsTest() {
        engine::Application::SetIdentifier("com.orvane.quillory");
        for (const char* file :
             {"Settings/StoreSettings.json", "Purchasing/StoreCatalogue.json", "Game/Purchases.json"})
            Assets().Write(file, ShippedText(file));
        StoreSimulator::Reset();  // the shipped catalogue
    }

    /// The store's services through the start-up queue, as the program has them, and the catalogue
    /// subscribed before the store's start reports; `started`: the start has come.
    void StartStore(bool started = true) {
        framework::InitializationQueueConfiguration configuration;
        configuration.serviceBindings = {{"Modules.AppsFlyer.PurchaseAnalyticsImplementor", "", ""},
                                         {"Modules.Store.StoreSettings", "", "StoreSettings"},
                                         {"Modules.Store.StoreManager", "", ""}};
        framework::InitializationQueue::Instance().Apply(configuration);
        ASSERT_NE(IAPs::StoreManager(), nullptr);
        IAPs::Initialize();
        if (started) SettleUntil([] { return IAPs::StoreManager()->IsInitialized(); });
    }
    /// The program closes and starts again with the same data directory, and its store starts.
    void RestartAndStartStore() {
        Restart();
        StoreSimulator::Reset();
        services::RegisterStoreTypes();
        engine::Application::SetIdentifier("com.orvane.quillory");
        StartStore();
        Settle();
    }
    /// Buys `name` with a scripted answer and returns what the buyer heard.
    std::vector<bool> Buy(Name name, std::optional<PurchaseAnswer> answer) {
        if (answer) StoreSimulator::ScriptPurchase(*answer);
        std::vector<bool> answers;
        IAPs::Buy(name, [&answers](bool bought) { answers.push_back(bought); });
        Settle();
        return answers;
    }
};

// ---------------------------------------------------------------------------------------------- catalogue

TEST_F(IAPsTest, TheCatalogueHoldsTwelvePacksTheStoreSettingsList) {
    struct Pack {
        Name name;
        const char* suffix;
        int32_t tier;
        float dollars;
    };
    const Pack packs[] = {
        {Name::PackS, "pack.s", 2, 1.99f},         {Name::PackM, "pack.m", 3, 2.99f},
        {Name::PackL, "pack.l", 5, 4.99f},         {Name::PackXS, "pack.xs", 10, 9.99f},
        {Name::PackXM, "pack.xm", 15, 14.99f},     {Name::PackXL, "pack.xl", 20, 19.99f},
        {Name::PackXXS, "pack.xxs", 25, 24.99f},   {Name::PackXXM, "pack.xxm", 30, 29.99f},
        {Name::PackXXL, "pack.xxl", 35, 34.99f},   {Name::PackXXXS, "pack.xxxs", 40, 39.99f},
        {Name::PackXXXM, "pack.xxxm", 50, 49.99f}, {Name::PackXXXL, "pack.xxxl", 60, 99.99f}};
    ASSERT_EQ(IAPs::IAPsData().size(), 12u);
    StartStore(false);
    const auto store = IAPs::StoreManager();
    for (const Pack& pack : packs) {
        SCOPED_TRACE(pack.suffix);
        const std::string id = std::string("com.orvane.quillory.iap.") + pack.suffix;
        EXPECT_EQ(static_cast<int32_t>(pack.name), 4 + (&pack - packs));
        EXPECT_EQ(IAPs::GetProductID(pack.name), id);
        EXPECT_EQ(IAPs::IAPsData().at(pack.name).priceTier, pack.tier);
        EXPECT_EQ(IAPs::IAPsData().at(pack.name).type, IAPs::Type::Consumable);
        EXPECT_FLOAT_EQ(IAPs::GetUSDPrice(pack.name), pack.dollars);
        EXPECT_EQ(IAPs::GetPostfixProductID(id), pack.suffix);
        const auto item = store->GetStoreItem(id);
        ASSERT_NE(item, nullptr) << "the shipped store settings list it";
        EXPECT_EQ(item->ProductId(), id);
        EXPECT_EQ(item->Tier(), pack.tier);
        EXPECT_TRUE(Purchases::CoinsOf(pack.name)) << "a shipped pack pays for it";
    }
    EXPECT_EQ(store->StoreItems().size(), 12u);
    EXPECT_EQ(IAPs::GetPostfixProductID("com.other.pack.s"), "com.other.pack.s");
    lang::LogCapture log;
    for (auto [tier, dollars] : {std::pair{0, 0.0f}, {1, 0.99f}, {51, 54.99f}, {87, 999.99f}, {88, 0.0f}})
        EXPECT_FLOAT_EQ(IAPs::ConvertTierToUSD(tier), dollars) << tier;
    EXPECT_TRUE(log.Messages().empty());
}

// ---------------------------------------------------------------------------------------------- prices

// A price request is answered once, when the store's data arrives; a cancelled one never; the price text is
// the store's.
TEST_F(IAPsTest, PriceRequestsAreAnsweredOnce) {
    StartStore(false);
    int small = 0;
    int medium = 0;
    const IAPs::PriceCallback onSmall([&] { ++small; });
    const IAPs::PriceCallback onMedium([&] { ++medium; });
    EXPECT_FALSE(IAPs::IsPriceActual(Name::PackS));
    EXPECT_EQ(IAPs::GetPrice(Name::PackS), "");
    IAPs::RequestPrice(Name::PackS, onSmall);
    IAPs::RequestPrice(Name::PackM, onMedium);
    IAPs::CancelPriceRequest(Name::PackM, onMedium);
    SettleUntil([] { return IAPs::StoreManager()->IsInitialized(); });
    EXPECT_EQ(small, 1);
    EXPECT_EQ(medium, 0);
    for (Name name : IAPs::Names()) EXPECT_TRUE(IAPs::IsPriceActual(name));
    EXPECT_EQ(IAPs::GetPrice(Name::PackS), "$1.99");
    EXPECT_EQ(IAPs::GetRealPrice(IAPs::GetProductID(Name::PackXXXL)), "99.99");
    EXPECT_EQ(IAPs::GetPriceCurrencyCode(IAPs::GetProductID(Name::PackXXXL)), "USD");
    IAPs::StoreManager_ItemDataReceived(IAPs::StoreManager()->GetStoreItem(IAPs::GetProductID(Name::PackS)));
    EXPECT_EQ(small, 1) << "answered once";
}

// The catalogue subscribing after the store started takes the prices already there.
TEST_F(IAPsTest, AStoreThatStartedFirstHasItsPricesTaken) {
    framework::InitializationQueueConfiguration configuration;
    configuration.serviceBindings = {{"Modules.Store.StoreSettings", "", "StoreSettings"},
                                     {"Modules.Store.StoreManager", "", ""}};
    framework::InitializationQueue::Instance().Apply(configuration);
    SettleUntil([] { return framework::Services::StoreManager()->IsInitialized(); });
    EXPECT_FALSE(IAPs::IsPriceActual(Name::PackL));
    IAPs::Initialize();
    EXPECT_TRUE(IAPs::IsPriceActual(Name::PackL));
    EXPECT_EQ(IAPs::GetPrice(Name::PackL), "$4.99");
}

// A product the store sends data for but does not sell: its price is actual, without a text; the shop then
// shows the dollar price.
TEST_F(IAPsTest, AProductTheStoreDoesNotSellHasNoPriceText) {
    auto catalogue = StoreSimulator::Catalogue();
    std::erase_if(catalogue,
                  [](const auto& p) { return p.storeSpecificId == IAPs::GetProductID(Name::PackXXXL); });
    StoreSimulator::SetCatalogue(catalogue);
    StartStore();
    EXPECT_TRUE(IAPs::IsPriceActual(Name::PackXXXL));
    EXPECT_EQ(IAPs::GetPrice(Name::PackXXXL), "");
    EXPECT_FLOAT_EQ(IAPs::GetUSDPrice(Name::PackXXXL), 99.99f);
    EXPECT_EQ(Buy(Name::PackXXXL, std::nullopt), (std::vector<bool>{false}));
}

// ---------------------------------------------------------------------------------------------- buying

// Every buy is answered exactly once, whatever happens to it; the buyer credits the coins, not the
// catalogue.
TEST_F(IAPsTest, EveryBuyIsAnsweredOnce) {
    EXPECT_EQ(Buy(Name::PackS, std::nullopt), (std::vector<bool>{false})) << "no store";
    StartStore(false);
    EXPECT_EQ(Buy(Name::PackS, std::nullopt), (std::vector<bool>{false})) << "the price is not actual yet";
    SettleUntil([] { return IAPs::StoreManager()->IsInitialized(); });
    const float coins = Player::Coins();
    struct Case {
        const char* what;
        std::optional<PurchaseAnswer> answer;
        bool bought;
    };
    const Case cases[] = {{"bought", PurchaseAnswer::Accept, true},
                          {"cancelled", PurchaseAnswer::Cancel, false},
                          {"declined", PurchaseAnswer::Decline, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Buy(Name::PackS, c.answer), (std::vector<bool>{c.bought}));
    }
    StoreSimulator::SetPurchasingAvailable(false);
    EXPECT_EQ(Buy(Name::PackS, std::nullopt), (std::vector<bool>{false})) << "purchasing unavailable";
    StoreSimulator::SetPurchasingAvailable(true);

    // Refused: another purchase is running (on the prompt).
    IAPs::StoreManager()->PurchaseItem(IAPs::GetProductID(Name::PackM), nullptr);
    Settle();
    ASSERT_NE(StoreSimulator::Prompt(), nullptr);
    std::vector<bool> answers;
    IAPs::Buy(Name::PackL, [&answers](bool bought) { answers.push_back(bought); });
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    StoreSimulator::PromptButton(false)->GetComponent<engine::Button>()->OnClick().Invoke();
    Settle();
    EXPECT_EQ(answers, (std::vector<bool>{false})) << "the other purchase's end is not this buyer's answer";
    EXPECT_FLOAT_EQ(Player::Coins(), coins) << "the shop credits what it sold";
    EXPECT_EQ(StoreSimulator::Purchases(sdk::purchasing::AppStore::Fake).size(), 0u) << "completed";
}

// A purchase paid for in a run that never heard of it is delivered at the next start with no buyer
// waiting: the catalogue credits its pack, once, and the store completes it. The game's purchase analytics go
// out with the pack's short id.
TEST_F(IAPsTest, APurchaseFromAnEarlierRunCreditsItsPack) {
    StartStore();
    const float coins = Player::Coins();
    EXPECT_TRUE(Buy(Name::PackM, PurchaseAnswer::Hold).empty()) << "held: never answered in this run";
    ASSERT_EQ(StoreSimulator::Purchases(sdk::purchasing::AppStore::Fake).size(), 1u);

    RestartAndStartStore();
    EXPECT_FLOAT_EQ(Player::Coins(), coins + 1500.0f + 150.0f);
    EXPECT_EQ(StoreSimulator::Purchases(sdk::purchasing::AppStore::Fake).size(), 0u);
    const auto built = sdktest::OutboxCalls("engineanalytics");
    EXPECT_NE(std::find_if(built.begin(), built.end(),
                           [](const std::string& c) {
                               return c.find("inapp_purchase") != std::string::npos &&
                                      c.find("\"product_id\":\"pack.m\"") != std::string::npos;
                           }),
              built.end());

    RestartAndStartStore();
    EXPECT_FLOAT_EQ(Player::Coins(), coins + 1650.0f) << "once only";
}

}  // namespace
}  // namespace game
