/*
 * Clones the shared mesh on the first request and hands back that clone until SetSharedMesh
 * replaces it, after which the next request clones again.
 */
#include "platform/engine/render/MeshFilter.h"

#include "platform/lang/Type.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
    if (!own_) {
        mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        own_ = true;
    }
    return mesh_;
}

void DescribeType(lang::TypeBuilder<MeshFilter>& t) {
    t.Named("Engine.MeshFilter").Base<Component>().Field("sharedMesh", &MeshFilter::mesh_);
}

}  // namespace engine
