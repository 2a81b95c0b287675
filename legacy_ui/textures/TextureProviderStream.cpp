/*
 * Loads textures through TextureHelper, keeping one texture and, while a load is pending, the
 * helper's key for cancelling it. Load stores its result directly, whereas LoadAsync passes
 * through the base class's BeginLoadAsync and CompleteLoad. Unloading hands a loaded texture back
 * to the helper or stops the pending load.
 */
#include "legacy_ui/textures/TextureProviderStream.h"

namespace legacy_ui {

std::shared_ptr<engine::Texture2D> TextureProviderStream::Load(const std::string& path, TextureFormat format,
                                                               bool mipmaps) {
    if (InProgress()) StopLoading();
    if (IsLoaded() && texture_) return texture_;
    texture_ = TextureHelper::LoadImageToTexture(path, mipmaps, format);
    state_ = texture_ ? TextureState::Loaded : TextureState::NotLoaded;
    return texture_;
}

void TextureProviderStream::LoadAsync(const std::string& path, TextureFormat format, bool mipmaps,
                                      TextureCallback callback) {
    if (!BeginLoadAsync(path, std::move(callback))) return;
    // The callback can run inside this call, before key is assigned, so it resets loadingKey_
    // itself and the key is stored below only if the state is still Loading.
    std::string key = TextureHelper::Instance()->LoadImageToTextureAsync(
        path, TextureCallback([this, path](const std::shared_ptr<engine::Texture2D>& texture) {
            loadingKey_.reset();
            CompleteLoad(path, texture);
        }),
        mipmaps, format);
    if (InProgress()) loadingKey_ = std::move(key);  // still pending: keep the key to cancel it
}

void TextureProviderStream::StopLoading() {
    if (!InProgress()) return;
    if (loadingKey_) TextureHelper::Instance()->CancelLoadAsync(*loadingKey_);
    loadingKey_.reset();
    callbacks_.RemoveAll(url_);
    state_ = TextureState::NotLoaded;
}

void TextureProviderStream::UnloadTexture() {
    if (IsLoaded() && texture_)
        ReleaseTexture(std::exchange(texture_, nullptr));
    else if (InProgress())
        StopLoading();
    state_ = TextureState::NotLoaded;
}

}  // namespace legacy_ui
