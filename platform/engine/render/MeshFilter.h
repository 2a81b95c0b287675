#pragma once
// Holds the mesh its object's MeshRenderer draws.

#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  public:
    MeshFilter() = default;

    /// The mesh as set, possibly shared with other filters; null for none.
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        own_ = false;
    }
    /// This filter's own mesh: a copy of the shared one made on the first call (an empty mesh when there
    /// was none); changing it touches no other filter.
    std::shared_ptr<Mesh> GetMesh();

  private:
    friend void DescribeType(lang::TypeBuilder<MeshFilter>& t);
    std::shared_ptr<Mesh> mesh_;
    bool own_ = false;
};

/// "Engine.MeshFilter": sharedMesh.
void DescribeType(lang::TypeBuilder<MeshFilter>& t);

}  // namespace engine
