#pragma once
// A texture provider over the resources root: the PNG at <root>/<path>.png. An asynchronous load completes in
// the next frame. Needs a running engine for asynchronous loads.

#include "legacy_ui/textures/TextureProvider.h"
#include "platform/engine/time/Routine.h"

namespace legacy_ui {

class TextureProviderResources final : public TextureProvider {
  public:
    using TextureProvider::TextureProvider;
    ~TextureProviderResources() override;

    std::shared_ptr<engine::Texture2D> Load(const std::string& path, TextureFormat format,
                                            bool mipmaps) override;
    void LoadAsync(const std::string& path, TextureFormat format, bool mipmaps,
                   TextureCallback callback) override;
    void UnloadTexture() override;
    void StopLoading() override;

    /// The texture at a resource path, or null when there is none (or the path is not a resource path).
    static std::shared_ptr<engine::Texture2D> LoadFromResources(const std::string& path);

  protected:
    void ReleaseTexture(std::shared_ptr<engine::Texture2D> texture) override { texture.reset(); }

  private:
    /// The running wait for the asynchronous load.
    engine::RoutineHandle loading_;
};

}  // namespace legacy_ui
