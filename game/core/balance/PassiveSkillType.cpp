/*
 * Names the skill bonuses and scales their values for display. The names registered by
 * DescribeType are the ones ToString looks up, and ToText uses ToString for its error text.
 */
#include "game/core/balance/PassiveSkillType.h"

#include "platform/lang/Exceptions.h"
#include "platform/lang/NumberText.h"

namespace game {

void DescribeType(lang::TypeBuilder<PassiveSkillType>& t) {
    t.Named("Game.PassiveSkillType")
        .Value("MoreCoins", PassiveSkillType::MoreCoins)
        .Value("ObstaclesDamage", PassiveSkillType::ObstaclesDamage)
        .Value("ObstaclesCoins", PassiveSkillType::ObstaclesCoins)
        .Value("CritChance", PassiveSkillType::CritChance)
        .Value("WeaponUpgradePrice", PassiveSkillType::WeaponUpgradePrice)
        .Value("DoubleShoot", PassiveSkillType::DoubleShoot);
}

// A value with no registered name is given as digits, so 9 becomes "9".
std::string ToString(PassiveSkillType type) {
    const auto value = static_cast<int64_t>(type);
    if (const std::string* name = lang::TypeOf<PassiveSkillType>().Enum()->NameOf(value)) return *name;
    return lang::NumberText::ToString(value);
}

// A share of 0.15 is returned as 15. The switch has no default, so compilers can warn about an
// unhandled new member; at run time such a value reaches the throw.
float PassiveSkillTypeExtension::ToText(PassiveSkillType type, float value) {
    switch (type) {
        case PassiveSkillType::ObstaclesCoins:
        case PassiveSkillType::CritChance:
        case PassiveSkillType::WeaponUpgradePrice:
            return value * 100.0f;
        case PassiveSkillType::MoreCoins:
        case PassiveSkillType::ObstaclesDamage:
        case PassiveSkillType::DoubleShoot:
            return value;
    }
    throw lang::ArgumentException("No behavior for type: " + ToString(type));
}

}  // namespace game
