#pragma once
// The nine-slice grid of a sprite stretched over a rectangle, shared by sliced sprite renderers and sliced
// UI images: the border keeps its size (its texture pixels times unitsPerPixel) while the middle stretches;
// borders wider than the rectangle shrink evenly so the two sides meet. Vertices go row by row from the
// bottom, four to a row: vertex (i, j) is at (xs[i], ys[j]) with texture coordinates (us[i], vs[j]).

#include <cstdint>

#include "platform/engine/math/Rect.h"

namespace engine {

class Sprite;

struct NineSlice {
    float xs[4] = {};
    float ys[4] = {};
    float us[4] = {};
    float vs[4] = {};

    /// The grid of `sprite` (its border and texture rectangle) over `r`.
    static NineSlice Of(const Sprite& sprite, const Rect& r, float unitsPerPixel);
    /// The triangles of the nine cells (54 indices), or of the eight around the middle (48) without
    /// `fillCenter`. Returns the count written.
    static int Indices(uint32_t (&out)[54], bool fillCenter = true);
};

}  // namespace engine
