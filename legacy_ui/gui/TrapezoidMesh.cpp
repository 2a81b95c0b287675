/*
 * Builds an eight-vertex mesh, four inner corners and four grown copies of them, whose vertex
 * alpha makes the soft edge. UpdateMesh does all the geometry and makes a fresh mesh at each call,
 * while a colour write goes through UpdateAnimatedColors and leaves the geometry alone. The size
 * setters do not test for an unchanged value, so several sizes are changed more cheaply by writing
 * the fields and calling UpdateMesh once.
 */
#include "legacy_ui/gui/TrapezoidMesh.h"

#include "legacy_ui/gui/MeshParts.h"
#include "legacy_ui/layout/SizeHelper.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void TrapezoidMesh::SetTopWidth(float value) {
    topWidth = value;
    UpdateMesh();
}

void TrapezoidMesh::SetBottomWidth(float value) {
    bottomWidth = value;
    UpdateMesh();
}

void TrapezoidMesh::SetHeight(float value) {
    height = value;
    UpdateMesh();
}

void TrapezoidMesh::SetBaseMeshColor(const engine::Color& value) {
    color = value;
    UpdateAnimatedColors();
}

void TrapezoidMesh::UpdateMesh() {
    engine::MeshFilter* filter = CachedMeshFilter();
    // Without a filter nothing is built, but a size already written stays in its field for the
    // next UpdateMesh.
    if (!filter) return;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName(Name());
    filter->SetSharedMesh(mesh);
    CheckSpriteCollectionData();

    std::vector<engine::Vector3> vertices = {
        {-bottomWidth / 2.0f, -height / 2.0f, 0.0f},
        {-topWidth / 2.0f, height / 2.0f, 0.0f},
        {topWidth / 2.0f, height / 2.0f, 0.0f},
        {bottomWidth / 2.0f, -height / 2.0f, 0.0f},
    };
    // Vertices 4 to 7 repeat 0 to 3 in order, so i + 4 is the rim corner of i. With bottomWidth
    // 200, height 100 and factors of 0.01, corner (-100, -50) gets the rim corner (-101, -50.5).
    for (int i = 0; i < 4; ++i)
        vertices.emplace_back(vertices[static_cast<size_t>(i)].x * (1.0f + smoothFactorX),
                              vertices[static_cast<size_t>(i)].y * (1.0f + smoothFactorY), 1.0f);
    const float factor = SizeHelper::HeightFactor();
    for (engine::Vector3& v : vertices) v = v * factor;

    std::vector<engine::Color> colors(4, engine::Color::white);
    colors.resize(8, engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    std::vector<engine::Vector2> uv(8, isUVFromSpriteAvailible ? uvFromSprite : engine::Vector2::zero);
    // Two triangles fill the inside and two more fill each side of the rim, all wound the same
    // way; a reversed one would face away from the others.
    std::vector<int> triangles = {0, 2, 1, 0, 3, 2, 4, 3, 0, 4, 7, 3, 7, 2, 3,
                                  7, 6, 2, 6, 1, 2, 6, 5, 1, 5, 0, 1, 5, 4, 0};
    RecalculateAnchor(vertices);
    mesh->SetVertices(vertices);
    mesh->SetColors(colors);
    mesh->SetTriangles(std::move(triangles));
    mesh->SetUv(std::move(uv));
    mesh->RecalculateBounds();
    // The moves come last because the mesh is filled from these same vectors above.
    originalMeshColors = std::move(colors);
    originalVertices = std::move(vertices);
    if (detail::SquaredDistance(color, engine::Color::white) >= detail::kSameValue) UpdateAnimatedColors();
    if (detail::SquaredDistance(scale, engine::Vector2(1.0f, 1.0f)) >= detail::kSameValue)
        UpdateAnimatedScale();
}

void DescribeType(lang::TypeBuilder<TrapezoidMesh>& t) {
    t.Named("LegacyUI.TrapezoidMesh")
        .Base<DrawableMesh>()
        .Field("topWidth", &TrapezoidMesh::topWidth)
        .Field("bottomWidth", &TrapezoidMesh::bottomWidth)
        .Field("height", &TrapezoidMesh::height)
        .Field("smoothFactorX", &TrapezoidMesh::smoothFactorX)
        .Field("smoothFactorY", &TrapezoidMesh::smoothFactorY);
}

}  // namespace legacy_ui
