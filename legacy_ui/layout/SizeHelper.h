#pragma once
// Scales authored values from the base screen (SizeHelperSettings) to the working screen
// (ScreenDimensions), with optional decimal rounding, and applies that to engine and toolkit parts.
//
// The factors are computed on first use and kept for the process: later screen or setting changes do not
// refresh them. A base side of 0 or less in the settings is replaced by the default base side (logged as an
// error) instead of dividing by it. The component forms do nothing for a null target. Main thread.

#include "legacy_ui/layout/SizeFactor.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

namespace legacy_ui {

class IParticleStartSize;
class ISpriteScale;
class ITweenCamera;

class SizeHelper {
  public:
    /// HeightFactor / WidthFactor.
    static float Factor();
    /// Working height over base height.
    static float HeightFactor();
    /// Working width over base width.
    static float WidthFactor();
    static float MaxFactor();
    static float MinFactor();
    /// (WidthFactor, HeightFactor).
    static engine::Vector2 Factors();

    /// Keeps `roundPreference` decimals, halves away from zero; DontRoundFloat (or any value outside 0..4)
    /// returns the value unchanged.
    static float RoundFloat(float value, RoundFloatEnum roundPreference);
    static engine::Vector2 RoundVector2(const engine::Vector2& vector, RoundFloatEnum roundPreference);
    static engine::Vector3 RoundVector3(const engine::Vector3& vector, RoundFloatEnum roundPreference);

    /// x and y scaled as `type` says; z kept.
    static engine::Vector3 RecalculateByFactor(const engine::Vector3& baseValue, SizeFactor type);
    /// The sides `type` names replaced by the working screen's (halved when `half`); z kept.
    static engine::Vector3 RecalculateByFit(const engine::Vector3& baseValue, Fit type, bool half);
    /// Scaled by the single factor `factorType` names; types that name two factors or none keep the value.
    static float RecalculateValue(float value, SizeFactor factorType);
    /// RecalculateByFactor, then rounded.
    static engine::Vector3 RecalculatePosition(const engine::Vector3& position, SizeFactor factorType,
                                               RoundFloatEnum roundPreference);

    /// Its local position recalculated.
    static void RecalculatePosition(engine::Transform* transform, SizeFactor factorType,
                                    RoundFloatEnum roundPreference);
    /// Its local scale by factor, rounded.
    static void RecalculateScale(engine::Transform* transform, SizeFactor factorType,
                                 RoundFloatEnum roundPreference);
    /// Its field of view by value, rounded.
    static void RecalculateFOV(ITweenCamera* camera, SizeFactor factorType, RoundFloatEnum roundPreference);
    /// Size by factor, then fitted to the whole working screen, then rounded; the offset by factor, rounded.
    static void RecalculateCollider(engine::BoxCollider2D* collider, SizeFactor factorType, Fit fitType,
                                    RoundFloatEnum roundPreference);
    /// The scale of the particle system's transform, then its start-size multiplier by value, rounded.
    static void RecalculateSizeParticleSystem(IParticleStartSize* particles, SizeFactor factorType,
                                              RoundFloatEnum roundPreference);
    /// The sprite's scale by factor, then fitted to half the working screen, then rounded; written after
    /// each step.
    static void RecalculateSizeSprite(ISpriteScale* sprite, SizeFactor factorType, Fit fitType,
                                      RoundFloatEnum roundPreference);

  private:
    struct Factors_;
    static Factors_& Storage();
    static const Factors_& Cached();
    static void Reset();
};

}  // namespace legacy_ui
