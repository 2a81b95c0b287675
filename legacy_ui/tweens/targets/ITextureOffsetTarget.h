#pragma once
// What the texture-offset tween drives on a colour or gradient quad: its texture offset.

#include "platform/engine/math/Vector2.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class ITextureOffsetTarget {
  public:
    virtual ~ITextureOffsetTarget() = default;
    virtual engine::Vector2 Offset() const = 0;
    virtual void SetOffset(const engine::Vector2& offset) = 0;
};

/// "LegacyUI.ITextureOffsetTarget".
void DescribeType(lang::TypeBuilder<ITextureOffsetTarget>& t);

}  // namespace legacy_ui
