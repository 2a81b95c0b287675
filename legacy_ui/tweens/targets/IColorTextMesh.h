#pragma once
// What the colour tween drives on a toolkit text mesh: its colour and its renderer's switch.

#include "platform/engine/math/Color.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IColorTextMesh {
  public:
    virtual ~IColorTextMesh() = default;
    virtual engine::Color GetColor() const = 0;
    virtual void SetColor(const engine::Color& color) = 0;
    /// Switches the renderer that draws the text.
    virtual void SetRendererEnabled(bool enabled) = 0;
};

/// "LegacyUI.IColorTextMesh".
void DescribeType(lang::TypeBuilder<IColorTextMesh>& t);

}  // namespace legacy_ui
