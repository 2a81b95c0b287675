/*
 * Copies SDL surfaces into top-down RGBA pixels: TextureFromSurface checks the size and makes the
 * texture, and CopySurfacePixels converts the format if needed and fills it.
 */
#include "platform/engine/sdl/SdlSurfaces.h"

#include <SDL.h>

#include <cstring>

namespace engine::detail {

bool CopySurfacePixels(SDL_Surface* surface, int width, int height, std::vector<Color32>& topDown,
                       std::string& error) {
    if (!surface || surface->w != width || surface->h != height) {
        error = "the image is not " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
        return false;
    }
    // A surface already in this format is read in place; otherwise rgba is a new surface that must
    // be freed below.
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = std::string("cannot convert the image: ") + SDL_GetError();
        return false;
    }
    topDown.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    SDL_LockSurface(rgba);
    // Copied row by row because a surface row may be padded: pitch can exceed width * 4 bytes.
    for (int y = 0; y < height; ++y)
        std::memcpy(&topDown[static_cast<size_t>(y) * static_cast<size_t>(width)],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(rgba);
    if (rgba != surface) SDL_FreeSurface(rgba);
    return true;
}

std::shared_ptr<Texture2D> TextureFromSurface(SDL_Surface* surface, std::string* error) {
    // error may be null, as when ReadPixels calls; the reason is then dropped and only the null
    // result tells.
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::shared_ptr<Texture2D>();
    };
    if (!surface || surface->w < 1 || surface->h < 1) return fail("the image is empty");
    if (surface->w > Texture2D::kMaxSide || surface->h > Texture2D::kMaxSide)
        return fail("the image is larger than 8192 pixels a side");
    auto texture = std::make_shared<Texture2D>(surface->w, surface->h);
    std::string why;
    if (!CopySurfacePixels(surface, surface->w, surface->h, texture->TopDownPixels(), why)) return fail(why);
    return texture;
}

}  // namespace engine::detail
