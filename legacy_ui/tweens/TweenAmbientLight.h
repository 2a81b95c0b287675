#pragma once
// Tweens the scene's global ambient light colour, through the source the drawing module installs. Without a
// source nothing changes.

#include "legacy_ui/tweens/Tweener.h"
#include "legacy_ui/tweens/targets/IAmbientLight.h"
#include "platform/engine/math/Color.h"

namespace legacy_ui {

class TweenAmbientLight : public Tweener {
  public:
    engine::Color beginColor;
    engine::Color endColor;

    /// The scene lighting the tweens drive: the engine's render settings (EngineAmbientLight) unless another
    /// source is installed; its owner removes it (null puts the engine's back) before it goes away. Main
    /// thread.
    static IAmbientLight* AmbientLightSource();
    static void SetAmbientLightSource(IAmbientLight* source);
    /// The source's ambient colour; opaque black without a source.
    static engine::Color CurrentAmbientColor();

    /// Blends the ambient light from its current colour to `color` in `duration` seconds, from the next frame
    /// on; the tween sits on `object`.
    static TweenAmbientLight* SetGlobalAmbientColor(engine::GameObject* object, const engine::Color& color,
                                                    float duration);

  protected:
    /// The colour lerp, with the eased value clamped into 0..1.
    void TweenUpdateRuntime(float eased, bool isFinished) override;
};

/// "LegacyUI.TweenAmbientLight".
void DescribeType(lang::TypeBuilder<TweenAmbientLight>& t);

}  // namespace legacy_ui
