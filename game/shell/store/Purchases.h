#pragma once
// The coin packs the shop offers, the designer asset "Game/Purchases": the default packs and the late-game
// packs, each a catalogue product with its coins and bonus coins. In the late-game list both numbers are
// multipliers of the next weapon's price. Without the asset the lists are empty (logged once). Main thread.

#include <optional>
#include <vector>

#include "game/shell/store/IAPs.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace game {

class Purchases : public engine::ScriptableObject {
  public:
    static constexpr const char* PATH_RESOURCES = "Game/Purchases";

    struct Config {
        IAPs::Name productName = IAPs::Name::PackS;
        float coins = 0.0f;
        float freeCoins = 0.0f;  ///< shown apart, paid with `coins`
    };

    std::vector<Config> purchases;
    std::vector<Config> lateGamePurchases;

    /// The asset, loaded on first use and kept.
    static Purchases& Instance();
    static const std::vector<Config>& DefaultPurchases() { return Instance().purchases; }
    static const std::vector<Config>& LateGamePurchases() { return Instance().lateGamePurchases; }
    /// The coins a purchase of `product` pays when no shop is there to pay them: a default pack's coins and
    /// bonus, else a late-game pack's times the next weapon's price; none when no pack sells the product.
    static std::optional<float> CoinsOf(IAPs::Name product);

  private:
    static void ResetStatics();
};

void DescribeType(lang::TypeBuilder<Purchases>& t);
void DescribeType(lang::TypeBuilder<Purchases::Config>& t);

}  // namespace game
