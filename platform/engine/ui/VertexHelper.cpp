/*
 * Collects mesh data in shared arrays, cut into batches of one texture each. Vertex numbers count
 * from the start of their batch, so a triangle has to be added before UseTexture opens another
 * one.
 */
#include "platform/engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
    batches_.clear();
    vertices_.clear();
    indices_.clear();
}

VertexHelper::Batch& VertexHelper::Current() {
    // Geometry added before any UseTexture goes into a batch without a texture.
    if (batches_.empty()) UseTexture(nullptr);
    return batches_.back();
}

void VertexHelper::UseTexture(std::shared_ptr<const Texture2D> texture) {
    if (!batches_.empty() && batches_.back().texture == texture) return;
    // A batch without vertices is given the new texture instead of being left behind empty.
    if (!batches_.empty() && batches_.back().vertexCount == 0) {
        batches_.back().texture = std::move(texture);
        return;
    }
    Batch b;
    b.texture = std::move(texture);
    b.firstVertex = static_cast<uint32_t>(vertices_.size());
    b.firstIndex = static_cast<uint32_t>(indices_.size());
    batches_.push_back(std::move(b));
}

uint32_t VertexHelper::AddVert(Vector2 position, Color32 color, Vector2 uv) {
    Batch& b = Current();
    vertices_.push_back({position, color, uv});
    // In a batch whose firstVertex is 40, the first vertex returns 0.
    return b.vertexCount++;
}

void VertexHelper::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    Batch& batch = Current();
    indices_.insert(indices_.end(), {a, b, c});
    batch.indexCount += 3;
}

void VertexHelper::AddQuad(const Vector2 (&corners)[4], const Rect& uv, Color32 color) {
    uint32_t i = AddVert(corners[0], color, {uv.XMin(), uv.YMin()});
    AddVert(corners[1], color, {uv.XMax(), uv.YMin()});
    AddVert(corners[2], color, {uv.XMax(), uv.YMax()});
    AddVert(corners[3], color, {uv.XMin(), uv.YMax()});
    // Both triangles share the diagonal from corner 0 to corner 2, so corners must go round the
    // outline.
    AddTriangle(i, i + 1, i + 2);
    AddTriangle(i, i + 2, i + 3);
}

void VertexHelper::AddRect(const Rect& r, const Rect& uv, Color32 color) {
    const Vector2 corners[4] = {
        {r.XMin(), r.YMin()}, {r.XMax(), r.YMin()}, {r.XMax(), r.YMax()}, {r.XMin(), r.YMax()}};
    AddQuad(corners, uv, color);
}

}  // namespace engine
