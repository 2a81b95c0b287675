/*
 * Runs one offer from opening to answer. Show builds the content first, then starts the base
 * class's slide-in with the caller's callback wrapped in OnDialogHided. The get button goes out to
 * the rewarded video and comes back through OnVideoResult, while the close button answers at once.
 * Both paths clear isShowing_ before calling Hide, so one showing gives one answer. OnDialogHided
 * then cleans up and passes the result on.
 */
#include "game/shell/screens/UIOfferDialog.h"

#include "framework/scheduling/Scheduler.h"
#include "framework/util/CustomDebug.h"
#include "game/core/abtest/CustomAdPlacementType.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/offers/IngameOfferRewardSettings.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/advertising/AdvertisingHelper.h"
#include "game/shell/screens/TweenImageColor.h"
#include "game/shell/screens/UIOfferContentDialog.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace game {

ResourceInstance<UIOfferDialog> UIOfferDialog::Template{"Game/GUI/Offers/OfferDialog"};
lang::Event<bool> UIOfferDialog::OnActiveStateChanged;

void UIOfferDialog::OnCreate() {
    UITweensUnit<Result>::OnCreate();
    if (engine::Button* button = buttonGet.Get())
        button->OnClick().AddListener(lang::Delegate<void()>(this, &UIOfferDialog::OnGetClick));
    if (engine::Button* button = buttonClose.Get())
        button->OnClick().AddListener(lang::Delegate<void()>(this, &UIOfferDialog::OnCloseClick));
}

// The delegates are built anew here, so removal relies on two delegates of the same object and
// method comparing equal.
void UIOfferDialog::OnDestroy() {
    if (engine::Button* button = buttonGet.Get())
        button->OnClick().RemoveListener(lang::Delegate<void()>(this, &UIOfferDialog::OnGetClick));
    if (engine::Button* button = buttonClose.Get())
        button->OnClick().RemoveListener(lang::Delegate<void()>(this, &UIOfferDialog::OnCloseClick));
}

// Follows currentOfferType_, which Show sets and nothing clears, so it still names the right offer
// after the hide has started.
std::string UIOfferDialog::Placement() const {
    return CustomAdPlacementType::GetIngameOfferPlacement(currentOfferType_);
}

void UIOfferDialog::Show(std::shared_ptr<IngameOfferRewardSettings> settings, HidedCallback onHided,
                         ShowedCallback onShowed) {
    // Content is built before the base Show so that the picture, the words and the button part are
    // in place when the slide-in starts.
    BuildContent(settings);
    // The caller's callback is wrapped so that the content is destroyed and the state event raised
    // before the caller hears the result.
    UITweensUnit<Result>::Show(
        [this, caller = std::move(onHided)](const Result& result) { OnDialogHided(result, caller); },
        std::move(onShowed));
    currentOfferType_ = settings ? settings->OfferType() : IngameOfferType::FreeCoins;
    // Set before the event is raised, so a listener that asks IsShowing() already gets true.
    isShowing_ = true;
    OnActiveStateChanged.Raise(true);
    if (TweenImageColor* backdrop = tweenColor.Get()) {
        backdrop->Duration = durationShow;
        backdrop->Play(nullptr, true);
    }
}

// Compares settings by pointer: an equal but separate settings object finds no entry. With null
// settings no entry serves, every button part is switched off and the dialog opens bare.
void UIOfferDialog::BuildContent(const std::shared_ptr<IngameOfferRewardSettings>& settings) {
    // Covers a show that comes while the content of an earlier one is still alive; otherwise two
    // contents would lie on top of each other.
    if (engine::GameObject* old = dialogContent_.Get()) engine::Object::Destroy(old);
    dialogContent_ = nullptr;
    const Content* found = nullptr;
    for (const Content& entry : contentsByType)
        if (settings && entry.contentRewardSettings == settings) {
            found = &entry;
            break;
        }
    if (!found)
        framework::CustomDebug::LogWarning(
            "The offer dialog has no content for this offer; it shows without one");

    engine::RectTransform* root = contentRoot.Get();
    if (found && found->contentTemplate && root)
        dialogContent_ = engine::Object::Instantiate(found->contentTemplate.get(), root->GetTransform());

    // Walks every entry, not just the found one, because the parts left on by the previous offer
    // must be switched off.
    for (const Content& entry : contentsByType) {
        engine::GameObject* part = entry.buttonContent.Get();
        if (!part) continue;
        const bool serves = settings && entry.contentRewardSettings == settings;
        part->SetActive(serves);
        if (!serves) continue;
        // The delayed call holds a Ref and not a raw pointer, since the part may be destroyed
        // before the delay runs out.
        engine::Ref<engine::RectTransform> rect(part->GetComponent<engine::RectTransform>());
        framework::Scheduler::Instance()->CallMethodWithDelay(
            this, lang::Delegate<void()>([rect] {
                if (engine::RectTransform* r = rect.Get())
                    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
            }),
            ButtonLayoutDelay);
    }
    // A found entry implies non-null settings, which is why Value() is read without another check.
    if (found)
        if (engine::Text* text = found->rewardText.Get())
            text->SetText(FloatExtension::ToShortFormat(settings->Value(), true));

    engine::GameObject* content = dialogContent_.Get();
    if (!content) return;
    engine::Transform* transform = content->GetTransform();
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetLocalScale(engine::Vector3::one);
    // Anchors at the parent's corners with a zero size delta make the content exactly as large as
    // contentRoot, whatever size its template had.
    if (auto* rect = content->GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
}

void UIOfferDialog::OnGetClick() {
    const std::string placement = Placement();
    GameAnalytics::IngameOfferTry(placement);
    // Blocks a second video request while one is pending. The close button stays usable, so the
    // answer can arrive after the dialog was closed.
    if (engine::Button* button = buttonGet.Get()) button->SetInteractable(false);
    // The video may outlast the dialog object; the Ref then gives null and the answer is dropped.
    engine::Ref<UIOfferDialog> self(this);
    AdvertisingHelper::ShowVideo(
        [self](bool watched) {
            if (UIOfferDialog* dialog = self.Get()) dialog->OnVideoResult(watched);
        },
        placement, "");
}

void UIOfferDialog::OnVideoResult(bool watched) {
    // Done before the early return below, since Show does not switch the button on: a refused
    // video or a closed dialog would otherwise leave it dead for the next offer.
    if (engine::Button* button = buttonGet.Get()) button->SetInteractable(true);
    // A video that ends after the dialog was closed gives nothing more: the offer has its answer.
    if (!watched || !isShowing_) return;
    isShowing_ = false;
    GameAnalytics::IngameOfferDone(Placement());
    Hide(Result(true));
}

void UIOfferDialog::OnCloseClick() {
    // Ignores presses during the slide-out, so a skip is neither reported after a watched video
    // nor reported twice.
    if (!isShowing_) return;
    isShowing_ = false;
    Hide(Result(false));
    GameAnalytics::IngameOfferSkip(Placement());
}

void UIOfferDialog::OnDialogHided(const Result& result, const HidedCallback& onHided) {
    if (engine::GameObject* content = dialogContent_.Get()) engine::Object::Destroy(content);
    // Cleared before the event and the callback, so DialogContent() is null for both, and a
    // callback that opens the dialog again starts clean.
    dialogContent_ = nullptr;
    OnActiveStateChanged.Raise(false);
    if (onHided) onHided(result);
}

// Runtime state such as dialogContent_ and isShowing_ is not listed, as each show sets it afresh.
void DescribeType(lang::TypeBuilder<UIOfferDialog>& t) {
    t.Named("Game.UIOfferDialog")
        .Base<UITweensUnit<UIOfferDialogResult>>()
        .Field("tweenColor", &UIOfferDialog::tweenColor)
        .Field("contentRoot", &UIOfferDialog::contentRoot)
        .Field("contentsByType", &UIOfferDialog::contentsByType)
        .Field("buttonGet", &UIOfferDialog::buttonGet)
        .Field("buttonClose", &UIOfferDialog::buttonClose);
}

void DescribeType(lang::TypeBuilder<UIOfferDialog::Content>& t) {
    using C = UIOfferDialog::Content;
    t.Named("Game.UIOfferDialog+Content")
        .Field("contentRewardSettings", &C::contentRewardSettings)
        .Field("contentTemplate", &C::contentTemplate)
        .Field("buttonContent", &C::buttonContent)
        .Field("rewardText", &C::rewardText);
}

// UIOfferDialog::Result is an alias of this type, which is why its registered name is nested under
// the dialog.
void DescribeType(lang::TypeBuilder<UIOfferDialogResult>& t) {
    t.Named("Game.UIOfferDialog+Result")
        .Base<UnitResult>()
        .Field("IsSuccessfully", &UIOfferDialogResult::IsSuccessfully);
}

// The content base class has no fields of its own, so only its name and base are registered.
void DescribeType(lang::TypeBuilder<UIOfferContentDialog>& t) {
    t.Named("Game.UIOfferContentDialog").Base<engine::Behaviour>();
}

}  // namespace game
