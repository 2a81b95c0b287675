#pragma once
// The geometry a graphic makes of itself, in its RectTransform's local units: batches of textured triangles,
// a new batch for each texture change. The canvas maps it to the screen and adds it to the draw list.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/DrawList.h"

namespace engine {

class VertexHelper {
  public:
    struct Batch {
        /// Null: untextured.
        std::shared_ptr<const Texture2D> texture;
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Clear();
    /// Later vertices go to a batch of this texture (a new one unless the current batch has it).
    void UseTexture(std::shared_ptr<const Texture2D> texture);
    /// Returns the vertex's index in the current batch.
    uint32_t AddVert(Vector2 position, Color32 color, Vector2 uv);
    /// Indices in the current batch.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Corners lower left, lower right, upper right, upper left, mapped onto `uv`.
    void AddQuad(const Vector2 (&corners)[4], const Rect& uv, Color32 color);
    void AddRect(const Rect& r, const Rect& uv, Color32 color);

    std::span<const Batch> Batches() const { return batches_; }
    std::span<const DrawVertex> Vertices() const { return vertices_; }
    std::span<DrawVertex> Vertices() { return vertices_; }
    std::span<const uint32_t> Indices() const { return indices_; }
    size_t VertexCount() const { return vertices_.size(); }

  private:
    Batch& Current();

    std::vector<Batch> batches_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
