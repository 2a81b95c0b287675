/*
 * Builds the mesh of a nine-slice sprite: a grid of four by four vertices whose outer rows and
 * columns hold the borders. Build sets up the whole mesh, while a change of dimensions or of
 * rounding reruns just UpdateVertices, which derives positions and texture coordinates from the
 * current definition and the border table. ReshapeBounds changes the dimensions rather than the
 * scale, which is what keeps the borders at their size.
 */
#include "legacy_ui/sprites/zindleSlicedSprite.h"

#include <algorithm>
#include <cmath>

#include "legacy_ui/sprites/ZindleSliceBorders.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/NineSlice.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void zindleSlicedSprite::SetDimensions(const engine::Vector2& value) {
    if (value == dimensions) return;
    // Stored first because UpdateVertices reads the field. Writing the public field directly skips
    // the rebuild.
    dimensions = value;
    UpdateVertices();
}

void zindleSlicedSprite::Awake() {
    zindleBaseSprite::Awake();
    if (collection) Build();
}

void zindleSlicedSprite::Build() {
    if (!CurrentSprite()) return;
    MeshClear();
    UpdateVertices();
    UpdateColors();
    UpdateMaterial();
    CreateCollider();
}

void zindleSlicedSprite::UpdateVertices() {
    const zindleSpriteDefinition* definition = CurrentSprite();
    if (!definition || definition->uvs.empty()) return;
    // The texture rectangle and the sprite's size in texels.
    engine::Vector2 uvMin = definition->uvs[0], uvMax = definition->uvs[0];
    // Takes the extremes of the corners, so their order in the definition does not matter.
    // Starting from the first corner rather than zero keeps zero from ending up as a false
    // minimum.
    for (const engine::Vector2& uv : definition->uvs) {
        uvMin = {std::min(uvMin.x, uv.x), std::min(uvMin.y, uv.y)};
        uvMax = {std::max(uvMax.x, uv.x), std::max(uvMax.y, uv.y)};
    }
    const engine::Vector3 untrimmed = definition->GetUntrimmedBounds().Size();
    const engine::Vector2 texel = definition->texelSize;
    // Size divided by texel size gives texels: 0.5 units at 0.01 per texel is 50. A zero texel
    // size gives 0, and so no border, instead of a division by zero.
    const float spriteW = texel.x != 0.0f ? std::fabs(untrimmed.x / texel.x) : 0.0f;
    const float spriteH = texel.y != 0.0f ? std::fabs(untrimmed.y / texel.y) : 0.0f;
    const ZindleSliceBorders b = ZindleSliceBordersCollector::Instance()->GetBordersForID(definition->name);

    // Borders in texels, shrunk evenly when they are wider than the dimensions.
    float left = b.borderLeft * spriteW, right = b.borderRight * spriteW;
    float bottom = b.borderBottom * spriteH, top = b.borderTop * spriteH;
    if (left + right > dimensions.x && left + right > 0.0f) {
        // Borders of 30 and 30 in a width of 40 get k = 2/3 and become 20 and 20. The middle
        // column is then empty, but the columns don't overlap.
        const float k = dimensions.x / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > dimensions.y && bottom + top > 0.0f) {
        const float k = dimensions.y / (bottom + top);
        bottom *= k, top *= k;
    }
    const float sx = texel.x * _scale.x, sy = texel.y * _scale.y;
    const float w = dimensions.x, h = dimensions.y;
    // For a width of 50 with borders of 10 the columns lie at -25, -15, 15 and 25.
    const float xs[4] = {-w / 2, -w / 2 + left, w / 2 - right, w / 2};
    const float ys[4] = {-h / 2, -h / 2 + bottom, h / 2 - top, h / 2};
    // Uses the original fractions, not the shrunken widths, so a narrowed border still shows its
    // whole part of the texture. Fractions of 0.25 on a 0..1 rectangle give 0, 0.25, 0.75 and 1.
    const float us[4] = {uvMin.x, uvMin.x + (uvMax.x - uvMin.x) * b.borderLeft,
                         uvMax.x - (uvMax.x - uvMin.x) * b.borderRight, uvMax.x};
    const float vs[4] = {uvMin.y, uvMin.y + (uvMax.y - uvMin.y) * b.borderBottom,
                         uvMax.y - (uvMax.y - uvMin.y) * b.borderTop, uvMax.y};
    const bool snap = IsRoundShiftActive();
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    // Goes row by row from the bottom, so vertex j * 4 + i is column i of row j. The indices from
    // NineSlice count on this numbering.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            engine::Vector3 v(xs[i] * sx, ys[j] * sy, 0.0f);
            if (snap) v = engine::Vector3(std::floor(v.x), std::floor(v.y), 0.0f) - totalShift;
            vertices.push_back(v);
            uv.emplace_back(us[i], vs[j]);
        }
    // Room for nine cells of two triangles with three indices each.
    uint32_t indices[54];
    const int count = engine::NineSlice::Indices(indices);
    // The old triangles go before the vertices are replaced, and the bounds come last because they
    // are computed from the new vertices.
    SetMeshTriangles({});
    SetMeshVertices(std::move(vertices));
    SetMeshUV(std::move(uv));
    SetMeshTriangles(std::vector<int>(indices, indices + count));
    MeshRecalculateBounds();
}

void zindleSlicedSprite::UpdateColors() {
    std::vector<engine::Color32> colors(kVertices);
    SetColors(colors);
    SetMeshColors32(colors);
}

void zindleSlicedSprite::ReshapeBounds(const engine::Vector3& dMin, const engine::Vector3& dMax) {
    const zindleSpriteDefinition* definition = CurrentSprite();
    if (!definition) return;
    const engine::Vector2 texel = definition->texelSize;
    const float sx = texel.x * _scale.x, sy = texel.y * _scale.y;
    // Both values are divisors below.
    if (sx == 0.0f || sy == 0.0f) return;
    const engine::Vector3 grow = dMax - dMin;
    // Moving the right edge out by 2 units at 0.1 units per texel adds 20 texels, so 50 becomes
    // 70. Using the absolute scale lets a mirrored sprite grow the same way.
    SetDimensions({std::max(0.0f, dimensions.x + grow.x / std::fabs(sx)),
                   std::max(0.0f, dimensions.y + grow.y / std::fabs(sy))});
    engine::Transform* transform = GetTransform();
    // The mesh is centred on the object, so the centre moves by half the change. In the example
    // above it moves by 1 and the left edge stays put.
    const engine::Vector3 shift = (dMin + dMax) * 0.5f;
    transform->SetPosition(transform->TransformPoint({shift.x, shift.y, 0.0f}));
}

void DescribeType(lang::TypeBuilder<zindleSlicedSprite>& t) {
    t.Named("LegacyUI.zindleSlicedSprite")
        .Base<zindleBaseSprite>()
        .Interface<IZindleSlicedSprite>()
        .Field("dimensions", &zindleSlicedSprite::dimensions);
}

}  // namespace legacy_ui
