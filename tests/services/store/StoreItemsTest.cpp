// The data side of the store: the tier prices, an item's product ids and matching, its texts before and
// after the store's data, the settings' one list of items, and an item's purchase-complete handlers.

#include <gtest/gtest.h>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "services/store/PurchaseItemResult.h"
#include "tests/services/store/StoreFixture.h"

namespace services {
namespace {

using sdk::purchasing::AppStore;
using sdk::purchasing::ProductType;
using testing::kApp;

class StoreItemsTest : public testing::StoreTest {};

TEST(StoreTierPriceTest, TiersGiveTheirDollarPrices) {
    struct Case {
        int32_t tier;
        float price;
        bool logged;
    };
    const Case cases[] = {{-3, 0.0f, false},    {0, 0.0f, false},     {1, 0.99f, false},
                          {2, 1.99f, false},    {50, 49.99f, false},  {51, 54.99f, false},
                          {60, 99.99f, false},  {61, 109.99f, false}, {79, 349.99f, false},
                          {80, 399.99f, false}, {87, 999.99f, false}, {88, 999.99f, true},
                          {1000, 999.99f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        lang::LogCapture log;
        EXPECT_FLOAT_EQ(StoreUtilities::GetTierPrice(c.tier), c.price);
        EXPECT_EQ(log.Contains("Failed to get price from tier."), c.logged);
    }
}

// The product id is the application id, ".iap." and a suffix: the entry's for the store in use, else the
// catalogue id; a whole id is taken as it is; entries for other stores are passed over.
TEST_F(StoreItemsTest, ProductIdsFollowTheEntryForTheStoreInUse) {
    using sdk::purchasing::AppStore;
    struct Case {
        const char* what;
        std::optional<std::vector<StoreIdInfo>> ids;
        std::string productId;
    };
    const std::vector<Case> cases{
        {"no list", std::nullopt, kApp + ".iap.coins"},
        {"an empty list", std::vector<StoreIdInfo>{}, kApp + ".iap.coins"},
        {"another store's entry", std::vector<StoreIdInfo>{{AppStore::GooglePlay, "gp.coins", "", true}},
         kApp + ".iap.coins"},
        {"a suffix", std::vector<StoreIdInfo>{{AppStore::Fake, "coins_v2", "", false}},
         kApp + ".iap.coins_v2"},
        {"an empty suffix", std::vector<StoreIdInfo>{{AppStore::Fake, "", "", false}}, kApp + ".iap."},
        {"a whole id",
         std::vector<StoreIdInfo>{{AppStore::GooglePlay, "gp.coins", "", true},
                                  {AppStore::Fake, "other.app.coins", "", true}},
         "other.app.coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreItemSettings entry = Entry("coins");
        entry.storeSpecificIds = c.ids;
        StoreItem item(&entry, nullptr);
        EXPECT_EQ(item.ProductId(), c.productId);
        EXPECT_EQ(item.Identifier(), "coins");
        EXPECT_FALSE(item.HasParentProduct()) << "parents are Amazon's";
    }
}

// On Amazon an item may have a parent product: it then accepts the parent's id as a product id and the
// parent's last part as an identifier.
TEST_F(StoreItemsTest, AnAmazonItemAcceptsItsParent) {
    StoreUtilities::UseStoreForTesting(AppStore::AmazonAppStore);
    StoreItemSettings entry = Entry("coins");
    entry.storeSpecificIds =
        std::vector<StoreIdInfo>{{AppStore::AmazonAppStore, "coins.child", "coins.parent", false}};
    StoreItem item(&entry, nullptr);
    EXPECT_EQ(item.ProductId(), kApp + ".iap.coins.child");
    EXPECT_EQ(item.ParentProductId(), kApp + ".iap.coins.parent");
    EXPECT_TRUE(item.IsProductIdEqualsTo(kApp + ".iap.coins.parent"));
    EXPECT_TRUE(item.IsProductIdEqualsTo(kApp + ".iap.coins.child"));
    EXPECT_TRUE(item.IsIdentifierEqualsTo("parent"));
    EXPECT_TRUE(item.IsIdentifierEqualsTo("coins"));
    EXPECT_FALSE(item.IsIdentifierEqualsTo("coins.parent"));
    entry.storeSpecificIds =
        std::vector<StoreIdInfo>{{AppStore::AmazonAppStore, "x.child", "x.parent", true}};
    EXPECT_EQ(StoreItem(&entry, nullptr).ParentProductId(), "x.parent");
}

TEST_F(StoreItemsTest, AnEntryNeedsAnId) {
    try {
        StoreItem item(nullptr, nullptr);
        FAIL();
    } catch (const lang::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "settings");
    }
    StoreItemSettings entry;
    try {
        StoreItem item(&entry, nullptr);
        FAIL();
    } catch (const lang::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "id");
    }
}

// Before the store's data every text is empty and the price is not actual; afterwards the item is Actual,
// also for a product the store does not sell; the decimal price is rounded halves to even.
TEST_F(StoreItemsTest, TextsComeWithTheStoresData) {
    auto manager = Manager(false);
    auto gems = Item(*manager, "gems");
    EXPECT_EQ(gems->Status(), framework::StoreItemStatus::Outdated);
    EXPECT_FALSE(gems->IsPriceActual());
    for (const std::string& text : {gems->LocalizedPrice(), gems->RealPrice(), gems->CurrencyCode(),
                                    gems->Title(), gems->Description()})
        EXPECT_EQ(text, "");
    EXPECT_FLOAT_EQ(gems->TierPrice(), 4.99f);
    int received = 0;
    lang::Subscription heard = gems->DataReceived().Subscribe(lang::Delegate<void()>([&] { ++received; }));
    SettleUntil([&] { return manager->IsInitialized(); });
    EXPECT_EQ(received, 1);
    EXPECT_EQ(gems->Status(), framework::StoreItemStatus::Actual);
    EXPECT_EQ(gems->RealPrice(), "5.00") << "4.995";
    EXPECT_EQ(gems->CurrencyCode(), "EUR");
    EXPECT_EQ(Item(*manager, "noads")->RealPrice(), "4.98") << "4.985";
    auto coins = Item(*manager, "coins");
    EXPECT_EQ(coins->LocalizedPrice(), "$1.99");
    EXPECT_EQ(coins->Title(), "Coins");
    EXPECT_EQ(coins->Description(), "A bag of coins");
    auto missing = Item(*manager, "missing");
    EXPECT_TRUE(missing->IsPriceActual());
    EXPECT_EQ(missing->LocalizedPrice(), "");
    EXPECT_EQ(missing->RealPrice(), "");
}

// The settings make their items once: every later call, for any manager, gives the very same objects.
TEST_F(StoreItemsTest, TheSettingsHandOutTheSameItems) {
    auto manager = Manager(false);
    StoreManager other;
    const auto first = settings->GetStoreItems(*manager);
    const auto second = settings->GetStoreItems(other);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first, second);
    EXPECT_EQ(manager->StoreItems(), first);
}

// Every handler of an item is called, in order, also after one answered true; the item answers the or.
TEST_F(StoreItemsTest, AllOfAnItemsHandlersAreCalled) {
    StoreItemSettings entry = Entry("coins");
    StoreItem item(&entry, nullptr);
    std::vector<int> called;
    const framework::IStoreItem::PurchaseCompleteHandler yes([&](auto) { return called.push_back(1), true; });
    const framework::IStoreItem::PurchaseCompleteHandler no([&](auto) { return called.push_back(2), false; });
    auto result =
        std::make_shared<PurchaseItemResult>(nullptr, framework::PurchaseItemResultCode::Failed, "x");
    EXPECT_FALSE(item.InvokePurchaseComplete(result)) << "no handlers";
    item.AddPurchaseComplete(no);
    EXPECT_FALSE(item.InvokePurchaseComplete(result));
    item.AddPurchaseComplete(yes);
    item.AddPurchaseComplete(no);
    EXPECT_TRUE(item.InvokePurchaseComplete(result));
    EXPECT_EQ(called, (std::vector<int>{2, 2, 1, 2}));
    item.RemovePurchaseComplete(yes);
    EXPECT_FALSE(item.InvokePurchaseComplete(result));
}

TEST_F(StoreItemsTest, StoresWithoutANameAreReported) {
    StoreItemSettings entry = Entry("coins");
    entry.storeSpecificIds = std::vector<StoreIdInfo>{{AppStore::GooglePlay, "a", "", false},
                                                      {AppStore::MacAppStore, "b", "", false},
                                                      {AppStore::NotSpecified, "c", "", false}};
    lang::LogCapture log;
    StoreUtilities::CheckStoreItemSettings(entry);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Store type MacAppStore in coins is not supported!",
                                        "Store type NotSpecified in coins is not supported!"}));
}

}  // namespace
}  // namespace services
