/*
 * Draws a sprite from its definition's own vertices and fits it to a requested size by changing
 * its scale. Build prepares the vertex, colour and normal buffers and then fills the mesh,
 * material and collider; UpdateGeometry refreshes vertices and colours alone. Both must size the
 * buffers first, because UpdateVertices and UpdateColors return early when theirs is empty.
 * ReshapeBounds and RepositionForCell fit the sprite to dragged bounds or to a layout cell, and
 * the face animation works on a temporary clone.
 */
#include "legacy_ui/sprites/zindleSprite.h"

#include <cfloat>
#include <cmath>

#include "legacy_ui/tweens/TweenColor.h"
#include "legacy_ui/tweens/TweenScale.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void zindleSprite::Build() {
    const zindleSpriteDefinition* definition = CurrentSprite();
    if (!definition) return;
    meshVertices.assign(definition->positions.size(), engine::Vector3::zero);
    meshColors.assign(definition->positions.size(), engine::Color32());
    meshNormals.assign(definition->normals.size(), engine::Vector3::zero);
    MeshClear();
    UpdateVertices();
    UpdateColors();
    SetMeshTriangles(definition->indices);
    UpdateMaterial();
    CreateCollider();
}

void zindleSprite::UpdateGeometry() {
    const zindleSpriteDefinition* definition = CurrentSprite();
    if (!definition) return;
    // Buffers are replaced when the vertex count differs, for instance after a switch from a
    // 4-vertex to a 6-vertex sprite. Otherwise they are reused, as their contents are rewritten
    // below.
    if (meshVertices.size() != definition->positions.size()) {
        meshVertices.assign(definition->positions.size(), engine::Vector3::zero);
        meshColors.assign(definition->positions.size(), engine::Color32());
    }
    // Clearing the mesh also removes its colours, so both updates have to follow.
    MeshClear();
    UpdateVertices();
    UpdateColors();
}

void zindleSprite::UpdateVertices() {
    const zindleSpriteDefinition* definition = CurrentSprite();
    if (meshVertices.empty() || !definition) return;
    // Resized here because UpdateGeometry does not touch the normals, and their count may differ
    // from that of the vertices.
    meshNormals.resize(definition->normals.size());
    SetPositions(meshVertices, meshNormals);
    // Indices refer to the new vertices: drop the old triangles before the vertices change count.
    SetMeshTriangles({});
    SetMeshVertices(meshVertices);
    SetMeshUV(definition->uvs);
    SetMeshTriangles(definition->indices);
    SetMeshBounds(AdjustedMeshBounds(GetBounds(), renderLayer));
}

void zindleSprite::UpdateColors() {
    if (meshColors.empty()) return;
    SetColors(meshColors);
    SetMeshColors32(meshColors);
}

void zindleSprite::ReshapeBounds(const engine::Vector3& dMin, const engine::Vector3& dMax) {
    const zindleSpriteDefinition* definition = CurrentSprite();
    if (!definition) return;
    const engine::Bounds untrimmed = definition->GetUntrimmedBounds();
    const engine::Vector3 c = untrimmed.center, z = untrimmed.Size();
    const engine::Vector3 s = _scale;
    const engine::Vector3 absScale(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    // The lower corner of the scaled box. The centre uses the signed scale and the extent the
    // absolute one, so the corner is also right for a mirrored sprite.
    const engine::Vector3 oldMin = engine::Vector3::Scale(c, s) - engine::Vector3::Scale(absScale, z) * 0.5f;
    const engine::Vector3 requested = engine::Vector3::Scale(absScale, z) + dMax - dMin;
    const float texel[2] = {definition->texelSize.x, definition->texelSize.y};
    float factor[2] = {1.0f, 1.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float scaleAxis = axis == 0 ? absScale.x : absScale.y;
        const float size = axis == 0 ? z.x : z.y;
        const float want = axis == 0 ? requested.x : requested.y;
        if (scaleAxis <= 8.0f * FLT_MIN || size == 0.0f) continue;  // no size to grow from
        if (want < std::fabs(texel[axis]) * 0.1f) continue;         // too small to show: keep the old size
        // For a size of 2 at scale 1 with the right edge moved out by 1, `want` is 3 and the
        // factor 1.5. Dividing by the absolute scale keeps the factor free of its sign, so
        // mirroring survives the multiplication below. An axis skipped above keeps the factor 1.
        factor[axis] = want / size / scaleAxis;
    }
    const engine::Vector3 next(s.x * factor[0], s.y * factor[1], s.z);
    const engine::Vector3 absNext(std::fabs(next.x), std::fabs(next.y), std::fabs(next.z));
    const engine::Vector3 newMin =
        engine::Vector3::Scale(c, next) - engine::Vector3::Scale(absNext, z) * 0.5f;
    // Moves the object so that the lower corner lands at its old place plus dMin. In the example,
    // with the box centred on the origin, that is -1 + 0 + 1.5 = 0.5, and the left edge stays
    // where it was.
    engine::Vector3 offset = oldMin + dMin - newMin;
    // Resizing works in the sprite's plane, so no offset is applied along its local z axis.
    offset.z = 0.0f;
    engine::Transform* transform = GetTransform();
    transform->SetPosition(transform->TransformPoint(offset));
    SetScale(next);
}

void zindleSprite::RepositionForCell(const LayoutCellInfo& info) {
    engine::Transform* transform = GetTransform();
    const float cellWidth = info.cellRect.width, cellHeight = info.cellRect.height;
    // A locked sprite keeps its size and is just moved against an edge of the cell. The formulas
    // take the cell as centred on the parent's origin and the sprite as centred on its own.
    if (isLayoutSizeLocked) {
        const engine::Vector3 size = GetUntrimmedBounds().Size();
        const float w = std::fabs(size.x), h = std::fabs(size.y);
        engine::Vector3 p = transform->LocalPosition();
        switch (info.anchor) {
            case AnchorType::Top:
                // A sprite 40 high in a cell 100 high gets y = 30, so its top is at 30 + 20 = 50,
                // the cell's upper edge. Bottom mirrors this to -30.
                p.y = (cellHeight - h) / 2.0f;
                break;
            case AnchorType::Bottom:
                p.y = (h - cellHeight) / 2.0f;
                break;
            case AnchorType::Left:
                p.x = (w - cellWidth) / 2.0f;
                break;
            case AnchorType::Right:
                p.x = (cellWidth - w) / 2.0f;
                break;
            case AnchorType::Center:
                p.x = 0.0f;
                break;
        }
        transform->SetLocalPosition(p);
        return;
    }
    const zindleSpriteDefinition* definition = CurrentSprite();
    const engine::Vector3 untrimmed =
        definition ? definition->GetUntrimmedBounds().Size() : engine::Vector3::zero;
    // The definition's size is unscaled, so the quotient is the complete new scale and replaces
    // the old one: a cell 100 wide and a sprite 50 wide give 2. An axis without size stays at 1,
    // as do both when there is no current sprite.
    engine::Vector3 scale = engine::Vector3::one;
    if (untrimmed.x != 0.0f) scale.x = cellWidth / untrimmed.x;
    if (untrimmed.y != 0.0f) scale.y = cellHeight / untrimmed.y;
    SetScale(scale);
    const engine::Vector3 p = transform->LocalPosition();
    // Centres the sprite in the cell and keeps its depth.
    transform->SetLocalPosition({0.0f, 0.0f, p.z});
}

void zindleSprite::PlaySpriteToFaceAnimation(zindleBaseSprite* sprite) {
    PlaySpriteToFaceAnimation(sprite, engine::Color::white);
}

// Shows a copy that grows to five times its size while fading out, then destroys it; the given
// sprite is left unchanged. The copy gets the same parent, but its position is reset to the
// parent's origin, moved by -5 in z.
void zindleSprite::PlaySpriteToFaceAnimation(zindleBaseSprite* sprite, const engine::Color& color) {
    if (!sprite) return;
    engine::GameObject* clone = engine::Object::Instantiate(sprite->GetGameObject());
    if (!clone) return;
    engine::Transform* transform = clone->GetTransform();
    transform->SetParent(sprite->GetTransform()->Parent(), false);
    transform->SetLocalPosition({0.0f, 0.0f, -5.0f});
    transform->SetLocalScale(engine::Vector3::one);
    if (auto* cloneSprite = clone->GetComponent<zindleBaseSprite>()) cloneSprite->SetColor(color);

    TweenScale* grow = TweenScale::SetScale(clone, {5.0f, 5.0f, 5.0f}, 0.3f);
    // Sets the start value explicitly, so the growth runs from 1 to 5.
    grow->beginScale = engine::Vector3::one;
    TweenColor* fade = TweenColor::SetColor(clone, engine::Color(0.0f, 0.0f, 0.0f, 0.0f), 0.3f);
    fade->beginColor = engine::Color::white;
    // Just the last channel, alpha, is animated. The tint set from `color` stays while alpha runs
    // from white's 1 down to 0.
    fade->useChanelMask = {false, false, false, true};
    engine::Ref<engine::GameObject> doomed(clone);
    // The callback keeps its own copy of the reference, because the locals are gone by the time
    // the fade ends. Both tweens last 0.3, so the growth has run its course by then too.
    fade->AddOnFinishedDelegate(TweenCallback([doomed](ITweener&) { engine::Object::Destroy(doomed); }));
}

void zindleSprite::Awake() {
    zindleBaseSprite::Awake();
    if (!collection) return;
    zindleSpriteCollectionData* inst = CollectionInst();
    // A stored id may not fit the collection: 7 in a collection of 5 falls back to the first
    // sprite. This has to happen before Build, which reads the current sprite. Without a
    // collection instance there is no upper limit to test against.
    if (_spriteId < 0 || (inst && _spriteId >= inst->Count())) _spriteId = 0;
    Build();
}

// Adds no fields of its own to those of the base type.
void DescribeType(lang::TypeBuilder<zindleSprite>& t) {
    t.Named("LegacyUI.zindleSprite").Base<zindleBaseSprite>().Interface<ILayoutCellHandler>();
}

}  // namespace legacy_ui
