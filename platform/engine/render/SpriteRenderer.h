#pragma once
// Draws a sprite at its object: tinted by color (times its material's colours, its texels as the
// material's shader shows them: Material::Shade), flipped on either axis around the object's origin, whole
// (Simple) or over `size` world units: as a nine-slice panel whose border keeps its size while the middle
// stretches (Sliced; a sprite without a border stretches whole), or with the border kept and the middle
// repeated at its own size from the bottom left, the last repeat cut (Tiled; without a border the whole
// sprite repeats). Sprite masks limit it in every mode.

#include <array>
#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode {
    Simple,  ///< the sprite at its own size
    Sliced,  ///< nine slices stretched to `size`
    Tiled,   ///< the border kept, the middle repeated over `size`
};

enum class SpriteMaskInteraction {
    None,                ///< masks do not touch it
    VisibleInsideMask,   ///< shown only where a mask covers
    VisibleOutsideMask,  ///< hidden where a mask covers
};

namespace detail {
/// A stretch of one axis of a drawn sprite, in local units, and the texture coordinates it shows.
struct SpritePiece {
    float p0, p1;
    float t0, t1;
};
}  // namespace detail

class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() = default;

    /// Null draws nothing.
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    /// World size of a sliced or tiled sprite (1, 1 unless set).
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction m) { maskInteraction_ = m; }

    Bounds GetBounds() const override;

  protected:
    void Submit(const DrawContext& context) override;

  private:
    friend void DescribeType(lang::TypeBuilder<SpriteRenderer>& t);

    Rect LocalRect() const;
    /// The drawing as a picture of LocalRect() at the sprite's resolution with the masks' coverage applied;
    /// null when nothing would show, or (drawPlain set) when no mask touches it.
    std::shared_ptr<const Texture2D> MaskedTexture(const DrawContext& context, const Matrix4x4& m,
                                                   const SortKey& key,
                                                   const std::shared_ptr<const Texture2D>& texture,
                                                   bool& drawPlain);

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1.0f, 1.0f};
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;

    std::vector<detail::SpritePiece> piecesX_, piecesY_;  ///< scratch: the drawing's pieces along x and y
    std::vector<DrawVertex> cells_;                       ///< scratch for drawings of several cells
    std::vector<uint32_t> cellIndices_;
    // The last masked image, remade when the sprite or the masks around it change.
    std::vector<double> maskKey_;
    std::shared_ptr<Texture2D> maskedTexture_;
};

/// "Engine.SpriteRenderer": sprite, color, flipX, flipY, drawMode, size, maskInteraction.
void DescribeType(lang::TypeBuilder<SpriteRenderer>& t);
void DescribeType(lang::TypeBuilder<SpriteDrawMode>& t);
void DescribeType(lang::TypeBuilder<SpriteMaskInteraction>& t);

}  // namespace engine
