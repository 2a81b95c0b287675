#pragma once
// A sprite drawn by the program instead of an artist: a circle, box, rounded box or polygon with a fill
// and an outline, rasterised into a texture with smooth (anti-aliased) edges. The shape fills its
// image: a box covers it, a circle has the diameter of the shorter side less two pixels (room for its smooth
// edge), a polygon's points are pixels of the image (bottom-left origin). The outline lies inside the
// shape's edge.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Texture2D.h"

namespace engine {

enum class SpriteShapeKind { Circle, Box, RoundedBox, Polygon };

struct SpriteShape {
    SpriteShapeKind kind = SpriteShapeKind::Box;
    int width = 64;   ///< pixels
    int height = 64;  ///< pixels
    /// Corner radius of a rounded box, in pixels.
    float radius = 8.0f;
    /// Polygon corners in pixels, at least 3.
    std::vector<Vector2> points;
    /// None: only the outline is drawn.
    std::optional<Color> fill = Color::white;
    Color outlineColor = Color::black;
    /// Pixels; 0 draws no outline.
    float outlineWidth = 0.0f;

    /// Empty when the description cannot be drawn; `error` then says why (a size outside 1..4096, a
    /// polygon of fewer than 3 points, a negative radius or outline width). The pixels are painted when the
    /// texture is first read.
    std::shared_ptr<Texture2D> Rasterize(std::string* error = nullptr) const;
    /// Paints the shape into rows from the top, width x height, already transparent.
    void Paint(std::vector<Color32>& topDown) const;
    /// Signed distance in pixels from a point of the image to the shape's edge; negative inside.
    float SignedDistance(Vector2 p) const;
};

}  // namespace engine
