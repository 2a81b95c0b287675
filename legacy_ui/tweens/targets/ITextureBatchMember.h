#pragma once
// Marks an object drawn by a texture batch: the colour tween leaves its renderer switch alone.

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class ITextureBatchMember {
  public:
    virtual ~ITextureBatchMember() = default;
};

/// "LegacyUI.ITextureBatchMember".
void DescribeType(lang::TypeBuilder<ITextureBatchMember>& t);

}  // namespace legacy_ui
