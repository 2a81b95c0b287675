#pragma once
// The texture manager of the scene: finds texture collections by identifier and platform, shares materials
// between renders, gives the materials their atlases as the atlases load and unload, and rebuilds the
// renders whose settings changed in its late update. Renders find it only while one exists (InstanceIfExist).
// Main thread only.
//
// Shared materials are kept under a structured key (tmMaterialKey): the source material, the collections,
// the render queue and the main texture's UV rectangle, compared field by field, so two different
// combinations never meet under one key.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/services/SingletonComponent.h"
#include "legacy_ui/textures/tmTextureCollectionPlatform.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Material.h"

namespace legacy_ui {

class tmTextureRenderBase;

/// What one shared material is made of.
struct tmMaterialKey {
    /// The source material; held, so that its identity cannot pass to another material.
    std::shared_ptr<const engine::Material> source;
    /// Empty for none.
    std::string mainCollectionGuid;
    std::string lightmapCollectionGuid;
    int32_t renderQueue = 0;
    engine::Rect uv;

    friend bool operator<(const tmMaterialKey& a, const tmMaterialKey& b) {
        return std::tie(a.source, a.mainCollectionGuid, a.lightmapCollectionGuid, a.renderQueue, a.uv.x,
                        a.uv.y, a.uv.width, a.uv.height) < std::tie(b.source, b.mainCollectionGuid,
                                                                    b.lightmapCollectionGuid, b.renderQueue,
                                                                    b.uv.x, b.uv.y, b.uv.width, b.uv.height);
    }
};

class tmManager : public framework::SingletonComponent<tmManager> {
  public:
    /// The folder of the streaming assets that holds atlases kept there.
    static inline std::string stramingAssetsDirectory = "tmResources";
    /// The queue of a material that names none: the engine's materials carry no queue.
    static constexpr int32_t kDefaultRenderQueue = 3000;
    /// The material property an atlas of lightmaps goes to.
    static constexpr const char* kLightmapTexture = "_LightMap";

    /// The collection of `guid` for the settings' current (lightmap) platform, else for the default platform:
    /// the asset at tmSettings::ResourceFolder + guid + the platform's postfix. Null when there is none.
    std::shared_ptr<tmTextureCollectionPlatform> MainTexturePlatformCollection(const std::string& guid);
    std::shared_ptr<tmTextureCollectionPlatform> LightmapPlatformCollection(const std::string& guid);

    /// The material shared under `key` in `material`; true when it was made now: a copy of `source` with the
    /// collections' atlases as its main and lightmap textures. Null and false without a source.
    bool GetSharedMaterial(const std::shared_ptr<const engine::Material>& source,
                           const std::shared_ptr<tmTextureCollectionPlatform>& mainCollection,
                           const std::shared_ptr<tmTextureCollectionPlatform>& lightmapCollection,
                           const tmMaterialKey& key, std::shared_ptr<engine::Material>& material);
    /// The collection's atlas arrived: the materials that use it get it.
    void TextureLoaded(const tmTextureCollectionPlatform& collection);
    /// The atlas is about to go: the materials that use it drop it.
    void TextureWillUnload(const tmTextureCollectionPlatform& collection);
    /// Forgets every shared material.
    void ClearMaterials();
    size_t SharedMaterialCount() const { return materialMap_.size(); }

    /// Rebuilds the render in this manager's next late update (with the settings' autoRebuild).
    void QueueModified(tmTextureRenderBase& render);

  protected:
    void LateUpdate() override;

  private:
    using CollectionMaterials = std::map<std::shared_ptr<const tmTextureCollectionPlatform>,
                                         std::vector<std::weak_ptr<engine::Material>>>;

    std::shared_ptr<tmTextureCollectionPlatform> PlatformCollection(const std::string& guid,
                                                                    const std::string& platformName);
    static void AssignAtlas(CollectionMaterials& map, const tmTextureCollectionPlatform& collection,
                            const char* property, const std::shared_ptr<engine::Texture2D>& atlas);

    std::map<tmMaterialKey, std::shared_ptr<engine::Material>> materialMap_;
    CollectionMaterials mainTextureMap_;
    CollectionMaterials lightmapMap_;
    /// Collections by resource path, kept while the manager lives.
    std::map<std::string, std::shared_ptr<tmTextureCollectionPlatform>> collections_;
    std::vector<engine::Ref<tmTextureRenderBase>> modified_;
};

/// "LegacyUI.tmManager".
void DescribeType(lang::TypeBuilder<tmManager>& t);

}  // namespace legacy_ui
