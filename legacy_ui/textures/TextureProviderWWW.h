#pragma once
// A texture provider over the URL reader (framework::StreamingFile): the image at a "file://" or
// "jar:file://" URL (or a plain path), decoded as it is stored, without the image loader's formats. The
// reader is synchronous, so an asynchronous load has called back before LoadAsync returns.

#include "legacy_ui/textures/TextureProvider.h"

namespace legacy_ui {

class TextureProviderWWW final : public TextureProvider {
  public:
    using TextureProvider::TextureProvider;

    /// The texture, or null (the reader's or the decoder's error logged) when there is none at `path`.
    std::shared_ptr<engine::Texture2D> Load(const std::string& path, TextureFormat format,
                                            bool mipmaps) override;
    void LoadAsync(const std::string& path, TextureFormat format, bool mipmaps,
                   TextureCallback callback) override;
    void UnloadTexture() override;
    /// Nothing is ever pending: a load ends within its call.
    void StopLoading() override {}

  protected:
    void ReleaseTexture(std::shared_ptr<engine::Texture2D> texture) override { texture.reset(); }

  private:
    static std::shared_ptr<engine::Texture2D> Read(const std::string& path);
};

}  // namespace legacy_ui
