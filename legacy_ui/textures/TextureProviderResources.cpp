/*
 * Loads PNG textures by a slash-separated path below the resources root, either within the call or
 * after a short routine. Both ways read through LoadFromResources, which refuses malformed paths
 * before touching the disk. Load sets texture_ and state_ itself, while LoadAsync leaves both to
 * BeginLoadAsync and CompleteLoad in the base class.
 */
#include "legacy_ui/textures/TextureProviderResources.h"

#include <filesystem>
#include <system_error>

#include "framework/util/AsyncOperationExtension.h"
#include "platform/engine/render/Sprites.h"
#include "platform/engine/resources/Resources.h"

namespace legacy_ui {

namespace {
bool IsResourcePath(const std::string& path) {
    if (path.empty() || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    if (path.front() == '/') return false;
    size_t start = 0;
    // The bound includes path.size() so that a trailing slash is caught: for "ui/", start reaches
    // 3, the last part is empty and the path is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

std::shared_ptr<engine::Texture2D> TextureProviderResources::LoadFromResources(const std::string& path) {
    if (!IsResourcePath(path)) return nullptr;
    const std::filesystem::path file = std::filesystem::path(engine::Resources::Root()) / (path + ".png");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::string error;
    return engine::Sprites::LoadPng(file, &error);
}

// The finish callback holds a bare this, so the routine must not outlive the provider.
TextureProviderResources::~TextureProviderResources() {
    framework::AsyncOperationExtension::StopRoutine(loading_);
}

std::shared_ptr<engine::Texture2D> TextureProviderResources::Load(const std::string& path, TextureFormat,
                                                                  bool) {
    if (InProgress()) StopLoading();
    if (IsLoaded()) return texture_;
    texture_ = LoadFromResources(path);
    state_ = texture_ ? TextureState::Loaded : TextureState::NotLoaded;
    return texture_;
}

void TextureProviderResources::LoadAsync(const std::string& path, TextureFormat, bool,
                                         TextureCallback callback) {
    if (!BeginLoadAsync(path, std::move(callback))) return;
    // The store reads in the frame after the request, as its asynchronous loads do.
    auto asked = std::make_shared<bool>(false);
    // The first poll returns true and sets the flag; the next returns false, which ends the wait.
    loading_ = framework::AsyncOperationExtension::StartRoutine(
        [asked] { return !std::exchange(*asked, true); },
        framework::AsyncOperationExtension::FinishCallback([this, path] {
            // Cleared before CompleteLoad, because a callback run from there may unload and start
            // a new load, whose handle must survive.
            loading_ = {};
            CompleteLoad(path, LoadFromResources(path));
        }));
}

void TextureProviderResources::StopLoading() {
    if (!InProgress()) return;
    framework::AsyncOperationExtension::StopRoutine(loading_);
    loading_ = {};
    callbacks_.RemoveAll(url_);
    state_ = TextureState::NotLoaded;
}

void TextureProviderResources::UnloadTexture() {
    if (IsLoaded() && texture_)
        ReleaseTexture(std::exchange(texture_, nullptr));
    else if (InProgress())
        StopLoading();
    state_ = TextureState::NotLoaded;
}

}  // namespace legacy_ui
