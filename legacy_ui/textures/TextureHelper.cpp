/*
 * Turns image files into engine textures and hands textures back for unloading. A load reads the
 * bytes, decodes them, names the texture after the file and then rewrites its pixels to what the
 * chosen format can hold. The asynchronous form goes through the same blocking load and calls back
 * before it returns. A separate path takes completion messages as JSON and matches them by load
 * key to the helper's request table.
 */
#include "legacy_ui/textures/TextureHelper.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "framework/android/TextureManager.h"
#include "framework/assets/StreamingFile.h"
#include "framework/json/JsonConvert.h"
#include "framework/util/CustomDebug.h"
#include "legacy_ui/sprites/zindleSpriteFromTexture.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Sprites.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace fs = std::filesystem;

namespace {

// Rounds a channel to the nearest of the 2^bits - 1 steps and spreads it back over 0..255. With 5
// bits there are 31 steps: 100 gives (3100 + 127) / 255 = 12, and 12 gives (3060 + 15) / 31 = 99.
// The ends are kept: 0 stays 0 and 255 stays 255.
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
                // Adding 127 rounds to nearest: red 200 at alpha 128 gives (25600 + 127) / 255 =
                // 100. Alpha 255 leaves the colour as it is and alpha 0 turns it black. Running
                // this twice on a texture would darken its translucent pixels again.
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
                // The braces build the new pixel from the old alpha before it is assigned.
                p = {255, 255, 255, p.a};
                break;
        }
    }
    // Called once, after the last pixel is written.
    texture.Apply();
}

}  // namespace

TextureHelper* TextureHelper::Instance() {
    // A live helper is reused, so repeated calls do not add objects.
    if (TextureHelper* live = InstanceIfExist()) return live;
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    object->SetHideFlags(engine::HideFlags::HideAndDontSave);
    return object->AddComponent<TextureHelper>();  // registers itself as it wakes
}

std::shared_ptr<engine::Texture2D> TextureHelper::LoadImageToTexture(const std::string& path, bool,
                                                                     TextureFormat format) {
    // Logs the cause with the path and gives the null texture, so each failure below is a single
    // return.
    auto fail = [&path](const std::string& cause) {
        framework::CustomDebug::LogError("File <" + path + "> load error :: " + cause);
        return std::shared_ptr<engine::Texture2D>();
    };
    // The URL reader takes what the callers pass: a plain path, or a "file://" or "jar:file://" URL.
    const framework::StreamingFile file(path);
    // Checked before decoding, so a failed read is logged with its own cause and not as a bad
    // image.
    if (!file.Error().empty()) return fail(file.Error());
    std::string error;
    std::shared_ptr<engine::Texture2D> texture = engine::Sprites::DecodeImage(file.Bytes(), &error);
    if (!texture) return fail(error);
    // The file name without folder and last extension: "ui/icon.png" gives "icon".
    texture->SetName(fs::path(path).stem().string());
    ApplyFormat(*texture, format);
    return texture;
}

std::string TextureHelper::LoadImageToTextureAsync(const std::string& path, const TextureCallback& callback,
                                                   bool doMipMaps, TextureFormat format) {
    std::shared_ptr<engine::Texture2D> texture = LoadImageToTexture(path, doMipMaps, format);
    // Runs inside this call, before the caller has the returned key. Without a callback the
    // decoded texture is freed on return, as nothing else holds it.
    if (callback) callback(texture);
    return {};
}

void TextureHelper::Native_AsyncLoadCallback(const std::string& json) {
    std::optional<AsyncResult> result;
    try {
        result = framework::Tarnel::JsonConvert::DeserializeObject<AsyncResult>(json);
    } catch (const std::exception& e) {
        // A parse failure is logged and stops here, so the exception does not reach the caller of
        // this message.
        framework::CustomDebug::LogError(std::string("TextureHelper: unreadable load result: ") + e.what());
        return;
    }
    if (!result || result->texturePtr == 0) return;
    auto it = requests_.find(result->loadKey);
    if (it == requests_.end()) return;
    // Moved out and erased before the call: the callback may start or cancel requests, which could
    // invalidate the iterator, and a repeated message for this key finds nothing.
    AsyncRequest request = std::move(it->second);
    requests_.erase(it);
    if (request.callback) request.callback(nullptr);
}

void TextureHelper::UnloadTexture(zindleSpriteFromTexture* sprite) {
    if (!sprite || sprite->IsDestroyPending()) return;
    // The sprite is cleared before its texture is given up. A second call finds no texture and
    // ends after this step.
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
        // RGB24 shares this code with the two 32-bit formats.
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

void DescribeType(lang::TypeBuilder<TextureHelper::LoadResult>& t) {
    t.Named("LegacyUI.TextureHelper+LoadResult")
        .Field("texturePtr", &TextureHelper::LoadResult::texturePtr)
        .Field("width", &TextureHelper::LoadResult::width)
        .Field("height", &TextureHelper::LoadResult::height);
}

// Repeats the fields of LoadResult, since the two records are separate structs, and adds the key
// that finds the request.
void DescribeType(lang::TypeBuilder<TextureHelper::AsyncResult>& t) {
    t.Named("LegacyUI.TextureHelper+AsyncResult")
        .Field("texturePtr", &TextureHelper::AsyncResult::texturePtr)
        .Field("width", &TextureHelper::AsyncResult::width)
        .Field("height", &TextureHelper::AsyncResult::height)
        .Field("loadKey", &TextureHelper::AsyncResult::loadKey);
}

}  // namespace legacy_ui
