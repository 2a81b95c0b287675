#pragma once
// The base of the toolkit's sprites: a sprite definition of a sprite collection, drawn with the engine's
// mesh renderer at a colour and a scale of its own. Writes rebuild only what they change (colours,
// vertices, or the whole geometry when the topology changes) and raise SpriteChanged for scale and sprite
// changes. The sprite counts as a user of its collection from its wake until it is destroyed or moved to
// another collection. Without a collection or a definition, operations do nothing and bounds are empty.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/util/CustomDebug.h"
#include "legacy_ui/sprites/zindleBaseMesh.h"
#include "legacy_ui/sprites/zindleSpriteCollectionData.h"
#include "legacy_ui/sprites/zindleSpriteCollectionGenerator.h"
#include "legacy_ui/tweens/targets/IColorSprite.h"
#include "legacy_ui/tweens/targets/ISpriteScale.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/lang/Event.h"

namespace legacy_ui {

class zindleBaseSprite : public zindleBaseMesh, public IColorSprite, public ISpriteScale {
  public:
    std::shared_ptr<zindleSpriteCollectionData> collection;
    engine::Color _color = engine::Color::white;
    engine::Vector3 _scale = engine::Vector3::one;
    int32_t _spriteId = 0;
    /// In a layout cell the sprite keeps its size and only moves.
    bool isLayoutSizeLocked = false;
    /// The renderer's sorting order.
    int32_t renderLayer = 0;

    /// Raised after a scale or sprite change.
    lang::Event<zindleBaseSprite*>& SpriteChanged() { return spriteChanged_; }

    const std::shared_ptr<zindleSpriteCollectionData>& Collection() const { return collection; }
    /// Stores the collection and resolves its platform instance.
    void SetCollection(std::shared_ptr<zindleSpriteCollectionData> value);
    /// The platform instance of the collection, or null.
    zindleSpriteCollectionData* CollectionInst();

    engine::Color GetColor() const override { return _color; }
    /// Ignored within a squared distance of 1e-10 of the current colour; else rebuilds the colours.
    void SetColor(const engine::Color& color) override;
    engine::Vector3 Scale() const override { return _scale; }
    /// Ignored within a squared distance of 1e-10; else rebuilds the vertices and the collider and raises
    /// SpriteChanged.
    void SetScale(const engine::Vector3& scale) override;
    void SetRendererEnabled(bool enabled) override;
    int32_t SortingOrder();
    void SetSortingOrder(int32_t order);
    bool FlipX() const { return _scale.x < 0.0f; }
    bool FlipY() const { return _scale.y < 0.0f; }
    /// The scale's x (y) made negative when flipping, positive otherwise.
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);

    int32_t SpriteId() const { return _spriteId; }
    /// Clamped into the collection's definitions; rebuilds the vertices when the topology is kept, else the
    /// geometry; then the material and collider, and raises SpriteChanged.
    void SetSpriteId(int32_t id);
    void SetSprite(int32_t id) { SetSpriteId(id); }
    /// Found by name in the current collection; false (logged "SetSprite - Sprite not found in collection: "
    /// with the name) when it lacks the name, and nothing changes.
    bool SetSprite(const std::string& name);
    /// Moves to `newCollection` (counting there, no longer in the old one) and shows `id`, always rebuilt.
    void SetSprite(std::shared_ptr<zindleSpriteCollectionData> newCollection, int32_t id);
    bool SetSprite(std::shared_ptr<zindleSpriteCollectionData> newCollection, const std::string& name);

    /// Scales the sprite so one texel covers one screen pixel of the toolkit camera drawing its layer, else
    /// of the main camera; logs "Main camera not found." (scale 1) without either.
    void MakePixelPerfect();
    /// The shown definition, or null.
    const zindleSpriteDefinition* CurrentSprite();
    /// The definition's positions scaled by the sprite's scale (snapped when the rounding shift is active);
    /// normals copied when it has them.
    void SetPositions(std::vector<engine::Vector3>& vertices, std::vector<engine::Vector3>& normals);
    /// The sprite's colour (premultiplied for such collections) in every slot.
    void SetColors(std::vector<engine::Color32>& colors);
    /// The definition's boxes scaled by the sprite's scale; empty without a definition.
    engine::Bounds GetBounds();
    engine::Bounds GetUntrimmedBounds();
    /// The bounds with the centre's z at -renderLayer x 0.01, so layers sort by depth.
    static engine::Bounds AdjustedMeshBounds(engine::Bounds bounds, int32_t renderLayer);

    /// Adds a T to `object` showing sprite `id` of `collection`.
    template <class T>
    static T* AddComponent(engine::GameObject* object, std::shared_ptr<zindleSpriteCollectionData> collection,
                           int32_t id);
    /// The same by name; null (logged "Unable to find sprite named {0} in sprite collection {1}") when the
    /// collection lacks it.
    template <class T>
    static T* AddComponent(engine::GameObject* object, std::shared_ptr<zindleSpriteCollectionData> collection,
                           const std::string& name);
    /// A new scene object, named after the texture, carrying a T that shows sprite 0 of a collection made
    /// at run time from `region` of `texture` (zindleSpriteCollectionGenerator: region and anchor in
    /// texels); null when that collection cannot be made.
    template <class T>
    static engine::GameObject* CreateFromTexture(std::shared_ptr<engine::Texture2D> texture,
                                                 const zindleSpriteCollectionSize& size,
                                                 const engine::Rect& region, const engine::Vector2& anchor);

    /// Whether the sprite draws from `value`.
    virtual bool UsesSpriteCollection(const zindleSpriteCollectionData* value) const;
    virtual void ForceBuild();
    virtual int32_t GetCurrentVertexCount() const = 0;
    virtual void UpdateColors() = 0;
    virtual void UpdateVertices() = 0;
    virtual void UpdateGeometry() = 0;
    /// The definition's material becomes the current material.
    virtual void UpdateMaterial();
    virtual void Build() = 0;
    /// Grows the sprite by dMin at its lower-left and dMax at its upper-right corner (local units).
    virtual void ReshapeBounds(const engine::Vector3& dMin, const engine::Vector3& dMax) = 0;
    virtual bool NeedBoxCollider() const { return false; }
    /// A 2D box collider on the object takes the sprite's trimmed box.
    virtual void UpdateCollider();
    virtual void CreateCollider();

  protected:
    zindleBaseSprite() = default;

    void Awake() override;
    void OnDestroy() override;

  private:
    lang::Event<zindleBaseSprite*> spriteChanged_;
    /// The collection this sprite is counted in.
    std::shared_ptr<zindleSpriteCollectionData> retained_;
};

/// "LegacyUI.zindleBaseSprite".
void DescribeType(lang::TypeBuilder<zindleBaseSprite>& t);

template <class T>
T* zindleBaseSprite::AddComponent(engine::GameObject* object,
                                  std::shared_ptr<zindleSpriteCollectionData> collection, int32_t id) {
    static_assert(std::is_base_of_v<zindleBaseSprite, T>, "AddComponent<T>: T must be a toolkit sprite");
    if (!object) return nullptr;
    T* sprite = object->AddComponent<T>();
    sprite->SetSprite(std::move(collection), id);
    return sprite;
}

template <class T>
T* zindleBaseSprite::AddComponent(engine::GameObject* object,
                                  std::shared_ptr<zindleSpriteCollectionData> collection,
                                  const std::string& name) {
    const int32_t id = collection ? collection->PlatformInstance()->GetSpriteIdByName(name) : -1;
    if (id == -1) {
        framework::CustomDebug::LogErrorFormat("Unable to find sprite named {0} in sprite collection {1}",
                                               name, collection ? collection->Name() : std::string());
        return nullptr;
    }
    return AddComponent<T>(object, std::move(collection), id);
}

template <class T>
engine::GameObject* zindleBaseSprite::CreateFromTexture(std::shared_ptr<engine::Texture2D> texture,
                                                        const zindleSpriteCollectionSize& size,
                                                        const engine::Rect& region,
                                                        const engine::Vector2& anchor) {
    std::shared_ptr<zindleSpriteCollectionData> made =
        zindleSpriteCollectionGenerator::CreateFromTexture(std::move(texture), size, region, anchor);
    if (!made) return nullptr;
    engine::GameObject* object = engine::GameObject::Create(made->Name());
    AddComponent<T>(object, std::move(made), 0);
    return object;
}

}  // namespace legacy_ui
