#pragma once
// The box collider a layout cell sizes: its centre and size in the object's local space. The engine's
// collider gets a small adapter component that implements it.

#include "platform/engine/math/Vector3.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class ICellBoxCollider {
  public:
    virtual ~ICellBoxCollider() = default;
    virtual engine::Vector3 Center() const = 0;
    virtual void SetCenter(const engine::Vector3& center) = 0;
    virtual engine::Vector3 Size() const = 0;
    virtual void SetSize(const engine::Vector3& size) = 0;
};

/// "LegacyUI.ICellBoxCollider".
void DescribeType(lang::TypeBuilder<ICellBoxCollider>& t);

}  // namespace legacy_ui
