/*
 * Builds a quad cut into strips at the gradient's key times, with the gradient painted as vertex
 * colours. A new anchor, size, direction or scale rebuilds the whole mesh through UpdateMesh,
 * while a new offset touches only the material. A direct write to gradientColors or sizeMultiplier
 * shows at the next UpdateMesh.
 */
#include "legacy_ui/gui/GradientQuad.h"

#include <algorithm>

#include "legacy_ui/gui/MeshParts.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void GradientQuad::SetAnchor(AnchorEnum value) {
    if (value == anchor) return;
    anchor = value;
    UpdateMesh();
}

void GradientQuad::SetSize(const engine::Vector2& value) {
    if (!detail::ChangeTo(size, value)) return;
    UpdateMesh();
}

void GradientQuad::SetGradientDirection(GradientDirectionEnum value) {
    if (value == gradientDirection) return;
    gradientDirection = value;
    UpdateMesh();
}

void GradientQuad::SetScale(const engine::Vector2& value) {
    if (!detail::ChangeTo(scale, value)) return;
    UpdateMesh();
}

void GradientQuad::SetOffset(const engine::Vector2& value) {
    if (!detail::ChangeTo(offset, value)) return;
    UpdateOffset();
}

engine::Transform* GradientQuad::CachedTransform() const {
    return GetTransform();
}

engine::MeshRenderer* GradientQuad::CachedRenderer() {
    if (!renderer_.Get()) {
        detail::GetOrAdd<engine::MeshFilter>(*this);
        renderer_ = detail::GetOrAdd<engine::MeshRenderer>(*this);
    }
    return renderer_.Get();
}

void GradientQuad::UpdateMesh() {
    CachedRenderer();
    engine::MeshFilter* filter = detail::GetOrAdd<engine::MeshFilter>(*this);
    detail::ClearedQuadMesh(mesh, filter, Name());

    portions.clear();
    for (const engine::GradientColorKey& key : gradientColors.ColorKeys()) portions.push_back(key.time);
    for (const engine::GradientAlphaKey& key : gradientColors.AlphaKeys()) portions.push_back(key.time);
    // The unique call drops only neighbouring equals, so the sort must come first. Colour keys at
    // 0, 0.5 and 1 with alpha keys at 0 and 1 leave 0, 0.5 and 1: two segments, six vertices and
    // four triangles.
    std::sort(portions.begin(), portions.end());
    portions.erase(std::unique(portions.begin(), portions.end()), portions.end());
    // One segment needs two times: a gradient keyed at one time (or none) spans the whole quad.
    if (portions.size() < 2) portions = {0.0f, 1.0f};
    const size_t segments = portions.size() - 1;

    const float w = size.x, h = size.y;
    const detail::QuadEdges e = detail::EdgesFor(anchor, w, h);
    // These factors go into both the transform and the texture coordinates, so the texture keeps
    // its density instead of stretching: with sx 2 the quad is twice as wide and u runs to 2 at
    // time 1. The vertices stay unscaled, because scaling them too would apply the factor twice.
    const float sx = scale.x * sizeMultiplier.x, sy = scale.y * sizeMultiplier.y;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> colors;
    std::vector<int> triangles;
    for (size_t k = 0; k <= segments; ++k) {
        const float t = portions[k];
        if (gradientDirection == GradientDirectionEnum::Horizontal) {
            vertices.emplace_back(e.left + w * t, e.bottom, 0.0f);
            vertices.emplace_back(e.left + w * t, e.top, 0.0f);
            uv.emplace_back(t * sx, 0.0f);
            uv.emplace_back(t * sx, sy);
        } else {
            vertices.emplace_back(e.left, e.bottom + h * t, 0.0f);
            vertices.emplace_back(e.left + w, e.bottom + h * t, 0.0f);
            uv.emplace_back(0.0f, t * sy);
            uv.emplace_back(sx, t * sy);
        }
        // Both vertices of a cut get the same colour, so the colour varies only along the
        // gradient's direction and is blended between neighbouring cuts.
        const engine::Color c = gradientColors.Evaluate(t);
        colors.push_back(c);
        colors.push_back(c);
    }
    for (size_t k = 0; k < segments; ++k) {
        // Cut k owns vertices 2k and 2k + 1, so segment 1 joins vertices 2 and 3 to 4 and 5 with
        // the triangles 2, 3, 4 and 3, 5, 4.
        const int v = static_cast<int>(2 * k);
        triangles.insert(triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
    engine::Transform* transform = GetTransform();
    // The quad is flat, so z keeps whatever scale the transform already had.
    transform->SetLocalScale({sx, sy, transform->LocalScale().z});
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetUv(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->RecalculateBounds();
}

void GradientQuad::UpdateOffset() {
    engine::MeshRenderer* renderer = CachedRenderer();
    // The offset goes to the material and not into the texture coordinates, which is why SetOffset
    // needs no rebuild. Without a material nothing is applied, and the value stays in the field
    // for a later call.
    if (renderer && renderer->GetSharedMaterial())
        renderer->GetSharedMaterial()->SetMainTextureOffset(offset);
}

void GradientQuad::Awake() {
    UpdateOffset();
    UpdateMesh();
}

void DescribeType(lang::TypeBuilder<GradientDirectionEnum>& t) {
    t.Named("LegacyUI.GradientDirectionEnum")
        .Value("Horizontal", GradientDirectionEnum::Horizontal)
        .Value("Vertical", GradientDirectionEnum::Vertical);
}

// The mesh and portions are not registered here; UpdateMesh derives them from the registered
// fields.
void DescribeType(lang::TypeBuilder<GradientQuad>& t) {
    t.Named("LegacyUI.GradientQuad")
        .Base<engine::Behaviour>()
        .Interface<ITextureOffsetTarget>()
        .Field("anchor", &GradientQuad::anchor)
        .Field("size", &GradientQuad::size)
        .Field("sizeMultiplier", &GradientQuad::sizeMultiplier)
        .Field("gradientDirection", &GradientQuad::gradientDirection)
        .Field("gradientColors", &GradientQuad::gradientColors)
        .Field("scale", &GradientQuad::scale)
        .Field("offset", &GradientQuad::offset)
        .Field("isUpdate", &GradientQuad::isUpdate);
}

}  // namespace legacy_ui
