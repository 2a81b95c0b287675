/*
 * Reads and decodes an image before returning, whether the caller wants a return value or a
 * callback. Both routes go through Read: Load records the result itself, and LoadAsync leaves that
 * to the base class's CompleteLoad, which also calls the waiting callers.
 */
#include "legacy_ui/textures/TextureProviderWWW.h"

#include "framework/assets/StreamingFile.h"
#include "framework/util/CustomDebug.h"
#include "platform/engine/render/Sprites.h"

namespace legacy_ui {

std::shared_ptr<engine::Texture2D> TextureProviderWWW::Read(const std::string& path) {
    const framework::StreamingFile file(path);
    std::string error = file.Error();
    std::shared_ptr<engine::Texture2D> texture;
    // A reader error skips decoding; otherwise the decoder gets the same string, so the log line
    // carries the error of whichever step failed.
    if (error.empty()) texture = engine::Sprites::DecodeImage(file.Bytes(), &error);
    if (!texture) framework::CustomDebug::LogError("Texture <" + path + "> load error :: " + error);
    return texture;
}

std::shared_ptr<engine::Texture2D> TextureProviderWWW::Load(const std::string& path, TextureFormat, bool) {
    if (IsLoaded() && texture_) return texture_;
    texture_ = Read(path);
    state_ = texture_ ? TextureState::Loaded : TextureState::NotLoaded;
    return texture_;
}

void TextureProviderWWW::LoadAsync(const std::string& path, TextureFormat, bool, TextureCallback callback) {
    if (!BeginLoadAsync(path, std::move(callback))) return;
    CompleteLoad(path, Read(path));
}

void TextureProviderWWW::UnloadTexture() {
    if (IsLoaded() && texture_) ReleaseTexture(std::exchange(texture_, nullptr));
    state_ = TextureState::NotLoaded;
}

}  // namespace legacy_ui
