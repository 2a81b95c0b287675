#pragma once
// One texture provider per source path, made on first request and kept under that exact path string: the
// URL-reader provider for TextureDataSource::WWW, the resources provider for Resources, the image-file
// provider for StreamingAssets. Main thread only.

#include <string>

#include "legacy_ui/textures/TextureProvider.h"

namespace legacy_ui {

class TextureCache {
  public:
    /// The provider kept for `path`, made for `source` the first time.
    static TextureProvider* GetTextureProvider(const std::string& path, TextureDataSource source);
    /// Unloads and forgets every provider (at shutdown, or between tests).
    static void Clear();
};

}  // namespace legacy_ui
