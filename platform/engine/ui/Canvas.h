#pragma once
// Where user-interface graphics are drawn. A canvas with no enabled canvas above it is a root canvas:
//   ScreenSpaceOverlay  over every camera, in screen pixels; its rectangle covers the screen
//   ScreenSpaceCamera   in front of worldCamera at planeDistance, covering the camera's viewport, drawn in
//                       that camera's pass among its renderers (overlay when no camera is set)
//   WorldSpace          where its own RectTransform puts it, through every camera that sees its layer
// A root screen-space canvas drives its own RectTransform: the size is the screen (or viewport) in pixels
// divided by scaleFactor (a CanvasScaler beside it sets that), and one canvas unit is scaleFactor pixels.
//
// Graphics are drawn in hierarchy order: parents before children, siblings in order; one canvas sorts
// against other canvases and renderers by its sorting layer and order. A nested canvas draws with its
// parent's sorting unless overrideSorting is set; switching a canvas off hides everything in it. Graphics
// take pointer hits only through the GraphicRaycaster of their own (nearest) canvas, so a nested canvas
// needs its own raycaster to be pressable. Main thread.

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Camera.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
  public:
    Canvas() = default;

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    /// The camera of a ScreenSpaceCamera canvas (the event camera of a WorldSpace one); may be null.
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    /// World units in front of the camera (ScreenSpaceCamera); 100 unless set.
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    /// A nested canvas sorts by its own layer and order.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    /// "Default" unless set; an unknown name sorts as Default.
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingLayerId() const;
    void SetSortingLayerId(int id);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// Screen pixels per canvas unit of a root canvas (1 unless a CanvasScaler sets it).
    /// Throws ArgumentOutOfRangeException for 0 or less.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    /// Sprite pixels per canvas unit at a sprite's own pixels per unit (100 unless the scaler sets it).
    float ReferencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float ppu);

    /// No enabled canvas above it.
    bool IsRootCanvas() const;
    /// The root canvas it belongs to (itself when root).
    Canvas* RootCanvas() const;
    /// The mode it draws in: ScreenSpaceCamera without a camera counts as overlay; nested canvases
    /// report their root's mode.
    RenderMode EffectiveRenderMode() const;
    /// The screen pixels a root screen-space canvas covers (the camera's viewport, or the screen).
    Rect PixelRect() const;
    /// The camera that maps its screen points: null for overlay.
    Camera* EventCamera() const;

    /// Places root canvases, updates their rectangles and layouts and the selectables' looks now, as the
    /// engine does before drawing each frame.
    static void ForceUpdateCanvases();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class CanvasSystem;
    friend void DescribeType(lang::TypeBuilder<Canvas>& t);

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

/// "Engine.Canvas": renderMode, worldCamera, planeDistance, overrideSorting, sortingLayerName, sortingOrder,
/// scaleFactor, referencePixelsPerUnit.
void DescribeType(lang::TypeBuilder<Canvas>& t);
void DescribeType(lang::TypeBuilder<RenderMode>& t);

}  // namespace engine
