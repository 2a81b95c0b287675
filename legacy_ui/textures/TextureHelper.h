#pragma once
// The legacy image loader: decodes an image file inside the resources root (the streaming assets included)
// into a texture of a chosen pixel format and premultiplies alpha for the 32-bit formats. Reading blocks the
// calling thread on the file; a file that cannot be read or decoded, or a path that leaves the roots, gives
// no texture and the error "File <path> load error :: <cause>". The engine's textures hold 8 bits a
// channel: the narrower formats keep only what they would store. Main thread only.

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

/// "LegacyUI.TextureFormat", "LegacyUI.TextureHelper".
void DescribeType(lang::TypeBuilder<TextureFormat>& t);
void DescribeType(lang::TypeBuilder<TextureHelper>& t);

}  // namespace legacy_ui
