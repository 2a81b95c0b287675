#pragma once
// Geometry to draw with a MeshRenderer: vertices in the object's space, triangles as index triples, and
// per vertex optional texture coordinates and colours. Shared by reference (MeshFilter). Only x and y of a
// vertex are drawn; z is kept for bounds and the code that reads it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Mesh {
  public:
    Mesh() = default;
    Mesh(const Mesh&) = default;
    Mesh& operator=(const Mesh&) = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Empties every array (and the bounds).
    void Clear();

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    /// Recomputes the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    /// Index triples into the vertices. Throws ArgumentException when the count is not a multiple of 3 or an
    /// index is outside the vertices (set the vertices first).
    const std::vector<int>& Triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);
    /// One per vertex, or empty (then every vertex reads (0, 0)).
    const std::vector<Vector2>& Uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    /// One per vertex, or empty (then every vertex is white).
    const std::vector<Color>& Colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    void SetColors32(const std::vector<Color32>& colors);
    std::vector<Color32> Colors32() const;

    /// The box around the vertices (recomputed when the vertices are set).
    const Bounds& GetBounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    /// A hint that the mesh changes every frame; kept for callers, nothing depends on it.
    void MarkDynamic() { dynamic_ = true; }
    bool IsDynamic() const { return dynamic_; }

  private:
    friend void DescribeType(lang::TypeBuilder<Mesh>& t);

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    Bounds bounds_;
    bool dynamic_ = false;
};

/// "Engine.Mesh": vertices, triangles, uv, colors; data is checked as the setters check, and the bounds
/// are computed.
void DescribeType(lang::TypeBuilder<Mesh>& t);

}  // namespace engine
