/*
 * Gives a render its shared material and a mesh whose texture coordinates point into an atlas.
 * Changes made through the setters collect in flags, and the first one after a clean state queues
 * the render with the manager, which later calls Rebuild. Collections are found from their
 * identifiers on first use and then kept. The main texture's rectangle feeds both the mesh
 * remapping and the material key, so a new main texture affects both.
 */
#include "legacy_ui/textures/tmTextureRenderBase.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Renderer.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void tmTextureRenderBase::Awake() {
    SetModifiedFlag(ModifiedFlags::All);
}

// Looks the collection up on first use and keeps it; without a manager or a matching asset it
// stays null and the next call tries again. A successful lookup flags the material, so this getter
// can queue a rebuild.
const std::shared_ptr<tmTextureCollectionPlatform>& tmTextureRenderBase::MainTexCollection() {
    if (!mainTexCollection_ && !mainTexCollectionGUID.empty())
        if (tmManager* manager = tmManager::InstanceIfExist())
            if ((mainTexCollection_ = manager->MainTexturePlatformCollection(mainTexCollectionGUID)))
                SetModifiedFlag(ModifiedFlags::ModifiedMaterial);
    return mainTexCollection_;
}

void tmTextureRenderBase::SetMainTexCollection(std::shared_ptr<tmTextureCollectionPlatform> collection) {
    if (collection == mainTexCollection_) return;
    mainTexCollection_ = std::move(collection);
    // The identifier is stored without the platform's postfix, because the manager appends one
    // itself when it looks a collection up.
    if (mainTexCollection_) mainTexCollectionGUID = mainTexCollection_->BaseCollectionGuid();
    SetModifiedFlag(ModifiedFlags::ModifiedMaterial);
}

const std::shared_ptr<tmTextureCollectionPlatform>& tmTextureRenderBase::LightmapCollection() {
    if (!lightmapCollection_ && !lightmapCollectionGUID.empty())
        if (tmManager* manager = tmManager::InstanceIfExist())
            if ((lightmapCollection_ = manager->LightmapPlatformCollection(lightmapCollectionGUID)))
                SetModifiedFlag(ModifiedFlags::ModifiedMaterial);
    return lightmapCollection_;
}

void tmTextureRenderBase::SetLightmapCollection(std::shared_ptr<tmTextureCollectionPlatform> collection) {
    if (collection == lightmapCollection_) return;
    lightmapCollection_ = std::move(collection);
    if (lightmapCollection_) lightmapCollectionGUID = lightmapCollection_->BaseCollectionGuid();
    SetModifiedFlag(ModifiedFlags::ModifiedMaterial);
}

const tmTextureDefenition* tmTextureRenderBase::MainTextureDefenition() {
    const auto& collection = MainTexCollection();
    return collection ? collection->FindDefinition(mainTextureID) : nullptr;
}

// Centre and size are added separately, so growing the size by offset.width also moves the centre
// by half of it. For uv (0.5, 0, 0.25, 0.5) and offset (0, 0, 0.1, 0), the centre x goes from
// 0.625 to 0.675 and the width to 0.35, giving x = 0.5. Without a definition the rectangle is
// empty.
engine::Rect tmTextureRenderBase::MainTextureUVRect() {
    const tmTextureDefenition* definition = MainTextureDefenition();
    if (!definition) return {};
    const engine::Vector2 centre = definition->uv.Center() + definition->offset.Center();
    const engine::Vector2 size = definition->uv.Size() + definition->offset.Size();
    return engine::Rect(centre - size * 0.5f, size);
}

std::shared_ptr<engine::Mesh> tmTextureRenderBase::RenderSharedMesh() const {
    const engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    return filter ? filter->GetSharedMesh() : nullptr;
}

void tmTextureRenderBase::SetModifiedFlag(ModifiedFlags flags) {
    const bool wasClean = modifiedFlag_ == ModifiedFlags::None;
    modifiedFlag_ = modifiedFlag_ | flags;
    // Only the step from clean to modified queues the render; further flags just add to what the
    // pending rebuild finds.
    if (wasClean && modifiedFlag_ != ModifiedFlags::None)
        if (tmManager* manager = tmManager::InstanceIfExist()) manager->QueueModified(*this);
}

void tmTextureRenderBase::SetMesh(std::shared_ptr<engine::Mesh> value) {
    mesh = std::move(value);
    SetModifiedFlag(ModifiedFlags::ModifiedMesh);
}

void tmTextureRenderBase::SetMaterial(std::shared_ptr<engine::Material> value) {
    material = std::move(value);
    SetModifiedFlag(ModifiedFlags::ModifiedMaterial);
}

void tmTextureRenderBase::SetMainTextureID(std::string id) {
    mainTextureID = std::move(id);
    // The material is flagged too, because the texture's rectangle is part of the shared
    // material's key.
    SetModifiedFlag(ModifiedFlags::ModifiedUV1 | ModifiedFlags::ModifiedMaterial);
}

void tmTextureRenderBase::SetLightmapTextureID(std::string id) {
    lightmapTextureID = std::move(id);
    SetModifiedFlag(ModifiedFlags::ModifiedUV2);
}

// The first render to join makes a collection load its atlas. Collections count by instance
// identifier, so joining twice counts once.
void tmTextureRenderBase::JoinCollections() {
    if (const auto& main = MainTexCollection()) main->AddRender(*this);
    if (const auto& lightmap = LightmapCollection()) lightmap->AddRender(*this);
}

void tmTextureRenderBase::LeaveCollections() {
    if (const auto& main = MainTexCollection()) main->RemoveRender(*this);
    if (const auto& lightmap = LightmapCollection()) lightmap->RemoveRender(*this);
}

void tmTextureRenderBase::BuildMesh() {
    if (!mesh) {
        sharedMesh_ = nullptr;
        return;
    }
    // The remapping works on a copy, so `mesh` keeps its own coordinates; remapping an already
    // remapped mesh would shrink them into the rectangle again.
    auto built = std::make_shared<engine::Mesh>(*mesh);
    if (MainTextureDefenition()) {
        const engine::Rect rect = MainTextureUVRect();
        std::vector<engine::Vector2> uv = built->Uv();
        // Maps 0..1 onto the rectangle: with (0.5, 0, 0.25, 0.5), the corner (1, 1) becomes (0.75,
        // 0.5). Without a definition the coordinates stay as they are.
        for (engine::Vector2& p : uv) p = {rect.x + p.x * rect.width, rect.y + p.y * rect.height};
        built->SetUv(std::move(uv));
    }
    sharedMesh_ = std::move(built);
    if (engine::MeshFilter* filter = GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(sharedMesh_);
}

tmMaterialKey tmTextureRenderBase::KeyFor(const std::shared_ptr<engine::Material>& source,
                                          const std::shared_ptr<tmTextureCollectionPlatform>& main,
                                          const std::shared_ptr<tmTextureCollectionPlatform>& lightmap) {
    tmMaterialKey key;
    key.source = source;
    // This is the variant's own identifier, postfix included, so variants with different
    // identifiers get separate materials.
    if (main) key.mainCollectionGuid = main->collectionGuid;
    if (lightmap) key.lightmapCollectionGuid = lightmap->collectionGuid;
    key.renderQueue = RenderQueue();
    // Renders showing different rectangles of one atlas get different keys, and so different
    // materials.
    key.uv = MainTextureUVRect();
    return key;
}

std::shared_ptr<engine::Material> tmTextureRenderBase::MaterialInstance(
    const std::shared_ptr<engine::Material>& source, const std::shared_ptr<tmTextureCollectionPlatform>& main,
    const std::shared_ptr<tmTextureCollectionPlatform>& lightmap) {
    tmManager* manager = tmManager::InstanceIfExist();
    // Without a manager the render uses the source material itself, with no atlas assigned.
    if (!manager) return source;
    std::shared_ptr<engine::Material> shared;
    manager->GetSharedMaterial(source, main, lightmap, KeyFor(source, main, lightmap), shared);
    return shared;
}

// The result is kept in sharedMaterial_ even when the object has no renderer. A null `material`
// gives a null shared material if a manager exists, and the same null source if not.
void tmTextureRenderBase::UpdateMaterial() {
    sharedMaterial_ = MaterialInstance(material, MainTexCollection(), LightmapCollection());
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>())
        renderer->SetSharedMaterial(sharedMaterial_);
}

// Only identifiers are described for the collections; the collection objects are looked up at run
// time through the getters.
void DescribeType(lang::TypeBuilder<tmTextureRenderBase>& t) {
    t.Named("LegacyUI.tmTextureRenderBase")
        .Base<engine::Behaviour>()
        .Field("material", &tmTextureRenderBase::material)
        .Field("mainTexCollectionGUID", &tmTextureRenderBase::mainTexCollectionGUID)
        .Field("mainTextureID", &tmTextureRenderBase::mainTextureID)
        .Field("lightmapCollectionGUID", &tmTextureRenderBase::lightmapCollectionGUID)
        .Field("lightmapTextureID", &tmTextureRenderBase::lightmapTextureID);
}

}  // namespace legacy_ui
