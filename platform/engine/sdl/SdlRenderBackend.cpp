#include "platform/engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/lang/Log.h"

namespace engine {
namespace {

constexpr const char* kCategory = "render";
// Draws between sweeps of device textures whose images are gone.
constexpr uint64_t kSweepInterval = 60;

// Screen rectangle (bottom-left origin) to SDL's pixel rectangle (top-left origin), rounded outward.
SDL_Rect ToSdlRect(const Rect& r, int frameHeight) {
    int x0 = static_cast<int>(std::floor(r.XMin())), x1 = static_cast<int>(std::ceil(r.XMax()));
    int y0 = static_cast<int>(std::floor(static_cast<float>(frameHeight) - r.YMax()));
    int y1 = static_cast<int>(std::ceil(static_cast<float>(frameHeight) - r.YMin()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void FillRect(SDL_Renderer* r, const SDL_Rect& rect, const Color& c) {
    Color32 b(c);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, b.r, b.g, b.b, b.a);
    SDL_RenderFillRect(r, &rect);
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    b->renderer_ = renderer;
    SDL_RendererInfo info;
    b->software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen() {
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    b->offscreen_ = true;
    b->software_ = true;
    return b;
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, c] : textures_) SDL_DestroyTexture(c.texture);
    textures_.clear();
    if (offscreen_) {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
}

bool SdlRenderBackend::EnsureSurface(int width, int height) {
    if (!offscreen_) return renderer_ != nullptr;
    if (surface_ && surface_->w == width && surface_->h == height) return renderer_ != nullptr;
    for (auto& [id, c] : textures_) SDL_DestroyTexture(c.texture);
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        lang::Log::Error(kCategory, std::string("Offscreen image: SDL could not make one: ") + SDL_GetError());
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        offscreen_ = false;  // nothing more is tried
        return false;
    }
    return true;
}

SDL_Texture* SdlRenderBackend::TextureFor(const std::shared_ptr<const Texture2D>& texture) {
    if (!texture) return nullptr;
    auto it = textures_.find(texture->Id());
    int pad = software_ ? 1 : 0;
    if (it == textures_.end()) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           texture->Width() + pad, texture->Height() + pad);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        it = textures_.emplace(texture->Id(), Cached{texture, t, 0}).first;
    }
    Cached& c = it->second;
    if (c.version != texture->Version()) {
        const int w = texture->Width(), h = texture->Height();
        const auto& pixels = texture->TopDownPixels();
        if (pad) {
            // Rows top down; the bottom row (the image's row 0) and the right column are doubled.
            padded_.resize(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1));
            for (int y = 0; y <= h; ++y) {
                const Color32* src = &pixels[static_cast<size_t>(std::min(y, h - 1)) * static_cast<size_t>(w)];
                Color32* dst = &padded_[static_cast<size_t>(y) * static_cast<size_t>(w + 1)];
                std::copy(src, src + w, dst);
                dst[w] = src[w - 1];
            }
            SDL_UpdateTexture(c.texture, nullptr, padded_.data(), (w + 1) * 4);
        } else {
            SDL_UpdateTexture(c.texture, nullptr, pixels.data(), w * 4);
        }
        SDL_SetTextureScaleMode(c.texture, texture->GetFilterMode() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                         : SDL_ScaleModeLinear);
        c.version = texture->Version();
    }
    return c.texture;
}

void SdlRenderBackend::Sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderBackend::Draw(const RenderFrame& frame) {
    if (frame.width < 1 || frame.height < 1 || !EnsureSurface(frame.width, frame.height)) return;
    if (!offscreen_ && (logicalWidth_ != frame.width || logicalHeight_ != frame.height)) {
        SDL_RenderSetLogicalSize(renderer_, frame.width, frame.height);
        logicalWidth_ = frame.width;
        logicalHeight_ = frame.height;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect whole{0, 0, frame.width, frame.height};
    FillRect(renderer_, whole, frame.background);

    for (const DrawPass& pass : frame.Passes()) {
        Rect viewport = Intersect(pass.viewport, Rect(0.0f, 0.0f, static_cast<float>(frame.width),
                                                      static_cast<float>(frame.height)));
        if (viewport.width <= 0.0f || viewport.height <= 0.0f) continue;
        if (pass.clearColor) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            FillRect(renderer_, ToSdlRect(viewport, frame.height), *pass.clearColor);
        }
        const auto vertices = pass.list.Vertices();
        const auto indices = pass.list.Indices();
        const Texture2D* batchTexture = nullptr;
        SDL_Texture* batchDevice = nullptr;
        Rect batchClip;
        auto flush = [&]() {
            if (indexScratch_.empty()) return;
            SDL_Rect clip = ToSdlRect(batchClip, frame.height);
            SDL_RenderSetClipRect(renderer_, &clip);
            SDL_RenderGeometry(renderer_, batchDevice, vertexScratch_.data(), static_cast<int>(vertexScratch_.size()),
                               indexScratch_.data(), static_cast<int>(indexScratch_.size()));
            vertexScratch_.clear();
            indexScratch_.clear();
        };
        for (const DrawItem& item : pass.list.Items()) {
            Rect clip = item.clip ? Intersect(*item.clip, viewport) : viewport;
            if (clip.width <= 0.0f || clip.height <= 0.0f) continue;
            if (item.texture.get() != batchTexture || !(clip == batchClip)) {
                flush();
                batchTexture = item.texture.get();
                batchDevice = TextureFor(item.texture);
                batchClip = clip;
                if (item.texture && !batchDevice) {
                    batchTexture = nullptr;  // could not upload; skip the item
                    continue;
                }
            }
            int base = static_cast<int>(vertexScratch_.size());
            for (uint32_t i = 0; i < item.vertexCount; ++i) {
                const DrawVertex& v = vertices[item.firstVertex + i];
                Vector2 s = pass.ToScreen(v.position);
                // SDL refuses a whole call over one coordinate outside 0..1 (NaN included).
                float u = v.uv.x > 0.0f ? std::min(v.uv.x, 1.0f) : 0.0f;
                float t = 1.0f - (v.uv.y > 0.0f ? std::min(v.uv.y, 1.0f) : 0.0f);
                vertexScratch_.push_back(SDL_Vertex{{s.x, static_cast<float>(frame.height) - s.y},
                                                    {v.color.r, v.color.g, v.color.b, v.color.a},
                                                    {u, t}});
            }
            for (uint32_t i = 0; i < item.indexCount; ++i)
                indexScratch_.push_back(base + static_cast<int>(indices[item.firstIndex + i]));
        }
        flush();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (offscreen_) SDL_RenderFlush(renderer_);
    drawn_ = true;
    if (++draws_ % kSweepInterval == 0) Sweep();
}

std::shared_ptr<Texture2D> SdlRenderBackend::ReadPixels() {
    if (!offscreen_ || !surface_ || !drawn_) return nullptr;
    auto image = std::make_shared<Texture2D>(surface_->w, surface_->h);
    auto& pixels = image->TopDownPixels();
    SDL_LockSurface(surface_);
    for (int y = 0; y < surface_->h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(surface_->w)],
                    static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch,
                    static_cast<size_t>(surface_->w) * 4);
    SDL_UnlockSurface(surface_);
    image->SetName("screenshot");
    return image;
}

}  // namespace engine
