/*
 * Runs both cloud-progress prompts on one base: Show keeps the record and scales the body in, a
 * button leads to the derived OnAgree or OnDisagree, and Hide scales the body out, after which the
 * virtual Hided runs. UILoadProgress uses that last step to pass the same record on to
 * UISaveProgress when its offer was refused. Without a body ScaleBody finishes inside the call, so
 * whatever Hided reads must be set before Hide.
 */
#include "game/shell/screens/UIProgressDialog.h"

#include "game/shell/screens/TweenImageColor.h"
#include "game/shell/screens/UISettings.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/tween/Tweener.h"
#include "platform/sdk/tween/Tweens.h"

namespace game {

ResourceInstance<UILoadProgress> UILoadProgress::Template{"Game/GUI/DialogLoadProgress"};
ResourceInstance<UISaveProgress> UISaveProgress::Template{"Game/GUI/DialogSaveProgress"};

void UIProgressDialog::OnCreate() {
    UIUnit<UnitResult>::OnCreate();
    if (engine::Button* button = agreeButton.Get())
        button->OnClick().AddListener(lang::Delegate<void()>(this, &UIProgressDialog::OnAgree));
    if (engine::Button* button = disagreeButton.Get())
        button->OnClick().AddListener(lang::Delegate<void()>(this, &UIProgressDialog::OnDisagree));
}

void UIProgressDialog::OnDestroy() {
    // The tween's completion captures this dialog, so it must not outlive it.
    if (scale_) scale_->Kill();
    if (engine::Button* button = agreeButton.Get())
        button->OnClick().RemoveListener(lang::Delegate<void()>(this, &UIProgressDialog::OnAgree));
    if (engine::Button* button = disagreeButton.Get())
        button->OnClick().RemoveListener(lang::Delegate<void()>(this, &UIProgressDialog::OnDisagree));
}

void UIProgressDialog::ScaleBody(float to, std::function<void()> done) {
    // A Hide during the appearance replaces the running tween; otherwise two tweens would drive
    // the same scale in opposite directions.
    if (scale_) scale_->Kill();
    scale_ = nullptr;
    // With no body there is nothing to wait for, so done runs at once and Showed or Hided still
    // follows.
    engine::Transform* part = body.Get();
    if (!part) {
        done();
        return;
    }
    scale_ = sdk::Tweens::Scale(part, {to, to, 1.0f}, durationAppear);
    scale_->OnComplete(std::move(done));
}

void UIProgressDialog::Show(const CloudProgress::Data& record) {
    UIUnit<UnitResult>::Show(nullptr, nullptr);
    data_ = record;
    // Starts from nothing in x and y on each showing; z stays 1, as in the tween's target.
    if (engine::Transform* part = body.Get()) part->SetLocalScale({0.0f, 0.0f, 1.0f});
    if (TweenImageColor* backdrop = tweenColor.Get()) {
        backdrop->Duration = durationAppear;
        backdrop->Play(nullptr, true);
    }
    ScaleBody(1.0f, [this] { Showed(); });
}

void UIProgressDialog::Hide(const UnitResult& result) {
    UIUnit<UnitResult>::Hide(result);
    if (TweenImageColor* backdrop = tweenColor.Get()) backdrop->Play(nullptr, false);
    // Hided gets a fresh UnitResult, not the one passed in.
    ScaleBody(0.0f, [this] { Hided(UnitResult()); });
}

void UILoadProgress::Show(const CloudProgress::Data& record) {
    UIProgressDialog::Show(record);
    // The same instance serves each showing, so an earlier refusal must not open the save prompt
    // again.
    showSave_ = false;
}

void UILoadProgress::OnAgree() {
    Hide(UnitResult());
    TutorialManager::UpdatePrefs(data_.Tutorial);
    Player::UpdatePrefs(data_.Player);
}

void UILoadProgress::OnDisagree() {
    // Set before Hide, because without a body Hided runs within that call and reads the flag.
    showSave_ = true;
    Hide(UnitResult());
}

void UILoadProgress::Hided(const UnitResult& result) {
    // Opened here and not in OnDisagree, so the save prompt comes up only when this one has
    // finished scaling out.
    if (showSave_)
        if (UISaveProgress* save = UISaveProgress::Template.Instance()) save->Show(data_);
    CloudProgress::IsLoginInProcess = false;
    UIProgressDialog::Hided(result);
}

void UISaveProgress::OnAgree() {
    CloudProgress::Save();
    Hide(UnitResult());
}

void UISaveProgress::OnDisagree() {
    // Switched off first, so the settings texts are refreshed after the change.
    CloudProgress::SetIsSynchronizeEnabled(false);
    if (UISettings* settings = UISettings::Template.Instance()) settings->RefreshText();
    Hide(UnitResult());
}

void DescribeType(lang::TypeBuilder<UIProgressDialog>& t) {
    t.Named("Game.UIProgressDialog")
        .Base<UIUnit<UnitResult>>()
        .Field("durationAppear", &UIProgressDialog::durationAppear)
        .Field("tweenColor", &UIProgressDialog::tweenColor)
        .Field("agreeButton", &UIProgressDialog::agreeButton)
        .Field("disagreeButton", &UIProgressDialog::disagreeButton)
        .Field("body", &UIProgressDialog::body);
}

void DescribeType(lang::TypeBuilder<UILoadProgress>& t) {
    t.Named("Game.UILoadProgress").Base<UIProgressDialog>();
}

void DescribeType(lang::TypeBuilder<UISaveProgress>& t) {
    t.Named("Game.UISaveProgress").Base<UIProgressDialog>();
}

}  // namespace game
