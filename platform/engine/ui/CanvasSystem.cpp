/*
 * Keeps the list of enabled canvases, places and lays them out before drawing, feeds their
 * graphics to the renderer and finds the graphics under a screen point. Drawing and hit testing
 * share WalkTree, which visits graphics in drawing order and carries the inherited sorting, alpha,
 * clip and raycast blocking; each caller passes a visitor that acts on them. Hits therefore follow
 * the same order as the picture. UpdateCanvases has to run first, because drawing and hits read
 * the transforms it sets.
 */
#include "platform/engine/ui/CanvasSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/EngineModule.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/DrawContext.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/engine/render/SpriteGeometry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "platform/lang/TypeRegistry.h"

namespace engine {
namespace {

// Compares exactly, so PlaceRoot skips a write only when the value is already the same.
bool SameVector(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Rectangles that do not meet give an empty one instead of a negative size: 0..10 and 20..30
    // become 20..20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The screen box around a rectangle.
Rect ScreenRectOf(const RectTransform& rect, const Camera* camera) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Starts from a real corner, not from 0, so the origin does not stretch the box. A null camera
    // stands for an overlay canvas.
    Vector2 lo = RectTransformUtility::WorldToScreenPoint(camera, corners[0]), hi = lo;
    for (const Vector3& c : corners) {
        Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, c);
        lo = Vector2::Min(lo, s);
        hi = Vector2::Max(hi, s);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool HasRaycaster(const Canvas* canvas) {
    if (!canvas) return false;
    // One enabled raycaster is enough; canvases further up are not asked.
    for (GraphicRaycaster* r : canvas->GetComponents<GraphicRaycaster>())
        if (r->IsActiveAndEnabled()) return true;
    return false;
}

// Strict front-to-back order: overlay first, then the higher camera depth, sorting layer, sorting
// order and walk position. Equal hits give false both ways, as sorting requires.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
}

}  // namespace

CanvasSystem::CanvasSystem(Engine& engine) {
    engine.Render().AddSource(*this);
    // Hooks the canvas update to the engine's draw event, so rectangles and layouts are current
    // for the frame.
    drawHook_ = engine.OnDraw().Subscribe(lang::Delegate<void()>(this, &CanvasSystem::UpdateCanvases));
}

CanvasSystem::~CanvasSystem() {
    // The render system may already be gone at shutdown.
    if (RenderSystem* render = RenderSystem::Current()) render->RemoveSource(*this);
}

CanvasSystem& CanvasSystem::Require(const char* caller) {
    return EngineModule<CanvasSystem>::Require(caller);
}

CanvasSystem* CanvasSystem::Find() {
    return EngineModule<CanvasSystem>::Find();
}

void CanvasSystem::AddCanvas(Canvas& canvas) {
    // A canvas listed twice would be drawn and hit twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void CanvasSystem::RemoveCanvas(Canvas& canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

// Builds a new list in the order the canvases were enabled, so a canvas switched on or off during
// a caller's loop changes canvases_ but not the list being looped over.
std::vector<Canvas*> CanvasSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_)
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    return roots;
}

// ================================================================================================
// Before drawing
// ================================================================================================

void CanvasSystem::PlaceRoot(Canvas& canvas) {
    // The scaler goes first, because it writes the scaleFactor_ read below. Callers pass a root
    // canvas only.
    if (auto* scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
        scaler->Handle(canvas);
    RectTransform* rect = RectTransform::Of(canvas.GetGameObject());
    RenderMode mode = canvas.EffectiveRenderMode();
    if (mode == RenderMode::WorldSpace) {
        rect->drivenByCanvas_ = false;
        return;
    }
    rect->drivenByCanvas_ = true;
    float s = canvas.scaleFactor_;
    Rect pixels = canvas.PixelRect();
    // With both anchors on one point, sizeDelta is the whole size and does not depend on a
    // parent's rectangle.
    rect->anchorMin_ = rect->anchorMax_ = Vector2::zero;
    rect->pivot_ = {0.5f, 0.5f};
    // A 1920 x 1080 screen at factor 1.5 gives a canvas of 1280 x 720 units.
    rect->sizeDelta_ = pixels.Size() / s;

    // For an overlay one world unit is one screen pixel, so the pixel centre serves directly as
    // the world position.
    Vector3 position(pixels.Center().x, pixels.Center().y, 0.0f);
    Quaternion rotation = Quaternion::identity;
    float worldScale = s;
    if (mode == RenderMode::ScreenSpaceCamera) {
        Camera* camera = canvas.WorldCamera();
        position = camera->ScreenToWorldPoint({position.x, position.y, canvas.planeDistance_});
        rotation = camera->GetTransform()->Rotation();
        // Converts pixels to world units: at factor 2 and 100 pixels per world unit, one canvas
        // unit is 0.02 world units.
        worldScale = s / camera->PixelsPerUnit();
    }
    Transform* t = canvas.GetTransform();
    // Position, rotation and scale are written only when they differ, so a canvas already in place
    // causes no transform writes.
    if (!SameVector(t->Position(), position)) t->SetPosition(position);
    if (!(t->Rotation() == rotation)) t->SetRotation(rotation);
    // A root canvas can sit below ordinary objects, so their scale is divided out: a wanted 1
    // under a parent scaled by 2 becomes 0.5. A parent scale of 0 is left out to avoid dividing by
    // it.
    Vector3 parentScale = t->Parent() ? t->Parent()->LossyScale() : Vector3::one;
    Vector3 local(parentScale.x != 0.0f ? worldScale / parentScale.x : worldScale,
                  parentScale.y != 0.0f ? worldScale / parentScale.y : worldScale, 1.0f);
    if (!SameVector(t->LocalScale(), local)) t->SetLocalScale(local);
}

void CanvasSystem::UpdateCanvases() {
    for (Canvas* root : RootCanvases()) {
        World::Guard(*root, "Updating the canvas", [&] {
            // The order matters: placing sets the canvas size, the rectangles below it follow from
            // that, and the layouts then work with those rectangles.
            PlaceRoot(*root);
            RectTransform* rect = RectTransform::Of(root->GetGameObject());
            rect->ForceUpdateRectTransforms();
            LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        });
    }
    // Loops over a copy, so a refresh that changes the list of selectables does not disturb the
    // loop.
    for (Selectable* s : std::vector<Selectable*>(Selectable::AllSelectables()))
        World::Guard(*s, "Refreshing the look", [s] { s->RefreshLook(); });
}

// ================================================================================================
// The walk over a canvas, in drawing order
// ================================================================================================

CanvasSystem::Walk CanvasSystem::RootWalk(const Canvas& root, float depth) const {
    Walk w;
    w.canvas = &root;
    // A root sorts by its own layer and order whether or not overrideSorting is set. The depth
    // holds for everything in the canvas.
    w.key.layer = SortingLayer::GetLayerValueFromName(root.SortingLayerName());
    w.key.order = root.SortingOrder();
    w.key.depth = depth;
    return w;
}

// The walk state is passed by value: what an object changes reaches its own subtree but not its
// siblings or parents. Graphics are visited before children, so parents draw underneath.
void CanvasSystem::WalkTree(Transform* t, Walk w, const Camera* camera, bool root, const Visit& visit) {
    GameObject* go = t->GetGameObject();
    if (!go->ActiveInHierarchy()) return;
    // The root is left out because RootWalk has already filled in its canvas and sorting.
    if (!root)
        if (auto* c = go->GetComponent<Canvas>()) {
            if (!c->IsActiveAndEnabled()) return;  // a switched-off canvas hides what it holds
            // Replaced even without overrideSorting, since hits need a raycaster on the nearest
            // canvas.
            w.canvas = c;
            if (c->OverrideSorting()) {
                w.key.layer = SortingLayer::GetLayerValueFromName(c->SortingLayerName());
                w.key.order = c->SortingOrder();
            }
        }
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->IsActiveAndEnabled()) continue;
        // A group of 0.5 under another of 0.5 gives 0.25; with ignoreParentGroups it gives 0.5.
        // The assignment also drops what earlier groups on this same object contributed.
        if (g->IgnoreParentGroups()) {
            w.alpha = g->Alpha();
            w.blocks = g->BlocksRaycasts();
        } else {
            w.alpha *= g->Alpha();
            w.blocks = w.blocks && g->BlocksRaycasts();
        }
    }
    Mask* mask = go->GetComponent<Mask>();
    bool masking = mask && mask->MaskEnabled();
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->IsActiveAndEnabled()) continue;
        // A mask graphic that is not to be shown is still visited with the hidden flag: drawing
        // skips it, but it can still take hits.
        visit(*g, w, masking && !mask->ShowMaskGraphic() && g == mask->GetGraphic());
    }
    // Set after the object's own graphics were visited, so a mask clips its children and not
    // itself. Nested masks narrow the clip further. The clip is an upright screen box, so a
    // rotated mask clips to the box around it.
    if (masking) {
        Rect r = ScreenRectOf(*mask->GetGraphic()->GetRectTransform(), camera);
        w.clip = w.clip ? Intersect(*w.clip, r) : r;
    }
    for (int i = 0; i < t->ChildCount(); ++i) WalkTree(t->GetChild(i), w, camera, false, visit);
}

void CanvasSystem::DrawCanvas(Canvas& root, const Camera* camera, float depth, DrawList& list) {
    Visit visit = [&](Graphic& g, const Walk& w, bool hidden) {
        // The negated test also leaves out a NaN alpha.
        if (hidden || !(w.alpha > 0.0f)) return;
        World::Guard(g, "Drawing", [&] {
            g.PopulateMesh(mesh_);
            Matrix4x4 m = g.GetTransform()->LocalToWorldMatrix();
            for (const VertexHelper::Batch& b : mesh_.Batches()) {
                if (b.indexCount == 0) continue;
                auto source = mesh_.Vertices().subspan(b.firstVertex, b.vertexCount);
                // Moves a copy, so the vertices in mesh_ stay in the graphic's own space.
                vertices_.assign(source.begin(), source.end());
                for (DrawVertex& v : vertices_) {
                    v.position = detail::Apply2D(m, v.position.x, v.position.y);
                    // Group alpha multiplies the vertex alpha: 200 at 0.5 becomes 100. Between 0
                    // and 1 the result cannot leave the byte range.
                    if (w.alpha < 1.0f) v.color.a = static_cast<uint8_t>(std::lround(v.color.a * w.alpha));
                }
                const std::shared_ptr<Material>& material = g.GetMaterial();
                // Without a material the batch's own texture is passed on as it is.
                list.AddTriangles(w.key, material ? material->Shade(b.texture) : b.texture, vertices_,
                                  mesh_.Indices().subspan(b.firstIndex, b.indexCount), w.clip,
                                  g.GetInstanceID());
            }
        });
    };
    WalkTree(root.GetTransform(), RootWalk(root, depth), camera, true, visit);
}

void CanvasSystem::DrawOverlay(DrawList& overlay) {
    for (Canvas* root : RootCanvases())
        if (root->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay)
            DrawCanvas(*root, nullptr, 0.0f, overlay);
}

void CanvasSystem::DrawForCamera(const DrawContext& context) {
    for (Canvas* root : RootCanvases()) {
        RenderMode mode = root->EffectiveRenderMode();
        // Drawn in the pass of its own camera only, while a world-space canvas is offered to each
        // camera.
        if (mode == RenderMode::ScreenSpaceCamera && root->WorldCamera() == context.camera) {
            DrawCanvas(*root, context.camera, root->PlaneDistance(), *context.list);
        } else if (mode == RenderMode::WorldSpace) {
            int layer = root->GetGameObject()->Layer();
            // Bit number layer of the mask decides: mask 5 (binary 101) shows layers 0 and 2 but
            // not 1. The unsigned cast keeps a mask with its top bit set from shifting in ones.
            // Only the root's layer is tested, not those of its children.
            if ((static_cast<unsigned>(context.camera->CullingMask()) >> layer & 1u) == 0) continue;
            // The root's z gives one depth for the whole canvas, so its graphics are not sorted by
            // their own distance.
            DrawCanvas(*root, context.camera, context.Depth(root->GetTransform()->Position().z),
                       *context.list);
        }
    }
}

// ================================================================================================
// Hits
// ================================================================================================

void CanvasSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    // Hits are appended; remembering the start keeps entries the caller already had out of the
    // sort.
    size_t first = results.size();
    // Runs on across all canvases, so each visited graphic gets its own depth and a later one lies
    // above an earlier one when everything else is equal.
    int sequence = 0;
    for (Canvas* root : RootCanvases()) {
        RenderMode mode = root->EffectiveRenderMode();
        const Camera* camera = root->EventCamera();
        if (mode != RenderMode::ScreenSpaceOverlay) {
            // A world-space canvas may find no camera, and then a screen point cannot be mapped
            // onto it.
            if (!camera) continue;
            Rect view = camera->PixelRect();
            if (screenPosition.x < view.XMin() || screenPosition.x > view.XMax() ||
                screenPosition.y < view.YMin() || screenPosition.y > view.YMax())
                continue;
        }
        // The hidden flag and alpha are not looked at, so an invisible graphic can still take a
        // press unless its raycast target or a group switches that off.
        Visit visit = [&](Graphic& g, const Walk& w, bool) {
            int depth = ++sequence;
            if (!g.RaycastTarget() || !w.blocks || !HasRaycaster(w.canvas)) return;
            // Parts cut away by a mask take no hits; the edges of the clip count as inside.
            if (w.clip && (screenPosition.x < w.clip->XMin() || screenPosition.x > w.clip->XMax() ||
                           screenPosition.y < w.clip->YMin() || screenPosition.y > w.clip->YMax()))
                return;
            Vector2 local;
            if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(g.GetRectTransform(),
                                                                          screenPosition, camera, local))
                return;
            // The graphic itself has the last word on whether the local point hits it.
            if (!g.Raycast(local)) return;
            RaycastResult r;
            r.gameObject = g.GetGameObject();
            r.graphic = &g;
            r.screenPosition = screenPosition;
            r.sortingLayer = w.key.layer;
            r.sortingOrder = w.key.order;
            r.depth = depth;
            r.overlay = mode == RenderMode::ScreenSpaceOverlay;
            // The 0 for an overlay never decides against a camera canvas, because Above compares
            // the overlay flag first.
            r.cameraDepth = camera ? camera->Depth() : 0.0f;
            results.push_back(r);
        };
        WalkTree(root->GetTransform(), RootWalk(*root, 0.0f), camera, true, visit);
    }
    // Puts the frontmost hit first among those added by this call.
    std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(), Above);
}

void CanvasSystem::RegisterTypes() {
    // Enums used as field types, such as RenderMode and ScaleMode, are registered along with the
    // components that hold them.
    lang::TypeRegistry::Register<
        RectTransform, Canvas, RenderMode, CanvasScaler, ScaleMode, ScreenMatchMode, CanvasGroup, Graphic,
        GraphicRaycaster, Mask, Image, ImageType, FillMethod, RawImage, EventSystem, Selectable, ColorBlock,
        Transition, Button, Toggle, ToggleGroup, Text, HorizontalWrapMode, VerticalWrapMode, LayoutGroup,
        RectOffset, HorizontalOrVerticalLayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup,
        GridLayoutGroup, GridLayoutGroup::Corner, GridLayoutGroup::Axis, GridLayoutGroup::Constraint,
        LayoutElement, ContentSizeFitter, FitMode, ScrollRect, MovementType>();
}

}  // namespace engine
