#pragma once
// The helper shooters ("shadows"): every skin the player owns besides the chosen one walks beside the main
// shooter and fires now and then. This asset at "Game/ShooterShadowsConfig" pairs the other owned skins, in
// random order, with the other owned weapons, best first; decides in advance on which of the main shooter's
// shots each armed helper fires; and supplies the shadow look and the helpers' delays. The pairing lives in
// the loaded asset (the built-in values when it is missing, logged once) and is rebuilt by SetShadowsInfo
// whenever ownership or the choice of weapon or skin changes. Random draws use the engine's Random. Main
// thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/profile/Player.h"
#include "game/core/util/ResourceAsset.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/lang/Event.h"

namespace sdk {
class SkeletonAnimation;
}

namespace game {

class ShooterShadowsConfig : public engine::ScriptableObject {
  public:
    static constexpr const char* PATH_RESOURCES = "Game/ShooterShadowsConfig";
    static constexpr const char* SHADER_COLOR_LIGHT_PROPERTY = "_ShadowColorLight";
    static constexpr const char* SHADER_COLOR_MIDDLE_PROPERTY = "_ShadowColorMiddle";
    static constexpr const char* SHADER_COLOR_DARK_PROPERTY = "_ShadowColorDark";
    static constexpr const char* SPRITE_DEFAULT_SHADER = "Sprites/Default";

    /// Seconds before the first helper starts walking, and between helpers.
    float firstShadowMoveDelay = 0.0f;
    float shadowsMoveDelay = 0.0f;
    /// Seconds between a main shot and a helper's answering shot: a random value in [min, max].
    float minShadowShotDelay = 0.0f;
    float maxShadowShotDelay = 0.0f;
    /// Shader names of the helpers' skeletons and sprites and of the main shooter's skeleton.
    std::string shadowAnimationShader;
    std::string shadowSpriteShader;
    std::string shooterAnimationShader;
    /// The three tones of the shadow shaders.
    engine::Color shadowColorLight{0, 0, 0, 1};
    engine::Color shadowColorMiddle{0, 0, 0, 1};
    engine::Color shadowColorDark{0, 0, 0, 1};

    // The pairing, made by SetShadowsInfo (not read from data).
    /// Weapon index -> the main shooter's shot numbers (from 1) on which its helper fires.
    std::map<int, std::vector<int>> legalShots;
    ShadowInfo shooterInfo;
    /// One per helper, in the order the arena places them.
    std::vector<ShadowInfo> shadowsInfo;

    static ResourceAsset<ShooterShadowsConfig>& asset();
    /// Raised after every SetShadowsInfo.
    static lang::Event<>& OnShadowsChanged();

    /// Rebuilds the pairing; a negative argument means the player's chosen skin or weapon.
    static void SetShadowsInfo(int playerSkin, int playerWeapon);
    static ShadowInfo GetShooterInfo();
    static const std::vector<ShadowInfo>& GetShadowsInfo();
    /// Whether the helper carrying `weapon` fires on the main shooter's current shot, counted from 1 as
    /// totalShotsCount - playerLeftShots + 1.
    static bool IsNeedreleaseShot(int weapon, int playerLeftShots, int totalShotsCount);
    /// ⌈shotsPercents × n + 0.5⌉ distinct shot numbers of 1..n in draw order, n being the main weapon's
    /// shots; draws past the pool give 0, a shot number that never comes.
    static std::vector<int> RandomizeShots(int weapon);
    static float GetShadowDelay(int shadowNumber);
    static float GetShadowShotDelay();
    static float GetShadowsBulletsImpulseDenominationValue(int weapon);
    /// The portrait of the last helper carrying `weapon`; null when none does.
    static std::shared_ptr<engine::Sprite> GetShadowSprite(int weapon);
    /// The chosen weapon's power plus that of every armed helper's weapon.
    static float GetAllSkinsWeaponsPower();

    /// The helper's shadow shader and tones, or the engine's default sprite shader for the main shooter.
    static engine::Material& SetSpriteShader(engine::Material& material, bool isShadow);
    /// Replaces the skeleton's materials by copies with the helper's (or main shooter's) shader.
    static void SetAnimationShader(sdk::SkeletonAnimation& animation, bool isShadow);

  private:
    static ShooterShadowsConfig& Loaded();
    void SetShadowColors(engine::Material& material) const;
    static void ResetStatics();
};

/// "Game.ShooterShadowsConfig".
void DescribeType(lang::TypeBuilder<ShooterShadowsConfig>& t);

}  // namespace game
