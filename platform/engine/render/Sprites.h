#pragma once
// Loads sprites from the resources root, once each, and keeps them by path.
//
// "Path" is relative to the root and has no extension: Load("Game/Coin") reads
//   <root>/Game/Coin.png   an image (the picture), and/or
//   <root>/Game/Coin.json  a description: a shape to rasterise when there is no PNG, and the sprite's
//                          settings either way. A real PNG put beside the JSON replaces the shape without
//                          any other change.
// The JSON keys, all optional except "shape" when there is no PNG (others, such as the resources' "$type",
// are ignored):
//   "shape": "circle" | "box" | "roundedBox" | "polygon"
//   "width", "height": pixels (64); a circle may give "radius" instead
//   "radius": corner radius of a rounded box (8), or a circle's radius
//   "points": [[x, y], ...] polygon corners in pixels, bottom-left origin
//   "fill": "#RRGGBB" | "#RRGGBBAA" | [r, g, b, a] (0..1) | null for none (white)
//   "outline": {"color": ..., "width": pixels}
//   "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [left, bottom, right, top] pixels,
//   "filterMode": "Bilinear" | "Point"
// A missing or bad file gives null and one error in the log per path (category "render"); the failure is
// remembered until ClearCache. Safe from any thread.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"

namespace engine {

class Sprites {
  public:
    /// The resources root ("assets" unless set; the engine sets it from its settings).
    static void SetAssetsRoot(std::filesystem::path root);
    static std::filesystem::path AssetsRoot();

    /// The sprite at `path`, or null (logged once).
    static std::shared_ptr<Sprite> Load(std::string_view path);
    /// A sprite from a JSON description like the files above; `directory` is where its PNG would be
    /// (empty: a shape only). Not cached. Null with `error` set when it cannot be made.
    static std::shared_ptr<Sprite> FromJson(std::string_view json, std::string_view name, std::string* error,
                                            const std::filesystem::path& pngFile = {});
    /// A PNG file as a texture; null with `error` set when it cannot be read. The size comes from the file's
    /// header and the pixels are decoded when first read; a body that turns out unreadable then leaves the
    /// texture transparent, logged.
    static std::shared_ptr<Texture2D> LoadPng(const std::filesystem::path& file, std::string* error);
    /// The same for the bytes of an image file already read (any format SDL_image reads).
    static std::shared_ptr<Texture2D> DecodeImage(std::string_view bytes, std::string* error);
    /// Writes the texture as a PNG file; false with `error` set when it cannot be written.
    static bool SavePng(const Texture2D& texture, const std::filesystem::path& file, std::string* error);

    /// Forgets every cached sprite and failure (sprites in use stay alive with their users).
    static void ClearCache();
    static size_t CachedCount();
};

}  // namespace engine
