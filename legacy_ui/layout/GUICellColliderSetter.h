#pragma once
// Sizes a box collider to a layout cell: to the cell it is placed by, or to another cell (rePositionPlace),
// in which case the collider's centre also moves to that cell's position, converted from screen pixels to
// working-screen units. The collider is settedCollider, else the object's own (looked up once).

#include "legacy_ui/layout/GUILayoutCell.h"
#include "legacy_ui/layout/ICellBoxCollider.h"
#include "legacy_ui/layout/ILayoutCellHandler.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace legacy_ui {

class GUICellColliderSetter : public engine::Behaviour, public ILayoutCellHandler {
  public:
    /// A cell whose slot and position the collider follows instead of the calling cell.
    engine::Ref<GUILayoutCell> rePositionPlace;
    engine::Ref<ICellBoxCollider> settedCollider;
    float sizeMultiplier = 1.0f;

    /// Nothing without a collider.
    void RepositionForCell(const LayoutCellInfo& info) override;

  private:
    engine::Ref<ICellBoxCollider> toReposition_;
    bool ownLookedUp_ = false;
};

/// "LegacyUI.GUICellColliderSetter".
void DescribeType(lang::TypeBuilder<GUICellColliderSetter>& t);

}  // namespace legacy_ui
