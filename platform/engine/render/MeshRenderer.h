#pragma once
// Draws the mesh of its object's MeshFilter with its material: the material's "_MainTex" at the mesh's
// texture coordinates × the texture's scale + offset, times the vertex colours and the material's colour
// properties. Untextured when the material has no "_MainTex". Triangles whose indices lie outside the
// vertices are skipped.

#include "platform/engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;

    Bounds GetBounds() const override;

  protected:
    void Submit(const DrawContext& context) override;

  private:
    friend void DescribeType(lang::TypeBuilder<MeshRenderer>& t);
    std::vector<DrawVertex> vertices_;  ///< scratch, kept between frames
    std::vector<uint32_t> indices_;
};

/// "Engine.MeshRenderer" (the Renderer fields).
void DescribeType(lang::TypeBuilder<MeshRenderer>& t);

}  // namespace engine
