// The coin shop over its shipped template and pack lists: which packs fill the slots, the free-video offer in
// its slot and the wait between two videos, and purchases through the store stand-in, which block input with
// the loader up until the store answers and pay only a completed purchase.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/localisation/TextLocalizator.h"
#include "framework/util/FloatExtension.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/balance/Arsenal.h"
#include "game/shell/screens/EventSystemController.h"
#include "game/shell/screens/UILoader.h"
#include "game/shell/screens/UIMiniBank.h"
#include "game/shell/store/IAPs.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Log.h"
#include "platform/sdk/store/StoreSimulator.h"
#include "tests/game/shell/MenuFixture.h"

namespace {

using game::IAPs;
using game::Player;
using game::Purchases;
using game::UIMiniBank;
using Name = IAPs::Name;

// The last value is the free coins on top of the pack. Left at zero it means no bonus, and the
// shop then hides the bonus label.
Purchases::Config Pack(Name name, float coins, float bonus = 0.0f) {
    return {name, coins, bonus};
}

// Keeps the order, so comparing two results checks which slot each pack gets as well as which
// packs were chosen.
std::vector<Name> Names(const std::vector<Purchases::Config>& packs) {
    std::vector<Name> names;
    for (const auto& p : packs) names.push_back(p.productName);
    return names;
}

// A pack reaches the price when its coins and bonus together cover it. The cheapest that do fill
// the slots, and the largest then takes the last one. When fewer packs than slots reach the price,
// the late list is used instead.
TEST(MiniBankPacks, TheCheapestPacksThatReachThePriceWithTheLargestLastOrTheLateGamePacks) {
    const std::vector<Purchases::Config> defaults = {
        Pack(Name::PackS, 800), Pack(Name::PackM, 1500, 150), Pack(Name::PackL, 3000, 450),
        Pack(Name::PackXS, 7000, 1400), Pack(Name::PackXM, 12000, 3000)};
    // These amounts are multiples of the next weapon's price and not coins: 2.5 with a weapon at
    // 10000 stands for 25000. That is why they are not compared with the price as the default
    // packs are.
    const std::vector<Purchases::Config> late = {Pack(Name::PackXXS, 0.6f), Pack(Name::PackXXM, 1.2f),
                                                 Pack(Name::PackXXL, 2.5f), Pack(Name::PackXXXS, 5.0f)};
    struct Case {
        float price;
        std::vector<Name> expected;
        bool lateGame;
    };
    // At 3400 the third pack counts because 3000 + 450 = 3450, so exactly three qualify and the
    // largest is already last.
    const std::vector<Case> cases = {
        {0.0f, {Name::PackS, Name::PackM, Name::PackXM}, false},  // the largest replaces the third cheapest
        {1600.0f, {Name::PackM, Name::PackL, Name::PackXM}, false},   // 1500 + 150 reaches 1600
        {3400.0f, {Name::PackL, Name::PackXS, Name::PackXM}, false},  // exactly three reach it
        {8500.0f,
         {Name::PackXXM, Name::PackXXL, Name::PackXXXS},
         true},  // two reach it: late game, ascending
        {50000.0f, {Name::PackXXM, Name::PackXXL, Name::PackXXXS}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Starts as the opposite of the expected answer, so the check fails if ChoosePacks leaves
        // the flag unwritten.
        bool lateGame = !c.lateGame;
        EXPECT_EQ(Names(UIMiniBank::ChoosePacks(defaults, late, 3, c.price, lateGame)), c.expected);
        EXPECT_EQ(lateGame, c.lateGame);
    }
    bool lateGame = false;
    const std::vector<Purchases::Config> equal = {Pack(Name::PackS, 100), Pack(Name::PackM, 100),
                                                  Pack(Name::PackL, 100)};
    // Two slots first get PackS and PackM. Among equals PackS is the first largest and replaces
    // PackM, so the same pack appears twice.
    EXPECT_EQ(Names(UIMiniBank::ChoosePacks(equal, late, 2, 0.0f, lateGame)),
              (std::vector<Name>{Name::PackS, Name::PackS}))
        << "equal packs keep their list order, and the first largest takes the last slot";
}

// Shows the shop by itself, without the menu behind it.
class MiniBankTest : public game::testing::MenuFixture {
  protected:
    // googletest builds a new fixture for each test, so every test gets fresh values and may
    // change them without affecting the next.
    MiniBankTest() {
        game::ABTest::SetInGameAbTestData(std::make_shared<game::InGameAbTestData>());
        game::ABTest::SetIsAbTestsInitialized(true);
    }

    // The argument is the sum the player lacks; zero means the shop was opened without a
    // particular price in mind. The result is null, with a failure recorded, when the template
    // gives no shop, so callers assert on it.
    UIMiniBank* ShowShop(float needed = 0.0f) {
        EnsureEventSystem();
        UIMiniBank* shop = UIMiniBank::Template.Instance();
        if (!shop) {
            ADD_FAILURE() << "no shop";
            return nullptr;
        }
        shop->Show(needed, "button_menu_bank");
        // Gives the opening time to finish before a test reads the slots.
        StepSeconds(0.5f);
        return shop;
    }

    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        return text.Get() ? text->GetText() : "";
    }
};

// Shows the shop anew for several ages of the last video and compares the first slot with either
// the offer or an ordinary pack.
TEST_F(MiniBankTest, TheVideoOfferTakesItsSlotAndWaitsBetweenTwoVideos) {
    struct Case {
        double secondsSinceLastVideo;
        bool offered;
    };
    // The two nearer values put the wait above 10 seconds and at no more than 31. The first stands
    // for a video so long ago that no wait could still apply.
    for (const Case& c : std::vector<Case>{{1e9, true}, {31.0, true}, {10.0, false}}) {
        SCOPED_TRACE(c.secondsSinceLastVideo);
        // Set before the shop is shown, because the slot's contents are filled in on showing.
        game::GameAnalytics::SetLastVideoShopItemShowDate(
            lang::DateTime::Now() - lang::TimeSpan::FromSeconds(c.secondsSinceLastVideo));
        UIMiniBank* shop = ShowShop();
        ASSERT_NE(shop, nullptr);
        ASSERT_EQ(shop->slots.size(), 3u);
        const UIMiniBank::Slot& video = shop->slots[0];
        EXPECT_EQ(shop->IsVideoShopItemAvailable(), c.offered);
        EXPECT_EQ(video.videoImage->Enabled(), c.offered);
        EXPECT_EQ(video.price->Enabled(), !c.offered);
        if (c.offered) {
            EXPECT_EQ(TextOf(video.coins),
                      framework::FloatExtension::ToShortFormat(shop->GetVideoRewardCoins(), true));
            EXPECT_FALSE(video.freeCoins->GetGameObject()->ActiveSelf());
        } else {
            const Purchases::Config& pack = shop->PurchaseToPropose()[0];
            EXPECT_EQ(TextOf(video.coins), framework::FloatExtension::ToShortFormat(pack.coins));
        }
        for (size_t i = 1; i < 3; ++i) {
            SCOPED_TRACE(i);
            const Purchases::Config& pack = shop->PurchaseToPropose()[i];
            // Late packs are scaled by the weapon price before being displayed, while ordinary
            // ones already hold coins, hence the factor of 1.
            const float m = shop->IsLateGameConfig() ? game::Arsenal::GetNextAvailableWeaponPrice() : 1.0f;
            EXPECT_EQ(TextOf(shop->slots[i].coins), framework::FloatExtension::ToShortFormat(pack.coins * m));
            EXPECT_EQ(shop->slots[i].freeCoins->GetGameObject()->ActiveSelf(), pack.freeCoins != 0.0f)
                << "no bonus, no bonus label";
        }
        // The next case shows the same shop again, so this one is closed and given time to finish.
        shop->Close();
        StepSeconds(0.5f);
    }
}

// The shop is shown once and the values are then changed underneath it, so each call must read the
// current data and not a copy taken on showing.
TEST_F(MiniBankTest, TheVideoRewardFollowsTheWeaponsPowerAndTheABValues) {
    UIMiniBank* shop = ShowShop();
    ASSERT_NE(shop, nullptr);
    const float reward = shop->GetVideoRewardCoins();
    EXPECT_GT(reward, 0.0f);
    auto data = game::ABTest::GetInGameAbTestData();
    data->videoShopItemRewardMultiplier = 4.0f;
    // Expects a multiplier of 4 to pay exactly twice what the untouched data paid, so a new
    // default multiplier would need a new factor here.
    EXPECT_FLOAT_EQ(shop->GetVideoRewardCoins(), reward * 2.0f);
    data->isCoinsCheckForVideoShopItemEnabled = true;
    // The first argument is the need and the second the reward. Equal amounts are enough; one coin
    // more of need is not.
    EXPECT_TRUE(shop->GetVideoShopItemAvailability(reward * 2.0f, reward * 2.0f));
    EXPECT_FALSE(shop->GetVideoShopItemAvailability(reward * 2.0f + 1.0f, reward * 2.0f))
        << "with the coins check, a reward below the need is not offered";
    data->isVideoShopItemEnabled = false;
    // The switch outranks the coins check: nothing is needed here, yet there is no offer.
    EXPECT_FALSE(shop->GetVideoShopItemAvailability(0.0f, reward));
}

// A second showing without a close in between must not add another listener, or one press would
// start the purchase twice.
TEST_F(MiniBankTest, ShowingTheShopTwiceWiresEachBuyButtonOnce) {
    UIMiniBank* shop = ShowShop();
    ASSERT_NE(shop, nullptr);
    std::vector<size_t> first;
    // Counted after the first showing, so the shop's own listener is included along with whatever
    // the button had before.
    for (const auto& slot : shop->slots) first.push_back(slot.buttonBuy->OnClick().ListenerCount());
    shop->Show(0.0f, "button_menu_bank");
    StepSeconds(0.5f);
    for (size_t i = 0; i < shop->slots.size(); ++i)
        EXPECT_EQ(shop->slots[i].buttonBuy->OnClick().ListenerCount(), first[i]) << i;
    shop->Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(shop->GetGameObject()->ActiveSelf());
    // A count of 2 while open must become 1: closing removes the shop's listener and leaves the
    // others in place.
    for (size_t i = 0; i < shop->slots.size(); ++i)
        EXPECT_EQ(shop->slots[i].buttonBuy->OnClick().ListenerCount(), first[i] - 1)
            << "only the shop's own goes";
}

// Adds a running store. A failed assertion in SetUp keeps the test body from running, so the body
// can rely on the prices being there.
class MiniBankPurchaseTest : public MiniBankTest {
  protected:
    void SetUp() override {
        engine::Application::SetIdentifier("com.orvane.quillory");  // the shipped catalogue's products
        // Clears the simulator before the root starts, because the start-up is what connects to
        // it.
        sdk::purchasing::StoreSimulator::Reset();
        // The start-up queue brings the store up; the consent window that then waits is not needed here.
        ASSERT_NE(StartRoot(), nullptr);
        // Prices arrive some time after the start, so the test steps until one is known, for ten
        // seconds at most.
        ASSERT_TRUE(StepUntil([] { return IAPs::IsPriceActual(Name::PackS); }, 10.0f))
            << "the store's prices";
        // Late in the game the slots hold packs bought with the weapon's price in mind; no video offer.
        game::ABTest::GetInGameAbTestData()->isVideoShopItemEnabled = false;
    }
};

// Both refusals come before the accepted purchase, and each must leave the coins and the open shop
// as they were.
TEST_F(MiniBankPurchaseTest, AFailedPurchaseRestoresInputAndAnAcceptedOnePaysThePackAndCloses) {
    struct Case {
        sdk::purchasing::PurchaseAnswer answer;
        bool paid;
    };
    for (const Case& c : std::vector<Case>{{sdk::purchasing::PurchaseAnswer::Decline, false},
                                           {sdk::purchasing::PurchaseAnswer::Cancel, false},
                                           {sdk::purchasing::PurchaseAnswer::Accept, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        UIMiniBank* shop = ShowShop();
        ASSERT_NE(shop, nullptr);
        size_t slot = 0;
        // Finds the first slot whose product has a price from the store. The bound is tested
        // before the index is used, and reaching the end is caught by the assertion below.
        while (slot < shop->PurchaseToPropose().size() &&
               !IAPs::IsPriceActual(shop->PurchaseToPropose()[slot].productName))
            ++slot;
        ASSERT_LT(slot, shop->PurchaseToPropose().size()) << "a pack with a store price";
        // Taken by value, so the checks after the purchase do not depend on what the shop's list
        // holds by then.
        const Purchases::Config pack = shop->PurchaseToPropose()[slot];
        const float m = shop->IsLateGameConfig() ? game::Arsenal::GetNextAvailableWeaponPrice() : 1.0f;
        EXPECT_EQ(TextOf(shop->slots[slot].price), IAPs::GetPrice(pack.productName));
        const float coins = Player::Coins();
        // The answer has to be scripted before TryBuy, which is what sends the request to the
        // store.
        sdk::purchasing::StoreSimulator::ScriptPurchase(c.answer);
        shop->TryBuy(pack.productName);
        // Read without stepping a frame: input must be off as soon as TryBuy returns, leaving no
        // moment for a second press.
        EXPECT_FALSE(game::EventSystemController::IsEnabled()) << "input waits for the store";
        EXPECT_TRUE(IsUp(game::UILoader::Template));
        ASSERT_TRUE(StepUntil([] { return game::EventSystemController::IsEnabled(); }, 5.0f));
        // The loader may take a little longer to leave than input takes to come back.
        StepSeconds(1.0f);
        EXPECT_FALSE(IsUp(game::UILoader::Template));
        if (c.paid) {
            // The factor applies to the bonus as well, and the sum is rounded to whole coins: 1500
            // with 150 free and a factor of 1 adds 1650.
            EXPECT_FLOAT_EQ(Player::Coins(), coins + std::nearbyint(m * (pack.coins + pack.freeCoins)));
            EXPECT_FALSE(shop->GetGameObject()->ActiveSelf());
        } else {
            EXPECT_FLOAT_EQ(Player::Coins(), coins);
            EXPECT_TRUE(shop->GetGameObject()->ActiveSelf()) << "the shop stays open";
            // After a refusal the shop is still up and has to be closed by hand before the next
            // case; the paid one has closed by itself.
            shop->Close();
            StepSeconds(0.5f);
        }
    }
}

}  // namespace
