/*
 * Works out the settings a canvas really draws with and ties it to the CanvasSystem while it is
 * enabled. Scale, mode, pixel rectangle and event camera come from the topmost enabled canvas, so
 * a nested canvas answers with its root's values; that root is searched for on every call, not
 * stored. Enabling registers the canvas and places a root at once; later canvas updates place it
 * again, and disabling takes it out of the system.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/engine/ui/CanvasSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    // World space releases the RectTransform at once; for the screen modes, PlaceRoot claims it at
    // the next canvas update.
    if (mode == RenderMode::WorldSpace)
        if (auto* r = GetComponent<RectTransform>()) r->drivenByCanvas_ = false;
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
}

int Canvas::SortingLayerId() const {
    return SortingLayer::NameToId(sortingLayerName_);
}

void Canvas::SetSortingLayerId(int id) {
    std::string name = SortingLayer::IdToName(id);
    // An id without a name falls back to the default layer.
    sortingLayerName_ = name.empty() ? SortingLayer::kDefault : name;
}

float Canvas::ScaleFactor() const {
    return IsRootCanvas() ? scaleFactor_ : RootCanvas()->scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // The negated test also refuses NaN. PlaceRoot divides by this value, so it has to stay above
    // 0.
    if (!(factor > 0.0f))
        throw lang::ArgumentOutOfRangeException("factor", "Canvas: the scale factor must be above 0.");
    scaleFactor_ = factor;
}

float Canvas::ReferencePixelsPerUnit() const {
    return IsRootCanvas() ? referencePixelsPerUnit_ : RootCanvas()->referencePixelsPerUnit_;
}

void Canvas::SetReferencePixelsPerUnit(float ppu) {
    if (!(ppu > 0.0f))
        throw lang::ArgumentOutOfRangeException("ppu",
                                                "Canvas: the reference pixels per unit must be above 0.");
    referencePixelsPerUnit_ = ppu;
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Climbs to the top instead of stopping at the first canvas found, so the outermost enabled
    // one wins. With A above B above C, C gives A, or B once A is switched off.
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (auto* c = t->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) root = c;
    return root;
}

bool Canvas::IsRootCanvas() const {
    return RootCanvas() == this;
}

RenderMode Canvas::EffectiveRenderMode() const {
    const Canvas* root = RootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera && !root->worldCamera_)
        return RenderMode::ScreenSpaceOverlay;
    return root->renderMode_;
}

Rect Canvas::PixelRect() const {
    const Canvas* root = RootCanvas();
    // The effective mode is ScreenSpaceCamera only when the root has a camera, so worldCamera_ is
    // set here.
    if (root->EffectiveRenderMode() == RenderMode::ScreenSpaceCamera) return root->worldCamera_->PixelRect();
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    switch (EffectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera_.Get();
        case RenderMode::WorldSpace:
            // The result can still be null; RaycastAll then skips the canvas.
            return root->worldCamera_ ? root->worldCamera_.Get() : Camera::Main();
    }
    return nullptr;
}

void Canvas::ForceUpdateCanvases() {
    if (CanvasSystem* system = CanvasSystem::Find()) system->UpdateCanvases();
}

void Canvas::OnEnable() {
    // Comes first, since the code below takes the RectTransform for granted.
    RectTransform::Of(GetGameObject());
    CanvasSystem& system = CanvasSystem::Require("Canvas");
    system.AddCanvas(*this);
    // Only a root is driven by the screen; placing it now gives it the right size before the next
    // canvas update.
    if (IsRootCanvas()) {
        system.PlaceRoot(*this);
        GetComponent<RectTransform>()->ForceUpdateRectTransforms();  // children of a canvas switched back on
    }
}

void Canvas::OnDisable() {
    // Mirrors PlaceRoot, which sets the flag: a canvas that is off no longer drives its rectangle.
    if (auto* r = GetComponent<RectTransform>()) r->drivenByCanvas_ = false;
    if (CanvasSystem* system = CanvasSystem::Find()) system->RemoveCanvas(*this);
}

void DescribeType(lang::TypeBuilder<RenderMode>& t) {
    t.Named("Engine.RenderMode")
        .Value("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
        .Value("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
        .Value("WorldSpace", RenderMode::WorldSpace);
}

void DescribeType(lang::TypeBuilder<Canvas>& t) {
    t.Named("Engine.Canvas")
        .Base<Behaviour>()
        .Field("renderMode", &Canvas::renderMode_)
        .Field("worldCamera", &Canvas::worldCamera_)
        .Field("planeDistance", &Canvas::planeDistance_)
        .Field("overrideSorting", &Canvas::overrideSorting_)
        .Field("sortingLayerName", &Canvas::sortingLayerName_)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("scaleFactor", &Canvas::scaleFactor_)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
}

}  // namespace engine
