#pragma once
// A component with a colour that the colour tween can drive (the last of its targets).

#include "platform/engine/math/Color.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class ITweenColor {
  public:
    virtual ~ITweenColor() = default;
    virtual engine::Color GetColor() const = 0;
    virtual void SetColor(const engine::Color& color) = 0;
};

/// "LegacyUI.ITweenColor".
void DescribeType(lang::TypeBuilder<ITweenColor>& t);

}  // namespace legacy_ui
