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

}  // namespace

Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_->LocalBounds();
    Vector2 pivot = sprite_->NormalizedPivot();
    return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y};
}

Bounds SpriteRenderer::GetBounds() const {
    Rect r = LocalRect();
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
    if (!context.Sees(detail::WorldBoundsOfRect(m, flipped))) return;
    SortKey key = KeyAt(context, m(2, 3));
    Color32 color(color_ * MaterialTint());
    if (drawMode_ == SpriteDrawMode::Sliced && !sprite_->Border().IsZero())
        SubmitSliced(context, m, key, color);
    else
        SubmitSimple(context, m, key, color);
}

void SpriteRenderer::SubmitSimple(const DrawContext& context, const Matrix4x4& m, const SortKey& key,
                                  Color32 color) {
    Rect r = LocalRect();
    Rect uv = sprite_->UvRect();
    std::shared_ptr<const Texture2D> texture = sprite_->Texture();
    if (maskInteraction_ != SpriteMaskInteraction::None && drawMode_ == SpriteDrawMode::Simple) {
        bool plain = false;
        std::shared_ptr<const Texture2D> masked = MaskedTexture(context, m, key, plain);
        if (!plain) {
            if (!masked) return;
            texture = masked;
            uv = {0.0f, 0.0f, 1.0f, 1.0f};
        }
    }
    Vector2 corners[4] = {
        Flip({r.XMin(), r.YMin()}, flipX_, flipY_), Flip({r.XMax(), r.YMin()}, flipX_, flipY_),
        Flip({r.XMax(), r.YMax()}, flipX_, flipY_), Flip({r.XMin(), r.YMax()}, flipX_, flipY_)};
    for (Vector2& c : corners) c = detail::Apply2D(m, c.x, c.y);
    context.list->AddQuad(key, std::move(texture), corners, uv, color, {}, GetInstanceID());
}

void SpriteRenderer::SubmitSliced(const DrawContext& context, const Matrix4x4& m, const SortKey& key,
                                  Color32 color) {
    const Sprite& s = *sprite_;
    NineSlice grid = NineSlice::Of(s, LocalRect(), 1.0f / s.PixelsPerUnit());
    DrawVertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            Vector2 p = Flip({grid.xs[i], grid.ys[j]}, flipX_, flipY_);
            v[j * 4 + i] = {detail::Apply2D(m, p.x, p.y), color, {grid.us[i], grid.vs[j]}};
        }
    uint32_t idx[54];
    int n = NineSlice::Indices(idx);
    context.list->AddTriangles(key, s.Texture(), v, std::span<const uint32_t>(idx, static_cast<size_t>(n)),
                               {}, GetInstanceID());
}

std::shared_ptr<const Texture2D> SpriteRenderer::MaskedTexture(const DrawContext& context, const Matrix4x4& m,
                                                               const SortKey& key, bool& drawPlain) {
    drawPlain = false;
    struct Applied {
        const SpriteMask* mask;
        Matrix4x4 toMask;  // this sprite's object space to the mask's
    };
    std::vector<Applied> masks;
    for (SpriteMask* mask : context.masks)
        if (mask->GetSprite() && mask->Affects(key.layer, key.order))
            masks.push_back({mask, mask->GetTransform()->WorldToLocalMatrix() * m});
    bool inside = maskInteraction_ == SpriteMaskInteraction::VisibleInsideMask;
    if (masks.empty()) {
        drawPlain = !inside;  // nothing to show inside no mask; everything outside
        return nullptr;
    }

    const Sprite& s = *sprite_;
    std::vector<double> cacheKey = {static_cast<double>(s.Texture()->Id()),
                                    static_cast<double>(s.Texture()->Version()),
                                    s.TextureRect().x,
                                    s.TextureRect().y,
                                    inside ? 1.0 : 0.0,
                                    flipX_ ? 1.0 : 0.0,
                                    flipY_ ? 1.0 : 0.0};
    for (const Applied& a : masks) {
        const Sprite& ms = *a.mask->GetSprite();
        cacheKey.insert(
            cacheKey.end(),
            {static_cast<double>(a.mask->GetInstanceID()), static_cast<double>(ms.Texture()->Id()),
             static_cast<double>(ms.Texture()->Version()), a.mask->AlphaCutoff()});
        for (int row = 0; row < 2; ++row)
            for (int col : {0, 1, 3}) cacheKey.push_back(std::round(a.toMask(row, col) * 1e4) / 1e4);
    }
    if (maskedTexture_ && cacheKey == maskKey_) return maskedTexture_;

    const Rect& rect = s.TextureRect();
    int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
    auto out = std::make_shared<Texture2D>(w, h);
    out->SetFilterMode(s.Texture()->GetFilterMode());
    Vector2 pivot = s.Pivot();
    float ppu = s.PixelsPerUnit();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color32 c = s.Texture()->GetPixel32(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y);
            if (c.a == 0) continue;
            Vector2 local = Flip({(static_cast<float>(x) + 0.5f - pivot.x) / ppu,
                                  (static_cast<float>(y) + 0.5f - pivot.y) / ppu},
                                 flipX_, flipY_);
            bool covered = false;
            for (const Applied& a : masks)
                if (a.mask->CoversLocal(detail::Apply2D(a.toMask, local.x, local.y))) {
                    covered = true;
                    break;
                }
            if (covered == inside) out->SetPixel(x, y, c);
        }
    }
    out->Apply();
    maskKey_ = std::move(cacheKey);
    maskedTexture_ = out;
    return out;
}

void DescribeType(lang::TypeBuilder<SpriteDrawMode>& t) {
    t.Named("Engine.SpriteDrawMode")
        .Value("Simple", SpriteDrawMode::Simple)
        .Value("Sliced", SpriteDrawMode::Sliced);
}

void DescribeType(lang::TypeBuilder<SpriteMaskInteraction>& t) {
    t.Named("Engine.SpriteMaskInteraction")
        .Value("None", SpriteMaskInteraction::None)
        .Value("VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask)
        .Value("VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask);
}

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
