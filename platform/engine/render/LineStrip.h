#pragma once
// Private to the render module: the triangle strip of a line through points, shared by LineRenderer and
// TrailRenderer. Width and colour are asked for at each point's share t (0..1) of the line's length.

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/DrawList.h"

namespace engine::detail {

struct LineStyle {
    std::function<float(float t)> width;
    std::function<Color(float t)> color;
    Color tint = Color::white;
    bool loop = false;
};

/// Adds the strip as one item; fewer than 2 distinct points add nothing. Returns whether it added it.
bool AddLineStrip(DrawList& list, const SortKey& key, std::shared_ptr<const Texture2D> texture,
                  const std::vector<Vector3>& points, const LineStyle& style, int source);

}  // namespace engine::detail
