#pragma once
// What the colour tween drives on a toolkit sprite: its colour and its renderer's switch.

#include "platform/engine/math/Color.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IColorSprite {
  public:
    virtual ~IColorSprite() = default;
    virtual engine::Color GetColor() const = 0;
    virtual void SetColor(const engine::Color& color) = 0;
    /// Switches the renderer that draws the sprite.
    virtual void SetRendererEnabled(bool enabled) = 0;
};

/// "LegacyUI.IColorSprite".
void DescribeType(lang::TypeBuilder<IColorSprite>& t);

}  // namespace legacy_ui
