#include "legacy_ui/tweens/TweenAmbientLight.h"

#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
IAmbientLight*& Source() {
    static IAmbientLight* source = nullptr;
    return source;
}
}  // namespace

IAmbientLight* TweenAmbientLight::AmbientLightSource() {
    return Source();
}

void TweenAmbientLight::SetAmbientLightSource(IAmbientLight* source) {
    Source() = source;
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
