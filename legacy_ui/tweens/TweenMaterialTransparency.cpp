/*
 * Blends one float shader property between two values and writes it through a material target that
 * is looked up on demand. Reads and writes address the property by an integer identifier, so the
 * name has to be resolved before either happens.
 */
#include "legacy_ui/tweens/TweenMaterialTransparency.h"

#include "legacy_ui/tweens/targets/EngineTargets.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void TweenMaterialTransparency::SetShaderTransparencyId(const std::string& name) {
    // Name and identifier change together; assigning the name field alone after waking would leave
    // the old identifier in use.
    shaderTransparencyId = name;
    transparencyId = IMaterialFloatTarget::PropertyToID(name);
}

IMaterialFloatTarget* TweenMaterialTransparency::TargetMaterial() {
    // The lookup is repeated on each call for as long as the reference is empty.
    if (!targetMaterial) targetMaterial = EngineMaterialFloatTarget::Of(GetGameObject());
    return targetMaterial.Get();
}

float TweenMaterialTransparency::CurrentTransparency() {
    IMaterialFloatTarget* material = TargetMaterial();
    return material ? material->GetFloat(transparencyId) : 0.0f;
}

void TweenMaterialTransparency::SetCurrentTransparency(float value) {
    if (IMaterialFloatTarget* material = TargetMaterial()) material->SetFloat(transparencyId, value);
}

void TweenMaterialTransparency::Awake() {
    // Resolved before the base wake, which may apply the begin state at once and so write through
    // transparencyId.
    transparencyId = IMaterialFloatTarget::PropertyToID(shaderTransparencyId);
    Tweener::Awake();
}

void TweenMaterialTransparency::TweenUpdateRuntime(float eased, bool) {
    SetCurrentTransparency(beginTransparency + (endTransparency - beginTransparency) * eased);
}

TweenMaterialTransparency* TweenMaterialTransparency::SetTransparency(engine::GameObject* object,
                                                                      float transparency, float duration) {
    TweenMaterialTransparency* tween = InitObject<TweenMaterialTransparency>(object, duration);
    // Starting at 0.8 with a target of 0.2, an eased value of 0.5 writes 0.5.
    tween->beginTransparency = tween->CurrentTransparency();
    tween->endTransparency = transparency;
    tween->Play(true);
    return tween;
}

void DescribeType(lang::TypeBuilder<TweenMaterialTransparency>& t) {
    t.Named("LegacyUI.TweenMaterialTransparency")
        .Base<Tweener>()
        .Field("endTransparency", &TweenMaterialTransparency::endTransparency)
        .Field("beginTransparency", &TweenMaterialTransparency::beginTransparency)
        .Field("shaderTransparencyId", &TweenMaterialTransparency::shaderTransparencyId)
        .Field("targetMaterial", &TweenMaterialTransparency::targetMaterial);
}

}  // namespace legacy_ui
