/*
 * Loads and releases a collection's atlas as its retain count crosses zero. Adding or removing a
 * render changes the count, and the crossing starts a load or schedules a release. A finished load
 * stores the atlas and tells the manager, which passes it to the shared materials; a release tells
 * the manager first and then lets the atlas go. Delayed callbacks check a token that expires with
 * the collection before they touch it.
 */
#include "legacy_ui/textures/tmTextureCollectionPlatform.h"

#include <filesystem>
#include <utility>

#include "framework/util/AsyncOperationExtension.h"
#include "framework/util/CustomDebug.h"
#include "legacy_ui/textures/TextureCache.h"
#include "legacy_ui/textures/tmManager.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

int32_t tmTextureCollectionPlatform::waitingForLoad_ = 0;

tmTextureCollectionPlatform::~tmTextureCollectionPlatform() {
    // Collections may outlive the engine in the resource cache: only a live routine is stopped.
    if (unloading_.IsRunning()) framework::AsyncOperationExtension::StopRoutine(unloading_);
    // The callback of a load still under way returns early once the collection is gone, so its
    // place in the shared counter is given back here.
    if (loading_) --waitingForLoad_;
}

void tmTextureCollectionPlatform::SetRetainCount(int32_t count) {
    const int32_t previous = retainCount_;
    // The count must be stored before LoadAtlas: an immediate load reaches OnAtlasLoaded within
    // this call, and a count still at 0 would make it discard the texture.
    retainCount_ = count;
    // Only crossings act: 0 to 1 loads, 1 to 2 does nothing, 1 to 0 unloads.
    if (previous <= 0 && count >= 1)
        LoadAtlas();
    else if (previous >= 1 && count <= 0)
        UnloadAtlas();
}

void tmTextureCollectionPlatform::AddRender(const engine::Object& render) {
    if (renderRefs_.insert(render.GetInstanceID()).second) SetRetainCount(retainCount_ + 1);
}

// Removing a render that was never added, or was already removed, leaves the count alone.
void tmTextureCollectionPlatform::RemoveRender(const engine::Object& render) {
    if (renderRefs_.erase(render.GetInstanceID()) > 0) SetRetainCount(retainCount_ - 1);
}

// With postfix "@2x", "abc@2x" becomes "abc"; an identifier without that ending is returned whole.
std::string tmTextureCollectionPlatform::BaseCollectionGuid() const {
    const std::string& postfix = platform.postfix;
    if (!postfix.empty() && collectionGuid.size() >= postfix.size() &&
        collectionGuid.compare(collectionGuid.size() - postfix.size(), postfix.size(), postfix) == 0)
        return collectionGuid.substr(0, collectionGuid.size() - postfix.size());
    return collectionGuid;
}

std::string tmTextureCollectionPlatform::AtlasPath(TextureDataSource& source) const {
    if (!useStreamingAssets) {
        source = TextureDataSource::Resources;
        return assetPath;
    }
    source = TextureDataSource::StreamingAssets;
    const std::filesystem::path streaming =
        engine::Application::IsPlaying()
            ? std::filesystem::path(engine::Application::StreamingAssetsPath())
            : std::filesystem::path(engine::Resources::Root()) / "StreamingAssets";
    return (streaming / tmManager::stramingAssetsDirectory / assetPath).string();
}

void tmTextureCollectionPlatform::LoadAtlas() {
    // A release still waiting is cancelled, so an atlas that is already loaded stays and the next
    // check ends the call.
    framework::AsyncOperationExtension::StopRoutine(unloading_);
    unloading_ = {};
    // During an asynchronous load no second one starts; its result serves whoever retains the
    // collection when it arrives.
    if (atlas_ || loading_) return;
    TextureDataSource source = TextureDataSource::Resources;
    const std::string path = AtlasPath(source);
    TextureProvider* provider = TextureCache::GetTextureProvider(path, source);
    if (!provider) return;
    const TextureFormat format = importSettings.format;
    const bool mipmaps = importSettings.generateMipMaps;
    if (tmSettings::Instance()->isImmediateTextureLoadEnabled) {
        OnAtlasLoaded(provider->Load(path, format, mipmaps));
        return;
    }
    loading_ = true;
    ++waitingForLoad_;
    std::weak_ptr<int> alive = alive_;
    provider->LoadAsync(
        path, format, mipmaps,
        TextureProvider::TextureCallback([this, alive](const std::shared_ptr<engine::Texture2D>& texture) {
            // This check comes before any member is touched, since `this` may be destroyed by now.
            if (alive.expired()) return;
            loading_ = false;
            --waitingForLoad_;
            OnAtlasLoaded(texture);
        }));
}

void tmTextureCollectionPlatform::OnAtlasLoaded(std::shared_ptr<engine::Texture2D> texture) {
    TextureDataSource source = TextureDataSource::Resources;
    const std::string path = AtlasPath(source);
    if (!texture) {
        framework::CustomDebug::LogError("Texture collection " + collectionGuid + ": no atlas at " + path);
        return;
    }
    // UnloadAtlas does nothing while atlas_ is null, so a load that outlives its last render is
    // undone here.
    if (retainCount_ <= 0) {
        // Every render let go while the atlas was on its way.
        if (TextureProvider* provider = TextureCache::GetTextureProvider(path, source))
            provider->UnloadTexture();
        return;
    }
    atlas_ = std::move(texture);
    // The manager reads Atlas(), so atlas_ has to be set before this call.
    if (tmManager* manager = tmManager::InstanceIfExist()) manager->TextureLoaded(*this);
}

void tmTextureCollectionPlatform::UnloadAtlas() {
    if (!tmSettings::Instance()->isAtlasesUnloadEnabled || !atlas_) return;
    auto stepped = std::make_shared<bool>(false);
    std::weak_ptr<int> alive = alive_;
    unloading_ = framework::AsyncOperationExtension::StartRoutine(
        [stepped] { return !std::exchange(*stepped, true); },
        framework::AsyncOperationExtension::FinishCallback([this, alive] {
            if (alive.expired()) return;
            // The handle is cleared first, so the collection no longer refers to the finished
            // routine.
            unloading_ = {};
            ReleaseAtlas();
        }));
}

void tmTextureCollectionPlatform::ReleaseAtlas() {
    if (!atlas_) return;
    // The materials drop the atlas before the provider unloads it; the other order would leave
    // them with an unloaded texture.
    if (tmManager* manager = tmManager::InstanceIfExist()) manager->TextureWillUnload(*this);
    TextureDataSource source = TextureDataSource::Resources;
    const std::string path = AtlasPath(source);
    if (TextureProvider* provider = TextureCache::GetTextureProvider(path, source)) provider->UnloadTexture();
    atlas_.reset();
}

void DescribeType(lang::TypeBuilder<tmTextureCollectionPlatform>& t) {
    t.Named("LegacyUI.tmTextureCollectionPlatform")
        .Base<tmTextureCollectionBase>()
        .Field("platform", &tmTextureCollectionPlatform::platform)
        .Field("atlasAssetGUID", &tmTextureCollectionPlatform::atlasAssetGUID)
        .Field("assetPath", &tmTextureCollectionPlatform::assetPath);
}

}  // namespace legacy_ui
