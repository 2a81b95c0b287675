/*
 * Fits a box collider to a layout cell: to the object's own cell, or to that of rePositionPlace,
 * in which case the collider is also moved over that place while the object stays where it is. The
 * fallback collider is looked up once, and a null result is remembered too.
 */
#include "legacy_ui/layout/GUICellColliderSetter.h"

#include "legacy_ui/layout/EngineCellBoxCollider.h"
#include "legacy_ui/layout/ScreenDimensions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/device/Screen.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void GUICellColliderSetter::RepositionForCell(const LayoutCellInfo& info) {
    if (!settedCollider && !ownLookedUp_) {
        toReposition_ = EngineCellBoxCollider::Of(GetGameObject());
        ownLookedUp_ = true;
    }
    ICellBoxCollider* collider = settedCollider ? settedCollider.Get() : toReposition_.Get();
    // Unlike ColliderResizer, a missing collider is passed over without an error.
    if (!collider) return;
    if (const GUILayoutCell* place = rePositionPlace.Get()) {
        // World positions are screen pixels; the collider lives in working-screen units.
        const engine::Vector3 there = place->GetTransform()->Position();
        const engine::Vector3 here = GetTransform()->Position();
        const float toWorkingX =
            static_cast<float>(ScreenDimensions::Width()) / static_cast<float>(engine::Screen::Width());
        const float toWorkingY =
            static_cast<float>(ScreenDimensions::Height()) / static_cast<float>(engine::Screen::Height());
        // The centre is relative to this object. On a screen 1920 wide with a working width of
        // 960, a place 200 pixels to the right gives a centre x of 100.
        collider->SetCenter({(there.x - here.x) * toWorkingX, (there.y - here.y) * toWorkingY, 0.0f});
        const engine::Rect& slot = place->ReceivedRect();
        collider->SetSize({slot.width * sizeMultiplier, slot.height * sizeMultiplier, 1.0f});
    } else {
        // The centre is not written here, so the collider keeps the offset it has.
        collider->SetSize(
            {info.cellRect.width * sizeMultiplier, info.cellRect.height * sizeMultiplier, 1.0f});
    }
}

void DescribeType(lang::TypeBuilder<GUICellColliderSetter>& t) {
    t.Named("LegacyUI.GUICellColliderSetter")
        .Base<engine::Behaviour>()
        .Interface<ILayoutCellHandler>()
        .Field("rePositionPlace", &GUICellColliderSetter::rePositionPlace)
        .Field("settedCollider", &GUICellColliderSetter::settedCollider)
        .Field("sizeMultiplier", &GUICellColliderSetter::sizeMultiplier);
}

}  // namespace legacy_ui
