/*
 * Answers questions about a skin by its index. The per-skin getters go through GetConfig, which
 * checks the index, and those for skill texts, prices and values go on through SkillOf, which also
 * logs a skin without a skill; both return null, which the callers turn into an empty value.
 * GetPassiveSkillBonus and GetSkinByKey search the table instead. The upgrade price and the
 * bonuses depend on the player's record, so they are worked out anew on each call.
 */
#include "game/core/balance/Skins.h"

#include <algorithm>

#include "framework/localisation/Localisation.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "game/core/profile/Player.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/StringFormat.h"

namespace game {
namespace {

std::shared_ptr<Skins>& Defaults() {
    static std::shared_ptr<Skins> defaults;
    return defaults;
}

// The raw pointer is kept alive by the table's own config, so use it at once and do not hold it
// across a reset.
const Skill* SkillOf(int skin) {
    const SkinConfig* config = Skins::GetConfig(skin);
    if (!config) return nullptr;
    if (!config->skill) framework::CustomDebug::LogError(lang::Format("Skin {0} has no skill", skin));
    return config->skill.get();
}

}  // namespace

void DescribeType(lang::TypeBuilder<SkinConfig>& t) {
    t.Named("Game.SkinConfig")
        .Field("Sprite", &SkinConfig::Sprite)
        .Field("ShadowSprite", &SkinConfig::ShadowSprite)
        .Field("NameKey", &SkinConfig::NameKey)
        .Field("body", &SkinConfig::body)
        .Field("legs", &SkinConfig::legs)
        .Field("skill", &SkinConfig::skill);
}

void DescribeType(lang::TypeBuilder<Skins>& t) {
    t.Named("Game.Skins").Base<engine::ScriptableObject>().Field("skins", &Skins::skins);
}

ResourceAsset<Skins>& Skins::asset() {
    static ResourceAsset<Skins> asset{PATH_RESOURCES};
    static const bool registered = (framework::StaticState::Register(&Skins::ResetStatics), true);
    (void)registered;
    return asset;
}

void Skins::ResetStatics() {
    asset().Reset();
    Defaults().reset();
}

Skins& Skins::Loaded() {
    return ValueOrDefaults(asset(), Defaults());
}

int Skins::Count() {
    return static_cast<int>(Loaded().skins.size());
}

const SkinConfig* Skins::GetConfig(int skin) {
    const std::vector<SkinConfig>& table = Loaded().skins;
    // The signed comparison catches negatives before the cast to size_t, which would turn -1 into
    // a huge index.
    if (skin < 0 || skin >= static_cast<int>(table.size())) {
        framework::CustomDebug::LogError(
            lang::Format("Skin {0} is outside the skin table ({1} skins)", skin, table.size()));
        return nullptr;
    }
    return &table[static_cast<size_t>(skin)];
}

// Unlike SkillOf, this shares ownership of the skill and does not log when the skin has none.
std::shared_ptr<Skill> Skins::GetSkillConfig(int skin) {
    const SkinConfig* config = GetConfig(skin);
    return config ? config->skill : nullptr;
}

std::shared_ptr<engine::Sprite> Skins::GetSprite(int skin) {
    const SkinConfig* config = GetConfig(skin);
    return config ? config->Sprite : nullptr;
}

std::shared_ptr<engine::Sprite> Skins::GetShadowSprite(int skin) {
    const SkinConfig* config = GetConfig(skin);
    return config ? config->ShadowSprite : nullptr;
}

std::shared_ptr<sdk::SkeletonData> Skins::GetBodySkeletonAsset(int skin) {
    const SkinConfig* config = GetConfig(skin);
    return config ? config->body : nullptr;
}

std::shared_ptr<sdk::SkeletonData> Skins::GetLegsSkeletonAsset(int skin) {
    const SkinConfig* config = GetConfig(skin);
    return config ? config->legs : nullptr;
}

std::string Skins::GetName(int skin) {
    const SkinConfig* config = GetConfig(skin);
    return config ? framework::Localisation::LocalizedStringOrSource(config->NameKey) : std::string();
}

std::string Skins::GetKeyName(int skin) {
    const SkinConfig* config = GetConfig(skin);
    return config ? config->NameKey : std::string();
}

// Only the text is looked up here; the value for its placeholder comes separately from
// GetPassiveSkillBonusForText and GetFormat.
std::string Skins::GetDesc(int skin) {
    const Skill* skill = SkillOf(skin);
    return skill ? framework::Localisation::LocalizedStringOrSource(skill->SkillDescKey) : std::string();
}

std::string Skins::GetFormat(int skin) {
    const Skill* skill = SkillOf(skin);
    return skill ? skill->SkillDescFormat : std::string();
}

float Skins::GetSkinPrice(int skin) {
    const Skill* skill = SkillOf(skin);
    return skill ? skill->BuyPrice : 0.0f;
}

float Skins::GetUpgradePrice(int skin) {
    const Skill* skill = SkillOf(skin);
    // An empty price list reads as 0 without a log. It must be caught here, since back() below
    // needs at least one entry.
    if (!skill || skill->UpgradePrice.empty()) return 0.0f;
    const uint32_t level = Player::GetSkinLevel(skin);
    // With prices 10, 20 and 30, level 1 costs 20; level 3 equals the list's size, so it is logged
    // and costs 30.
    if (level >= skill->UpgradePrice.size()) {
        framework::CustomDebug::LogError(lang::Format("Skin {0} at level {1} is past its {2} upgrade prices",
                                                      skin, level, skill->UpgradePrice.size()));
        return skill->UpgradePrice.back();
    }
    return skill->UpgradePrice[level];
}

uint32_t Skins::IsMaxUpgradeLevel(int skin) {
    const Skill* skill = SkillOf(skin);
    return skill ? skill->MaxUpgradeLevel : 0;
}

float Skins::GetPassiveSkillBonus(PassiveSkillType type) {
    const std::vector<SkinConfig>& table = Loaded().skins;
    // Tested apart from the search, because an empty table would otherwise fall through to the
    // throw at the end.
    if (table.empty()) {
        framework::CustomDebug::LogError("The skin table is empty: no skill bonus for " + ToString(type));
        return 0.0f;
    }
    for (size_t s = 0; s < table.size(); ++s) {
        const Skill* skill = table[s].skill.get();
        // A skin without a skill is passed over silently, since a later one may still have the
        // type.
        if (!skill || skill->Type != type) continue;
        const int skin = static_cast<int>(s);
        // The first match decides, owned or not, so a later skin with the same type never counts.
        // When owned, StartValue 5 and Increment 2 at level 3 give 5 + 2 × 3 = 11.
        if (!Player::IsSkinBought(skin)) return skill->DefaultValue;
        return skill->StartValue + skill->Increment * static_cast<float>(Player::GetSkinLevel(skin));
    }
    throw lang::ArgumentException("Not found skill with type " + ToString(type));
}

// A skin not yet owned shows StartValue here, whereas GetPassiveSkillBonus gives DefaultValue for
// it, so the two can differ for the same skin.
float Skins::GetPassiveSkillBonusForText(int skin) {
    const Skill* skill = SkillOf(skin);
    if (!skill) return 0.0f;
    float value = skill->StartValue;
    if (Player::IsSkinBought(skin))
        value += skill->Increment * static_cast<float>(Player::GetSkinLevel(skin));
    return PassiveSkillTypeExtension::ToText(skill->Type, value);
}

// Compares the raw key exactly, not the localised name. The result is a valid index for the other
// getters.
int Skins::GetSkinByKey(const std::string& key) {
    const std::vector<SkinConfig>& table = Loaded().skins;
    for (size_t s = 0; s < table.size(); ++s)
        if (table[s].NameKey == key) return static_cast<int>(s);
    throw lang::ArgumentException("No skin with key " + key);
}

}  // namespace game
