#pragma once
// The passive skill of one skin: what it gives, what it costs in gems and how its value grows with the skin's
// level. A settings asset of its own (one per skin), named by the skin table.

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/balance/PassiveSkillType.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace game {

class Skill : public engine::ScriptableObject {
  public:
    PassiveSkillType Type = PassiveSkillType::MoreCoins;
    /// Gems to buy the skin.
    float BuyPrice = 0.0f;
    /// Entry i: gems for the upgrade from level i to i + 1; at least MaxUpgradeLevel entries.
    std::vector<float> UpgradePrice;
    /// The bonus at skin level 0, and what each level adds.
    float StartValue = 0.0f;
    float Increment = 0.0f;
    /// The bonus while the skin is not owned.
    float DefaultValue = 0.0f;
    /// Localisation key of the skill's description; its {0} receives the formatted bonus.
    std::string SkillDescKey;
    /// Format (placeholder {0}) of the bonus value in the skin view.
    std::string SkillDescFormat;
    /// The highest skin level.
    uint32_t MaxUpgradeLevel = 0;
};

/// "Game.Skill".
void DescribeType(lang::TypeBuilder<Skill>& t);

}  // namespace game
