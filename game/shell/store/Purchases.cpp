/*
 * Loads the pack lists and works out what a product pays. Instance serves the loaded asset or
 * falls back on the object in Defaults; CoinsOf reads both lists through it, and ResetStatics
 * clears both holders.
 */
#include "game/shell/store/Purchases.h"

#include "framework/util/StaticState.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/util/ResourceAsset.h"

namespace game {
namespace {

ResourceAsset<Purchases>& TheAsset() {
    static ResourceAsset<Purchases> asset{Purchases::PATH_RESOURCES};
    return asset;
}

std::shared_ptr<Purchases>& Defaults() {
    static std::shared_ptr<Purchases> defaults;
    return defaults;
}

}  // namespace

Purchases& Purchases::Instance() {
    static const bool registered = (framework::StaticState::Register(&Purchases::ResetStatics), true);
    (void)registered;
    return ValueOrDefaults(TheAsset(), Defaults());
}

std::optional<float> Purchases::CoinsOf(IAPs::Name product) {
    // The default list wins when a product is in both, and the first entry wins within a list. A
    // pack that pays 0 still returns a value; only an unsold product gives none.
    for (const Config& pack : DefaultPurchases())
        if (pack.productName == product) return pack.coins + pack.freeCoins;
    // With coins 2, freeCoins 0.5 and a next weapon at 1000, the pack pays 2500.
    for (const Config& pack : LateGamePurchases())
        if (pack.productName == product)
            return (pack.coins + pack.freeCoins) * Arsenal::GetNextAvailableWeaponPrice();
    return std::nullopt;
}

void Purchases::ResetStatics() {
    TheAsset().Reset();
    Defaults().reset();
}

void DescribeType(lang::TypeBuilder<Purchases>& t) {
    t.Named("Game.Purchases")
        .Base<engine::ScriptableObject>()
        .Field("purchases", &Purchases::purchases)
        .Field("lateGamePurchases", &Purchases::lateGamePurchases);
}

void DescribeType(lang::TypeBuilder<Purchases::Config>& t) {
    t.Named("Game.Purchases+Config")
        .Field("productName", &Purchases::Config::productName)
        .Field("coins", &Purchases::Config::coins)
        .Field("freeCoins", &Purchases::Config::freeCoins);
}

}  // namespace game
