#pragma once
// A sprite on a canvas (a white rectangle without one), tinted by its colour:
//   Simple  the sprite over the rectangle (fitted inside it, at the pivot's side, with preserveAspect)
//   Sliced  nine slices: the sprite's border keeps its size, the middle stretches (fillCenter off leaves
//           the middle out); a sprite without a border draws as Simple
//   Filled  only fillAmount (0..1) of it: Horizontal and Vertical cut it from the fillOrigin side;
//           Radial90, Radial180 and Radial360 sweep an angle from fillOrigin (Origin90, Origin180,
//           Origin360) about a corner, an edge's middle or the centre, clockwise unless fillClockwise is
//           off. Angles are measured across the rectangle as if it were square, so a quarter of a radial
//           360 fill is always one quadrant.
// One sprite pixel is 1 / pixelsPerUnit canvas units: the sprite's pixels per unit over the canvas's
// reference pixels per unit (both 100 unless set), so SetNativeSize makes one sprite pixel one canvas unit.

#include <memory>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ILayoutElement.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic, public ILayoutElement {
  public:
    Image() = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType GetType() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on) { fillCenter_ = on; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    /// Resets fillOrigin to 0 when the method changes.
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return fillAmount_; }
    /// Clamped into 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    /// The value of the origin enum that fits the fill method.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    /// Multiplies the sprite's pixels per unit (1 unless set).
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float k) { pixelsPerUnitMultiplier_ = k; }

    /// Sprite pixels per canvas unit.
    float PixelsPerUnit() const;
    /// Anchors together and the size of the sprite in canvas units; nothing without a sprite.
    void SetNativeSize() override;

    // Layout: the sprite's size (Simple, Filled) or its border (Sliced) is preferred.
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    friend void DescribeType(lang::TypeBuilder<Image>& t);

    Rect DrawingRect() const;
    void PopulateFilled(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 color) const;

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

/// "Engine.Image": sprite, type, preserveAspect, fillCenter, fillMethod, fillAmount, fillClockwise,
/// fillOrigin, pixelsPerUnitMultiplier (and the Graphic's fields).
void DescribeType(lang::TypeBuilder<Image>& t);
void DescribeType(lang::TypeBuilder<ImageType>& t);
void DescribeType(lang::TypeBuilder<FillMethod>& t);

}  // namespace engine
