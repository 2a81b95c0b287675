#pragma once
// One texture provider per source path, made on first request and kept under that exact path string: the
// resources provider for TextureDataSource::Resources, the image-file provider for StreamingAssets. There
// is no URL-reader provider in this program: asking for one logs an error and gives null. Main thread only.

#include <string>

#include "legacy_ui/textures/TextureProvider.h"

namespace legacy_ui {

class TextureCache {
  public:
    /// The provider kept for `path`, made for `source` the first time; null for WWW.
    static TextureProvider* GetTextureProvider(const std::string& path, TextureDataSource source);
    /// Unloads and forgets every provider (at shutdown, or between tests).
    static void Clear();
};

}  // namespace legacy_ui
