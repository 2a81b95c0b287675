#pragma once
// What the sprite-scale tween drives on a toolkit sprite: its scale.

#include "platform/engine/math/Vector3.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class ISpriteScale {
  public:
    virtual ~ISpriteScale() = default;
    virtual engine::Vector3 Scale() const = 0;
    virtual void SetScale(const engine::Vector3& scale) = 0;
};

/// "LegacyUI.ISpriteScale".
void DescribeType(lang::TypeBuilder<ISpriteScale>& t);

}  // namespace legacy_ui
