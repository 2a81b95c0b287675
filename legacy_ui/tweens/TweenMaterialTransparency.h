#pragma once
// Tweens a float property (by default "_Transparency") of the own renderer's material instance. Without
// such a renderer nothing changes.

#include <string>

#include "legacy_ui/tweens/Tweener.h"
#include "legacy_ui/tweens/targets/IMaterialFloatTarget.h"

namespace legacy_ui {

class TweenMaterialTransparency : public Tweener {
  public:
    float endTransparency = 0.0f;
    float beginTransparency = 0.0f;
    /// The property's name; turned into transparencyId when the component wakes.
    std::string shaderTransparencyId = "_Transparency";
    /// The own renderer, fetched on first use.
    engine::Ref<IMaterialFloatTarget> targetMaterial;
    int transparencyId = 0;

    /// Sets the property's name and its identifier.
    void SetShaderTransparencyId(const std::string& name);
    /// targetMaterial, fetched from the own object on first use; null when there is none.
    IMaterialFloatTarget* TargetMaterial();
    /// The property's value; 0 without a renderer.
    float CurrentTransparency();
    void SetCurrentTransparency(float value);

    /// Tweens the property on `object` from its current value to `transparency` in `duration` seconds, from
    /// the next frame on.
    static TweenMaterialTransparency* SetTransparency(engine::GameObject* object, float transparency,
                                                      float duration);

  protected:
    void Awake() override;
    void TweenUpdateRuntime(float eased, bool isFinished) override;
};

/// "LegacyUI.TweenMaterialTransparency".
void DescribeType(lang::TypeBuilder<TweenMaterialTransparency>& t);

}  // namespace legacy_ui
