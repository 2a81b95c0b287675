#pragma once
// The playable characters, in shop order: the index of a skin is its identity everywhere (the player record,
// the shop, the helper shooters). Each has its pictures, the skeletal animations of its two halves, a
// localised name and one passive skill (Skill). Skins are bought and upgraded with gems.
//
// The static functions read the asset at "Game/Skins" (loaded on first use and kept; when it is missing the
// table is empty, logged once). An index outside the table is logged and reads as nothing (null, empty text,
// 0); the by-key lookup and a skill type no skin has throw their fixed errors, as both mean an asset that
// does not fit the game. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/balance/PassiveSkillType.h"
#include "game/core/balance/Skill.h"
#include "game/core/util/ResourceAsset.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/sdk/skeletal/SkeletonData.h"

namespace game {

/// One skin of the table.
struct SkinConfig {
    /// The shop picture, and the small portrait a helper shooter shows.
    std::shared_ptr<engine::Sprite> Sprite;
    std::shared_ptr<engine::Sprite> ShadowSprite;
    /// Localisation key of the name; also the skin's name in analytics.
    std::string NameKey;
    /// The skeletal animations of the character's two halves.
    std::shared_ptr<sdk::SkeletonData> body;
    std::shared_ptr<sdk::SkeletonData> legs;
    std::shared_ptr<Skill> skill;
};

/// "Game.SkinConfig".
void DescribeType(lang::TypeBuilder<SkinConfig>& t);

class Skins : public engine::ScriptableObject {
  public:
    static constexpr const char* PATH_RESOURCES = "Game/Skins";

    std::vector<SkinConfig> skins;

    static ResourceAsset<Skins>& asset();

    static int Count();
    /// Null outside the table.
    static const SkinConfig* GetConfig(int skin);
    static std::shared_ptr<Skill> GetSkillConfig(int skin);

    static std::shared_ptr<engine::Sprite> GetSprite(int skin);
    static std::shared_ptr<engine::Sprite> GetShadowSprite(int skin);
    static std::shared_ptr<sdk::SkeletonData> GetBodySkeletonAsset(int skin);
    static std::shared_ptr<sdk::SkeletonData> GetLegsSkeletonAsset(int skin);

    /// The localised name (the key itself when it has no text), and the key.
    static std::string GetName(int skin);
    static std::string GetKeyName(int skin);
    /// The localised skill description and the format of its value.
    static std::string GetDesc(int skin);
    static std::string GetFormat(int skin);

    /// Gems to buy the skin.
    static float GetSkinPrice(int skin);
    /// Gems for the next upgrade at the player's level of the skin (entry 0 when not owned). A level past the
    /// end of the price list is logged and costs the last entry.
    static float GetUpgradePrice(int skin);
    /// The skill's highest level (a number, despite the name).
    static uint32_t IsMaxUpgradeLevel(int skin);

    /// The bonus of the first skin in table order whose skill has `type`: StartValue + Increment × level when
    /// the player owns it, else its DefaultValue. Throws lang::ArgumentException "Not found skill with type
    /// <name>" when no skin has the type (an empty table is logged and gives 0 instead).
    static float GetPassiveSkillBonus(PassiveSkillType type);
    /// The value the skin view shows: the skin's level-0 value plus its levels when owned, through ToText.
    static float GetPassiveSkillBonusForText(int skin);

    /// The first skin whose NameKey is `key`; lang::ArgumentException "No skin with key <key>" when none.
    static int GetSkinByKey(const std::string& key);

  private:
    static Skins& Loaded();
    static void ResetStatics();
};

/// "Game.Skins".
void DescribeType(lang::TypeBuilder<Skins>& t);

}  // namespace game
