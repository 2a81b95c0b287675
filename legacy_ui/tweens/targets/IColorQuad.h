#pragma once
// What the colour tween drives on a colour quad: its tint.

#include "platform/engine/math/Color.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IColorQuad {
  public:
    virtual ~IColorQuad() = default;
    virtual engine::Color TintColor() const = 0;
    virtual void SetTintColor(const engine::Color& color) = 0;
};

/// "LegacyUI.IColorQuad".
void DescribeType(lang::TypeBuilder<IColorQuad>& t);

}  // namespace legacy_ui
