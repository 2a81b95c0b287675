#include "framework/scheduling/Box2dColliderScaler.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Type.h"

namespace framework {

void Box2dColliderScaler::Awake() {
    if (!GetComponent<engine::RectTransform>()) GetGameObject()->AddComponent<engine::RectTransform>();
}

void Box2dColliderScaler::Reset() {
    if (!rootTransform) rootTransform = GetComponent<engine::RectTransform>();
    if (!rootCollider) rootCollider = GetComponent<engine::BoxCollider2D>();
    Apply();
}

void Box2dColliderScaler::OnEnable() {
    fitted_.reset();
    LateUpdate();
}

void Box2dColliderScaler::LateUpdate() {
    engine::RectTransform* rect = rootTransform.Get();
    if (!rect || !rootCollider) return;
    const engine::Rect now = rect->GetRect();
    if (fitted_ && fitted_->Position() == now.Position() && fitted_->Size() == now.Size()) return;
    Apply();
}

void Box2dColliderScaler::Apply() {
    engine::RectTransform* rect = rootTransform.Get();
    engine::BoxCollider2D* collider = rootCollider.Get();
    if (!rect || !collider) return;
    const engine::Rect r = rect->GetRect();
    collider->SetSize(r.Size());
    collider->SetOffset(r.Center());
    fitted_ = r;
}

void DescribeType(lang::TypeBuilder<Box2dColliderScaler>& t) {
    t.Named("Modules.General.Box2dColliderScaler")
        .Base<engine::Behaviour>()
        .Field("rootTransform", &Box2dColliderScaler::rootTransform)
        .Field("rootCollider", &Box2dColliderScaler::rootCollider);
}

}  // namespace framework
