#pragma once
// Sets the scale factor of the root canvas on its object, so a layout made for one screen size fits others:
//   ConstantPixelSize    scaleFactor as set (1 unless set)
//   ScaleWithScreenSize  from referenceResolution: MatchWidthOrHeight blends, in powers of two, between
//                        fitting the width (match 0) and fitting the height (match 1); Expand takes the
//                        smaller ratio (the whole reference stays visible), Shrink the larger
// It also hands referencePixelsPerUnit to the canvas. The canvas applies it at each canvas update.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

class Canvas;

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public Behaviour {
  public:
    CanvasScaler() = default;

    ScaleMode UiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    /// ConstantPixelSize: pixels per canvas unit.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    /// 800 x 600 unless set. Throws ArgumentOutOfRangeException for a side of 0 or less.
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    /// 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }

    /// The scale factor for a canvas covering `screenSize` pixels.
    float ScaleFactorFor(Vector2 screenSize) const;
    /// Applies itself to the canvas (done by every canvas update).
    void Handle(Canvas& canvas) const;

  protected:
    void OnEnable() override;

  private:
    friend void DescribeType(lang::TypeBuilder<CanvasScaler>& t);

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

/// "Engine.CanvasScaler": uiScaleMode, scaleFactor, referenceResolution, screenMatchMode,
/// matchWidthOrHeight, referencePixelsPerUnit.
void DescribeType(lang::TypeBuilder<CanvasScaler>& t);
void DescribeType(lang::TypeBuilder<ScaleMode>& t);
void DescribeType(lang::TypeBuilder<ScreenMatchMode>& t);

}  // namespace engine
