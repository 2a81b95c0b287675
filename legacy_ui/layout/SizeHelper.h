#pragma once
// Scales authored values from the base screen (SizeHelperSettings) to the working screen
// (ScreenDimensions), with optional decimal rounding, and applies that to engine and toolkit parts.
//
// The factors are computed on first use and kept for the process: later screen or setting changes do not
// refresh them. A base side of 0 or less in the settings is replaced by the default base side (logged as an
// error) instead of dividing by it. The component forms do nothing for a null target. Main thread.
//
// Not here: the form for the toolkit's masks, which the toolkit does not have.

#include "legacy_ui/layout/SizeFactor.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

namespace legacy_ui {

class Grid;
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
    /// (cellWidth, cellHeight) by factor, rounded.
    static void RecalculateGrid(Grid* grid, SizeFactor factorType, RoundFloatEnum roundPreference);

    // The forms for parts of the layers above (gui/, sprites/), written for any type with the members they
    // use, so this layer needs none of those types.

    /// A colour quad's Size by factor, then rounded (legacy_ui/gui/ColorQuad.h).
    template <class Quad>
    requires requires(Quad& q) { q.SetSize(q.Size()); }
    static void RecalculateSizeColorQuad(Quad* quad, SizeFactor factorType, RoundFloatEnum roundPreference) {
        RecalculateQuadSize(quad, factorType, roundPreference);
    }
    /// The same for a gradient quad (legacy_ui/gui/GradientQuad.h).
    template <class Quad>
    requires requires(Quad& q) { q.SetSize(q.Size()); }
    static void RecalculateSizeGradientQuad(Quad* quad, SizeFactor factorType,
                                            RoundFloatEnum roundPreference) {
        RecalculateQuadSize(quad, factorType, roundPreference);
    }
    /// Builds the sprite of a sprite-from-texture (ForceBuild), then RecalculateSizeSprite on the object's
    /// sprite (legacy_ui/sprites/zindleSpriteFromTexture.h).
    template <class SpriteFromTexture>
    requires requires(SpriteFromTexture& s) {
        s.ForceBuild();
        s.Sprite();
    }
    static void RecalculateSizeSpriteFromTexture(SpriteFromTexture* sprite, SizeFactor factorType,
                                                 Fit fitType, RoundFloatEnum roundPreference) {
        if (!sprite) return;
        sprite->ForceBuild();
        RecalculateSizeSprite(sprite->Sprite(), factorType, fitType, roundPreference);
    }
    /// A sliced sprite's dimensions by factor, then rounded (legacy_ui/sprites/zindleSlicedSprite.h).
    template <class Sliced>
    requires requires(Sliced& s) { s.SetDimensions(s.Dimensions()); }
    static void RecalculateSizeSlicedSprite(Sliced* sprite, SizeFactor factorType,
                                            RoundFloatEnum roundPreference) {
        if (!sprite) return;
        const engine::Vector2 d = sprite->Dimensions();
        const engine::Vector3 scaled = RecalculateByFactor({d.x, d.y, 0.0f}, factorType);
        sprite->SetDimensions(RoundVector2({scaled.x, scaled.y}, roundPreference));
    }
    /// A text mesh's scale by factor, then rounded (legacy_ui/sprites/zindleTextMesh.h).
    template <class TextMesh>
    requires requires(TextMesh& t) { t.SetScale(t.Scale()); }
    static void RecalculateSizeText(TextMesh* text, SizeFactor factorType, RoundFloatEnum roundPreference) {
        if (!text) return;
        text->SetScale(RoundVector3(RecalculateByFactor(text->Scale(), factorType), roundPreference));
    }

  private:
    template <class Quad>
    static void RecalculateQuadSize(Quad* quad, SizeFactor factorType, RoundFloatEnum roundPreference) {
        if (!quad) return;
        const engine::Vector2 size = quad->Size();
        const engine::Vector3 scaled = RecalculateByFactor({size.x, size.y, 0.0f}, factorType);
        quad->SetSize({scaled.x, scaled.y});
        quad->SetSize(RoundVector2(quad->Size(), roundPreference));
    }

    struct Factors_;
    static Factors_& Storage();
    static const Factors_& Cached();
    static void Reset();
};

}  // namespace legacy_ui
