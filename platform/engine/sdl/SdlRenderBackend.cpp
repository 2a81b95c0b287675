/*
 * Turns a RenderFrame into SDL draw calls, on a window's renderer or an offscreen software
 * surface. Draw takes the passes in order, clears a viewport if asked, then goes through the
 * items. An item that IsAxisQuad recognises becomes a rectangle fill or copy at once; others
 * gather in a vertex and index batch until the texture or clip changes. TextureFor keeps device
 * textures by image id and uploads again when the version differs; Sweep later destroys those
 * whose images are gone. Screen positions have a bottom-left origin and are flipped for SDL.
 */
#include "platform/engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <string>

#include "platform/engine/sdl/SdlSurfaces.h"
#include "platform/lang/Log.h"

namespace engine {
namespace {

constexpr const char* kCategory = "render";
// Draws between sweeps of device textures whose images are gone.
constexpr uint64_t kSweepInterval = 60;

// Screen rectangle (bottom-left origin) to SDL's pixel rectangle (top-left origin), rounded outward.
SDL_Rect ToSdlRect(const Rect& r, int frameHeight) {
    // The flip swaps the vertical edges: in a frame 100 high, y from 10.5 to 20 becomes y0 = 80
    // and y1 = 90 (89.5 rounded up), a height of 10.
    int x0 = static_cast<int>(std::floor(r.XMin())), x1 = static_cast<int>(std::ceil(r.XMax()));
    int y0 = static_cast<int>(std::floor(static_cast<float>(frameHeight) - r.YMax()));
    int y1 = static_cast<int>(std::ceil(static_cast<float>(frameHeight) - r.YMin()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Rectangles that do not meet give a size of zero, never a negative one: 0..10 and 20..30
    // yield 20..20. Callers test for that to skip the work.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void FillRect(SDL_Renderer* r, const SDL_Rect& rect, const Color& c) {
    Color32 b(c);
    // The colour replaces what is there, alpha included. The mode stays set on the renderer, so
    // later blended drawing has to switch it back.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, b.r, b.g, b.b, b.a);
    SDL_RenderFillRect(r, &rect);
}

// An item that is one screen-aligned rectangle of one colour, its texture coordinates aligned with it.
struct AxisQuad {
    float x0, y0, x1, y1;  ///< screen pixels, bottom-left origin, as the corners run (x1 < x0 when mirrored)
    float u0, v0, u1, v1;
    Color32 color;
};

// The tolerance is absolute: a thousandth of a pixel for positions, a thousandth of the texture
// for coordinates. NaN compares false, which sends the item down the triangle path.
bool Same(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

bool IsAxisQuad(const DrawItem& item, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                const DrawPass& pass, AxisQuad& q) {
    // The cheap counts come first, and q is written only when all tests pass. A false result loses
    // nothing, since Draw then renders the item as triangles.
    if (item.vertexCount != 4 || item.indexCount != 6) return false;
    // Two triangles sharing the diagonal from corner 0 to corner 2. Indices count from the item's
    // first vertex, and the same quad listed in another order is not recognised.
    static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        if (indices[item.firstIndex + static_cast<uint32_t>(i)] != kQuad[i]) return false;
    const DrawVertex* v = &vertices[item.firstVertex];
    // A rectangle copy has one modulation colour for the whole picture, so a gradient across the
    // corners needs triangles.
    if (!(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color)) return false;
    Vector2 s[4];
    for (int i = 0; i < 4; ++i) s[i] = pass.ToScreen(v[i].position);
    // Corners bottom-left, bottom-right, top-right, top-left (or mirrored), with the coordinates alike.
    if (!Same(s[0].y, s[1].y) || !Same(s[2].y, s[3].y) || !Same(s[0].x, s[3].x) || !Same(s[1].x, s[2].x))
        return false;
    if (!Same(v[0].uv.y, v[1].uv.y) || !Same(v[2].uv.y, v[3].uv.y) || !Same(v[0].uv.x, v[3].uv.x) ||
        !Same(v[1].uv.x, v[2].uv.x))
        return false;
    // Phrased as "not inside" so that NaN is turned away too. Coordinates beyond the range go to
    // the triangle path, which clamps them.
    for (int i = 0; i < 4; ++i)
        if (!(v[i].uv.x >= 0.0f && v[i].uv.x <= 1.0f && v[i].uv.y >= 0.0f && v[i].uv.y <= 1.0f)) return false;
    // Opposite corners 0 and 2 describe the whole rectangle once the alignment is proven; their
    // order keeps any mirroring.
    q = {s[0].x, s[0].y, s[2].x, s[2].y, v[0].uv.x, v[0].uv.y, v[2].uv.x, v[2].uv.y, v[0].color};
    return true;
}

// Whole pixels: the corner rounded, the size rounded on its own, so a picture shown at its own size is copied
// texel for texel (SDL's software renderer would otherwise truncate the float rectangle and fall into its
// scaling path).
SDL_Rect Snapped(const AxisQuad& q, int frameHeight) {
    // For x from 10.4 to 20.6 this gives x = 10 and width 10 (10.2 rounded). Rounding both edges
    // would give 10 and 21, one pixel too wide for a 10-pixel picture.
    return {static_cast<int>(std::lround(std::min(q.x0, q.x1))),
            static_cast<int>(std::lround(static_cast<float>(frameHeight) - std::max(q.y0, q.y1))),
            static_cast<int>(std::lround(std::fabs(q.x1 - q.x0))),
            static_cast<int>(std::lround(std::fabs(q.y1 - q.y0)))};
}

void DrawAxisQuad(SDL_Renderer* renderer, const AxisQuad& q, const Texture2D* texture, SDL_Texture* device,
                  int frameHeight, Color32& modulation) {
    SDL_Rect dst = Snapped(q, frameHeight);
    // No device texture means an untextured item, as Draw has already skipped textured items whose
    // upload failed. texture may be null here and must not be read before this return.
    if (!device) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, q.color.r, q.color.g, q.color.b, q.color.a);
        SDL_RenderFillRect(renderer, &dst);
        return;
    }
    // The source rectangle is in texels. With a height of 64, v from 0.75 to 1 gives y = 0 and h =
    // 16, the top quarter of the picture.
    float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // Texture rows run top down on the device.
    SDL_Rect src{static_cast<int>(std::lround(std::min(q.u0, q.u1) * w)),
                 static_cast<int>(std::lround((1.0f - std::max(q.v0, q.v1)) * h)),
                 static_cast<int>(std::lround(std::fabs(q.u1 - q.u0) * w)),
                 static_cast<int>(std::lround(std::fabs(q.v1 - q.v0) * h))};
    // A side shorter than half a pixel or half a texel rounds to zero, and the item then draws
    // nothing.
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    int flip = SDL_FLIP_NONE;
    // The picture is mirrored only if exactly one of position and coordinate runs backwards; when
    // both do, they cancel out.
    if ((q.x1 < q.x0) != (q.u1 < q.u0)) flip |= SDL_FLIP_HORIZONTAL;
    if ((q.y1 < q.y0) != (q.v1 < q.v0)) flip |= SDL_FLIP_VERTICAL;
    if (!(modulation == q.color)) {  // the device texture keeps it for the next copy
        SDL_SetTextureColorMod(device, q.color.r, q.color.g, q.color.b);
        SDL_SetTextureAlphaMod(device, q.color.a);
        modulation = q.color;
    }
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(renderer, device, &src, &dst);
    else
        SDL_RenderCopyEx(renderer, device, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    // make_unique cannot reach the private constructor.
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    b->renderer_ = renderer;
    SDL_RendererInfo info;
    // If SDL cannot describe the renderer, it is treated as not software and textures are uploaded
    // without padding.
    b->software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return b;
}

// No SDL object is made yet: the image size is known only from a frame, so EnsureSurface builds
// surface and renderer in the first Draw.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen() {
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    b->offscreen_ = true;
    b->software_ = true;
    return b;
}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures go before the renderer, because destroying a renderer also frees the textures made
    // with it. A window's renderer is left alone.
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
    // Device textures belong to the old renderer, so a new size drops them all and TextureFor
    // uploads them again on their next use.
    for (auto& [id, c] : textures_) SDL_DestroyTexture(c.texture);
    textures_.clear();
    // It points into the map just cleared.
    lastHit_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        lang::Log::Error(kCategory,
                         std::string("Offscreen image: SDL could not make one: ") + SDL_GetError());
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        // With renderer_ null as well, the first test in this function now answers false for later
        // frames, and ReadPixels returns null.
        offscreen_ = false;  // nothing more is tried
        return false;
    }
    return true;
}

SdlRenderBackend::Cached* SdlRenderBackend::TextureFor(const std::shared_ptr<const Texture2D>& texture) {
    if (!texture) return nullptr;
    // Items of one picture often come in a row.
    if (lastHit_ && lastId_ == texture->Id() && lastHit_->version == texture->Version()) return lastHit_;
    auto it = textures_.find(texture->Id());
    int pad = software_ ? 1 : 0;
    if (it == textures_.end()) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           texture->Width() + pad, texture->Height() + pad);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // The entry starts at version 0, so the comparison below uploads a texture that stands at
        // any other version.
        it = textures_.emplace(texture->Id(), Cached{texture, t, 0}).first;
    }
    Cached& c = it->second;
    if (c.version != texture->Version()) {
        const int w = texture->Width(), h = texture->Height();
        const auto& pixels = texture->TopDownPixels();
        if (pad) {
            // Rows top down; the bottom row (the image's row 0) and the right column are doubled.
            padded_.resize(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1));
            // A 2 x 2 image becomes 3 x 3: rows 0, 1, 2 are read from rows 0, 1, 1, and each
            // repeats its last texel. Draw still measures in the unpadded size.
            for (int y = 0; y <= h; ++y) {
                const Color32* src =
                    &pixels[static_cast<size_t>(std::min(y, h - 1)) * static_cast<size_t>(w)];
                Color32* dst = &padded_[static_cast<size_t>(y) * static_cast<size_t>(w + 1)];
                std::copy(src, src + w, dst);
                dst[w] = src[w - 1];
            }
            SDL_UpdateTexture(c.texture, nullptr, padded_.data(), (w + 1) * 4);
        } else {
            SDL_UpdateTexture(c.texture, nullptr, pixels.data(), w * 4);
        }
        // The filter mode is read only here, so a change of it reaches the device together with a
        // new version.
        SDL_SetTextureScaleMode(c.texture, texture->GetFilterMode() == FilterMode::Point
                                               ? SDL_ScaleModeNearest
                                               : SDL_ScaleModeLinear);
        c.version = texture->Version();
    }
    // Elements of an unordered_map keep their address when it grows, so the pointer survives later
    // insertions. Code that erases entries must reset lastHit_, as Sweep and EnsureSurface do.
    lastHit_ = &c;
    lastId_ = texture->Id();
    return &c;
}

void SdlRenderBackend::Sweep() {
    lastHit_ = nullptr;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The cache holds images weakly, so it never keeps one alive; an expired source means
        // nobody can draw this entry again.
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
    // SDL scales and letterboxes from the logical size. An offscreen surface already has the
    // frame's size and needs none.
    if (!offscreen_ && (logicalWidth_ != frame.width || logicalHeight_ != frame.height)) {
        SDL_RenderSetLogicalSize(renderer_, frame.width, frame.height);
        logicalWidth_ = frame.width;
        logicalHeight_ = frame.height;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect whole{0, 0, frame.width, frame.height};
    // The screen's background shows only where the first pass does not clear the whole screen.
    auto passes = frame.Passes();
    bool covered = !passes.empty() && passes[0].clearColor && passes[0].viewport.XMin() <= 0.0f &&
                   passes[0].viewport.YMin() <= 0.0f &&
                   passes[0].viewport.XMax() >= static_cast<float>(frame.width) &&
                   passes[0].viewport.YMax() >= static_cast<float>(frame.height);
    if (!covered) FillRect(renderer_, whole, frame.background);

    for (const DrawPass& pass : frame.Passes()) {
        Rect viewport = Intersect(pass.viewport, Rect(0.0f, 0.0f, static_cast<float>(frame.width),
                                                      static_cast<float>(frame.height)));
        if (viewport.width <= 0.0f || viewport.height <= 0.0f) continue;
        if (pass.clearColor) {
            // The previous pass leaves its last clip set, which would cut this clear short.
            SDL_RenderSetClipRect(renderer_, nullptr);
            FillRect(renderer_, ToSdlRect(viewport, frame.height), *pass.clearColor);
        }
        const auto vertices = pass.list.Vertices();
        const auto indices = pass.list.Indices();
        const Texture2D* batchTexture = nullptr;
        SDL_Texture* batchDevice = nullptr;
        bool batchOpen = false;  ///< batchTexture and batchDevice hold for the next triangles
        Rect batchClip;
        // Clips in use lie inside the frame and have a positive size, so none equals this value
        // and the first useClip always reaches SDL.
        Rect setClip(-1.0f, -1.0f, 0.0f, 0.0f);
        auto useClip = [&](const Rect& clip) {
            if (clip == setClip) return;
            SDL_Rect r = ToSdlRect(clip, frame.height);
            SDL_RenderSetClipRect(renderer_, &r);
            setClip = clip;
        };
        auto flush = [&]() {
            if (indexScratch_.empty()) return;
            // The batch's own clip, not the current item's: a flush usually happens after an item
            // with another clip has turned up.
            useClip(batchClip);
            // Untextured triangles blend by the draw blend mode, which the clears leave off.
            if (!batchDevice) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, batchDevice, vertexScratch_.data(),
                               static_cast<int>(vertexScratch_.size()), indexScratch_.data(),
                               static_cast<int>(indexScratch_.size()));
            vertexScratch_.clear();
            indexScratch_.clear();
        };
        for (const DrawItem& item : pass.list.Items()) {
            Rect clip = item.clip ? Intersect(*item.clip, viewport) : viewport;
            if (clip.width <= 0.0f || clip.height <= 0.0f) continue;
            if (AxisQuad quad; IsAxisQuad(item, vertices, indices, pass, quad)) {
                // Sprites and text runs: a rectangle copy is far cheaper than two triangles.
                Cached* device = TextureFor(item.texture);
                if (item.texture && !device) continue;
                // Items gathered earlier must reach the device before this quad, or they would be
                // painted over it.
                flush();
                batchOpen = false;  // the copy may change the texture's modulation
                useClip(clip);
                Color32 none;
                DrawAxisQuad(renderer_, quad, item.texture.get(), device ? device->texture : nullptr,
                             frame.height, device ? device->modulation : none);
                continue;
            }
            // Items with textures A, A, B under one clip make two batches. Order is kept, so A, B,
            // A makes three.
            if (!batchOpen || item.texture.get() != batchTexture || !(clip == batchClip)) {
                flush();
                batchOpen = true;
                batchTexture = item.texture.get();
                Cached* cached = TextureFor(item.texture);
                batchDevice = cached ? cached->texture : nullptr;
                if (cached && !(cached->modulation == Color32(255, 255, 255, 255))) {
                    SDL_SetTextureColorMod(cached->texture, 255, 255, 255);  // vertex colours tint it
                    SDL_SetTextureAlphaMod(cached->texture, 255);
                    cached->modulation = Color32(255, 255, 255, 255);
                }
                batchClip = clip;
                if (item.texture && !batchDevice) {
                    // A following item with this texture then tries the upload again instead of
                    // joining a batch without a device texture.
                    batchOpen = false;  // could not upload; skip the item
                    continue;
                }
            }
            // Item indices count from the item's own first vertex. For a second item after one of
            // 4 vertices, base is 4 and its index 2 becomes 6.
            int base = static_cast<int>(vertexScratch_.size());
            for (uint32_t i = 0; i < item.vertexCount; ++i) {
                const DrawVertex& v = vertices[item.firstVertex + i];
                Vector2 s = pass.ToScreen(v.position);
                // SDL refuses a whole call over one coordinate outside 0..1 (NaN included).
                float u = v.uv.x > 0.0f ? std::min(v.uv.x, 1.0f) : 0.0f;
                // Flipped because device rows run top down: 0.25 becomes 0.75. NaN fails the
                // comparison, counts as 0 and ends as 1.
                float t = 1.0f - (v.uv.y > 0.0f ? std::min(v.uv.y, 1.0f) : 0.0f);
                vertexScratch_.push_back(SDL_Vertex{{s.x, static_cast<float>(frame.height) - s.y},
                                                    {v.color.r, v.color.g, v.color.b, v.color.a},
                                                    {u, t}});
            }
            for (uint32_t i = 0; i < item.indexCount; ++i)
                indexScratch_.push_back(base + static_cast<int>(indices[item.firstIndex + i]));
        }
        // The next pass may clear and has other vertices and clips, so no batch crosses passes.
        flush();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // SDL may queue commands, and no present follows offscreen; the flush puts the pixels in
    // surface_, where ReadPixels looks.
    if (offscreen_) SDL_RenderFlush(renderer_);
    drawn_ = true;
    // Runs on draws 60, 120 and so on, after the last batch is sent, so no texture in use is
    // destroyed.
    if (++draws_ % kSweepInterval == 0) Sweep();
}

std::shared_ptr<Texture2D> SdlRenderBackend::ReadPixels() {
    if (!offscreen_ || !surface_ || !drawn_) return nullptr;
    // A copy, so later frames do not alter an image already handed out.
    std::shared_ptr<Texture2D> image = detail::TextureFromSurface(surface_, nullptr);
    if (!image) return nullptr;
    image->SetName("screenshot");
    return image;
}

}  // namespace engine
