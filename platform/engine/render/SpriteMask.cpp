/*
 * Decides which sorting positions a mask acts on and which points its sprite covers. Affects
 * compares against the back and front bounds, while Covers brings a world point into the mask's
 * own space and leaves the alpha test to CoversLocal. An enabled mask is listed with the render
 * system twice, as a renderer and as a mask.
 */
#include "platform/engine/render/SpriteMask.h"

#include <cmath>

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/engine/render/SpriteGeometry.h"
#include "platform/lang/Type.h"

namespace engine {

bool SpriteMask::Affects(int layerValue, int order) const {
    if (!isCustomRangeActive_) return true;
    // Layer value decides first; order counts only within the same layer.
    auto above = [&](int l, int o, const std::string& boundLayer, int boundOrder) {
        int bl = SortingLayer::GetLayerValueFromName(boundLayer);
        return l != bl ? l > bl : o > boundOrder;
    };
    bool aboveBack = above(layerValue, order, backSortingLayerName_, backSortingOrder_);
    bool aboveFront = above(layerValue, order, frontSortingLayerName_, frontSortingOrder_);
    // With both bounds in one layer, back order 0 and front order 5, orders 1 to 5 are affected.
    // Equal bounds affect nothing.
    return aboveBack && !aboveFront;
}

bool SpriteMask::Covers(const Vector3& world) const {
    return CoversLocal(GetTransform()->InverseTransformPoint(world));
}

bool SpriteMask::CoversLocal(Vector2 local) const {
    if (!sprite_) return false;
    const Rect& r = sprite_->TextureRect();
    Vector2 pivot = sprite_->Pivot();
    // World units from the pivot become pixels from the rect's bottom-left corner.
    float px = local.x * sprite_->PixelsPerUnit() + pivot.x,
          py = local.y * sprite_->PixelsPerUnit() + pivot.y;
    // The far edges are excluded, since a point at px == width would read a texel beyond the rect.
    if (px < 0.0f || py < 0.0f || px >= r.width || py >= r.height) return false;
    Color32 c = sprite_->Texture()->GetPixel32(static_cast<int>(r.x + px), static_cast<int>(r.y + py));
    // At a cutoff of 0.2 an alpha of 51 covers and 50 does not.
    return static_cast<float>(c.a) / 255.0f >= alphaCutoff_;
}

Bounds SpriteMask::GetBounds() const {
    if (!sprite_) return Bounds(GetTransform()->Position(), Vector3::zero);
    return detail::WorldBoundsOfRect(GetTransform()->LocalToWorldMatrix(), sprite_->LocalBounds());
}

void SpriteMask::OnEnable() {
    Renderer::OnEnable();
    if (RenderSystem* rs = RenderSystem::Current()) rs->AddMask(*this);
}

void SpriteMask::OnDisable() {
    // Undoes OnEnable in reverse order.
    if (RenderSystem* rs = RenderSystem::Current()) rs->RemoveMask(*this);
    Renderer::OnDisable();
}

void DescribeType(lang::TypeBuilder<SpriteMask>& t) {
    t.Named("Engine.SpriteMask")
        .Base<Renderer>()
        .Field("sprite", &SpriteMask::sprite_)
        .Field("alphaCutoff", &SpriteMask::alphaCutoff_)
        .Field("isCustomRangeActive", &SpriteMask::isCustomRangeActive_)
        .Field("frontSortingLayerName", &SpriteMask::frontSortingLayerName_)
        .Field("frontSortingOrder", &SpriteMask::frontSortingOrder_)
        .Field("backSortingLayerName", &SpriteMask::backSortingLayerName_)
        .Field("backSortingOrder", &SpriteMask::backSortingOrder_);
}

}  // namespace engine
