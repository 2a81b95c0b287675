#include "legacy_ui/textures/TextureHelper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "framework/android/TextureManager.h"
#include "framework/util/CustomDebug.h"
#include "legacy_ui/sprites/zindleSpriteFromTexture.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Sprites.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace fs = std::filesystem;

namespace {

fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) return {};
    fs::path canonical = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : canonical;
}

bool IsInside(const fs::path& file, const fs::path& root) {
    if (root.empty()) return false;
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // A trailing separator of the root shows up as one empty element.
    return rootEnd == root.end() || (std::next(rootEnd) == root.end() && rootEnd->empty());
}

/// The file's path when it lies inside the resources root or the streaming assets.
bool InsideRoots(const std::string& path, fs::path& file) {
    file = Resolved(path);
    if (file.empty()) return false;
    const fs::path resources = Resolved(engine::Resources::Root());
    const fs::path streaming = Resolved(fs::path(engine::Resources::Root()) / "StreamingAssets");
    return IsInside(file, resources) || IsInside(file, streaming);
}

uint8_t Quantise(uint8_t value, int bits) {
    const int levels = (1 << bits) - 1;
    const int level = (value * levels + 127) / 255;
    return static_cast<uint8_t>((level * 255 + levels / 2) / levels);
}

/// Keeps what the format would store, and premultiplies the 32-bit formats.
void ApplyFormat(engine::Texture2D& texture, TextureFormat format) {
    for (engine::Color32& p : texture.TopDownPixels()) {
        switch (format) {
            case TextureFormat::RGBA32:
            case TextureFormat::ARGB32:
                p.r = static_cast<uint8_t>((p.r * p.a + 127) / 255);
                p.g = static_cast<uint8_t>((p.g * p.a + 127) / 255);
                p.b = static_cast<uint8_t>((p.b * p.a + 127) / 255);
                break;
            case TextureFormat::RGB24:
                p.a = 255;
                break;
            case TextureFormat::RGB565:
                p = {Quantise(p.r, 5), Quantise(p.g, 6), Quantise(p.b, 5), 255};
                break;
            case TextureFormat::Alpha8:
                p = {255, 255, 255, p.a};
                break;
        }
    }
    texture.Apply();
}

}  // namespace

TextureHelper* TextureHelper::Instance() {
    if (TextureHelper* live = InstanceIfExist()) return live;
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    object->SetHideFlags(engine::HideFlags::HideAndDontSave);
    return object->AddComponent<TextureHelper>();  // registers itself as it wakes
}

std::shared_ptr<engine::Texture2D> TextureHelper::LoadImageToTexture(const std::string& path, bool,
                                                                     TextureFormat format) {
    auto fail = [&path](const std::string& cause) {
        framework::CustomDebug::LogError("File <" + path + "> load error :: " + cause);
        return std::shared_ptr<engine::Texture2D>();
    };
    fs::path file;
    if (!InsideRoots(path, file)) return fail("the path is outside the resources and streaming assets");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return fail("no such file");
    std::string error;
    std::shared_ptr<engine::Texture2D> texture = engine::Sprites::LoadPng(file, &error);
    if (!texture) return fail(error);
    ApplyFormat(*texture, format);
    return texture;
}

std::string TextureHelper::LoadImageToTextureAsync(const std::string& path, const TextureCallback& callback,
                                                   bool doMipMaps, TextureFormat format) {
    std::shared_ptr<engine::Texture2D> texture = LoadImageToTexture(path, doMipMaps, format);
    if (callback) callback(texture);
    return {};
}

void TextureHelper::UnloadTexture(zindleSpriteFromTexture* sprite) {
    if (!sprite || sprite->IsDestroyPending()) return;
    sprite->Clear();
    if (!sprite->texture) return;
    framework::TextureManager::UnloadTexture(sprite->texture);
    sprite->texture.reset();
}

int32_t TextureHelper::TextureFormatToInternal(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8:
            return static_cast<int32_t>(Format::Format_A8);
        case TextureFormat::RGB565:
            return static_cast<int32_t>(Format::Format_RGB16);
        default:
            return static_cast<int32_t>(Format::Format_RGBA32);
    }
}

void DescribeType(lang::TypeBuilder<TextureFormat>& t) {
    t.Named("LegacyUI.TextureFormat")
        .Value("Alpha8", TextureFormat::Alpha8)
        .Value("RGB24", TextureFormat::RGB24)
        .Value("RGBA32", TextureFormat::RGBA32)
        .Value("ARGB32", TextureFormat::ARGB32)
        .Value("RGB565", TextureFormat::RGB565);
}

void DescribeType(lang::TypeBuilder<TextureHelper>& t) {
    t.Named("LegacyUI.TextureHelper").Base<engine::Behaviour>();
}

}  // namespace legacy_ui
