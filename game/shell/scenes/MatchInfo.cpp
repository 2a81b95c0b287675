/*
 * Builds two texts about the player's current weapon from the Arsenal tables.
 */
#include "game/shell/scenes/MatchInfo.h"

#include "game/core/balance/Arsenal.h"
#include "game/core/profile/Player.h"

namespace game {

std::string MatchInfo::WeaponContentType() {
    std::string text = Arsenal::GetWeaponDesc(Player::CurrentWeapon());
    // Only the letters A to Z change, so "Gun 2" becomes "gun 2"; other bytes stay as they are.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string MatchInfo::AmmunitionTotal() {
    const int weapon = Player::CurrentWeapon();
    return std::to_string(Arsenal::GetWeaponMaxAmmo(weapon) *
                          Arsenal::GetWeaponParameters(weapon).SizeMagazine);
}

}  // namespace game
