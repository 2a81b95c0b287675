#pragma once
// A texture on a canvas (a white rectangle without one): the part of it given by uvRect (texture
// coordinates, bottom-left origin; the whole texture unless set) stretched over the rectangle.

#include <memory>

#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
  public:
    RawImage() = default;

    const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { uvRect_ = uv; }

    /// Anchors together and the size of the uvRect's part of the texture in pixels.
    void SetNativeSize() override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    friend void DescribeType(lang::TypeBuilder<RawImage>& t);

    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

/// "Engine.RawImage": texture, uvRect (and the Graphic's fields).
void DescribeType(lang::TypeBuilder<RawImage>& t);

}  // namespace engine
