/*
 * Keeps a mesh's arrays consistent, whether they come through the setters or are read in as data.
 * Setters validate or derive as they store, while reading fills the fields directly, so a hook
 * afterwards runs the same triangle check, adds size checks for the per-vertex arrays and computes
 * the bounds. Vertices must go in before triangles, since indices are checked against the current
 * vertices.
 */
#include "platform/engine/render/Mesh.h"

#include "platform/engine/resources/DataHooks.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {

// The name and the dynamic hint stay.
void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    uv_.clear();
    colors_.clear();
    bounds_ = Bounds();
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

// Every check runs before the store, so a throw leaves the old triangles in place. An empty list
// passes and removes all triangles.
void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0)
        throw lang::ArgumentException("Mesh::SetTriangles: the index count must be a multiple of 3.",
                                      "triangles");
    for (int i : triangles)
        if (i < 0 || i >= VertexCount())
            throw lang::ArgumentException(
                "Mesh::SetTriangles: an index is outside the vertices; set them first.", "triangles");
    triangles_ = std::move(triangles);
}

void Mesh::SetColors32(const std::vector<Color32>& colors) {
    colors_.clear();
    colors_.reserve(colors.size());
    for (const Color32& c : colors) colors_.emplace_back(c);
}

std::vector<Color32> Mesh::Colors32() const {
    std::vector<Color32> out;
    out.reserve(colors_.size());
    for (const Color& c : colors_) out.emplace_back(c);
    return out;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a vertex instead of zero keeps the origin out of the box: x values 2 and 5
    // give 2..5.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void DescribeType(lang::TypeBuilder<Mesh>& t) {
    t.Named("Engine.Mesh")
        .Field("vertices", &Mesh::vertices_)
        .Field("triangles", &Mesh::triangles_)
        .Field("uv", &Mesh::uv_)
        .Field("colors", &Mesh::colors_)
        .Attribute(detail::kAfterReadKey, detail::AfterRead{[](void* object) -> std::string {
                       // Returns the first failed check's message, or an empty string when the
                       // mesh is accepted.
                       auto& mesh = *static_cast<Mesh*>(object);
                       // The setters' checks, then the bounds the setters would have computed.
                       try {
                           mesh.SetTriangles(std::vector<int>(mesh.triangles_));
                       } catch (const lang::ArgumentException& e) {
                           return e.what();
                       }
                       const size_t n = mesh.vertices_.size();
                       if (!mesh.uv_.empty() && mesh.uv_.size() != n)
                           return "uv must be empty or one per vertex";
                       if (!mesh.colors_.empty() && mesh.colors_.size() != n)
                           return "colors must be empty or one per vertex";
                       mesh.RecalculateBounds();
                       return {};
                   }});
}

}  // namespace engine
