/*
 * Turns an identifier or a direct path into a set of derived paths, and lets those paths decide
 * how the asset is loaded. Derived works them out on first use and the path accessors read from
 * it; Load and LoadAsync then choose the resource loader or the plain file reader, resource first.
 * Results land in a State that copies of the link and pending callbacks share, and each kind of
 * load clears the other kind's pointer. The getters run a load and then look at that State.
 */
#include "framework/assets/AssetLink.h"

#include <filesystem>

#include "framework/assets/GUIDMapper.h"
#include "framework/assets/StreamingFile.h"
#include "framework/services/AssetSource.h"
#include "framework/util/AsyncOperationExtension.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/PathUtils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"

namespace framework {
namespace {

/// The path without the extension of its last part ("a.b/c.csv" -> "a.b/c").
std::string WithoutExtension(std::string_view path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder name, so "a.b/c" comes back whole.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(path);
    return std::string(path.substr(0, dot));
}

}  // namespace

void DescribeType(lang::TypeBuilder<Asset>& t) {
    t.Named("Modules.General.Asset");
}

// Only assetGUID is registered, so a link copied through the registry carries its identifier but
// neither a direct path nor the loaded state.
void DescribeType(lang::TypeBuilder<AssetLink>& t) {
    t.Named("Modules.General.AssetLink").Base<Asset>().Field("assetGUID", &AssetLink::assetGUID);
}

AssetLink AssetLink::WithPath(std::string fullPath) {
    AssetLink link;
    link.directPath_ = std::move(fullPath);
    return link;
}

// The result is kept, also when the map has no path for the identifier. assetGUID therefore has to
// be set before the first path is asked for; a later change is not seen by this link.
const AssetLink::Paths& AssetLink::Derived() const {
    if (paths_) return *paths_;
    auto paths = std::make_shared<Paths>();
    paths->fullPath = directPath_ ? *directPath_ : GUIDMapper::GUIDToAssetPath(assetGUID);
    const std::string& full = paths->fullPath;
    const std::string withoutExtension = WithoutExtension(full);
    // "Resources/Levels/level1.json" gives "level1"; a path without a slash is taken from its
    // start.
    paths->name = withoutExtension.substr(
        withoutExtension.rfind('/') == std::string::npos ? 0 : withoutExtension.rfind('/') + 1);
    // The first match may lie anywhere in the path: "Assets/Resources/Levels/level1.json" is cut
    // after "Resources/" and gives "Levels/level1".
    if (size_t at = full.find(RESOURCE_FOLDER); at != std::string::npos)
        paths->resourcePath = WithoutExtension(std::string_view(full).substr(at + RESOURCE_FOLDER.size()));
    if (size_t at = full.find(STREAMING_ASSETS_FOLDER); at != std::string::npos) {
        // Unlike the resource path this one keeps its extension, because it names a real file:
        // with the root "/r", "StreamingAssets/data/a.json" becomes
        // "/r/StreamingAssets/data/a.json".
        paths->streamingAssetPath =
            (AssetSource::Root() / STREAMING_ASSETS_FOLDER.substr(0, STREAMING_ASSETS_FOLDER.size() - 1) /
             full.substr(at + STREAMING_ASSETS_FOLDER.size()))
                .generic_string();
        paths->cachedWWWStreamingAssetPath =
            PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix(paths->streamingAssetPath));
    }
    paths_ = std::move(paths);
    return *paths_;
}

const std::string& AssetLink::FullPath() const {
    return Derived().fullPath;
}
const std::string& AssetLink::ResourcePath() const {
    return Derived().resourcePath;
}
const std::string& AssetLink::Name() const {
    return Derived().name;
}
const std::string& AssetLink::StreamingAssetPath() const {
    return Derived().streamingAssetPath;
}
const std::string& AssetLink::CachedWWWStreamingAssetPath() const {
    return Derived().cachedWWWStreamingAssetPath;
}

bool AssetLink::IsLoaded() const {
    return state_->IsLoaded();
}

void AssetLink::ReadStreaming(State& state, const std::string& url) {
    auto file = std::make_shared<StreamingFile>(url);
    // A file with an error is not stored, so IsLoaded stays false and the next Load tries again.
    if (!file->Error().empty()) {
        CustomDebug::LogError("AssetLink Error WWW :: " + file->Error());
        state.loadedWWW.reset();
        return;
    }
    state.loadedWWW = std::move(file);
}

void AssetLink::Load() {
    if (IsLoaded()) return;
    if (IsResource()) {
        state_->loadedWWW.reset();
        state_->loadedAsset = engine::Resources::Load(ResourcePath(), lang::TypeOf<engine::Asset>());
    } else if (IsStreamingAsset()) {
        state_->loadedAsset.reset();
        ReadStreaming(*state_, CachedWWWStreamingAssetPath());
    }
}

void AssetLink::LoadAsync(Callback callback) {
    // A path of neither kind still gets its callback, with the state untouched, so the
    // asynchronous getters pass on null instead of leaving the caller waiting.
    if (IsLoaded() || (!IsResource() && !IsStreamingAsset())) {
        if (callback) callback();
        return;
    }
    std::shared_ptr<State> state = state_;
    if (IsResource()) {
        state->loadedWWW.reset();
        auto request = engine::Resources::LoadAsync(ResourcePath(), lang::TypeOf<engine::Asset>());
        AsyncOperationExtension::StartRoutine(request, [state, request, callback] {
            state->loadedAsset = request->GetAsset();
            if (callback) callback();
        });
        return;
    }
    state->loadedAsset.reset();
    // The file is read on the next frame, as the platform's reader would deliver it.
    auto waited = std::make_shared<bool>(false);
    // The first step sets the flag and returns true to be called again; the second reads the file
    // and returns false to end. The flag sits behind a pointer because the lambda's own captures
    // are const. The URL is worked out now, so the routine does not touch the link later.
    AsyncOperationExtension::StartRoutine(
        [waited, state, url = CachedWWWStreamingAssetPath()] {
            if (!*waited) return *waited = true;
            ReadStreaming(*state, url);
            return false;
        },
        callback);
}

bool AssetLink::Unload() {
    if (!IsLoaded()) return false;
    bool released = false;
    // What is loaded has to match the kind of path; on a mismatch the last branch returns and
    // keeps the state as it is.
    if (state_->loadedAsset && IsResource()) {
        // Templates stay with the resources: live copies may still be made from them.
        if (!std::dynamic_pointer_cast<engine::Template>(state_->loadedAsset)) {
            engine::Resources::UnloadAsset(state_->loadedAsset);
            released = true;
        }
    } else if (state_->loadedWWW && IsStreamingAsset()) {
        released = true;
    } else {
        return false;
    }
    // A template gets here too, with released still false, so a false result does not tell whether
    // the link is still loaded.
    state_->loadedAsset.reset();
    state_->loadedWWW.reset();
    return released;
}

std::shared_ptr<engine::Asset> AssetLink::GetAsset() {
    Load();
    return state_->loadedAsset;
}

engine::GameObject* AssetLink::GetInstance() {
    auto templateAsset = std::dynamic_pointer_cast<engine::Template>(GetAsset());
    return templateAsset ? engine::Object::Instantiate(templateAsset.get()) : nullptr;
}

std::shared_ptr<StreamingFile> AssetLink::GetWWW() {
    Load();
    return state_->loadedWWW;
}

void AssetLink::GetAssetAsync(AssetCallback callback) {
    std::shared_ptr<State> state = state_;
    // The pointer is read when the load has ended, not when the request is made, so the callback
    // sees what the load stored.
    LoadAsync([state, callback] {
        if (callback) callback(state->loadedAsset);
    });
}

void AssetLink::GetInstanceAsync(InstanceCallback callback) {
    std::shared_ptr<State> state = state_;
    LoadAsync([state, callback] {
        auto templateAsset = std::dynamic_pointer_cast<engine::Template>(state->loadedAsset);
        // With an empty callback the argument is not evaluated, so no copy is put into the scene.
        if (callback) callback(templateAsset ? engine::Object::Instantiate(templateAsset.get()) : nullptr);
    });
}

void AssetLink::GetWWWAsync(WWWCallback callback) {
    std::shared_ptr<State> state = state_;
    LoadAsync([state, callback] {
        if (callback) callback(state->loadedWWW);
    });
}

}  // namespace framework
