#pragma once
// The engine's 2D box collider as the box a layout cell sizes (ICellBoxCollider): its offset is the centre
// and its size the size, in x and y; z reads 0 and is not kept (the collider is flat). Added by the cell
// handlers to an object that has a BoxCollider2D and no other cell box (Of). Main thread only.

#include "legacy_ui/layout/ICellBoxCollider.h"
#include "platform/engine/core/Behaviour.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace legacy_ui {

class EngineCellBoxCollider final : public engine::Behaviour, public ICellBoxCollider {
  public:
    /// `object`'s cell box: one it has, else a new adapter when it has a BoxCollider2D, else null.
    static ICellBoxCollider* Of(engine::GameObject* object);

    engine::Vector3 Center() const override;
    void SetCenter(const engine::Vector3& center) override;
    engine::Vector3 Size() const override;
    /// A negative side is taken as its size (the engine refuses negative sizes).
    void SetSize(const engine::Vector3& size) override;

  private:
    engine::BoxCollider2D* Collider() const;
};

/// "LegacyUI.EngineCellBoxCollider".
void DescribeType(lang::TypeBuilder<EngineCellBoxCollider>& t);

}  // namespace legacy_ui
