#pragma once
// An orthographic camera looking along +z from its object's position, turned with its rotation. It shows
// 2 × orthographicSize world units of height in its viewport; the width follows the viewport's aspect.
// Cameras draw in order of depth (lower first; equal depths in the order they were enabled), each
// drawing the renderers whose object layer is in its culling mask.
//
// Screen points are pixels of the configured phone screen (Screen), bottom-left origin; viewport points
// are 0..1 across the camera's viewport. A point's z is its distance in front of the camera in world units.

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

enum class CameraClearFlags {
    SolidColor,  ///< fill the viewport with backgroundColor first
    Nothing,     ///< draw over what is there
};

class Camera : public Behaviour {
  public:
    Camera() = default;

    /// The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main();
    /// Enabled cameras in drawing order.
    static std::vector<Camera*> AllCameras();

    /// Half the visible height in world units (5 unless set). Throws ArgumentOutOfRangeException for 0 or
    /// less.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    bool Orthographic() const { return true; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    /// Bit n draws objects of layer n (every layer unless set).
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
    /// The viewport as fractions of the screen (0, 0, 1, 1 unless set).
    Rect ViewportRect() const { return rect_; }
    void SetViewportRect(const Rect& r) { rect_ = r; }

    /// The viewport in screen pixels (clamped to the screen).
    Rect PixelRect() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }
    /// Viewport width over height.
    float Aspect() const;
    /// Screen pixels per world unit.
    float PixelsPerUnit() const;
    /// The world rectangle it sees (the box around it when the camera is turned).
    Rect ViewBounds() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend void DescribeType(lang::TypeBuilder<Camera>& t);
    friend class RenderSystem;

    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 1.0f};
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    uint64_t enableSequence_ = 0;  ///< orders cameras of equal depth
};

/// "Engine.Camera": orthographicSize, depth, cullingMask, clearFlags, backgroundColor, rect.
void DescribeType(lang::TypeBuilder<Camera>& t);
void DescribeType(lang::TypeBuilder<CameraClearFlags>& t);

}  // namespace engine
