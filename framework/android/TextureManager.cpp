/*
 * Tracks native textures by handle and passes their release to an optional external loader.
 * RegisterLoader only stores a loader; Initialize activates it and gives it the two callbacks.
 * OnTextureLoad then adds handles to the table and UnloadTexture removes them. The two mutexes are
 * not held together, so they impose no lock order.
 */
#include "framework/android/TextureManager.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"

namespace framework {

namespace {

// loadingMutex guards the table and the release call; stateMutex the loader and the flags.
std::mutex loadingMutex;
std::map<NativeTexturePtr, NativeTexturePtr> loadingTextures;  // native texture -> the load's texture id
std::mutex stateMutex;
// Can be true without a loader: Initialize also completes when none was registered.
bool initialized = false;
bool isExistExternalLoader = false;
std::shared_ptr<ITextureLoader> externalLoader;

}  // namespace

void TextureManager::RegisterLoader(std::shared_ptr<ITextureLoader> newLoader) {
    if (!newLoader) return;
    StaticState::Register(&TextureManager::ResetStatics);
    // Carries the old loader out of the locked block, so its Deinit may call methods that take
    // stateMutex.
    std::shared_ptr<ITextureLoader> previous;
    {
        std::lock_guard lock(stateMutex);
        // Only a loader that got Init is de-initialised; the new one is not active until Initialize.
        if (initialized && isExistExternalLoader) previous = externalLoader;
        isExistExternalLoader = false;
        externalLoader = std::move(newLoader);
        initialized = false;
    }
    if (previous) previous->Deinit();
}

void TextureManager::Initialize() {
    StaticState::Register(&TextureManager::ResetStatics);
    std::shared_ptr<ITextureLoader> loader;
    {
        std::lock_guard lock(stateMutex);
        if (initialized) return;
        // Set before Init runs, so a repeated or concurrent call returns at once and the loader
        // gets Init only once.
        initialized = true;
        isExistExternalLoader = externalLoader != nullptr;
        // The shared copy keeps the loader alive through Init even if another thread replaces it
        // meanwhile.
        loader = externalLoader;
    }
    if (loader) loader->Init(&TextureManager::OnTextureLoad, &TextureManager::OnTextureFail);
}

bool TextureManager::IsInitialized() {
    std::lock_guard lock(stateMutex);
    return initialized;
}

bool TextureManager::IsExistExternalLoader() {
    std::lock_guard lock(stateMutex);
    return isExistExternalLoader;
}

NativeTexturePtr TextureManager::NativePointer(const engine::Texture2D& texture) {
    return static_cast<NativeTexturePtr>(texture.Id());
}

void TextureManager::UnloadTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture) return;
    const NativeTexturePtr pointer = NativePointer(*texture);
    // A handle of 0 stands for no native texture, and OnTextureLoad refuses it too.
    if (pointer == 0) return;
    std::shared_ptr<ITextureLoader> loader;
    {
        std::lock_guard lock(stateMutex);
        if (isExistExternalLoader) loader = externalLoader;
    }
    // Held across ReleaseTexture, so a load reported from another thread with a reused handle is
    // entered only after the old one is gone. The loader must not call OnTextureLoad on this
    // thread from within the release, as the mutex is not recursive.
    std::lock_guard lock(loadingMutex);
    loadingTextures.erase(pointer);
    if (loader) loader->ReleaseTexture(pointer);
}

void TextureManager::OnTextureLoad(NativeTexturePtr textureID, NativeTexturePtr newTexturePointer) {
    if (newTexturePointer == 0) return;
    std::lock_guard lock(loadingMutex);
    // A handle reported again replaces its earlier texture id.
    loadingTextures[newTexturePointer] = textureID;
}

void TextureManager::OnTextureFail(NativeTexturePtr textureID, NativeTexturePtr) {
    CustomDebug::LogWarning("TextureManager: the native loader could not load texture " +
                            std::to_string(textureID));
}

bool TextureManager::IsLoading(NativeTexturePtr texturePointer) {
    std::lock_guard lock(loadingMutex);
    // True from the load report until the texture is unloaded or the statics are reset, not while
    // a load is still pending.
    return loadingTextures.contains(texturePointer);
}

void TextureManager::ResetStatics() {
    {
        std::lock_guard lock(loadingMutex);
        loadingTextures.clear();
    }
    std::lock_guard lock(stateMutex);
    initialized = false;
    isExistExternalLoader = false;
    externalLoader.reset();
}

}  // namespace framework
