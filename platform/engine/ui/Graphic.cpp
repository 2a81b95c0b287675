/*
 * Supplies the defaults shared by the elements a canvas draws: finding their canvas, composing
 * their colour, testing hits and filling a plain rectangle. Colours are multiplied together on
 * demand, so a cross-fade only stores its tint and the next mesh built picks it up.
 */
#include "platform/engine/ui/Graphic.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Type.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Of(GetGameObject());
}

RectTransform* Graphic::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

Canvas* Graphic::GetCanvas() const {
    // A disabled canvas is passed over, so its graphics belong to the next enabled one above it.
    for (Transform* t = GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    (void)duration;
    (void)ignoreTimeScale;
    // The alpha kept here may be one that CrossFadeAlpha set earlier.
    crossFade_ = useAlpha ? target : Color(target.r, target.g, target.b, crossFade_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    (void)duration;
    (void)ignoreTimeScale;
    crossFade_.a = alpha;
}

Color Graphic::DrawColor() const {
    Color c = TintColor();
    return material_ ? c * material_->Tint() : c;
}

bool Graphic::Raycast(Vector2 localPoint) const {
    Rect r = GetRectTransform()->GetRect();
    return localPoint.x >= r.XMin() && localPoint.x <= r.XMax() && localPoint.y >= r.YMin() &&
           localPoint.y <= r.YMax();
}

void Graphic::PopulateMesh(VertexHelper& vh) {
    // Cleared before the virtual call, so overrides only have to add their geometry.
    vh.Clear();
    OnPopulateMesh(vh);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.AddRect(GetRectTransform()->GetRect(), {0.0f, 0.0f, 1.0f, 1.0f}, Color32(DrawColor()));
}

float Graphic::ScreenPixelsPerUnit() const {
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    // The length of the local y axis once transformed, which a turn in the screen plane does not
    // change: scale 2 turned by 90 degrees gives (-2, 0), still 2.
    float scale = Vector2(m(0, 1), m(1, 1)).Magnitude();
    Canvas* canvas = GetCanvas();
    if (canvas && canvas->EffectiveRenderMode() != RenderMode::ScreenSpaceOverlay)
        if (Camera* camera = canvas->EventCamera()) scale *= camera->PixelsPerUnit();
    // A zero, infinite or NaN scale becomes 1, so callers can divide by the result.
    return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

void DescribeType(lang::TypeBuilder<Graphic>& t) {
    t.Named("Engine.Graphic")
        .Base<Behaviour>()
        .Field("color", &Graphic::color_)
        .Field("raycastTarget", &Graphic::raycastTarget_)
        .Field("material", &Graphic::material_);
}

}  // namespace engine
