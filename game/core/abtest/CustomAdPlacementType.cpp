/*
 * Turns an in-level offer type into its placement name through a switch.
 */
#include "game/core/abtest/CustomAdPlacementType.h"

namespace game {

std::string CustomAdPlacementType::GetIngameOfferPlacement(IngameOfferType offerType) {
    switch (offerType) {
        case IngameOfferType::FreeCoins:
            return FreeCoinsBonus;
        case IngameOfferType::X2CoinBonus:
            return X2CoinsBonus;
        case IngameOfferType::CoinBonus:
            return VideoCoinsBonus;
        case IngameOfferType::GemsBonus:
            return GemsBonus;
        case IngameOfferType::SpeedBonus:
            return SpeedBonus;
    }
    // Reached only by a value without a case above, since each case returns; the caller then gets
    // an empty string.
    return {};
}

}  // namespace game
