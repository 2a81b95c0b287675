/*
 * Turns the pixel size a root canvas covers into a scale factor and hands it to that canvas.
 * CanvasSystem::PlaceRoot calls Handle before it reads the canvas's factor, so changed settings
 * show at the next canvas update; enabling the scaler forces an update of all canvases right away.
 */
#include "platform/engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Both sides are divisors in ScaleFactorFor; the negated tests refuse NaN as well.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f))
        throw lang::ArgumentOutOfRangeException("resolution",
                                                "CanvasScaler: the reference resolution must be above 0.");
    referenceResolution_ = resolution;
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    float wide = screenSize.x / referenceResolution_.x, tall = screenSize.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blending the logarithms keeps a match of 0.5 fair to both axes: 2x wider and 2x shorter give 1.
            float match = Mathf::Clamp01(matchWidthOrHeight_);
            // With reference 800 x 600, a 1600 x 600 screen has ratios 2 and 1; match 0.5 blends
            // the logarithms 1 and 0 to 0.5, giving about 1.41.
            return std::exp2(Mathf::LerpUnclamped(std::log2(wide), std::log2(tall), match));
        }
        case ScreenMatchMode::Expand:
            // For 1600 x 900 against 800 x 600 the ratios are 2 and 1.5: Expand takes 1.5, Shrink
            // 2.
            return std::min(wide, tall);
        case ScreenMatchMode::Shrink:
            return std::max(wide, tall);
    }
    return 1.0f;
}

void CanvasScaler::Handle(Canvas& canvas) const {
    if (!canvas.IsRootCanvas() || canvas.GetRenderMode() == RenderMode::WorldSpace) return;
    // PixelRect is in screen pixels and does not depend on the scale factor, so repeated updates
    // do not feed back into it.
    float factor = ScaleFactorFor(canvas.PixelRect().Size());
    // A covered size of 0 can give 0 or a non-finite factor, and SetScaleFactor throws for 0; the
    // canvas keeps its previous factor instead.
    if (factor > 0.0f && std::isfinite(factor)) canvas.SetScaleFactor(factor);
    if (referencePixelsPerUnit_ > 0.0f) canvas.SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::OnEnable() {
    Canvas::ForceUpdateCanvases();
}

void DescribeType(lang::TypeBuilder<ScaleMode>& t) {
    t.Named("Engine.CanvasScaler.ScaleMode")
        .Value("ConstantPixelSize", ScaleMode::ConstantPixelSize)
        .Value("ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize);
}

void DescribeType(lang::TypeBuilder<ScreenMatchMode>& t) {
    t.Named("Engine.CanvasScaler.ScreenMatchMode")
        .Value("MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight)
        .Value("Expand", ScreenMatchMode::Expand)
        .Value("Shrink", ScreenMatchMode::Shrink);
}

void DescribeType(lang::TypeBuilder<CanvasScaler>& t) {
    t.Named("Engine.CanvasScaler")
        .Base<Behaviour>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode_)
        .Field("scaleFactor", &CanvasScaler::scaleFactor_)
        .Field("referenceResolution", &CanvasScaler::referenceResolution_)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode_)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit_);
}

}  // namespace engine
