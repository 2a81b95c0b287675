/*
 * Fades the scene's ambient light between two colours through a replaceable source. One static
 * pointer, shared by all tweens of this type, names that source; each step looks it up again, so a
 * swap during a run sends the remaining steps to the new source. SetGlobalAmbientColor sets up and
 * starts a tween from the colour the source reports at that moment.
 */
#include "legacy_ui/tweens/TweenAmbientLight.h"

#include "legacy_ui/tweens/targets/EngineTargets.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
// The engine's render settings unless another source is set.
IAmbientLight*& Source() {
    static IAmbientLight* source = &EngineAmbientLight::Instance();
    return source;
}
}  // namespace

IAmbientLight* TweenAmbientLight::AmbientLightSource() {
    return Source();
}

// Only the pointer is kept, so the object must stay alive for as long as it is installed.
void TweenAmbientLight::SetAmbientLightSource(IAmbientLight* source) {
    Source() = source ? source : &EngineAmbientLight::Instance();
}

engine::Color TweenAmbientLight::CurrentAmbientColor() {
    IAmbientLight* source = Source();
    return source ? source->AmbientLight() : engine::Color::black;
}

void TweenAmbientLight::TweenUpdateRuntime(float eased, bool) {
    if (IAmbientLight* source = Source())
        source->SetAmbientLight(engine::Color::Lerp(beginColor, endColor, eased));
}

TweenAmbientLight* TweenAmbientLight::SetGlobalAmbientColor(engine::GameObject* object,
                                                            const engine::Color& color, float duration) {
    TweenAmbientLight* tween = InitObject<TweenAmbientLight>(object, duration);
    tween->beginColor = CurrentAmbientColor();
    tween->endColor = color;
    tween->Play(true);
    return tween;
}

void DescribeType(lang::TypeBuilder<TweenAmbientLight>& t) {
    t.Named("LegacyUI.TweenAmbientLight")
        .Base<Tweener>()
        .Field("beginColor", &TweenAmbientLight::beginColor)
        .Field("endColor", &TweenAmbientLight::endColor);
}

}  // namespace legacy_ui
