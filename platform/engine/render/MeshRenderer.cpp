/*
 * Builds a world-space triangle list from the object's shared mesh and hands it to the draw list
 * as one item. Submit leaves early when there is nothing to draw or the context does not see the
 * bounds, so the per-vertex work is done for visible meshes only. It reads the shared mesh without
 * changing it; transform, tint and texture placement go into scratch arrays refilled on each call.
 */
#include "platform/engine/render/MeshRenderer.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/SpriteGeometry.h"
#include "platform/lang/Type.h"

namespace engine {

Bounds MeshRenderer::GetBounds() const {
    MeshFilter* filter = GetComponent<MeshFilter>();
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    // With nothing to enclose, a zero-size box at the object's position stands in.
    if (!filter || !filter->GetSharedMesh() || filter->GetSharedMesh()->VertexCount() == 0)
        return Bounds(m.GetPosition(), Vector3::zero);
    const Bounds& b = filter->GetSharedMesh()->GetBounds();
    Vector3 lo = b.Min(), hi = b.Max();
    return detail::WorldBoundsOfRect(m, Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y));
}

void MeshRenderer::Submit(const DrawContext& context) {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->GetSharedMesh()) return;
    const Mesh& mesh = *filter->GetSharedMesh();
    if (mesh.VertexCount() == 0 || mesh.Triangles().empty()) return;
    if (!context.Sees(GetBounds())) return;

    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    const std::shared_ptr<Material>& material = GetSharedMaterial();
    std::shared_ptr<const Texture2D> texture = MaterialTexture();
    Vector2 scale = material ? material->GetTextureScale(Material::kMainTexture) : Vector2::one;
    Vector2 offset = material ? material->MainTextureOffset() : Vector2::zero;
    Color tint = MaterialTint();

    const auto& verts = mesh.Vertices();
    const auto& uv = mesh.Uv();
    const auto& colors = mesh.Colors();
    // An array of the wrong length is ignored as a whole, which keeps uv[i] and colors[i] in range
    // below.
    bool hasUv = uv.size() == verts.size(), hasColors = colors.size() == verts.size();
    vertices_.clear();
    vertices_.reserve(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        Vector2 t = hasUv ? uv[i] : Vector2::zero;
        // A coordinate of 0.5 with scale 2 and offset 0.25 becomes 1.25.
        vertices_.push_back({detail::Apply2D(m, verts[i].x, verts[i].y),
                             Color32((hasColors ? colors[i] : Color::white) * tint),
                             {t.x * scale.x + offset.x, t.y * scale.y + offset.y}});
    }
    indices_.clear();
    const auto& tris = mesh.Triangles();
    uint32_t n = static_cast<uint32_t>(verts.size());
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        uint32_t a = static_cast<uint32_t>(tris[i]), b = static_cast<uint32_t>(tris[i + 1]),
                 c = static_cast<uint32_t>(tris[i + 2]);
        // SetVertices does not recheck existing triangles, so a shorter vertex array can leave
        // stale indices. A negative index turns into a huge unsigned value and fails the same
        // test.
        if (a >= n || b >= n || c >= n) continue;
        indices_.insert(indices_.end(), {a, b, c});
    }
    context.list->AddTriangles(KeyAt(context, m(2, 3)), std::move(texture), vertices_, indices_, {},
                               GetInstanceID());
}

void DescribeType(lang::TypeBuilder<MeshRenderer>& t) {
    t.Named("Engine.MeshRenderer").Base<Renderer>();
}

}  // namespace engine
