/*
 * Builds the helpers' pairing in one pass and answers later queries from it. SetShadowsInfo writes
 * the shooter, the helper list and the shot numbers into the object Loaded returns, then raises
 * OnShadowsChanged; the getters read that same object, so before the first SetShadowsInfo there
 * are no helpers. RandomizeShots draws the shot numbers once per armed helper, and
 * IsNeedreleaseShot only looks them up. The shader setters do not use the pairing.
 */
#include "game/core/balance/ShooterShadowsConfig.h"

#include <cmath>

#include "framework/util/StaticState.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/Skins.h"
#include "platform/engine/math/Random.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"

namespace game {
namespace {

// Holds the fallback object handed to ValueOrDefaults beside the asset. It starts null, and
// ResetStatics empties it again together with any pairing written into it.
std::shared_ptr<ShooterShadowsConfig>& Defaults() {
    static std::shared_ptr<ShooterShadowsConfig> defaults;
    return defaults;
}

}  // namespace

// legalShots, shooterInfo and shadowsInfo have no entry because SetShadowsInfo computes them; a
// new tunable value needs its own Field line to be read from data.
void DescribeType(lang::TypeBuilder<ShooterShadowsConfig>& t) {
    t.Named("Game.ShooterShadowsConfig")
        .Base<engine::ScriptableObject>()
        .Field("firstShadowMoveDelay", &ShooterShadowsConfig::firstShadowMoveDelay)
        .Field("shadowsMoveDelay", &ShooterShadowsConfig::shadowsMoveDelay)
        .Field("minShadowShotDelay", &ShooterShadowsConfig::minShadowShotDelay)
        .Field("maxShadowShotDelay", &ShooterShadowsConfig::maxShadowShotDelay)
        .Field("shadowAnimationShader", &ShooterShadowsConfig::shadowAnimationShader)
        .Field("shadowSpriteShader", &ShooterShadowsConfig::shadowSpriteShader)
        .Field("shooterAnimationShader", &ShooterShadowsConfig::shooterAnimationShader)
        .Field("shadowColorLight", &ShooterShadowsConfig::shadowColorLight)
        .Field("shadowColorMiddle", &ShooterShadowsConfig::shadowColorMiddle)
        .Field("shadowColorDark", &ShooterShadowsConfig::shadowColorDark);
}

ResourceAsset<ShooterShadowsConfig>& ShooterShadowsConfig::asset() {
    static ResourceAsset<ShooterShadowsConfig> asset{PATH_RESOURCES};
    static const bool registered =
        (framework::StaticState::Register(&ShooterShadowsConfig::ResetStatics), true);
    (void)registered;
    return asset;
}

lang::Event<>& ShooterShadowsConfig::OnShadowsChanged() {
    static lang::Event<> event;
    return event;
}

void ShooterShadowsConfig::ResetStatics() {
    asset().Reset();
    Defaults().reset();
    OnShadowsChanged().Clear();
}

ShooterShadowsConfig& ShooterShadowsConfig::Loaded() {
    return ValueOrDefaults(asset(), Defaults());
}

void ShooterShadowsConfig::SetShadowsInfo(int playerSkin, int playerWeapon) {
    ShooterShadowsConfig& config = Loaded();
    config.shooterInfo.skin = playerSkin < 0 ? Player::CurrentSkin() : playerSkin;
    config.shooterInfo.weapon = playerWeapon < 0 ? Player::CurrentWeapon() : playerWeapon;
    // The loaded object outlives this call, so without clearing, the old helpers and shot numbers
    // would mix with the new ones.
    config.shadowsInfo.clear();
    config.legalShots.clear();

    std::vector<int> skins;
    for (int s = 0; s < Skins::Count(); ++s)
        if (s != config.shooterInfo.skin && Player::IsSkinBought(s)) skins.push_back(s);
    std::vector<int> weapons;  // best (highest index) first
    // Inserting at the front reverses the order: owned weapons 1, 3 and 4 come out as 4, 3, 1.
    for (int w = 0; w < Arsenal::Count(); ++w)
        if (w != config.shooterInfo.weapon && Player::IsWeaponBought(w)) weapons.insert(weapons.begin(), w);

    // The count is taken before the loop because each pass erases from skins. With three skins and
    // two weapons, the first two helpers are armed and the third keeps weapon -1.
    const size_t helpers = skins.size();
    for (size_t h = 0; h < helpers; ++h) {
        const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(skins.size())));
        ShadowInfo info{skins[pick], -1};
        if (!weapons.empty()) {
            // Each weapon is handed out once, so legalShots gets one entry per armed helper and a
            // weapon index identifies its helper.
            info.weapon = weapons.front();
            weapons.erase(weapons.begin());
            config.legalShots[info.weapon] = RandomizeShots(info.weapon);
        }
        config.shadowsInfo.push_back(info);
        skins.erase(skins.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // Raised last, so handlers that call the getters see the finished pairing.
    OnShadowsChanged().Raise();
}

ShadowInfo ShooterShadowsConfig::GetShooterInfo() {
    return Loaded().shooterInfo;
}

// The reference is to the live list, which the next SetShadowsInfo clears and refills; copy it to
// keep a pairing across such a call.
const std::vector<ShadowInfo>& ShooterShadowsConfig::GetShadowsInfo() {
    return Loaded().shadowsInfo;
}

bool ShooterShadowsConfig::IsNeedreleaseShot(int weapon, int playerLeftShots, int totalShotsCount) {
    const auto& legal = Loaded().legalShots;
    const auto it = legal.find(weapon);
    if (it == legal.end()) return false;
    // With 10 shots in total, 10 left means shot 1 and 7 left means shot 4.
    const int shot = totalShotsCount - playerLeftShots + 1;
    for (int number : it->second)
        if (number == shot) return true;
    return false;
}

std::vector<int> ShooterShadowsConfig::RandomizeShots(int weapon) {
    const int n = static_cast<int>(Arsenal::GetWeaponMaxAmmo(Player::CurrentWeapon()));
    std::vector<int> pool;
    for (int shot = 1; shot <= n; ++shot) pool.push_back(shot);
    const float share =
        Arsenal::GetWeaponConfig(weapon) ? Arsenal::GetWeaponConfig(weapon)->shotsPercents : 0.0f;
    // Half a shot is added before rounding up, so even a share of 0 gives one shot. For n = 10, a
    // share of 0.25 gives ceil(3.0) = 3 and 0.5 gives ceil(5.5) = 6.
    const int count = static_cast<int>(std::ceil(share * static_cast<float>(n) + 0.5f));
    std::vector<int> shots;
    for (int i = 0; i < count; ++i) {
        if (pool.empty()) {
            shots.push_back(0);
            continue;
        }
        const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        shots.push_back(pool[pick]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return shots;
}

// Helper 0 waits just the first delay. With delays of 0.5 and 0.25 seconds, helper 2 starts after
// 0.5 + 0.25 × 2 = 1 second.
float ShooterShadowsConfig::GetShadowDelay(int shadowNumber) {
    const ShooterShadowsConfig& config = Loaded();
    return config.firstShadowMoveDelay + config.shadowsMoveDelay * static_cast<float>(shadowNumber);
}

float ShooterShadowsConfig::GetShadowShotDelay() {
    const ShooterShadowsConfig& config = Loaded();
    return engine::Random::Range(config.minShadowShotDelay, config.maxShadowShotDelay);
}

float ShooterShadowsConfig::GetShadowsBulletsImpulseDenominationValue(int weapon) {
    const std::shared_ptr<WeaponConfig> config = Arsenal::GetWeaponConfig(weapon);
    return config ? config->impulseMultiplier : 0.0f;
}

std::shared_ptr<engine::Sprite> ShooterShadowsConfig::GetShadowSprite(int weapon) {
    const std::vector<ShadowInfo>& helpers = Loaded().shadowsInfo;
    // Armed helpers carry distinct weapons, so the search direction matters only for -1, which
    // several unarmed helpers can share.
    for (auto it = helpers.rbegin(); it != helpers.rend(); ++it)
        if (it->weapon == weapon) return Skins::GetShadowSprite(it->skin);
    return nullptr;
}

float ShooterShadowsConfig::GetAllSkinsWeaponsPower() {
    float power = Arsenal::GetWeaponPower(Player::CurrentWeapon());
    // Unarmed helpers hold -1, which is no weapon index, so they add nothing.
    for (const ShadowInfo& helper : Loaded().shadowsInfo)
        if (helper.weapon >= 0) power += Arsenal::GetWeaponPower(helper.weapon);
    return power;
}

void ShooterShadowsConfig::SetShadowColors(engine::Material& material) const {
    material.SetColor(SHADER_COLOR_LIGHT_PROPERTY, shadowColorLight);
    material.SetColor(SHADER_COLOR_MIDDLE_PROPERTY, shadowColorMiddle);
    material.SetColor(SHADER_COLOR_DARK_PROPERTY, shadowColorDark);
}

engine::Material& ShooterShadowsConfig::SetSpriteShader(engine::Material& material, bool isShadow) {
    const ShooterShadowsConfig& config = Loaded();
    if (isShadow) {
        material.shader = config.shadowSpriteShader;
        config.SetShadowColors(material);
    } else {
        material.shader = SPRITE_DEFAULT_SHADER;
    }
    return material;
}

void ShooterShadowsConfig::SetAnimationShader(sdk::SkeletonAnimation& animation, bool isShadow) {
    const ShooterShadowsConfig& config = Loaded();
    // Cleared before the skeleton check, so an animation without skeleton data ends with no
    // overrides.
    animation.ClearMaterialOverrides();
    if (!animation.skeletonData) return;
    for (const std::string& name : animation.skeletonData->Materials()) {
        const std::shared_ptr<engine::Material> original = animation.FindMaterial(name);
        // Working on a copy keeps the shader and colour changes off the original material; a name
        // with no material found gets a default one instead.
        auto copy = std::make_shared<engine::Material>(original ? *original : engine::Material());
        copy->name.clear();
        copy->shader = isShadow ? config.shadowAnimationShader : config.shooterAnimationShader;
        if (isShadow) config.SetShadowColors(*copy);
        animation.SetMaterialOverride(name, copy);
    }
}

}  // namespace game
