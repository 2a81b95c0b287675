#pragma once
// What a toolkit mesh tells the batch membership on its object (tmBatchObject of the texture layer, above
// this one): join or leave its batch as the mesh gains or loses what a batch needs (a mesh and a material),
// and that its mesh or material changed.

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IZindleBatchMember {
  public:
    virtual ~IZindleBatchMember() = default;
    virtual void Batch() = 0;
    virtual void Unbatch() = 0;
    virtual void MeshChanged() = 0;
    virtual void MaterialChanged() = 0;
};

/// "LegacyUI.IZindleBatchMember".
void DescribeType(lang::TypeBuilder<IZindleBatchMember>& t);

}  // namespace legacy_ui
