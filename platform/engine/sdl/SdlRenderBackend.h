#pragma once
// Draws frames with an SDL renderer: the window's (the phone screen scaled into the window, letterboxed,
// by the renderer's logical size) or a software renderer on an offscreen surface of the screen's size,
// which works without a display and keeps the image for screenshots.
//   does:  passes with viewport clipping and clears, textured and untextured triangles with vertex colours
//          and alpha blending, item clip rectangles, point and bilinear filtering; consecutive items with
//          one texture and clip go to the device in one call; textures are uploaded on first use and after
//          a change, and freed once nothing holds them
//   leaves out: texture coordinates outside 0..1 (each vertex's are clamped; nothing repeats), other blend
//          modes
// SDL's software renderer spreads texture coordinates 0..1 over (size - 1) texels, so the last column and
// row would show only at the very edge; for it, textures are uploaded with their last column and row
// doubled, which makes them sample as on a graphics card.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/IRenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlRenderBackend final : public IRenderBackend {
  public:
    /// Draws into a window's renderer, which stays the window's.
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Renderer* renderer);
    /// An offscreen surface; null (logged) when SDL cannot make one.
    static std::unique_ptr<SdlRenderBackend> Offscreen();
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Draw(const RenderFrame& frame) override;
    /// Offscreen only: the last frame drawn; null before the first or for a window.
    std::shared_ptr<Texture2D> ReadPixels() override;
    const char* Name() const override { return surface_ || offscreen_ ? "offscreen" : "window"; }

    /// Device textures held now.
    size_t TextureCount() const { return textures_.size(); }

  private:
    SdlRenderBackend() = default;
    bool EnsureSurface(int width, int height);
    struct Cached {
        std::weak_ptr<const Texture2D> source;
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        Color32 modulation{255, 255, 255, 255};  ///< the colour and alpha modulation set on the device
    };

    /// The device texture of `texture`, uploaded when new or changed; null for none or on failure.
    Cached* TextureFor(const std::shared_ptr<const Texture2D>& texture);
    void Sweep();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  ///< offscreen only
    bool offscreen_ = false;
    bool software_ = false;        ///< pad textures (see the top)
    std::vector<Color32> padded_;  ///< scratch for padded uploads
    bool drawn_ = false;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    uint64_t draws_ = 0;
    std::unordered_map<uint64_t, Cached> textures_;
    Cached* lastHit_ = nullptr;  ///< the texture found last, and its id
    uint64_t lastId_ = 0;
    std::vector<SDL_Vertex> vertexScratch_;  ///< the batch being gathered
    std::vector<int> indexScratch_;
};

}  // namespace engine
