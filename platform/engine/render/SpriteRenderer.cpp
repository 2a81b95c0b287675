/*
 * Draws a sprite as a quad, as a grid of stretched or repeated cells, or, when masks apply, as a
 * prepared picture. Submit culls by world bounds, then asks MaskedTexture first if the sprite
 * interacts with masks; that call either supplies the picture, says to draw nothing, or sends
 * Submit on to normal drawing. Both paths split the sprite with PiecesOf, which works each axis
 * separately, so a cell is one x piece crossed with one y piece. The piece and cell vectors are
 * members refilled by each use, so nothing may rely on their contents between calls.
 */
#include "platform/engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/NineSlice.h"
#include "platform/engine/render/SpriteGeometry.h"
#include "platform/engine/render/SpriteMask.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

// A flipped axis mirrors around the object's origin.
Vector2 Flip(Vector2 p, bool x, bool y) {
    return {x ? -p.x : p.x, y ? -p.y : p.y};
}

// Repeats of a tiled middle along one axis; a longer run stretches its repeats to fit.
constexpr int kMaxTiles = 256;
// Sides of the picture a masked sprite is drawn as.
constexpr int kMaxMaskedSide = 2048;

using Piece = detail::SpritePiece;

// The pieces of one axis: `edges` are the nine-slice grid's four lines (positions and coordinates), so
// Simple and Sliced are one and three pieces; Tiled repeats the middle at its own size.
void AxisPieces(SpriteDrawMode mode, const float (&ps)[4], const float (&ts)[4], float tileUnits,
                std::vector<Piece>& out) {
    out.clear();
    if (mode == SpriteDrawMode::Simple) {
        out.push_back({ps[0], ps[3], ts[0], ts[3]});
        return;
    }
    auto add = [&out](float p0, float p1, float t0, float t1) {
        // Drops empty pieces, such as the edge of a zero border, so they yield no degenerate
        // cells.
        if (p1 > p0) out.push_back({p0, p1, t0, t1});
    };
    add(ps[0], ps[1], ts[0], ts[1]);
    // A tiled sprite whose borders leave no middle has no tile size to divide by, so it is treated
    // as sliced.
    if (mode == SpriteDrawMode::Sliced || !(tileUnits > 0.0f)) {
        add(ps[1], ps[2], ts[1], ts[2]);
    } else {
        // Raising the tile size caps the count: a run of 1000 units with 1-unit tiles uses tiles
        // of about 3.9 units, 256 in all.
        float run = ps[2] - ps[1], tile = std::max(tileUnits, run / kMaxTiles);
        int count = static_cast<int>(std::ceil(run / tile - 1e-4f));  // a sliver of rounding is no repeat
        for (int i = 0; i < count; ++i) {
            float p0 = ps[1] + static_cast<float>(i) * tile;
            // The last repeat ends exactly on the border line, so rounding in the sum leaves no
            // gap.
            float p1 = i + 1 == count ? ps[2] : p0 + tile;
            // A cut repeat shows only its share of the texture: a run of 2.5 with tile 1 makes
            // three repeats, the last with the first half of the middle. The cap at 1 keeps a last
            // piece slightly longer than a tile from reading into the border.
            add(p0, p1, ts[1], ts[1] + (ts[2] - ts[1]) * std::min((p1 - p0) / tile, 1.0f));
        }
    }
    add(ps[2], ps[3], ts[2], ts[3]);
}

// The texel column (or row) of each of `count` picture pixels spread over the pieces.
void TexelsAcross(const std::vector<Piece>& pieces, float lo, float hi, int count, float textureSide,
                  float first, float last, std::vector<int>& out) {
    out.resize(static_cast<size_t>(count));
    size_t k = 0;
    for (int i = 0; i < count; ++i) {
        // Samples at pixel centres: four pixels over 0 to 1 fall at 0.125, 0.375, 0.625 and 0.875.
        // As p only grows, k moves forward and never has to search again from the start.
        float p = lo + (static_cast<float>(i) + 0.5f) * (hi - lo) / static_cast<float>(count);
        while (k + 1 < pieces.size() && p >= pieces[k].p1) ++k;
        const Piece& piece = pieces[k];
        float f = piece.p1 > piece.p0 ? (p - piece.p0) / (piece.p1 - piece.p0) : 0.0f;
        float texel = std::floor((piece.t0 + (piece.t1 - piece.t0) * f) * textureSide);
        // Rounding at a piece's end can land one texel too far; the clamp keeps the sample inside
        // the sprite's rect, away from its neighbours in a shared texture.
        out[static_cast<size_t>(i)] = static_cast<int>(std::clamp(texel, first, last));
    }
}

void PiecesOf(const Sprite& s, SpriteDrawMode mode, const Rect& r, std::vector<Piece>& xs,
              std::vector<Piece>& ys) {
    float unitsPerPixel = 1.0f / s.PixelsPerUnit();
    NineSlice grid = NineSlice::Of(s, r, unitsPerPixel);
    const SpriteBorder& b = s.Border();
    // The tile size is the middle without its borders, in world units: 100 pixels with borders of
    // 10 and 10 at 100 pixels per unit gives 0.8.
    AxisPieces(mode, grid.xs, grid.us, (s.TextureRect().width - b.left - b.right) * unitsPerPixel, xs);
    AxisPieces(mode, grid.ys, grid.vs, (s.TextureRect().height - b.bottom - b.top) * unitsPerPixel, ys);
}

}  // namespace

Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    // Simple ignores size_ and takes the sprite's natural size; the other modes fill size_, placed
    // by the same pivot fraction.
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_->LocalBounds();
    Vector2 pivot = sprite_->NormalizedPivot();
    return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y};
}

Bounds SpriteRenderer::GetBounds() const {
    Rect r = LocalRect();
    // Mirroring swaps the edges, so each new minimum comes from the old maximum: -1 to 3 becomes
    // -3 to 1.
    Rect flipped = Rect::MinMaxRect(flipX_ ? -r.XMax() : r.XMin(), flipY_ ? -r.YMax() : r.YMin(),
                                    flipX_ ? -r.XMin() : r.XMax(), flipY_ ? -r.YMin() : r.YMax());
    return detail::WorldBoundsOfRect(GetTransform()->LocalToWorldMatrix(), flipped);
}

void SpriteRenderer::Submit(const DrawContext& context) {
    if (!sprite_) return;
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    Rect r = LocalRect();
    Rect flipped = Rect::MinMaxRect(flipX_ ? -r.XMax() : r.XMin(), flipY_ ? -r.YMax() : r.YMin(),
                                    flipX_ ? -r.XMin() : r.XMax(), flipY_ ? -r.YMin() : r.YMax());
    // Leaves before the shading and mask work when this camera cannot see the sprite.
    if (!context.Sees(detail::WorldBoundsOfRect(m, flipped))) return;
    SortKey key = KeyAt(context, m(2, 3));
    Color32 color(color_ * MaterialTint());
    std::shared_ptr<const Texture2D> texture = Shaded(sprite_->Texture());

    // Corners run bottom-left, bottom-right, top-right, top-left. Only positions are flipped,
    // while the texture coordinates stay with their corners, which is what mirrors the picture.
    auto quad = [&](std::shared_ptr<const Texture2D> t, const Rect& uv) {
        Vector2 corners[4] = {
            Flip({r.XMin(), r.YMin()}, flipX_, flipY_), Flip({r.XMax(), r.YMin()}, flipX_, flipY_),
            Flip({r.XMax(), r.YMax()}, flipX_, flipY_), Flip({r.XMin(), r.YMax()}, flipX_, flipY_)};
        for (Vector2& c : corners) c = detail::Apply2D(m, c.x, c.y);
        context.list->AddQuad(key, std::move(t), corners, uv, color, {}, GetInstanceID());
    };
    if (maskInteraction_ != SpriteMaskInteraction::None) {
        // Needed because a null picture alone is ambiguous: with plain set the sprite is drawn as
        // usual, otherwise it is hidden.
        bool plain = false;
        std::shared_ptr<const Texture2D> masked = MaskedTexture(context, m, key, texture, plain);
        if (!plain) {
            // The picture already holds the slices or tiles and spans the whole local rect, so one
            // quad with full coordinates does for every draw mode.
            if (masked) quad(std::move(masked), {0.0f, 0.0f, 1.0f, 1.0f});
            return;
        }
    }
    if (drawMode_ == SpriteDrawMode::Simple) {
        quad(std::move(texture), sprite_->UvRect());
        return;
    }
    PiecesOf(*sprite_, drawMode_, r, piecesX_, piecesY_);
    // A single cell, such as a sliced sprite without borders, needs no triangle list.
    if (piecesX_.size() == 1 && piecesY_.size() == 1) {
        const Piece &px = piecesX_[0], &py = piecesY_[0];
        quad(std::move(texture), Rect::MinMaxRect(px.t0, py.t0, px.t1, py.t1));
        return;
    }
    cells_.clear();
    cellIndices_.clear();
    for (const Piece& py : piecesY_)
        for (const Piece& px : piecesX_) {
            // Index of the cell's first vertex, taken before its four are added; the two triangles
            // share the diagonal from base to base + 2.
            auto base = static_cast<uint32_t>(cells_.size());
            const Vector2 corner[4] = {{px.p0, py.p0}, {px.p1, py.p0}, {px.p1, py.p1}, {px.p0, py.p1}};
            const Vector2 uv[4] = {{px.t0, py.t0}, {px.t1, py.t0}, {px.t1, py.t1}, {px.t0, py.t1}};
            for (int i = 0; i < 4; ++i) {
                Vector2 p = Flip(corner[i], flipX_, flipY_);
                cells_.push_back({detail::Apply2D(m, p.x, p.y), color, uv[i]});
            }
            cellIndices_.insert(cellIndices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    context.list->AddTriangles(key, std::move(texture), cells_, cellIndices_, {}, GetInstanceID());
}

std::shared_ptr<const Texture2D> SpriteRenderer::MaskedTexture(
    const DrawContext& context, const Matrix4x4& m, const SortKey& key,
    const std::shared_ptr<const Texture2D>& texture, bool& drawPlain) {
    drawPlain = false;
    struct Applied {
        const SpriteMask* mask;
        Matrix4x4 toMask;  // this sprite's object space to the mask's
    };
    std::vector<Applied> masks;
    // Masks without a sprite, or whose range excludes this sort position, are left out here, so
    // they count neither as covering nor as present. Going through world space, toMask lets each
    // pixel be tested with one matrix.
    for (SpriteMask* mask : context.masks)
        if (mask->GetSprite() && mask->Affects(key.layer, key.order))
            masks.push_back({mask, mask->GetTransform()->WorldToLocalMatrix() * m});
    bool inside = maskInteraction_ == SpriteMaskInteraction::VisibleInsideMask;
    if (masks.empty()) {
        drawPlain = !inside;  // nothing to show inside no mask; everything outside
        return nullptr;
    }

    const Sprite& s = *sprite_;
    const Rect r = LocalRect();
    // The last picture is reused only while this list equals the stored one. Colour is absent
    // because the quad applies it at drawing time, so a fade does not rebuild the picture.
    std::vector<double> cacheKey = {static_cast<double>(texture->Id()),
                                    static_cast<double>(texture->Version()),
                                    s.TextureRect().x,
                                    s.TextureRect().y,
                                    inside ? 1.0 : 0.0,
                                    flipX_ ? 1.0 : 0.0,
                                    flipY_ ? 1.0 : 0.0,
                                    static_cast<double>(drawMode_),
                                    r.width,
                                    r.height};
    for (const Applied& a : masks) {
        const Sprite& ms = *a.mask->GetSprite();
        cacheKey.insert(
            cacheKey.end(),
            {static_cast<double>(a.mask->GetInstanceID()), static_cast<double>(ms.Texture()->Id()),
             static_cast<double>(ms.Texture()->Version()), a.mask->AlphaCutoff()});
        // Only the six entries Apply2D reads are compared. Rounding to four decimals turns
        // 0.500003 into 0.5, so small float noise, as when sprite and mask move together, seldom
        // forces a rebuild.
        for (int row = 0; row < 2; ++row)
            for (int col : {0, 1, 3}) cacheKey.push_back(std::round(a.toMask(row, col) * 1e4) / 1e4);
    }
    if (maskedTexture_ && cacheKey == maskKey_) return maskedTexture_;

    // The drawing as a picture at the sprite's own resolution: its size in texels, at most kMaxMaskedSide.
    const Rect& rect = s.TextureRect();
    float ppu = s.PixelsPerUnit();
    auto side = [](float units, float ppu) {
        // 2.5 units at 100 pixels per unit give 250 pixels; very small or large sizes are held to
        // 1 and kMaxMaskedSide.
        return std::clamp(static_cast<int>(std::lround(units * ppu)), 1, kMaxMaskedSide);
    };
    int w = drawMode_ == SpriteDrawMode::Simple ? static_cast<int>(rect.width) : side(r.width, ppu);
    int h = drawMode_ == SpriteDrawMode::Simple ? static_cast<int>(rect.height) : side(r.height, ppu);
    // Overwriting the shared piece vectors does no harm to Submit, which fills them itself if it
    // goes on to draw cells.
    PiecesOf(s, drawMode_, r, piecesX_, piecesY_);
    std::vector<int> columns, rows;
    // Columns and rows are worked out once, leaving the pixel loop two lookups instead of a piece
    // search per pixel.
    TexelsAcross(piecesX_, r.XMin(), r.XMax(), w, static_cast<float>(texture->Width()), rect.XMin(),
                 rect.XMax() - 1.0f, columns);
    TexelsAcross(piecesY_, r.YMin(), r.YMax(), h, static_cast<float>(texture->Height()), rect.YMin(),
                 rect.YMax() - 1.0f, rows);
    auto out = std::make_shared<Texture2D>(w, h);
    out->SetFilterMode(texture->GetFilterMode());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color32 c = texture->GetPixel32(columns[static_cast<size_t>(x)], rows[static_cast<size_t>(y)]);
            // A fully transparent texel would not show either way, so its mask tests are skipped.
            if (c.a == 0) continue;
            // The pixel's centre is flipped as its corner in the quad will be, so masks are tested
            // where the pixel appears, while it is stored unflipped.
            Vector2 local =
                Flip({r.XMin() + (static_cast<float>(x) + 0.5f) * r.width / static_cast<float>(w),
                      r.YMin() + (static_cast<float>(y) + 0.5f) * r.height / static_cast<float>(h)},
                     flipX_, flipY_);
            bool covered = false;
            // Masks add up: one that covers the point is enough, and the rest need no test.
            for (const Applied& a : masks)
                if (a.mask->CoversLocal(detail::Apply2D(a.toMask, local.x, local.y))) {
                    covered = true;
                    break;
                }
            // Inside keeps the covered pixels, outside the uncovered ones.
            if (covered == inside) out->SetPixel(x, y, c);
        }
    }
    out->Apply();
    // Key and picture are replaced together once the picture is finished, so a failure while
    // building leaves the earlier pair matching.
    maskKey_ = std::move(cacheKey);
    maskedTexture_ = out;
    return out;
}

void DescribeType(lang::TypeBuilder<SpriteDrawMode>& t) {
    t.Named("Engine.SpriteDrawMode")
        .Value("Simple", SpriteDrawMode::Simple)
        .Value("Sliced", SpriteDrawMode::Sliced)
        .Value("Tiled", SpriteDrawMode::Tiled);
}

void DescribeType(lang::TypeBuilder<SpriteMaskInteraction>& t) {
    t.Named("Engine.SpriteMaskInteraction")
        .Value("None", SpriteMaskInteraction::None)
        .Value("VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask)
        .Value("VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask);
}

// Lists only the settings; the pieces, cells and masked picture are worked out from them while
// drawing.
void DescribeType(lang::TypeBuilder<SpriteRenderer>& t) {
    t.Named("Engine.SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite_)
        .Field("color", &SpriteRenderer::color_)
        .Field("flipX", &SpriteRenderer::flipX_)
        .Field("flipY", &SpriteRenderer::flipY_)
        .Field("drawMode", &SpriteRenderer::drawMode_)
        .Field("size", &SpriteRenderer::size_)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction_);
}

}  // namespace engine
