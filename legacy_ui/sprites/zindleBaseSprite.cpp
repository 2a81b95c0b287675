/*
 * Turns a collection, a sprite id, a colour and a scale into mesh data, a material and a collider
 * box. The setters store the new value first and then call the subclass's Update methods, which
 * can fill their buffers through SetPositions and SetColors; both read the stored state through
 * CurrentSprite or CollectionInst. Changing the collection through SetSprite also moves the retain
 * count, which Awake starts and OnDestroy ends.
 */
#include "legacy_ui/sprites/zindleBaseSprite.h"

#include <algorithm>
#include <cmath>

#include "framework/util/ColorExtension.h"
#include "legacy_ui/sprites/ZindleCamera.h"
#include "legacy_ui/sprites/ZindlePixelPerfectHelper.h"
#include "legacy_ui/sprites/zindleSpriteCollectionDataRetainCount.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
// Compared with squared distances, so it stands for a difference of about 0.00001.
constexpr float kChangeEpsilon = 1e-10f;
}  // namespace

void zindleBaseSprite::SetCollection(std::shared_ptr<zindleSpriteCollectionData> value) {
    collection = std::move(value);
    // Called for its effect of resolving the platform instance; the result is not needed. The
    // retain count and the geometry are left to SetSprite.
    CollectionInst();
}

zindleSpriteCollectionData* zindleBaseSprite::CollectionInst() {
    return collection ? collection->PlatformInstance() : nullptr;
}

void zindleBaseSprite::SetColor(const engine::Color& color) {
    if (framework::ColorExtension::SquaredDistance(color, _color) < kChangeEpsilon) return;
    _color = color;
    UpdateColors();
}

void zindleBaseSprite::SetScale(const engine::Vector3& scale) {
    if ((scale - _scale).SqrMagnitude() < kChangeEpsilon) return;
    // Must be stored before the updates, since the vertices and the collider box are both computed
    // from _scale. The event comes last, so listeners find the sprite already rebuilt.
    _scale = scale;
    UpdateVertices();
    UpdateCollider();
    spriteChanged_.Raise(this);
}

void zindleBaseSprite::SetRendererEnabled(bool enabled) {
    if (engine::MeshRenderer* renderer = CachedRenderer()) renderer->SetEnabled(enabled);
}

int32_t zindleBaseSprite::SortingOrder() {
    engine::MeshRenderer* renderer = CachedRenderer();
    return renderer ? renderer->SortingOrder() : renderLayer;
}

void zindleBaseSprite::SetSortingOrder(int32_t order) {
    engine::MeshRenderer* renderer = CachedRenderer();
    if (!renderer || renderer->SortingOrder() == order) return;
    // Kept in the field as well, because Awake sets the renderer's order from renderLayer.
    renderLayer = order;
    renderer->SetSortingOrder(order);
}

void zindleBaseSprite::SetFlipX(bool flip) {
    engine::Vector3 s = _scale;
    // Taking the absolute value first makes the call repeatable: with x at -2, true gives -2
    // again, which SetScale ignores, and false gives 2.
    s.x = flip ? -std::fabs(s.x) : std::fabs(s.x);
    SetScale(s);
}

void zindleBaseSprite::SetFlipY(bool flip) {
    engine::Vector3 s = _scale;
    s.y = flip ? -std::fabs(s.y) : std::fabs(s.y);
    SetScale(s);
}

void zindleBaseSprite::SetSpriteId(int32_t id) {
    if (id == _spriteId) return;
    zindleSpriteCollectionData* inst = CollectionInst();
    if (!inst || inst->Count() == 0) return;
    // With 10 definitions, id 12 becomes 9 and id -3 becomes 0. The equality test above uses the
    // unclamped id, so asking for 12 while 9 is shown still runs the updates and raises the event.
    const int32_t clamped = std::clamp(id, 0, inst->Count() - 1);
    // Has to be read before _spriteId changes, as CurrentSprite looks the definition up by that
    // field. It is null after a move to another collection, which leads to UpdateGeometry.
    const zindleSpriteDefinition* old = CurrentSprite();
    const zindleSpriteDefinition& next = inst->spriteDefinitions[static_cast<size_t>(clamped)];
    // The vertex count is checked against what the subclass holds now. Equal counts and the same
    // complexGeometry setting let the existing triangles stay, so only the vertices are rewritten.
    const bool sameTopology = old && static_cast<int32_t>(next.positions.size()) == GetCurrentVertexCount() &&
                              next.complexGeometry == old->complexGeometry;
    _spriteId = clamped;
    if (sameTopology)
        UpdateVertices();
    else
        UpdateGeometry();
    UpdateMaterial();
    UpdateCollider();
    spriteChanged_.Raise(this);
}

bool zindleBaseSprite::SetSprite(const std::string& name) {
    zindleSpriteCollectionData* inst = CollectionInst();
    const int32_t id = inst ? inst->GetSpriteIdByName(name) : -1;
    if (id == -1) {
        framework::CustomDebug::LogError("SetSprite - Sprite not found in collection: " + name);
        return false;
    }
    SetSpriteId(id);
    return true;
}

void zindleBaseSprite::SetSprite(std::shared_ptr<zindleSpriteCollectionData> newCollection, int32_t id) {
    if (newCollection == collection) {
        SetSpriteId(id);
        return;
    }
    // retained_ names the collection that was actually counted, so the removal matches the earlier
    // add even if the public collection field was reassigned since.
    zindleSpriteCollectionDataRetainCount::RemoveRetain(retained_.get(), *this);
    zindleSpriteCollectionDataRetainCount::AddRetain(newCollection.get(), *this);
    retained_ = newCollection;
    SetCollection(std::move(newCollection));
    // An id of 0 or more now differs from the current one and finds no old definition, so
    // SetSpriteId takes the full geometry path. With a null or empty collection it returns early
    // and the id stays -1, for which CurrentSprite is null.
    _spriteId = -1;  // so that the write below always rebuilds
    SetSpriteId(id);
    UpdateMaterial();
}

bool zindleBaseSprite::SetSprite(std::shared_ptr<zindleSpriteCollectionData> newCollection,
                                 const std::string& name) {
    // Looked up before anything is moved, so an unknown name leaves the sprite on its old
    // collection and id.
    const int32_t id = newCollection ? newCollection->PlatformInstance()->GetSpriteIdByName(name) : -1;
    if (id == -1) {
        framework::CustomDebug::LogError("SetSprite - Sprite not found in collection: " + name);
        return false;
    }
    SetSprite(std::move(newCollection), id);
    return true;
}

void zindleBaseSprite::MakePixelPerfect() {
    zindleSpriteCollectionData* inst = CollectionInst();
    ZindlePixelPerfectHelper::Camera used;
    const float s = ZindlePixelPerfectHelper::PixelPerfectScale(
        *GetGameObject(), inst ? inst->invOrthoSize : 1.0f, inst ? inst->halfTargetHeight : 1.0f, used);
    if (used == ZindlePixelPerfectHelper::Camera::Toolkit && inst && inst->version <= 1)
        framework::CustomDebug::LogError("Need to rebuild sprite collection.");
    if (used == ZindlePixelPerfectHelper::Camera::None)
        framework::CustomDebug::LogError("Main camera not found.");
    // Reached after either error too: the messages report a problem but do not stop the rescaling.
    SetScale(ZindlePixelPerfectHelper::WithSignsOf(s, _scale));
}

const zindleSpriteDefinition* zindleBaseSprite::CurrentSprite() {
    zindleSpriteCollectionData* inst = CollectionInst();
    // The id is a plain public field and the collection can change beneath it, so the range is
    // checked on every lookup rather than relied on from SetSpriteId.
    if (!inst || _spriteId < 0 || _spriteId >= inst->Count()) return nullptr;
    return &inst->spriteDefinitions[static_cast<size_t>(_spriteId)];
}

void zindleBaseSprite::SetPositions(std::vector<engine::Vector3>& vertices,
                                    std::vector<engine::Vector3>& normals) {
    const zindleSpriteDefinition* definition = CurrentSprite();
    if (!definition) return;
    // The caller sizes the buffer; the smaller count keeps both reads and writes in range when it
    // differs from the definition.
    const size_t count = std::min(vertices.size(), definition->positions.size());
    const bool snap = IsRoundShiftActive();
    for (size_t i = 0; i < count; ++i) {
        engine::Vector3 v = engine::Vector3::Scale(definition->positions[i], _scale);
        // Flooring to whole units and then taking off the transform's fraction lands the vertex on
        // a whole unit once placed. For example, 1.5 at scale 3 gives 4.5, floored to 4; with a
        // shift of 0.25 it becomes 3.75, and the position's own 0.25 brings it back to 4.
        if (snap) v = engine::Vector3(std::floor(v.x), std::floor(v.y), std::floor(v.z)) - totalShift;
        vertices[i] = v;
    }
    // Unlike the vertices, the normals are replaced whole, taking the definition's length, and are
    // not scaled. Without any in the definition the caller's list stays as it was.
    if (!definition->normals.empty()) normals.assign(definition->normals.begin(), definition->normals.end());
}

void zindleBaseSprite::SetColors(std::vector<engine::Color32>& colors) {
    engine::Color c = _color;
    zindleSpriteCollectionData* inst = CollectionInst();
    // Alpha itself stays unscaled: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
    if (inst && inst->premultipliedAlpha) c = engine::Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    std::fill(colors.begin(), colors.end(), engine::Color32(c));
}

namespace {
// A flipped axis mirrors the centre and also multiplies the size by a negative number: centre 1
// and size 4 at scale -2 give -2 and -8. Callers that need a plain width must take the absolute
// value, as UpdateCollider does.
engine::Bounds ScaledBy(engine::Bounds bounds, const engine::Vector3& scale) {
    return engine::Bounds(engine::Vector3::Scale(bounds.center, scale),
                          engine::Vector3::Scale(bounds.Size(), scale));
}
}  // namespace

engine::Bounds zindleBaseSprite::GetBounds() {
    const zindleSpriteDefinition* definition = CurrentSprite();
    return definition ? ScaledBy(definition->GetBounds(), _scale) : engine::Bounds();
}

engine::Bounds zindleBaseSprite::GetUntrimmedBounds() {
    const zindleSpriteDefinition* definition = CurrentSprite();
    return definition ? ScaledBy(definition->GetUntrimmedBounds(), _scale) : engine::Bounds();
}

engine::Bounds zindleBaseSprite::AdjustedMeshBounds(engine::Bounds bounds, int32_t renderLayer) {
    // Only the box moves, not the vertices: layer 5 puts its centre at z -0.05, layer -2 at 0.02.
    bounds.center.z = -static_cast<float>(renderLayer) * 0.01f;
    return bounds;
}

bool zindleBaseSprite::UsesSpriteCollection(const zindleSpriteCollectionData* value) const {
    return collection.get() == value;
}

void zindleBaseSprite::ForceBuild() {
    Build();
}

void zindleBaseSprite::UpdateMaterial() {
    const zindleSpriteDefinition* definition = CurrentSprite();
    // SetCurrentMaterial ignores a material already in use, so switching between sprites that
    // share one costs no batch change.
    if (definition) SetCurrentMaterial(definition->materialInst);
}

void zindleBaseSprite::UpdateCollider() {
    auto* box = GetComponent<engine::BoxCollider2D>();
    // An existing collider is resized but none is added here, and without a definition the old box
    // is kept instead of shrinking to nothing.
    if (!box || !CurrentSprite()) return;
    const engine::Bounds bounds = GetBounds();
    const engine::Vector3 size = bounds.Size();
    box->SetSize({std::fabs(size.x), std::fabs(size.y)});
    box->SetOffset({bounds.center.x, bounds.center.y});
}

void zindleBaseSprite::CreateCollider() {
    UpdateCollider();
}

void zindleBaseSprite::Awake() {
    // The base step comes first, so the filter and renderer are in place before the sorting order
    // is written.
    zindleBaseMesh::Awake();
    if (engine::MeshRenderer* renderer = CachedRenderer()) renderer->SetSortingOrder(renderLayer);
    // Remembers which collection is counted, for the matching removal in SetSprite or OnDestroy.
    retained_ = collection;
    zindleSpriteCollectionDataRetainCount::AddRetain(retained_.get(), *this);
}

void zindleBaseSprite::OnDestroy() {
    zindleSpriteCollectionDataRetainCount::RemoveRetain(retained_.get(), *this);
    retained_ = nullptr;
}

// retained_ is not registered as a field, since Awake sets it from collection.
void DescribeType(lang::TypeBuilder<zindleBaseSprite>& t) {
    t.Named("LegacyUI.zindleBaseSprite")
        .Base<zindleBaseMesh>()
        .Interface<IColorSprite>()
        .Interface<ISpriteScale>()
        .Field("collection", &zindleBaseSprite::collection)
        .Field("_color", &zindleBaseSprite::_color)
        .Field("_scale", &zindleBaseSprite::_scale)
        .Field("_spriteId", &zindleBaseSprite::_spriteId)
        .Field("isLayoutSizeLocked", &zindleBaseSprite::isLayoutSizeLocked)
        .Field("renderLayer", &zindleBaseSprite::renderLayer);
}

}  // namespace legacy_ui
