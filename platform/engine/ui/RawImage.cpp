/*
 * Draws one textured rectangle and can size it to the pixels that uvRect selects.
 */
#include "platform/engine/ui/RawImage.h"

#include <cmath>

#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Type.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform* rt = GetRectTransform();
    // Joining the anchors first makes sizeDelta the whole size, with no share of the parent added.
    rt->SetAnchorMax(rt->AnchorMin());
    // A texture 256 pixels wide with a uvRect width of 0.5 becomes 128 wide.
    rt->SetSizeDelta({std::round(static_cast<float>(texture_->Width()) * uvRect_.width),
                      std::round(static_cast<float>(texture_->Height()) * uvRect_.height)});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.UseTexture(texture_);
    vh.AddRect(GetRectTransform()->GetRect(), texture_ ? uvRect_ : Rect(0.0f, 0.0f, 1.0f, 1.0f),
               Color32(DrawColor()));
}

void DescribeType(lang::TypeBuilder<RawImage>& t) {
    t.Named("Engine.RawImage")
        .Base<Graphic>()
        .Field("texture", &RawImage::texture_)
        .Field("uvRect", &RawImage::uvRect_);
}

}  // namespace engine
