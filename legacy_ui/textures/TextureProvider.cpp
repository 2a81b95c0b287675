#include "legacy_ui/textures/TextureProvider.h"

namespace legacy_ui {

bool TextureProvider::BeginLoadAsync(const std::string& path, TextureCallback callback) {
    switch (state_) {
        case TextureState::Loaded:
            if (callback) callback(texture_);
            return false;
        case TextureState::Loading:
            if (callback) callbacks_.AddCallback(path, std::move(callback));
            return false;
        case TextureState::NotLoaded:
            break;
    }
    state_ = TextureState::Loading;
    if (callback) callbacks_.AddCallback(path, std::move(callback));
    return true;
}

void TextureProvider::CompleteLoad(const std::string& path, std::shared_ptr<engine::Texture2D> texture) {
    if (state_ != TextureState::Loading) return;
    if (!texture) {
        // Nothing there: not loaded, so that a later call tries again; waiting callers hear so.
        state_ = TextureState::NotLoaded;
        callbacks_.Call(path, nullptr);
        return;
    }
    texture_ = std::move(texture);
    state_ = TextureState::Loaded;
    if (!callbacks_.Call(path, texture_)) {
        // Everyone stopped waiting: give the texture back and stay unloaded.
        ReleaseTexture(std::exchange(texture_, nullptr));
        state_ = TextureState::NotLoaded;
    }
}

}  // namespace legacy_ui
