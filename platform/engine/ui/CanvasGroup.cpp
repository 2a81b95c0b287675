/*
 * Clamps the group's alpha and decides, from an object up through its parents, whether selectables
 * may react.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/lang/Type.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    // A null object skips the loop and is allowed.
    for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!g->interactable_) return false;
            // Only noted here, so another group on the same object can still refuse, whatever the
            // component order.
            stop = stop || g->ignoreParentGroups_;
        }
        // Groups further up are not asked, so a parent that is not interactable has no effect
        // here.
        if (stop) return true;
    }
    return true;
}

void DescribeType(lang::TypeBuilder<CanvasGroup>& t) {
    t.Named("Engine.CanvasGroup")
        .Base<Behaviour>()
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

}  // namespace engine
