#pragma once
// Private to the engine library: SDL surfaces to textures, shared by image loading, text runs and the
// offscreen image.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/Texture2D.h"

struct SDL_Surface;

namespace engine::detail {

/// A copy of the surface's pixels (any format) as a texture; null with `error` set when SDL cannot convert
/// them or the surface is empty or larger than a texture may be. The surface is left as it was.
std::shared_ptr<Texture2D> TextureFromSurface(SDL_Surface* surface, std::string* error);
/// The surface's pixels as RGBA rows from the top into `topDown` (resized to fit); false with `error` set
/// when SDL cannot convert them or the surface is not `width` x `height`.
bool CopySurfacePixels(SDL_Surface* surface, int width, int height, std::vector<Color32>& topDown,
                       std::string& error);

}  // namespace engine::detail
