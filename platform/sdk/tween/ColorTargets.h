#pragma once
// Colour targets for the things the game colours and fades, so a tween reads
//     Tweens::Fade(sdk::ColorTarget(spriteRenderer), 0.0f, 0.5f);
// Each adapter drives the component's own colour and reads as gone once the component is destroyed. A
// skeleton's colour is its animation's (every renderer that draws it follows). Another kind of component
// gets its overload here, next to these, or uses MakeColorTarget with its getter and setter.

#include <memory>

#include "platform/sdk/tween/IColorTarget.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace sdk {

class SkeletonAnimation;

/// Null for a null component, so Tweens' null check reports it.
std::shared_ptr<IColorTarget> ColorTarget(engine::SpriteRenderer* renderer);
std::shared_ptr<IColorTarget> ColorTarget(engine::TextMesh* text);
std::shared_ptr<IColorTarget> ColorTarget(SkeletonAnimation* skeleton);

}  // namespace sdk
