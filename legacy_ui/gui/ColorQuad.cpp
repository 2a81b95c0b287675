/*
 * Draws a tinted quad by keeping a small mesh, a renderer and a material in step with the fields.
 * Each setter drops a write that changes nothing, then refreshes just the parts that depend on the
 * value, while Awake refreshes them all. Size and anchor shape the vertices; scale goes to the
 * transform and the texture coordinates. Code that writes the public fields directly must call the
 * matching Update method itself.
 */
#include "legacy_ui/gui/ColorQuad.h"

#include <algorithm>

#include "legacy_ui/gui/MeshParts.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
// Below these the quad is not drawn at all.
constexpr float kVisibleAlpha = 0.01f;
constexpr float kVisibleScale = 0.01f;
}  // namespace

// The anchor moves the corners but cannot change visibility, so the renderer is left alone.
void ColorQuad::SetAnchor(AnchorEnum value) {
    if (value == anchor) return;
    anchor = value;
    UpdateMesh();
}

void ColorQuad::SetSize(const engine::Vector2& value) {
    if (!detail::ChangeTo(size, value)) return;
    UpdateMeshRenderer();
    UpdateMesh();
}

void ColorQuad::SetTintColor(const engine::Color& color) {
    if (!detail::ChangeTo(tintColor, color)) return;
    // Alpha decides visibility as well as colour, so a fade to zero also switches the renderer
    // off.
    UpdateMeshRenderer();
    UpdateColor();
}

void ColorQuad::SetScale(const engine::Vector2& value) {
    if (!detail::ChangeTo(scale, value)) return;
    UpdateMeshRenderer();
    UpdateMesh();
}

void ColorQuad::SetOffset(const engine::Vector2& value) {
    if (!detail::ChangeTo(offset, value)) return;
    UpdateOffset();
}

engine::Transform* ColorQuad::CachedTransform() const {
    return GetTransform();
}

engine::MeshFilter* ColorQuad::Filter() {
    return detail::GetOrAdd<engine::MeshFilter>(*this);
}

engine::MeshRenderer* ColorQuad::CachedRenderer() {
    // The lookup is repeated whenever the reference is empty. The filter is fetched first, so the
    // renderer has a mesh source beside it.
    if (!renderer_.Get()) {
        Filter();
        renderer_ = detail::GetOrAdd<engine::MeshRenderer>(*this);
    }
    return renderer_.Get();
}

void ColorQuad::InitMaterial() {
    if (engine::MeshRenderer* renderer = CachedRenderer()) renderer->GetMaterial();
}

void ColorQuad::UpdateMesh() {
    engine::MeshFilter* filter = Filter();
    detail::ClearedQuadMesh(mesh, filter, Name());
    const float w = size.x, h = size.y;
    const detail::QuadEdges e = detail::EdgesFor(anchor, w, h);
    const float sx = scale.x * sizeMultiplier.x, sy = scale.y * sizeMultiplier.y;
    // The corners run lower left, upper left, lower right, upper right. They use the unscaled
    // size, because the transform applies the scale below.
    mesh->SetVertices({{e.left, e.bottom, 0.0f},
                       {e.left, e.top, 0.0f},
                       {e.left + w, e.bottom, 0.0f},
                       {e.left + w, e.top, 0.0f}});
    // Both triangles wind the same way and share the diagonal from corner 1 to corner 2.
    mesh->SetTriangles({0, 1, 2, 1, 3, 2});
    // With size (4, 2), scale (2, 1) and multiplier (1, 1), the quad is drawn 8 by 2 and u runs to
    // 2, so a repeating texture shows two tiles, each 4 wide.
    mesh->SetUv({{0.0f, 0.0f}, {0.0f, sy}, {sx, 0.0f}, {sx, sy}});
    engine::Transform* transform = GetTransform();
    transform->SetLocalScale({sx, sy, transform->LocalScale().z});
    mesh->RecalculateBounds();
}

void ColorQuad::UpdateMeshRenderer() {
    engine::MeshRenderer* renderer = CachedRenderer();
    if (!renderer) return;
    const float smallestScale = std::min(scale.x * sizeMultiplier.x, scale.y * sizeMultiplier.y);
    // All three tests must pass: size (5, 0) hides the quad at full alpha, and a negative scale on
    // either axis hides it too.
    renderer->SetEnabled(tintColor.a > kVisibleAlpha && smallestScale > kVisibleScale &&
                         std::min(size.x, size.y) > 0.0f);
}

void ColorQuad::UpdateColor() {
    engine::MeshRenderer* renderer = CachedRenderer();
    if (renderer && renderer->GetSharedMaterial())
        renderer->GetSharedMaterial()->SetColor(engine::Material::kTintColor, tintColor);
}

void ColorQuad::UpdateOffset() {
    engine::MeshRenderer* renderer = CachedRenderer();
    if (renderer && renderer->GetSharedMaterial())
        renderer->GetSharedMaterial()->SetMainTextureOffset(offset);
}

void ColorQuad::Awake() {
    // This must come first: the colour and offset are written to the shared material, which is
    // this quad's own copy only after this call.
    InitMaterial();
    UpdateColor();
    UpdateOffset();
    UpdateMeshRenderer();
    UpdateMesh();
}

void DescribeType(lang::TypeBuilder<QuadAnchor>& t) {
    t.Named("LegacyUI.QuadAnchor")
        .Value("LowerLeft", QuadAnchor::LowerLeft)
        .Value("LowerCenter", QuadAnchor::LowerCenter)
        .Value("LowerRight", QuadAnchor::LowerRight)
        .Value("MiddleLeft", QuadAnchor::MiddleLeft)
        .Value("MiddleCenter", QuadAnchor::MiddleCenter)
        .Value("MiddleRight", QuadAnchor::MiddleRight)
        .Value("UpperLeft", QuadAnchor::UpperLeft)
        .Value("UpperCenter", QuadAnchor::UpperCenter)
        .Value("UpperRight", QuadAnchor::UpperRight);
}

void DescribeType(lang::TypeBuilder<ColorQuad>& t) {
    t.Named("LegacyUI.ColorQuad")
        .Base<engine::Behaviour>()
        .Interface<IColorQuad>()
        .Interface<ITextureOffsetTarget>()
        .Field("anchor", &ColorQuad::anchor)
        .Field("size", &ColorQuad::size)
        .Field("sizeMultiplier", &ColorQuad::sizeMultiplier)
        .Field("tintColor", &ColorQuad::tintColor)
        .Field("scale", &ColorQuad::scale)
        .Field("offset", &ColorQuad::offset)
        .Field("isUpdate", &ColorQuad::isUpdate);
}

}  // namespace legacy_ui
