/*
 * Converts authored sizes to the working screen in up to three steps: multiply by a cached screen
 * factor, replace sides by the screen's where a fit asks for it, then round. The value functions
 * do the arithmetic, and the component functions read a property, pass it through them and write
 * it back. All factor reads go through Cached, which fills one shared static struct on demand.
 * Because results overwrite their own input, calling a component function twice compounds the
 * factor: a scale of 1 at factor 2 becomes 2, then 4.
 */
#include "legacy_ui/layout/SizeHelper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/util/StaticState.h"
#include "legacy_ui/layout/Grid.h"
#include "legacy_ui/layout/ScreenDimensions.h"
#include "legacy_ui/layout/SizeHelperSettings.h"
#include "legacy_ui/tweens/targets/IParticleStartSize.h"
#include "legacy_ui/tweens/targets/ISpriteScale.h"
#include "legacy_ui/tweens/targets/ITweenCamera.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

/// Each -1 until the first read computes them all.
struct SizeHelper::Factors_ {
    // The only field tested to see whether the set is filled; the other four are written in the
    // same pass, so they must never be set separately.
    float factor = -1.0f;
    float heightFactor = -1.0f;
    float widthFactor = -1.0f;
    float maxFactor = -1.0f;
    float minFactor = -1.0f;
};

namespace {

// Guards the divisions in Cached: a base of 0 or -5 is logged and replaced by the fallback, while
// any positive value passes through untouched.
int UsableBase(int value, int fallback, const char* name) {
    if (value > 0) return value;
    lang::Log::Error("legacy_ui", std::string("SizeHelperSettings: ") + name + " of " +
                                      std::to_string(value) + " is not a size, using " +
                                      std::to_string(fallback));
    return fallback;
}

engine::Vector3 WithXY(const engine::Vector3& v, float x, float y) {
    return {x, y, v.z};
}

}  // namespace

// A function-local static is built on the first call, so the factors can be read during another
// file's static initialisation without depending on its order.
SizeHelper::Factors_& SizeHelper::Storage() {
    static Factors_ factors;
    return factors;
}

// Puts the -1 marks back, which makes the next factor read compute everything again from the
// current screen and settings.
void SizeHelper::Reset() {
    Storage() = Factors_{};
}

const SizeHelper::Factors_& SizeHelper::Cached() {
    Factors_& f = Storage();
    if (f.factor < 0.0f) {
        // Reset is handed over in the pass that fills the cache, so a process that never reads a
        // factor registers nothing.
        framework::StaticState::Register(&Reset);
        auto settings = SizeHelperSettings::Instance();
        const int baseHeight =
            UsableBase(settings->baseHeight, SizeHelperSettings::kDefaultBaseHeight, "baseHeight");
        const int baseWidth =
            UsableBase(settings->baseWidth, SizeHelperSettings::kDefaultBaseWidth, "baseWidth");
        // Both sides are cast before dividing, since integer division would drop the fraction. A
        // working screen of 1154 x 2500 on the default base gives 2500 / 1136, about 2.20, for
        // height and 1154 / 640, about 1.80, for width; minFactor is then 1.80 and maxFactor 2.20.
        f.heightFactor = static_cast<float>(ScreenDimensions::Height()) / static_cast<float>(baseHeight);
        f.widthFactor = static_cast<float>(ScreenDimensions::Width()) / static_cast<float>(baseWidth);
        f.factor = f.heightFactor / f.widthFactor;
        f.maxFactor = std::max(f.heightFactor, f.widthFactor);
        f.minFactor = std::min(f.heightFactor, f.widthFactor);
    }
    return f;
}

float SizeHelper::Factor() {
    return Cached().factor;
}
float SizeHelper::HeightFactor() {
    return Cached().heightFactor;
}
float SizeHelper::WidthFactor() {
    return Cached().widthFactor;
}
float SizeHelper::MaxFactor() {
    return Cached().maxFactor;
}
float SizeHelper::MinFactor() {
    return Cached().minFactor;
}
engine::Vector2 SizeHelper::Factors() {
    return {WidthFactor(), HeightFactor()};
}

float SizeHelper::RoundFloat(float value, RoundFloatEnum roundPreference) {
    const int decimals = static_cast<int>(roundPreference);
    // Covers DontRoundFloat (-1) as well as numbers cast to the enum that match no enumerator.
    if (decimals < 0 || decimals > 4) return value;
    const double p = std::pow(10.0, decimals);
    const double scaled = static_cast<double>(value) * p;
    // Rounds the magnitude and restores the sign afterwards, so both signs behave alike: 0.125 at
    // two decimals goes 12.5, 13, 0.13, and -0.125 gives -0.13. Adding 0.5 to the signed value
    // before truncating would pull negatives towards zero.
    const double magnitude = std::trunc(std::fabs(scaled) + 0.5);
    return static_cast<float>(std::copysign(magnitude, scaled) / p);
}

engine::Vector2 SizeHelper::RoundVector2(const engine::Vector2& vector, RoundFloatEnum roundPreference) {
    return {RoundFloat(vector.x, roundPreference), RoundFloat(vector.y, roundPreference)};
}

engine::Vector3 SizeHelper::RoundVector3(const engine::Vector3& vector, RoundFloatEnum roundPreference) {
    return {RoundFloat(vector.x, roundPreference), RoundFloat(vector.y, roundPreference),
            RoundFloat(vector.z, roundPreference)};
}

engine::Vector3 SizeHelper::RecalculateByFactor(const engine::Vector3& v, SizeFactor type) {
    switch (type) {
        case SizeFactor::One:
            return v;
        case SizeFactor::MaxFactor:
            return WithXY(v, v.x * MaxFactor(), v.y * MaxFactor());
        case SizeFactor::MinFactor:
            return WithXY(v, v.x * MinFactor(), v.y * MinFactor());
        case SizeFactor::TwoFactor:
            return WithXY(v, v.x * WidthFactor(), v.y * HeightFactor());
        case SizeFactor::HeightFactor:
            return WithXY(v, v.x * HeightFactor(), v.y * HeightFactor());
        case SizeFactor::WidthFactor:
            return WithXY(v, v.x * WidthFactor(), v.y * WidthFactor());
        case SizeFactor::MirrorTwoFactor:
            return WithXY(v, v.x * HeightFactor(), v.y * WidthFactor());
        case SizeFactor::OnlyWidhtFactor:
            return WithXY(v, v.x * WidthFactor(), v.y);
        case SizeFactor::OnlyHeightFactor:
            return WithXY(v, v.x, v.y * HeightFactor());
    }
    // Reached only by a number that matches no enumerator, which an enum with a fixed underlying
    // type can hold; it then acts like One.
    return v;
}

// Reads ScreenDimensions directly instead of the cached factors, so a fit follows a screen change
// at once while the factors keep their first values. With `half`, a 1280 x 2272 screen yields 640
// x 1136.
engine::Vector3 SizeHelper::RecalculateByFit(const engine::Vector3& v, Fit type, bool half) {
    const float divisor = half ? 2.0f : 1.0f;
    const float width = static_cast<float>(ScreenDimensions::Width()) / divisor;
    const float height = static_cast<float>(ScreenDimensions::Height()) / divisor;
    switch (type) {
        case Fit::DontFit:
            return v;
        case Fit::Height:
            return WithXY(v, v.x, height);
        case Fit::Width:
            return WithXY(v, width, v.y);
        case Fit::Full:
            return WithXY(v, width, height);
    }
    return v;
}

// The scalar counterpart of RecalculateByFactor, for properties such as a field of view that have
// no axes to scale separately.
float SizeHelper::RecalculateValue(float value, SizeFactor factorType) {
    switch (factorType) {
        case SizeFactor::MaxFactor:
            return value * MaxFactor();
        case SizeFactor::MinFactor:
            return value * MinFactor();
        case SizeFactor::HeightFactor:
            return value * HeightFactor();
        case SizeFactor::WidthFactor:
            return value * WidthFactor();
        default:
            return value;
    }
}

engine::Vector3 SizeHelper::RecalculatePosition(const engine::Vector3& position, SizeFactor factorType,
                                                RoundFloatEnum roundPreference) {
    // Rounding comes last so that it applies to the final number: 1.3 at factor 2 gives 2.6 and
    // rounds to 3, whereas rounding first would give 2. z is rounded too, although no factor
    // touches it.
    return RoundVector3(RecalculateByFactor(position, factorType), roundPreference);
}

void SizeHelper::RecalculatePosition(engine::Transform* transform, SizeFactor factorType,
                                     RoundFloatEnum roundPreference) {
    if (!transform) return;
    transform->SetLocalPosition(RecalculatePosition(transform->LocalPosition(), factorType, roundPreference));
}

void SizeHelper::RecalculateScale(engine::Transform* transform, SizeFactor factorType,
                                  RoundFloatEnum roundPreference) {
    if (!transform) return;
    transform->SetLocalScale(
        RoundVector3(RecalculateByFactor(transform->LocalScale(), factorType), roundPreference));
}

void SizeHelper::RecalculateFOV(ITweenCamera* camera, SizeFactor factorType, RoundFloatEnum roundPreference) {
    if (!camera) return;
    camera->SetFieldOfView(RoundFloat(RecalculateValue(camera->FieldOfView(), factorType), roundPreference));
}

void SizeHelper::RecalculateCollider(engine::BoxCollider2D* collider, SizeFactor factorType, Fit fitType,
                                     RoundFloatEnum roundPreference) {
    if (!collider) return;
    const engine::Vector2 size = collider->Size();
    // The fit must follow the factor, or the screen side would be scaled a second time. A 100 x 50
    // collider at factor 2 with Fit::Width on a 1280-wide screen goes to 200 x 100, then 1280 x
    // 100. The z of 0 only fills the vector and is dropped.
    engine::Vector3 scaled =
        RecalculateByFit(RecalculateByFactor({size.x, size.y, 0.0f}, factorType), fitType, false);
    scaled = RoundVector3(scaled, roundPreference);
    collider->SetSize({scaled.x, scaled.y});
    const engine::Vector2 offset = collider->Offset();
    // The offset takes the factor but no fit, so it moves in proportion even when a side of the
    // size was replaced by the screen's.
    const engine::Vector3 centre =
        RoundVector3(RecalculateByFactor({offset.x, offset.y, 0.0f}, factorType), roundPreference);
    collider->SetOffset({centre.x, centre.y});
}

void SizeHelper::RecalculateSizeParticleSystem(IParticleStartSize* particles, SizeFactor factorType,
                                               RoundFloatEnum roundPreference) {
    if (!particles) return;
    // The interface itself gives no transform, so the cast looks for the engine component behind
    // it; when the object is not one, only the start size is scaled.
    if (auto* component = dynamic_cast<engine::Component*>(particles)) {
        RecalculateScale(component->GetTransform(), factorType, roundPreference);
    }
    particles->SetStartSizeMultiplier(
        RoundFloat(RecalculateValue(particles->StartSizeMultiplier(), factorType), roundPreference));
}

void SizeHelper::RecalculateSizeSprite(ISpriteScale* sprite, SizeFactor factorType, Fit fitType,
                                       RoundFloatEnum roundPreference) {
    if (!sprite) return;
    // Each step reads the scale back from the sprite, so whatever SetScale stored is the input of
    // the next step. The fit comes second and overrides the factor on the sides it names.
    sprite->SetScale(RecalculateByFactor(sprite->Scale(), factorType));
    sprite->SetScale(RecalculateByFit(sprite->Scale(), fitType, true));
    sprite->SetScale(RoundVector3(sprite->Scale(), roundPreference));
}

void SizeHelper::RecalculateGrid(Grid* grid, SizeFactor factorType, RoundFloatEnum roundPreference) {
    if (!grid) return;
    // The cell sides travel as x and y so that per-axis types work: TwoFactor scales the width by
    // the width factor and the height by the height factor.
    const engine::Vector3 scaled = RecalculateByFactor({grid->cellWidth, grid->cellHeight, 0.0f}, factorType);
    const engine::Vector2 rounded = RoundVector2({scaled.x, scaled.y}, roundPreference);
    grid->cellWidth = rounded.x;
    grid->cellHeight = rounded.y;
}

}  // namespace legacy_ui
