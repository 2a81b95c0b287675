#pragma once
// A texture provider over an image file in the streaming assets (or anywhere inside the resources root),
// read by the legacy image loader (TextureHelper), which decodes at once: an asynchronous load has called
// back before LoadAsync returns.

#include <optional>

#include "legacy_ui/textures/TextureProvider.h"

namespace legacy_ui {

class TextureProviderStream final : public TextureProvider {
  public:
    using TextureProvider::TextureProvider;

    std::shared_ptr<engine::Texture2D> Load(const std::string& path, TextureFormat format,
                                            bool mipmaps) override;
    void LoadAsync(const std::string& path, TextureFormat format, bool mipmaps,
                   TextureCallback callback) override;
    void UnloadTexture() override;
    void StopLoading() override;

  protected:
    void ReleaseTexture(std::shared_ptr<engine::Texture2D> texture) override {
        TextureHelper::UnloadTexture(std::move(texture));
    }

  private:
    /// The image loader's key of the pending load.
    std::optional<std::string> loadingKey_;
};

}  // namespace legacy_ui
