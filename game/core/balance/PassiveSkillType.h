#pragma once
// The bonus a skin's skill gives its owner, and how the skin view shows a bonus value.

#include <string>

#include "platform/lang/Type.h"

namespace game {

enum class PassiveSkillType {
    MoreCoins = 0,           ///< multiplies the coins of a finished level
    ObstaclesDamage = 1,     ///< damage added to shells hitting obstacles
    ObstaclesCoins = 2,      ///< share of extra coins from obstacles
    CritChance = 3,          ///< chance of a critical hit
    WeaponUpgradePrice = 4,  ///< share taken off weapon upgrade prices
    DoubleShoot = 5,         ///< shots fired twice
};

/// "Game.PassiveSkillType".
void DescribeType(lang::TypeBuilder<PassiveSkillType>& t);

/// The member's name ("CritChance"), or its number for a value outside the list.
std::string ToString(PassiveSkillType type);

struct PassiveSkillTypeExtension {
    /// The value as the skin view shows it: × 100 for the shares (ObstaclesCoins, CritChance,
    /// WeaponUpgradePrice), unchanged for MoreCoins, ObstaclesDamage and DoubleShoot. Any other value throws
    /// lang::ArgumentException "No behavior for type: <name>".
    static float ToText(PassiveSkillType type, float value);
};

}  // namespace game
