#include "platform/engine/sdl/SdlSurfaces.h"

#include <SDL.h>

#include <cstring>

namespace engine::detail {

std::shared_ptr<Texture2D> TextureFromSurface(SDL_Surface* surface, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::shared_ptr<Texture2D>();
    };
    if (!surface || surface->w < 1 || surface->h < 1) return fail("the image is empty");
    if (surface->w > Texture2D::kMaxSide || surface->h > Texture2D::kMaxSide)
        return fail("the image is larger than 8192 pixels a side");
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return fail(std::string("cannot convert the image: ") + SDL_GetError());
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
    auto& pixels = texture->TopDownPixels();
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    if (rgba != surface) SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace engine::detail
