#pragma once
// What the colour tween drives on a mesh renderer: the colour of its shared material.

#include "platform/engine/math/Color.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IColorMeshRenderer {
  public:
    virtual ~IColorMeshRenderer() = default;
    /// It has a shared material, and that material has a "_Color" property.
    virtual bool HasMaterialColor() const = 0;
    virtual engine::Color MaterialColor() const = 0;
    virtual void SetMaterialColor(const engine::Color& color) = 0;
};

/// "LegacyUI.IColorMeshRenderer".
void DescribeType(lang::TypeBuilder<IColorMeshRenderer>& t);

}  // namespace legacy_ui
