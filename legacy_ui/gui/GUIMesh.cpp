/*
 * Places and scales a mesh inside a layout cell. Waking picks the renderer to measure, and
 * RepositionForCell then sets the local position from the anchor and the local scale from the cell
 * size divided by the cached unscaled size. Without a renderer the cell is ignored.
 */
#include "legacy_ui/gui/GUIMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Renderer.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
float Measured(float worldSize, float worldScale) {
    // Dividing by the magnitude of the scale gives the size at scale 1: 6 at scale 2 or -2 gives
    // 3. A zero or non-finite scale cannot be divided out, so the world size is used as it is.
    const float s = std::fabs(worldScale);
    return s == 0.0f || !std::isfinite(s) ? worldSize : worldSize / s;
}
}  // namespace

void GUIMesh::InitRendererReference() {
    engine::Renderer* renderer = meshRenderer.Get();
    cachedRenderer_ = renderer ? renderer : GetComponent<engine::Renderer>();
}

engine::Transform* GUIMesh::CachedTransform() const {
    return GetTransform();
}

engine::Vector3 GUIMesh::CachedMeshDimensions() {
    engine::Renderer* renderer = cachedRenderer_.Get();
    // A size is kept once its length reaches about 0.00001, so after a change of mesh
    // cachedMeshDimensions must go back to zero to be measured again.
    if (cachedMeshDimensions.SqrMagnitude() < 1e-10f && renderer) {
        const engine::Vector3 size = renderer->GetBounds().Size();
        const engine::Vector3 scale = GetTransform()->LossyScale();
        cachedMeshDimensions = {Measured(size.x, scale.x), Measured(size.y, scale.y),
                                Measured(size.z, scale.z)};
    }
    return cachedMeshDimensions;
}

void GUIMesh::RepositionForCell(const LayoutCellInfo& info) {
    if (!cachedRenderer_.Get()) return;
    const float width = info.cellRect.width, height = info.cellRect.height;
    engine::Transform* transform = GetTransform();
    engine::Vector3 p = transform->LocalPosition();
    // A side anchor sets one axis and leaves the other where it was; Center sets both.
    switch (info.anchor) {
        case AnchorType::Top:
            p.y = height / 2.0f;
            break;
        case AnchorType::Bottom:
            p.y = -height / 2.0f;
            break;
        case AnchorType::Left:
            p.x = -width / 2.0f;
            break;
        case AnchorType::Right:
            p.x = width / 2.0f;
            break;
        case AnchorType::Center:
            p.x = 0.0f;
            p.y = 0.0f;
            break;
    }
    transform->SetLocalPosition(p);

    const engine::Vector3 dims = CachedMeshDimensions();
    const bool hasX = dims.x != 0.0f, hasY = dims.y != 0.0f;
    const float sx = hasX ? width / dims.x : 0.0f, sy = hasY ? height / dims.y : 0.0f;
    const engine::Vector3 scale = transform->LocalScale();
    if (isUniformScale) {
        // Only the axes that have a size decide; a mesh with none keeps its scale.
        if (!hasX && !hasY) return;
        // The smaller factor keeps the mesh within the cell: a 4 by 4 mesh in a 200 by 100 cell
        // has factors 50 and 25 and gets 25. An axis without a size has factor 0, which would
        // flatten the mesh, so it takes no part.
        const float m = hasX && hasY ? std::min(sx, sy) : hasX ? sx : sy;
        transform->SetLocalScale({m, m, m});
    } else {
        transform->SetLocalScale({hasX ? sx : scale.x, hasY ? sy : scale.y, scale.z});
    }
}

void DescribeType(lang::TypeBuilder<GUIMesh>& t) {
    t.Named("LegacyUI.GUIMesh")
        .Base<engine::Behaviour>()
        .Interface<ILayoutCellHandler>()
        .Field("meshRenderer", &GUIMesh::meshRenderer)
        .Field("isUniformScale", &GUIMesh::isUniformScale)
        .Field("cachedMeshDimensions", &GUIMesh::cachedMeshDimensions);
}

}  // namespace legacy_ui
