#pragma once
// The scene's global ambient light colour, for the ambient-light tween.

#include "platform/engine/math/Color.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IAmbientLight {
  public:
    virtual ~IAmbientLight() = default;
    virtual engine::Color AmbientLight() const = 0;
    virtual void SetAmbientLight(const engine::Color& color) = 0;
};

/// "LegacyUI.IAmbientLight".
void DescribeType(lang::TypeBuilder<IAmbientLight>& t);

}  // namespace legacy_ui
