#pragma once
// The advertising placements of the game's reward screens; each value equals its name.

#include <string>

#include "game/core/offers/IngameOfferType.h"

namespace game {

struct CustomAdPlacementType {
    static constexpr const char* LevelResult = "LevelResult";
    static constexpr const char* OfflineReward = "OfflineReward";
    static constexpr const char* IngameReward = "IngameReward";
    static constexpr const char* MiniBank = "MiniBank";
    static constexpr const char* FreeCoinsBonus = "FreeCoinsBonus";
    static constexpr const char* VideoCoinsBonus = "VideoCoinsBonus";
    static constexpr const char* X2CoinsBonus = "X2CoinsBonus";
    static constexpr const char* GemsBonus = "GemsBonus";
    static constexpr const char* SpeedBonus = "SpeedBonus";

    /// The placement of an offer's rewarded video and of its analytics events; empty for a value outside the
    /// offer types.
    static std::string GetIngameOfferPlacement(IngameOfferType offerType);
};

}  // namespace game
