/*
 * Collects triangles into shared vertex and index arrays, with one small item per call recording
 * its ranges, texture, clip and sort key. AddQuad is a thin layer over AddTriangles, which does
 * the checking and appending. Sort reorders the items alone: their ranges still point at the same
 * geometry, so no vertex or index has to move.
 */
#include "platform/engine/render/DrawList.h"

#include <algorithm>

#include "platform/lang/Exceptions.h"

namespace engine {

void DrawList::AddTriangles(const SortKey& key, std::shared_ptr<const Texture2D> texture,
                            std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                            const std::optional<Rect>& clip, int source) {
    // Both argument checks come before the first append, so a call that throws leaves the list as
    // it was.
    if (indices.size() % 3 != 0)
        throw lang::ArgumentException("DrawList::AddTriangles: the index count must be a multiple of 3.",
                                      "indices");
    if (vertices.empty() || indices.empty()) return;
    for (uint32_t i : indices)
        if (i >= vertices.size())
            throw lang::ArgumentException("DrawList::AddTriangles: an index is outside the vertices.",
                                          "indices");
    DrawItem item;
    item.key = key;
    item.texture = std::move(texture);
    item.clip = clip;
    // The offsets must be read before the arrays grow. A second quad gets firstVertex 4 and
    // firstIndex 6, while its stored indices stay 0 to 3, relative to its own first vertex.
    item.firstVertex = static_cast<uint32_t>(vertices_.size());
    item.vertexCount = static_cast<uint32_t>(vertices.size());
    item.firstIndex = static_cast<uint32_t>(indices_.size());
    item.indexCount = static_cast<uint32_t>(indices.size());
    item.source = source;
    item.sequence = static_cast<uint32_t>(items_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    items_.push_back(std::move(item));
}

void DrawList::AddQuad(const SortKey& key, std::shared_ptr<const Texture2D> texture,
                       const Vector2 (&corners)[4], const Rect& uv, Color32 color,
                       const std::optional<Rect>& clip, int source) {
    const DrawVertex v[4] = {
        {corners[0], color, {uv.XMin(), uv.YMin()}},
        {corners[1], color, {uv.XMax(), uv.YMin()}},
        {corners[2], color, {uv.XMax(), uv.YMax()}},
        {corners[3], color, {uv.XMin(), uv.YMax()}},
    };
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(key, std::move(texture), v, kQuad, clip, source);
}

void DrawList::Sort() {
    // Ties broken by arrival, so an in-place sort keeps the order a stable one would (and needs no buffer).
    auto before = [](const DrawItem& a, const DrawItem& b) {
        if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
        if (a.key.order != b.key.order) return a.key.order < b.key.order;
        if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
        return a.sequence < b.sequence;
    };
    // Lists that arrive already in order skip the sort. The sequence numbers are untouched by it,
    // so items added afterwards still rank behind earlier ones with an equal key.
    if (!std::is_sorted(items_.begin(), items_.end(), before))
        std::sort(items_.begin(), items_.end(), before);
}

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
