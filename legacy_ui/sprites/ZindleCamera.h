#pragma once
// The toolkit's camera: pixel-perfect sizing for a native resolution, and the lookup of the camera that draws
// a layer. Every live toolkit camera is listed in allCameras (added when enabled, removed when disabled).

#include <cstdint>
#include <vector>

#include "legacy_ui/sprites/IZindleEngineCamera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace legacy_ui {

enum class ZindleCameraProjection : int32_t { Orthographic = 0, Perspective = 1 };
enum class ZindleCameraOrthographicType : int32_t { PixelsPerMeter = 0, OrthographicSize = 1 };

struct ZindleCameraSettings {
    ZindleCameraProjection projection = ZindleCameraProjection::Orthographic;
    float orthographicSize = 10.0f;
    float orthographicPixelsPerMeter = 100.0f;
    ZindleCameraOrthographicType orthographicType = ZindleCameraOrthographicType::PixelsPerMeter;
    /// Degrees.
    float fieldOfView = 60.0f;
};

class ZindleCamera : public engine::Behaviour {
  public:
    ZindleCameraSettings cameraSettings;
    int nativeResolutionHeight = 640;
    /// The camera whose settings apply; none: this one.
    engine::Ref<ZindleCamera> settingsRoot;
    /// The engine camera it drives; none: the one on its own object, when there is one.
    engine::Ref<IZindleEngineCamera> engineCamera;

    /// The toolkit cameras that are enabled, in the order they were enabled.
    static const std::vector<ZindleCamera*>& AllCameras();
    /// The first of AllCameras whose engine camera draws `layer`; null when none does.
    static ZindleCamera* CameraForLayer(int layer);
    /// The world size of one native-resolution pixel at `distance` from the camera; 1 for an unknown
    /// projection or a native height of 0.
    float GetSizeAtDistance(float distance) const;
    /// settingsRoot, else this camera.
    const ZindleCamera* SettingsRoot() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// "LegacyUI.ZindleCamera", "LegacyUI.ZindleCameraSettings" and the two enums.
void DescribeType(lang::TypeBuilder<ZindleCameraProjection>& t);
void DescribeType(lang::TypeBuilder<ZindleCameraOrthographicType>& t);
void DescribeType(lang::TypeBuilder<ZindleCameraSettings>& t);
void DescribeType(lang::TypeBuilder<ZindleCamera>& t);

}  // namespace legacy_ui
