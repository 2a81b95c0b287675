/*
 * Applies a tint and a scale to a whole mesh, and takes a texture coordinate and a material from a
 * sprite definition. Each setter stores its value and then runs the matching update, which
 * recomputes the mesh data from the untouched originals and hands it to the filter's shared mesh.
 * Until a subclass has filled the originals and the filter has a mesh, the updates do nothing and
 * the stored value waits for the next update.
 */
#include "legacy_ui/gui/DrawableMesh.h"

#include <algorithm>

#include "legacy_ui/gui/MeshParts.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void DrawableMesh::SetColor(const engine::Color& value) {
    color = value;
    UpdateAnimatedColors();
}

void DrawableMesh::SetScale(const engine::Vector2& value) {
    scale = value;
    UpdateAnimatedScale();
}

// The filter is fetched first, so an object that gains a renderer here also has the filter that
// feeds it. While the reference is null, each call looks it up again.
engine::MeshRenderer* DrawableMesh::CachedMeshRenderer() {
    if (!meshRenderer_.Get()) {
        CachedMeshFilter();
        meshRenderer_ = detail::GetOrAdd<engine::MeshRenderer>(*this);
    }
    return meshRenderer_.Get();
}

engine::MeshFilter* DrawableMesh::CachedMeshFilter() {
    if (!meshFilter_.Get()) meshFilter_ = detail::GetOrAdd<engine::MeshFilter>(*this);
    return meshFilter_.Get();
}

void DrawableMesh::CheckSpriteCollectionData() {
    if (!data) return;
    dataInstance = data->PlatformInstance();
    if (!dataInstance) return;
    for (const zindleSpriteDefinition& definition : dataInstance->spriteDefinitions) {
        // The first definition with the name wins; later duplicates are not looked at.
        if (definition.name != spriteAtlasName) continue;
        if (!definition.uvs.empty()) uvFromSprite = definition.uvs.front();
        if (engine::MeshRenderer* renderer = CachedMeshRenderer())
            renderer->SetSharedMaterial(definition.materialInst);
        isUVFromSpriteAvailible = true;
        return;
    }
}

// Top and Left bring maxY and minX to 0, Bottom and Right bring minY and maxX there, and Center
// leaves its axis as built. With x from -2 to 6 and y from -1 to 3, Top and Left give dx 2 and dy
// -3, so x then runs from 0 to 8 and y from -4 to 0.
void DrawableMesh::RecalculateAnchor(std::vector<engine::Vector3>& vertices) const {
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    for (const engine::Vector3& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    float dx = 0.0f, dy = 0.0f;
    if (vertAnchor == VerticalAnchor::Top)
        dy = -maxY;
    else if (vertAnchor == VerticalAnchor::Bottom)
        dy = -minY;
    if (horizAnchor == HorizontalAnchor::Left)
        dx = -minX;
    else if (horizAnchor == HorizontalAnchor::Right)
        dx = -maxX;
    for (engine::Vector3& v : vertices) {
        v.x += dx;
        v.y += dy;
    }
}

void DrawableMesh::UpdateAnimatedColors() {
    if (originalMeshColors.empty()) return;
    engine::MeshFilter* filter = CachedMeshFilter();
    if (!filter || !filter->GetSharedMesh()) return;
    // Tinting starts from a copy of the originals, so repeated calls do not compound: a tint of
    // 0.5 set twice still gives 0.5 of the original, not 0.25.
    std::vector<engine::Color> tinted = originalMeshColors;
    for (engine::Color& c : tinted) c = c * color;
    filter->GetSharedMesh()->SetColors(std::move(tinted));
}

void DrawableMesh::UpdateAnimatedScale() {
    if (originalVertices.empty()) return;
    engine::MeshFilter* filter = CachedMeshFilter();
    if (!filter || !filter->GetSharedMesh()) return;
    std::vector<engine::Vector3> scaled = originalVertices;
    for (engine::Vector3& v : scaled) v = engine::Vector3(v.x * scale.x, v.y * scale.y, 0.0f);
    filter->GetSharedMesh()->SetVertices(std::move(scaled));
}

void DescribeType(lang::TypeBuilder<VerticalAnchor>& t) {
    t.Named("LegacyUI.VerticalAnchor")
        .Value("Top", VerticalAnchor::Top)
        .Value("Center", VerticalAnchor::Center)
        .Value("Bottom", VerticalAnchor::Bottom);
}

void DescribeType(lang::TypeBuilder<HorizontalAnchor>& t) {
    t.Named("LegacyUI.HorizontalAnchor")
        .Value("Left", HorizontalAnchor::Left)
        .Value("Center", HorizontalAnchor::Center)
        .Value("Right", HorizontalAnchor::Right);
}

void DescribeType(lang::TypeBuilder<DrawableMesh>& t) {
    t.Named("LegacyUI.DrawableMesh")
        .Base<engine::Behaviour>()
        .Interface<IColorDrawableMesh>()
        .Field("data", &DrawableMesh::data)
        .Field("spriteAtlasName", &DrawableMesh::spriteAtlasName)
        .Field("vertAnchor", &DrawableMesh::vertAnchor)
        .Field("horizAnchor", &DrawableMesh::horizAnchor)
        .Field("color", &DrawableMesh::color)
        .Field("scale", &DrawableMesh::scale);
}

}  // namespace legacy_ui
