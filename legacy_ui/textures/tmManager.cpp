/*
 * Resolves texture collections by platform postfix, hands out shared materials and rebuilds
 * changed renders. The first request for a key copies its source material and records the copy
 * under the collections whose atlases it shows. When a collection's atlas arrives or is about to
 * go, those records lead to the materials that must be updated. Separately, renders queue
 * themselves when modified, and the late update drains that queue.
 */
#include "legacy_ui/textures/tmManager.h"

#include <algorithm>

#include "legacy_ui/textures/tmTextureRenderBase.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

// Tries the requested platform's postfix, then the default platform's. With postfixes "@2x" and ""
// and guid "abc", it looks for tmResources/abc@2x, then tmResources/abc. A platform name the
// settings don't know counts as an empty postfix.
std::shared_ptr<tmTextureCollectionPlatform> tmManager::PlatformCollection(const std::string& guid,
                                                                           const std::string& platformName) {
    if (guid.empty()) return nullptr;
    const std::shared_ptr<const tmSettings> settings = tmSettings::Instance();
    std::vector<std::string> postfixes;
    for (const std::string& name : {platformName, settings->defaultPlatform}) {
        const tmPlatform* platform = settings->FindPlatform(name);
        const std::string postfix = platform ? platform->postfix : std::string();
        // Platforms that share a postfix lead to the same path, so it is tried once.
        if (std::find(postfixes.begin(), postfixes.end(), postfix) == postfixes.end())
            postfixes.push_back(postfix);
    }
    for (const std::string& postfix : postfixes) {
        const std::string path = std::string(tmSettings::ResourceFolder) + guid + postfix;
        // Only successful loads are kept; a path that gave nothing is loaded again on the next
        // call.
        if (auto it = collections_.find(path); it != collections_.end()) return it->second;
        if (auto collection = engine::Resources::Load<tmTextureCollectionPlatform>(path))
            return collections_.emplace(path, std::move(collection)).first->second;
    }
    return nullptr;
}

std::shared_ptr<tmTextureCollectionPlatform> tmManager::MainTexturePlatformCollection(
    const std::string& guid) {
    return PlatformCollection(guid, tmSettings::Instance()->currentPlatform);
}

std::shared_ptr<tmTextureCollectionPlatform> tmManager::LightmapPlatformCollection(const std::string& guid) {
    return PlatformCollection(guid, tmSettings::Instance()->lightmapPlatform);
}

bool tmManager::GetSharedMaterial(const std::shared_ptr<const engine::Material>& source,
                                  const std::shared_ptr<tmTextureCollectionPlatform>& mainCollection,
                                  const std::shared_ptr<tmTextureCollectionPlatform>& lightmapCollection,
                                  const tmMaterialKey& key, std::shared_ptr<engine::Material>& material) {
    material = nullptr;
    if (!source) return false;
    // An existing material needs no atlas work: TextureLoaded and TextureWillUnload have kept it
    // current since it was made.
    if (auto it = materialMap_.find(key); it != materialMap_.end()) {
        material = it->second;
        return false;
    }
    auto copy = std::make_shared<engine::Material>(*source);
    materialMap_.emplace(key, copy);
    if (mainCollection) {
        // The atlas may still be null here; recording the copy below lets TextureLoaded fill it in
        // later.
        copy->SetMainTexture(mainCollection->Atlas());
        mainTextureMap_[mainCollection].push_back(copy);
    }
    if (lightmapCollection) {
        copy->SetTexture(kLightmapTexture, lightmapCollection->Atlas());
        lightmapMap_[lightmapCollection].push_back(copy);
    }
    material = std::move(copy);
    return true;
}

// Sets `property` on the live materials recorded for this collection, dropping expired entries
// first. The lists hold weak references; materialMap_ is the owner on this side.
void tmManager::AssignAtlas(CollectionMaterials& map, const tmTextureCollectionPlatform& collection,
                            const char* property, const std::shared_ptr<engine::Texture2D>& atlas) {
    for (auto& [owner, materials] : map) {
        if (owner.get() != &collection) continue;
        std::erase_if(materials, [](const std::weak_ptr<engine::Material>& m) { return m.expired(); });
        for (const auto& weak : materials)
            if (auto live = weak.lock()) live->SetTexture(property, atlas);
    }
}

// One collection can serve as main texture and as lightmap, so both maps are searched. The
// collection must already hold its new atlas, which is read from it here.
void tmManager::TextureLoaded(const tmTextureCollectionPlatform& collection) {
    AssignAtlas(mainTextureMap_, collection, engine::Material::kMainTexture, collection.Atlas());
    AssignAtlas(lightmapMap_, collection, kLightmapTexture, collection.Atlas());
}

void tmManager::TextureWillUnload(const tmTextureCollectionPlatform& collection) {
    AssignAtlas(mainTextureMap_, collection, engine::Material::kMainTexture, nullptr);
    AssignAtlas(lightmapMap_, collection, kLightmapTexture, nullptr);
}

// The three maps go together; the next request for any key makes a fresh copy.
void tmManager::ClearMaterials() {
    materialMap_.clear();
    mainTextureMap_.clear();
    lightmapMap_.clear();
}

void tmManager::QueueModified(tmTextureRenderBase& render) {
    if (std::none_of(modified_.begin(), modified_.end(),
                     [&render](const auto& queued) { return queued == &render; }))
        modified_.emplace_back(&render);
}

void tmManager::LateUpdate() {
    // With autoRebuild off the queue is kept, not dropped, and is worked off once the setting is
    // on again.
    if (modified_.empty() || !tmSettings::Instance()->autoRebuild) return;
    // The queue is moved out first, because a Rebuild may call QueueModified; such a render waits
    // for the next late update instead of disturbing this loop.
    const std::vector<engine::Ref<tmTextureRenderBase>> queued = std::move(modified_);
    modified_.clear();
    // A reference that no longer resolves to a render is skipped.
    for (const auto& render : queued)
        if (tmTextureRenderBase* live = render.Get()) live->Rebuild();
}

void DescribeType(lang::TypeBuilder<tmManager>& t) {
    t.Named("LegacyUI.tmManager").Base<engine::Behaviour>();
}

}  // namespace legacy_ui
