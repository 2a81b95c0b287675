/*
 * Holds one pair of load and fail callbacks for the whole process and passes texture events to
 * them; the loading methods themselves do no work. Init replaces the pair, whichever loader calls
 * it, and Deinit clears it, after which events are ignored.
 */
#include "framework/android/QroTextureManager.h"

#include <mutex>
#include <utility>

#include "framework/util/StaticState.h"

namespace framework {

namespace {

std::mutex callbackMutex;
ITextureLoader::TextureCallback callbackTextureLoad;
ITextureLoader::TextureCallback callbackTextureFail;

// `stored` refers to one of the two shared callbacks, so it may be read only under the lock, not
// tested by the caller beforehand.
void Deliver(const ITextureLoader::TextureCallback& stored, NativeTexturePtr textureID,
             NativeTexturePtr pointer) {
    ITextureLoader::TextureCallback callback;
    {
        std::lock_guard lock(callbackMutex);
        callback = stored;
    }
    // The copy is called outside the lock, so a callback may call Init or Deinit. A call already
    // under way still finishes with the old callback after Deinit.
    if (callback) callback(textureID, pointer);
}

}  // namespace

void QroTextureManager::QroTextureLoader::Init(TextureCallback callbackLoad, TextureCallback callbackFail) {
    StaticState::Register(&QroTextureLoader::ResetStatics);
    std::lock_guard lock(callbackMutex);
    callbackTextureLoad = std::move(callbackLoad);
    callbackTextureFail = std::move(callbackFail);
}

TextureInfo QroTextureManager::QroTextureLoader::GetInfo(const std::string&) {
    return TextureInfo{};
}

NativeTexturePtr QroTextureManager::QroTextureLoader::LoadTexture(const std::string&, bool) {
    return 0;
}

NativeTexturePtr QroTextureManager::QroTextureLoader::LoadTextureAsync(const std::string&, bool) {
    // No load is started, so neither callback follows from this call.
    return 0;
}

void QroTextureManager::QroTextureLoader::ReleaseTexture(NativeTexturePtr) {}

void QroTextureManager::QroTextureLoader::Deinit() {
    ResetStatics();
}

void QroTextureManager::QroTextureLoader::OnTextureLoad(NativeTexturePtr textureID,
                                                        NativeTexturePtr newTexturePointer) {
    Deliver(callbackTextureLoad, textureID, newTexturePointer);
}

void QroTextureManager::QroTextureLoader::OnTextureFail(NativeTexturePtr textureID,
                                                        NativeTexturePtr newTexturePointer) {
    Deliver(callbackTextureFail, textureID, newTexturePointer);
}

void QroTextureManager::QroTextureLoader::ResetStatics() {
    std::lock_guard lock(callbackMutex);
    callbackTextureLoad = nullptr;
    callbackTextureFail = nullptr;
}

}  // namespace framework
