/*
 * Expresses the safe area as fractions of the current screen size and can pin a rectangle to them.
 * Each call reads the screen anew, but Fit applies the values once, so it has to be called again
 * after the area or resolution changes.
 */
#include "platform/engine/ui/SafeArea.h"

#include "platform/engine/device/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Exceptions.h"

namespace engine {
namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

}  // namespace

Vector2 SafeArea::AnchorMin() {
    Rect safe = Screen::SafeArea();
    Vector2 size = ScreenSize();
    return {safe.XMin() / size.x, safe.YMin() / size.y};
}

Vector2 SafeArea::AnchorMax() {
    Rect safe = Screen::SafeArea();
    Vector2 size = ScreenSize();
    return {safe.XMax() / size.x, safe.YMax() / size.y};
}

float SafeArea::TopInsetRatio() {
    // With a 2400-pixel-high screen and a safe top at 2280, this is 1 - 0.95 = 0.05.
    return 1.0f - AnchorMax().y;
}

void SafeArea::Fit(RectTransform* rect) {
    if (!rect) throw lang::ArgumentNullException("rect", "SafeArea::Fit: no rectangle.");
    rect->SetAnchorMin(AnchorMin());
    rect->SetAnchorMax(AnchorMax());
    rect->SetOffsetMin(Vector2::zero);
    rect->SetOffsetMax(Vector2::zero);
}

}  // namespace engine
