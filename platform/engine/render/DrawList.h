#pragma once
// What one camera (or the screen overlay) draws in a frame: items of textured triangles, each with a sort
// key, kept in flat arrays and drawn in key order.
//
// Positions are in the list's space: world units in a camera's list, screen pixels (bottom-left origin) in
// the overlay list; the pass that owns the list maps them to the screen. Texture coordinates are 0..1 with
// a bottom-left origin. Items sort by sorting layer value, then order in layer, then depth (farther first),
// then the order they were added, so content added in hierarchy order keeps that order among equals.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Texture2D.h"

namespace engine {

struct DrawVertex {
    Vector2 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
};

struct SortKey {
    /// SortingLayer value (its place in the layer list), not its id.
    int layer = 0;
    int order = 0;
    /// Distance from the camera along its view; larger draws first.
    float depth = 0.0f;
};

struct DrawItem {
    SortKey key;
    /// Null: untextured (the vertex colours alone).
    std::shared_ptr<const Texture2D> texture;
    /// Drawing is limited to this rectangle of screen pixels (bottom-left origin), when set.
    std::optional<Rect> clip;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// What the item came from (a renderer's instance id; 0 for none), for tests and tools.
    int source = 0;
    /// Its place among the items added to its list; equal keys keep that order.
    uint32_t sequence = 0;
};

class DrawList {
  public:
    /// Adds an item. Indices count from the item's first vertex, three per triangle; an index outside
    /// `vertices` throws ArgumentException (the geometry is the caller's).
    void AddTriangles(const SortKey& key, std::shared_ptr<const Texture2D> texture,
                      std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                      const std::optional<Rect>& clip = {}, int source = 0);
    /// A quad with corners in the order bottom-left, bottom-right, top-right, top-left, mapped onto `uv`.
    void AddQuad(const SortKey& key, std::shared_ptr<const Texture2D> texture, const Vector2 (&corners)[4],
                 const Rect& uv, Color32 color, const std::optional<Rect>& clip = {}, int source = 0);

    /// Items in the order added, or in drawing order after Sort().
    std::span<const DrawItem> Items() const { return items_; }
    std::span<const DrawVertex> Vertices() const { return vertices_; }
    std::span<const uint32_t> Indices() const { return indices_; }
    size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    /// Puts the items in drawing order (stable).
    void Sort();
    /// Empties the list, keeping its memory for the next frame.
    void Clear();

  private:
    std::vector<DrawItem> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
