/*
 * Describes Skill's fields to the type system under the name "Game.Skill", so that a skill asset
 * can be filled from data; a field added to the class needs a line here too.
 */
#include "game/core/balance/Skill.h"

namespace game {

void DescribeType(lang::TypeBuilder<Skill>& t) {
    t.Named("Game.Skill")
        .Base<engine::ScriptableObject>()
        .Field("Type", &Skill::Type)
        .Field("BuyPrice", &Skill::BuyPrice)
        .Field("UpgradePrice", &Skill::UpgradePrice)
        .Field("StartValue", &Skill::StartValue)
        .Field("Increment", &Skill::Increment)
        .Field("DefaultValue", &Skill::DefaultValue)
        .Field("SkillDescKey", &Skill::SkillDescKey)
        .Field("SkillDescFormat", &Skill::SkillDescFormat)
        .Field("MaxUpgradeLevel", &Skill::MaxUpgradeLevel);
}

}  // namespace game
