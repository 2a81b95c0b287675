#pragma once
// A picture to draw: a rectangle of a texture with a pivot, a size in world units and, for sliced drawing,
// a border that keeps its size while the middle stretches. Sprites come from Sprites::Load (a PNG or a
// shape described in JSON) or Sprite::Create; they are shared and never change once made.

#include <memory>
#include <string>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Texture2D.h"

namespace engine {

/// Texture pixels kept at their size by sliced drawing, counted in from each edge.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class Sprite {
  public:
    /// `rect` in texture pixels (bottom-left origin), `pivot` as a fraction of the rect (0.5, 0.5 is the
    /// centre), `pixelsPerUnit` texture pixels per world unit. Throws ArgumentNullException without a
    /// texture, ArgumentOutOfRangeException for a rect outside the texture, pixelsPerUnit of 0 or less, or a
    /// border wider than the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          SpriteBorder border = {});
    /// The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, SpriteBorder border = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    /// In texture pixels.
    const Rect& TextureRect() const { return rect_; }
    /// Fraction of the rect.
    Vector2 NormalizedPivot() const { return pivot_; }
    /// In pixels from the rect's bottom-left corner.
    Vector2 Pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& Border() const { return border_; }
    /// Size in world units at scale 1.
    Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    /// Local rectangle in world units around the pivot.
    Rect LocalBounds() const;
    /// Texture coordinates (0..1, bottom-left origin) of the rect.
    Rect UvRect() const;

  private:
    Sprite() = default;

    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    SpriteBorder border_;
};

/// "Engine.Sprite" (no fields: data names a sprite by its resource path, loaded with Sprites::Load),
/// "Engine.SpriteBorder".
void DescribeType(lang::TypeBuilder<Sprite>& t);
void DescribeType(lang::TypeBuilder<SpriteBorder>& t);

}  // namespace engine
