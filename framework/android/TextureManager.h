#pragma once
// Texture release that can be handed to a native loader. The manager keeps the native textures its loader
// reported as loaded (by native handle, under one lock, as the loader's callbacks may come from its own
// threads); unloading a texture drops it from that table and, while a loader is active, has the loader
// release it, still under the lock.
//
// Nothing in this system registers a loader, so unloading only ever touches the table.
#include <memory>

#include "framework/android/ITextureLoader.h"
#include "platform/engine/render/Texture2D.h"

namespace framework {

class TextureManager {
  public:
    /// None does nothing. Otherwise an active (initialised) loader is de-initialised first, and no loader is
    /// active until the next Initialize.
    static void RegisterLoader(std::shared_ptr<ITextureLoader> newLoader);
    /// Once until the next RegisterLoader: a registered loader becomes active and gets Init with
    /// OnTextureLoad and OnTextureFail.
    static void Initialize();
    static bool IsInitialized();
    /// Whether a loader is active.
    static bool IsExistExternalLoader();

    /// No texture, or one whose native handle is 0: nothing. Otherwise see the file comment.
    static void UnloadTexture(const std::shared_ptr<engine::Texture2D>& texture);
    /// The native handle of an engine texture.
    static NativeTexturePtr NativePointer(const engine::Texture2D& texture);

    /// The loader finished `textureID`: its native texture `newTexturePointer` joins the table.
    static void OnTextureLoad(NativeTexturePtr textureID, NativeTexturePtr newTexturePointer);
    /// The loader could not load `textureID`: logged (debug builds); nothing joins the table.
    static void OnTextureFail(NativeTexturePtr textureID, NativeTexturePtr newTexturePointer);
    /// Whether the table holds the handle.
    static bool IsLoading(NativeTexturePtr texturePointer);

  private:
    static void ResetStatics();
};

}  // namespace framework
