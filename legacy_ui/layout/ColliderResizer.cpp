/*
 * Passes the size of a layout cell on to a box collider each time the cell is placed, with a
 * factor for each axis. An assigned settedCollider wins at every call; the fallback is remembered
 * after one lookup.
 */
#include "legacy_ui/layout/ColliderResizer.h"

#include "framework/util/CustomDebug.h"
#include "legacy_ui/layout/EngineCellBoxCollider.h"
#include "platform/engine/core/GameObject.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void ColliderResizer::RepositionForCell(const LayoutCellInfo& info) {
    if (!settedCollider && !ownLookedUp_) {
        ownCollider_ = EngineCellBoxCollider::Of(GetGameObject());
        // Set even when nothing was found, so a collider added later is not noticed and each
        // placement logs the error.
        ownLookedUp_ = true;
    }
    ICellBoxCollider* collider = settedCollider ? settedCollider.Get() : ownCollider_.Get();
    if (!collider) {
        framework::CustomDebug::LogError(kColliderNotSetMessage, this);
        return;
    }
    // A 200 x 50 cell with xCoof 0.5 and yCoof 1 gives 100 x 50.
    collider->SetSize({info.cellRect.width * xCoof, info.cellRect.height * yCoof, 1.0f});
}

void DescribeType(lang::TypeBuilder<ColliderResizer>& t) {
    t.Named("LegacyUI.ColliderResizer")
        .Base<engine::Behaviour>()
        .Interface<ILayoutCellHandler>()
        .Field("yCoof", &ColliderResizer::yCoof)
        .Field("xCoof", &ColliderResizer::xCoof)
        .Field("settedCollider", &ColliderResizer::settedCollider)
        .Field("buttonCollider", &ColliderResizer::buttonCollider);
}

}  // namespace legacy_ui
