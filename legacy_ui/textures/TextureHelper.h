#pragma once
// The legacy image loader: decodes an image file, named by a path or a "file://" / "jar:file://" URL and
// read through the URL reader (framework::StreamingFile), into a texture of a chosen pixel format and
// premultiplies alpha for the 32-bit formats. Reading blocks the calling thread on the file; a file that
// cannot be read or decoded gives no texture and the error "File <path> load error :: <cause>". The paths
// come from the program's own data, not from outside. The engine's textures hold 8 bits a channel: the
// narrower formats keep only what they would store. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/services/SingletonComponent.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/lang/Delegate.h"

namespace legacy_ui {

class zindleSpriteFromTexture;

/// The pixel formats the loader is asked for.
enum class TextureFormat : int32_t {
    Alpha8 = 1,  ///< alpha only; colour reads white
    RGB24 = 3,   ///< no alpha
    RGBA32 = 4,
    ARGB32 = 5,
    RGB565 = 7,  ///< 5-6-5 bits of colour, no alpha
};

class TextureHelper : public framework::SingletonComponent<TextureHelper> {
  public:
    /// The native loader's format codes.
    enum class Format : int32_t { Format_RGBA32 = 0, Format_RGB16 = 8, Format_A8 = 16 };
    using TextureCallback = lang::Delegate<void(const std::shared_ptr<engine::Texture2D>&)>;
    /// What a native loader reports for a synchronous load.
    struct LoadResult {
        int64_t texturePtr = 0;  ///< the native texture, 0 for none
        int32_t width = 0;
        int32_t height = 0;
    };
    /// What a native loader reports when an asynchronous load ends.
    struct AsyncResult {
        int64_t texturePtr = 0;  ///< the native texture, 0 for none
        int32_t width = 0;
        int32_t height = 0;
        std::string loadKey;
    };
    /// A request of the native loader, by load key.
    struct AsyncRequest {
        TextureCallback callback;
        bool doMipMaps = false;
        TextureFormat textureFormat = TextureFormat::RGBA32;
        std::string path;
    };

    static constexpr const char* kObjectName = "TextureHelper";

    /// The live helper (InstanceIfExist), else a new hidden object "TextureHelper" carrying one.
    static TextureHelper* Instance();

    /// Decodes the image file; null (logged) when it cannot. `doMipMaps` is accepted for callers; the
    /// engine's textures have no mip maps.
    static std::shared_ptr<engine::Texture2D> LoadImageToTexture(const std::string& path, bool doMipMaps,
                                                                 TextureFormat format);
    /// Decodes at once, calls `callback` with the result (null on failure) and returns the empty load key.
    std::string LoadImageToTextureAsync(const std::string& path, const TextureCallback& callback,
                                        bool doMipMaps, TextureFormat format);
    /// Forgets the request under `key`.
    void CancelLoadAsync(const std::string& key) { requests_.erase(key); }
    /// A native loader's completion message, an AsyncResult as JSON text: with a texture and the key of a
    /// known request, that request's callback runs with no texture (this build makes none from a native
    /// pointer) and the request is forgotten; anything else, unreadable text included, does nothing. No
    /// request is registered in this build, so nothing is ever called.
    void Native_AsyncLoadCallback(const std::string& json);
    /// The requests waiting for a native loader, by key.
    size_t PendingRequests() const { return requests_.size(); }
    /// Lets go of a texture the loader made: it lives on while anyone else holds it.
    static void UnloadTexture(std::shared_ptr<engine::Texture2D> texture) { texture.reset(); }
    /// For a live sprite-from-texture: clears its sprite and, when it holds a texture, hands that texture to
    /// framework::TextureManager::UnloadTexture and forgets it. Null or destroyed: nothing.
    static void UnloadTexture(zindleSpriteFromTexture* sprite);
    /// Alpha8 -> 16, RGB565 -> 8, any other -> 0.
    static int32_t TextureFormatToInternal(TextureFormat format);

  private:
    std::unordered_map<std::string, AsyncRequest> requests_;
};

/// "LegacyUI.TextureFormat", "LegacyUI.TextureHelper" and its two result records.
void DescribeType(lang::TypeBuilder<TextureFormat>& t);
void DescribeType(lang::TypeBuilder<TextureHelper>& t);
void DescribeType(lang::TypeBuilder<TextureHelper::LoadResult>& t);
void DescribeType(lang::TypeBuilder<TextureHelper::AsyncResult>& t);

}  // namespace legacy_ui
