#pragma once
// An asset named by its identifier in the "guids" map (GUIDMapper), so that data records can point at a
// resource ("Resources/..." in the map: loaded through engine::Resources) or a streaming asset
// ("StreamingAssets/...": read as a plain file) without holding it. Paths are worked out once, on first use.
//
//     AssetLink link{"9f0c..."};                         // assetGUID, as records store it
//     auto text = std::dynamic_pointer_cast<engine::TextAsset>(link.GetAsset());
//     link.GetAssetAsync([](std::shared_ptr<engine::Asset> a) { ... });   // a later frame
//
// Copies share the load: a copy of a loaded link is loaded, and unloading one unloads both. Asynchronous
// callbacks keep that shared state alive, so a link may go away while its load runs. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/assets/Asset.h"

namespace engine {
class Asset;
class GameObject;
}  // namespace engine

namespace framework {

class StreamingFile;

class AssetLink : public Asset {
  public:
    static constexpr std::string_view RESOURCE_FOLDER = "Resources/";
    static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";

    using AssetCallback = std::function<void(std::shared_ptr<engine::Asset>)>;
    using InstanceCallback = std::function<void(engine::GameObject*)>;
    using WWWCallback = std::function<void(std::shared_ptr<StreamingFile>)>;

    /// The identifier in the map; stored in data records.
    std::string assetGUID;

    AssetLink() = default;
    explicit AssetLink(std::string guid) : assetGUID(std::move(guid)) {}
    /// A link meant for `asset`: SetAsset, so in the running program a link without identifier.
    explicit AssetLink(const std::shared_ptr<engine::Asset>& asset) { SetAsset(asset); }
    /// A link to a project path given directly, without the map ("Resources/Game/Arsenal.json").
    static AssetLink WithPath(std::string fullPath);

    /// The project path of the identifier; empty when the map has none.
    const std::string& FullPath() const;
    /// The path after the first "Resources/", without extension ("Levels/level1"); empty when none.
    const std::string& ResourcePath() const;
    /// The file name without extension.
    const std::string& Name() const;
    /// The file under the streaming-assets folder; empty when the path has no "StreamingAssets/".
    const std::string& StreamingAssetPath() const;
    /// StreamingAssetPath as the reader's URL, with "jar:" and "file://" once each; empty when none.
    const std::string& CachedWWWStreamingAssetPath() const;
    bool IsResource() const { return !ResourcePath().empty(); }
    /// False for a path that is also a resource (the resource reading wins).
    bool IsStreamingAsset() const { return !IsResource() && !StreamingAssetPath().empty(); }
    bool IsAssetExists() const { return !FullPath().empty(); }

    bool IsLoaded() const override;
    /// Loads now; a failed streaming read is logged and leaves the link unloaded.
    void Load() override;
    /// Loads on a later frame (at once when loaded already or there is nothing to load), then calls back.
    void LoadAsync(Callback callback) override;
    /// False when not loaded; a loaded template is kept by the resources (false) but the link lets go of it.
    bool Unload() override;

    /// The loaded asset (loading now when needed), or null.
    std::shared_ptr<engine::Asset> GetAsset();
    /// A new copy of the loaded template in the scene; null when the asset is none or not a template.
    engine::GameObject* GetInstance();
    /// The streaming file read (reading now when needed), or null.
    std::shared_ptr<StreamingFile> GetWWW();
    /// The same after LoadAsync; at once when loaded already. Null when the load failed.
    void GetAssetAsync(AssetCallback callback);
    void GetInstanceAsync(InstanceCallback callback);
    void GetWWWAsync(WWWCallback callback);

  private:
    struct State {
        std::shared_ptr<engine::Asset> loadedAsset;
        std::shared_ptr<StreamingFile> loadedWWW;
        bool IsLoaded() const { return loadedAsset || loadedWWW; }
    };
    struct Paths {
        std::string fullPath, resourcePath, name, streamingAssetPath, cachedWWWStreamingAssetPath;
    };
    const Paths& Derived() const;
    static void ReadStreaming(State& state, const std::string& url);

    std::optional<std::string> directPath_;
    mutable std::shared_ptr<const Paths> paths_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

void DescribeType(lang::TypeBuilder<AssetLink>& t);

}  // namespace framework
