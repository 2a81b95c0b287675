#pragma once
// Loads one texture from one source path, once, and hands it to every caller that asked, at once or by
// callback. A provider moves NotLoaded -> Loading -> Loaded (asynchronous) or NotLoaded -> Loaded
// (synchronous), and back to NotLoaded when unloaded, when its load is stopped, when the source has no
// texture (so a later call tries again), and when a load completes with nobody waiting for it any more.
// A completion that arrives after the provider left Loading is ignored. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/util/CallbackCache.h"
#include "legacy_ui/textures/TextureHelper.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/lang/Delegate.h"

namespace legacy_ui {

enum class TextureState : int32_t { NotLoaded = 0, Loading = 1, Loaded = 2 };

/// Where a provider reads from.
enum class TextureDataSource : int32_t { WWW = 1, Resources = 2, StreamingAssets = 3 };

class TextureProvider {
  public:
    using TextureCallback = TextureHelper::TextureCallback;

    explicit TextureProvider(std::string url) : url_(std::move(url)) {}
    virtual ~TextureProvider() = default;
    TextureProvider(const TextureProvider&) = delete;
    TextureProvider& operator=(const TextureProvider&) = delete;

    /// The path the provider was made for.
    const std::string& Url() const { return url_; }
    const std::shared_ptr<engine::Texture2D>& Texture() const { return texture_; }
    TextureState State() const { return state_; }
    bool IsLoaded() const { return state_ == TextureState::Loaded; }
    bool InProgress() const { return state_ == TextureState::Loading; }

    /// Loads at once (stopping a pending load first); the texture, or null when the source has none.
    virtual std::shared_ptr<engine::Texture2D> Load(const std::string& path, TextureFormat format,
                                                    bool mipmaps) = 0;
    /// Loaded: calls back at once. Loading: calls back on completion. NotLoaded: starts a load that calls
    /// back every waiting caller in the order they asked (with null when the source has no texture).
    virtual void LoadAsync(const std::string& path, TextureFormat format, bool mipmaps,
                           TextureCallback callback) = 0;
    /// Releases a loaded texture, or stops a pending load without calling anyone back.
    virtual void UnloadTexture() = 0;
    /// Stops a pending load and drops its waiting callbacks.
    virtual void StopLoading() = 0;

  protected:
    /// The part of LoadAsync both providers share: true when the caller is to start the load.
    bool BeginLoadAsync(const std::string& path, TextureCallback callback);
    /// The end of an asynchronous load of `path`.
    void CompleteLoad(const std::string& path, std::shared_ptr<engine::Texture2D> texture);
    /// Gives the texture back to its source.
    virtual void ReleaseTexture(std::shared_ptr<engine::Texture2D> texture) = 0;

    std::string url_;
    std::shared_ptr<engine::Texture2D> texture_;
    TextureState state_ = TextureState::NotLoaded;
    framework::CallbackCache<std::shared_ptr<engine::Texture2D>> callbacks_;
};

}  // namespace legacy_ui
