#pragma once
// What the legacy helpers need of a sliced toolkit sprite (a sprite whose middle stretches between fixed
// borders): its dimensions, in pixels.

#include "platform/engine/math/Vector2.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IZindleSlicedSprite {
  public:
    virtual ~IZindleSlicedSprite() = default;
    virtual engine::Vector2 Dimensions() const = 0;
    virtual void SetDimensions(const engine::Vector2& dimensions) = 0;
};

/// "LegacyUI.IZindleSlicedSprite".
void DescribeType(lang::TypeBuilder<IZindleSlicedSprite>& t);

}  // namespace legacy_ui
