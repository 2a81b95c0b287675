/*
 * Turns a failure type into a description key, sets the two localised texts and runs the
 * backdrop's tween beside those of the base class. The ok button goes through the same Hide as any
 * other caller, with an empty result.
 */
#include "game/shell/screens/UIInfo.h"

#include <string>

#include "framework/localisation/Localizator.h"
#include "game/shell/screens/TweenImageColor.h"
#include "platform/engine/ui/Button.h"
#include "platform/lang/Exceptions.h"

namespace game {

ResourceInstance<UIInfo> UIInfo::Template{"Game/GUI/DialogInfo"};

const char* UIInfo::DescriptionKey(Type type) {
    switch (type) {
        case Type::NoInternet:
            return NO_INTERNET_KEY;
        case Type::NoAds:
            return NO_ADS_KEY;
        case Type::SomethingWrong:
            return SOMETHING_WRONG_KEY;
    }
    // Reached only by a number cast to Type, such as 3, which gives "Unexpected argument 3". The
    // switch has no default, so a compiler can warn when a new enumerator lacks a case.
    throw lang::ArgumentException("Unexpected argument " + std::to_string(static_cast<int32_t>(type)));
}

void UIInfo::OnCreate() {
    UITweensUnit<UnitResult>::OnCreate();
    if (engine::Button* button = okButton.Get())
        button->OnClick().AddListener(lang::Delegate<void()>(this, &UIInfo::OnOk));
}

void UIInfo::OnDestroy() {
    if (engine::Button* button = okButton.Get())
        button->OnClick().RemoveListener(lang::Delegate<void()>(this, &UIInfo::OnOk));
}

void UIInfo::OnOk() {
    Hide(UnitResult());
}

void UIInfo::Show(Type type, HidedCallback onHide) {
    // Looked up before the base Show receives onHide. If it threw later, the dialog would already
    // be opening with its former description.
    const char* descriptionKey = DescriptionKey(type);
    UITweensUnit<UnitResult>::Show(std::move(onHide), nullptr);
    if (framework::Localizator* text = header.Get()) text->SetKey(HEADER_KEY);
    if (framework::Localizator* text = description.Get()) text->SetKey(descriptionKey);
    if (TweenImageColor* backdrop = tweenColor.Get()) {
        // One tween serves both directions, so its duration is set before every Play. It gets no
        // callback: onHide was handed to the base class, and the backdrop only accompanies it.
        backdrop->Duration = durationShow;
        backdrop->Play(nullptr, true);
    }
}

void UIInfo::Hide(const UnitResult& result) {
    UITweensUnit<UnitResult>::Hide(result);
    if (TweenImageColor* backdrop = tweenColor.Get()) {
        // Replaces the duration left by Show, so the backdrop keeps pace with the hiding tweens.
        backdrop->Duration = durationHide;
        backdrop->Play(nullptr, false);
    }
}

// The plus sign marks Type as nested in UIInfo. The value names must match the enumerators they
// stand for.
void DescribeType(lang::TypeBuilder<UIInfo::Type>& t) {
    t.Named("Game.UIInfo+Type")
        .Value("NoInternet", UIInfo::Type::NoInternet)
        .Value("NoAds", UIInfo::Type::NoAds)
        .Value("SomethingWrong", UIInfo::Type::SomethingWrong);
}

void DescribeType(lang::TypeBuilder<UIInfo>& t) {
    t.Named("Game.UIInfo")
        .Base<UITweensUnit<UnitResult>>()
        .Field("tweenColor", &UIInfo::tweenColor)
        .Field("okButton", &UIInfo::okButton)
        .Field("header", &UIInfo::header)
        .Field("description", &UIInfo::description);
}

}  // namespace game
