#pragma once
// Colour targets for the things the game colours and fades, so a tween reads
//     Tweens::Fade(sdk::ColorTarget(spriteRenderer), 0.0f, 0.5f);
// Each adapter drives the component's own colour and reads as gone once the component is destroyed. A
// skeleton's colour is its animation's (every renderer that draws it follows). A UI graphic's (Image,
// RawImage, Text, SkeletonGraphic) is its Graphic colour, which multiplies what it draws; on a
// SkeletonGraphic that tints the UI drawing only, while its animation's colour reaches every renderer.
// Another kind of component gets its overload here, next to these, or uses MakeColorTarget with its getter
// and setter.

#include <memory>

#include "platform/sdk/tween/IColorTarget.h"

namespace engine {
class Graphic;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace sdk {

class SkeletonAnimation;

/// Null for a null component, so Tweens' null check reports it.
std::shared_ptr<IColorTarget> ColorTarget(engine::SpriteRenderer* renderer);
std::shared_ptr<IColorTarget> ColorTarget(engine::TextMesh* text);
std::shared_ptr<IColorTarget> ColorTarget(SkeletonAnimation* skeleton);
/// Any canvas graphic: Image, RawImage, Text, SkeletonGraphic.
std::shared_ptr<IColorTarget> ColorTarget(engine::Graphic* graphic);

}  // namespace sdk
