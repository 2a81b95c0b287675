#pragma once
// One resolution variant of a texture collection, with its atlas. The atlas is loaded exactly while the
// collection's retain count is positive, and the count is the number of distinct enabled renders naming the
// collection (AddRender / RemoveRender). Releasing waits for the next frame, so a render disabled and enabled
// again within a frame keeps the atlas; it is skipped while the settings turn unloading off. Loads go
// through the texture cache: at once, or asynchronously when the settings ask for that. Main thread only.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "legacy_ui/textures/TextureProvider.h"
#include "legacy_ui/textures/tmSettings.h"
#include "legacy_ui/textures/tmTextureCollectionBase.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/time/Routine.h"

namespace legacy_ui {

class tmTextureCollectionPlatform : public tmTextureCollectionBase {
  public:
    tmPlatform platform;
    std::string atlasAssetGUID;
    /// A resource path, or with useStreamingAssets a file path inside the manager's streaming folder.
    std::string assetPath;

    ~tmTextureCollectionPlatform() override;

    /// The loaded atlas, or null.
    const std::shared_ptr<engine::Texture2D>& Atlas() const { return atlas_; }
    int32_t RetainCount() const { return retainCount_; }
    /// 0 -> positive loads the atlas; positive -> 0 releases it.
    void SetRetainCount(int32_t count);
    /// Counts a render once, however often it is added.
    void AddRender(const engine::Object& render);
    void RemoveRender(const engine::Object& render);
    /// A release is waiting for its frame.
    bool IsUnloading() const { return unloading_.IsRunning(); }
    /// collectionGuid without the platform's postfix.
    std::string BaseCollectionGuid() const;
    /// Collections whose asynchronous atlas load has not completed.
    static int32_t CollectionWaitingForLoadCount() { return waitingForLoad_; }

  private:
    void LoadAtlas();
    void UnloadAtlas();
    void ReleaseAtlas();
    /// The path and source the texture cache knows the atlas by.
    std::string AtlasPath(TextureDataSource& source) const;
    void OnAtlasLoaded(std::shared_ptr<engine::Texture2D> texture);

    std::shared_ptr<engine::Texture2D> atlas_;
    engine::RoutineHandle unloading_;
    int32_t retainCount_ = 0;
    /// Instance identifiers of the renders counted.
    std::set<int> renderRefs_;
    bool loading_ = false;
    /// Expires with the collection, so late callbacks find it gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    static int32_t waitingForLoad_;
};

/// "LegacyUI.tmTextureCollectionPlatform".
void DescribeType(lang::TypeBuilder<tmTextureCollectionPlatform>& t);

}  // namespace legacy_ui
