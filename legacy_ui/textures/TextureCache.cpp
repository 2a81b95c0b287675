/*
 * Keeps the texture providers in one map shared by the whole program. The map owns them, so the
 * pointers handed out hold until Clear.
 */
#include "legacy_ui/textures/TextureCache.h"

#include <map>
#include <memory>

#include "legacy_ui/textures/TextureProviderResources.h"
#include "legacy_ui/textures/TextureProviderStream.h"
#include "legacy_ui/textures/TextureProviderWWW.h"

namespace legacy_ui {

namespace {
std::map<std::string, std::unique_ptr<TextureProvider>>& Providers() {
    static std::map<std::string, std::unique_ptr<TextureProvider>> providers;
    return providers;
}
}  // namespace

TextureProvider* TextureCache::GetTextureProvider(const std::string& path, TextureDataSource source) {
    auto& providers = Providers();
    // Looked up by path alone: a later request with another source still gets the first provider.
    if (auto it = providers.find(path); it != providers.end()) return it->second.get();
    std::unique_ptr<TextureProvider> made;
    switch (source) {
        case TextureDataSource::Resources:
            made = std::make_unique<TextureProviderResources>(path);
            break;
        case TextureDataSource::StreamingAssets:
            made = std::make_unique<TextureProviderStream>(path);
            break;
        case TextureDataSource::WWW:
            made = std::make_unique<TextureProviderWWW>(path);
            break;
    }
    // A source outside the enum stores nothing.
    if (!made) return nullptr;
    return providers.emplace(path, std::move(made)).first->second.get();
}

void TextureCache::Clear() {
    // Emptied before unloading, so a provider requested meanwhile enters the new map and not the
    // one being walked. A moved-from map has unspecified content, hence the clear.
    auto providers = std::move(Providers());
    Providers().clear();
    for (auto& [path, provider] : providers) provider->UnloadTexture();
}

}  // namespace legacy_ui
