#pragma once
// Sizes a box collider to its cell, scaled per axis. The collider is settedCollider, else the object's own
// (looked up once); without one the error "Collider not set !" is logged and nothing changes.

#include "legacy_ui/layout/ICellBoxCollider.h"
#include "legacy_ui/layout/ILayoutCellHandler.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace legacy_ui {

class ColliderResizer : public engine::Behaviour, public ILayoutCellHandler {
  public:
    static constexpr const char* kColliderNotSetMessage = "Collider not set !";

    float yCoof = 1.0f;
    float xCoof = 1.0f;
    engine::Ref<ICellBoxCollider> settedCollider;
    /// Stored for scene data; the resizer does not use it.
    engine::Ref<ICellBoxCollider> buttonCollider;

    void RepositionForCell(const LayoutCellInfo& info) override;

  private:
    engine::Ref<ICellBoxCollider> ownCollider_;
    bool ownLookedUp_ = false;
};

/// "LegacyUI.ColliderResizer".
void DescribeType(lang::TypeBuilder<ColliderResizer>& t);

}  // namespace legacy_ui
