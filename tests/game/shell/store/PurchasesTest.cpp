// The shipped coin packs: every catalogue product is sold by exactly one pack, and a late-game pack pays its
// multipliers of the next weapon's price.

#include <gtest/gtest.h>

#include "game/core/balance/Arsenal.h"
#include "game/core/profile/Player.h"
#include "game/shell/store/Purchases.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

class PurchasesTest : public testing::ShippedDataTest {};

TEST_F(PurchasesTest, EveryProductHasOnePack) {
    for (IAPs::Name name : IAPs::Names()) {
        SCOPED_TRACE(static_cast<int>(name));
        int packs = 0;
        // Counts over both lists together, so a product sold in each list gives 2 and one sold in
        // neither gives 0; both fail.
        for (const auto* list : {&Purchases::DefaultPurchases(), &Purchases::LateGamePurchases()})
            for (const Purchases::Config& pack : *list) packs += pack.productName == name;
        EXPECT_EQ(packs, 1);
    }
    // The count above would still hold with all packs in one list, and the next test takes
    // `front()` and `back()`, which need an element.
    EXPECT_FALSE(Purchases::DefaultPurchases().empty());
    EXPECT_FALSE(Purchases::LateGamePurchases().empty());
}

TEST_F(PurchasesTest, PacksPayTheirCoins) {
    const Purchases::Config& first = Purchases::DefaultPurchases().front();
    EXPECT_FLOAT_EQ(*Purchases::CoinsOf(first.productName), first.coins + first.freeCoins);
    const Purchases::Config& late = Purchases::LateGamePurchases().back();
    const float price = Arsenal::GetNextAvailableWeaponPrice();
    EXPECT_GT(price, 0.0f);
    // Here the pack's numbers are multipliers, not coins: 2 plus 1 free at a price of 500 would
    // pay 1500. A zero price would let any multipliers pass.
    EXPECT_FLOAT_EQ(*Purchases::CoinsOf(late.productName), (late.coins + late.freeCoins) * price);
    Player::BuyWeapon(1);
    EXPECT_FLOAT_EQ(*Purchases::CoinsOf(late.productName),
                    (late.coins + late.freeCoins) * Arsenal::GetNextAvailableWeaponPrice())
        << "follows the arsenal";
    // Had the purchase left the price unchanged, the comparison above would also pass for a payout
    // fixed at the old price.
    EXPECT_NE(Arsenal::GetNextAvailableWeaponPrice(), price);
}

}  // namespace
}  // namespace game
