/*
 * Keeps a process-wide list of enabled toolkit cameras and computes how large one native pixel is
 * in world units. Enabling and disabling a camera edits the list, and the layer look-up walks it,
 * asking each camera's engine view for its culling mask. Awake supplies that view when none was
 * assigned; a camera without one stays listed but is never chosen for a layer.
 */
#include "legacy_ui/sprites/ZindleCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "legacy_ui/tweens/targets/EngineTargets.h"
#include "platform/engine/render/Camera.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
std::vector<ZindleCamera*>& Cameras() {
    static std::vector<ZindleCamera*> cameras;
    return cameras;
}
}  // namespace

// This is the live list, not a copy, so a loop over it must not enable or disable toolkit cameras.
const std::vector<ZindleCamera*>& ZindleCamera::AllCameras() {
    return Cameras();
}

ZindleCamera* ZindleCamera::CameraForLayer(int layer) {
    // The mask has 32 bits, and shifting by a negative amount or by 32 or more would be undefined.
    if (layer < 0 || layer >= 32) return nullptr;
    for (ZindleCamera* camera : Cameras()) {
        IZindleEngineCamera* engineCamera = camera->engineCamera.Get();
        if (engineCamera && (engineCamera->CullingMask() & (1u << layer)) != 0) return camera;
    }
    return nullptr;
}

// One step only: a settingsRoot set on the root itself is not followed.
const ZindleCamera* ZindleCamera::SettingsRoot() const {
    const ZindleCamera* root = settingsRoot.Get();
    return root ? root : this;
}

float ZindleCamera::GetSizeAtDistance(float distance) const {
    const ZindleCamera* root = SettingsRoot();
    const ZindleCameraSettings& settings = root->cameraSettings;
    const float nativeHeight = static_cast<float>(root->nativeResolutionHeight);
    switch (settings.projection) {
        case ZindleCameraProjection::Orthographic:
            if (settings.orthographicType == ZindleCameraOrthographicType::PixelsPerMeter) {
                // 100 pixels per meter gives 0.01 units per pixel, whatever the distance or native
                // height.
                return settings.orthographicPixelsPerMeter != 0.0f
                           ? 1.0f / settings.orthographicPixelsPerMeter
                           : 1.0f;
            }
            // orthographicSize is half the view height, so 10 at a native height of 640 gives 20 /
            // 640 = 0.03125.
            return nativeHeight != 0.0f ? 2.0f * settings.orthographicSize / nativeHeight : 1.0f;
        case ZindleCameraProjection::Perspective:
            if (nativeHeight == 0.0f) return 1.0f;
            // The view height at the distance, divided by the native height: 60 degrees at
            // distance 10 with 640 pixels gives about 11.55 / 640 = 0.018.
            return 2.0f * std::tan(cameraSettings.fieldOfView * std::numbers::pi_v<float> / 180.0f / 2.0f) *
                   distance / nativeHeight;
    }
    return 1.0f;
}

// A view assigned beforehand is kept.
void ZindleCamera::Awake() {
    if (!engineCamera.Get()) engineCamera = ZindleEngineCameraTarget::Of(GetGameObject());
}

void ZindleCamera::OnEnable() {
    Cameras().push_back(this);
}

// Erasing keeps the order of the others, which decides the winner when several cameras draw one
// layer. A camera that is not listed changes nothing.
void ZindleCamera::OnDisable() {
    auto& cameras = Cameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void DescribeType(lang::TypeBuilder<IZindleEngineCamera>& t) {
    t.Named("LegacyUI.IZindleEngineCamera").AsInterface();
}

IZindleEngineCamera* ZindleEngineCameraTarget::Of(engine::GameObject* object) {
    return TargetOf<IZindleEngineCamera, ZindleEngineCameraTarget, engine::Camera>(object);
}

// The engine camera is looked up on each call, so changes to its mask, or its removal, show at
// once.
uint32_t ZindleEngineCameraTarget::CullingMask() const {
    engine::Camera* camera = GetComponent<engine::Camera>();
    return camera ? static_cast<uint32_t>(camera->CullingMask()) : 0u;
}

void DescribeType(lang::TypeBuilder<ZindleEngineCameraTarget>& t) {
    t.Named("LegacyUI.ZindleEngineCameraTarget").Base<engine::Behaviour>().Interface<IZindleEngineCamera>();
}

void DescribeType(lang::TypeBuilder<ZindleCameraProjection>& t) {
    t.Named("LegacyUI.ZindleCameraProjection")
        .Value("Orthographic", ZindleCameraProjection::Orthographic)
        .Value("Perspective", ZindleCameraProjection::Perspective);
}

void DescribeType(lang::TypeBuilder<ZindleCameraOrthographicType>& t) {
    t.Named("LegacyUI.ZindleCameraOrthographicType")
        .Value("PixelsPerMeter", ZindleCameraOrthographicType::PixelsPerMeter)
        .Value("OrthographicSize", ZindleCameraOrthographicType::OrthographicSize);
}

void DescribeType(lang::TypeBuilder<ZindleCameraSettings>& t) {
    t.Named("LegacyUI.ZindleCameraSettings")
        .Field("projection", &ZindleCameraSettings::projection)
        .Field("orthographicSize", &ZindleCameraSettings::orthographicSize)
        .Field("orthographicPixelsPerMeter", &ZindleCameraSettings::orthographicPixelsPerMeter)
        .Field("orthographicType", &ZindleCameraSettings::orthographicType)
        .Field("fieldOfView", &ZindleCameraSettings::fieldOfView);
}

void DescribeType(lang::TypeBuilder<ZindleCamera>& t) {
    t.Named("LegacyUI.ZindleCamera")
        .Base<engine::Behaviour>()
        .Field("cameraSettings", &ZindleCamera::cameraSettings)
        .Field("nativeResolutionHeight", &ZindleCamera::nativeResolutionHeight)
        .Field("settingsRoot", &ZindleCamera::settingsRoot)
        .Field("engineCamera", &ZindleCamera::engineCamera);
}

}  // namespace legacy_ui
