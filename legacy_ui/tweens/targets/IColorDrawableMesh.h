#pragma once
// What the colour tween drives on a drawable mesh: its colour.

#include "platform/engine/math/Color.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IColorDrawableMesh {
  public:
    virtual ~IColorDrawableMesh() = default;
    virtual engine::Color GetColor() const = 0;
    virtual void SetColor(const engine::Color& color) = 0;
};

/// "LegacyUI.IColorDrawableMesh".
void DescribeType(lang::TypeBuilder<IColorDrawableMesh>& t);

}  // namespace legacy_ui
