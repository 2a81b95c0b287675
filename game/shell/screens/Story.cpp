/*
 * Plays the story between Show and a single EndStory. Show subscribes OnShotComplete to the
 * animation, and a press reveals the button whose click calls Skip; both routes meet in EndStory,
 * where ended_ lets just the first through. OnDestroy releases the subscription, the tween and the
 * click listener, whichever route ended the story.
 */
#include "game/shell/screens/Story.h"

#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/shell/screens/UIBlocker.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/tween/Tweener.h"
#include "platform/sdk/tween/Tweens.h"

namespace game {

ResourceInstance<Story> Story::Template{"Game/Game/Story"};

bool Story::WasStoryShowed() {
    return framework::CustomPlayerPrefs::GetBool(WAS_STORY_SHOWED, false);
}

void Story::Awake() {
    if (engine::Button* button = skipButton.Get()) {
        button->GetGameObject()->SetActive(false);
        button->OnClick().AddListener(lang::Delegate<void()>(this, &Story::Skip));
    }
}

void Story::OnDestroy() {
    complete_.Reset();
    if (skipButtonTweener_) skipButtonTweener_->Kill();
    if (engine::Button* button = skipButton.Get())
        button->OnClick().RemoveListener(lang::Delegate<void()>(this, &Story::Skip));
}

void Story::Show(HidedCallback onHided, ShowedCallback onShowed) {
    Unit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
    Showed();
    if (UIBlocker* blocker = UIBlocker::Template.Instance()) blocker->Show(nullptr, nullptr);
    if (sdk::SkeletonAnimation* animation = shot.Get())
        complete_ = animation->GetAnimationState().OnComplete().Subscribe(
            lang::Delegate<void(sdk::TrackEntry&)>(this, &Story::OnShotComplete));
}

void Story::OnPointerDown(engine::PointerEventData&) {
    auto ab = ABTest::GetInGameAbTestData();
    // Without an A/B record the default-constructed InGameAbTestData decides.
    const bool skippable = ab ? ab->skipStory : InGameAbTestData().skipStory;
    engine::Button* button = skipButton.Get();
    // The button's active state doubles as the "already revealed" mark, so further presses do not
    // start a second pulse on the same transform.
    if (!skippable || !button || button->GetGameObject()->ActiveSelf()) return;
    button->GetGameObject()->SetActive(true);
    skipButtonTweener_ = sdk::Tweens::Scale(button->GetTransform(), 1.1f, 0.7f);
    // The pulse has no end of its own: it runs until Skip or OnDestroy kills it.
    skipButtonTweener_->SetLoops(-1, sdk::LoopType::Yoyo);
}

void Story::Skip() {
    if (skipButtonTweener_) skipButtonTweener_->Kill();
    skipButtonTweener_ = nullptr;
    EndStory();
}

void Story::OnShotComplete(sdk::TrackEntry&) {
    EndStory();
}

void Story::EndStory() {
    // The animation's end and the skip button may meet in one frame: the story ends once.
    if (ended_) return;
    ended_ = true;
    complete_.Reset();
    // Stored before Hided, so that code run by the caller's callback already reads
    // WasStoryShowed() as true.
    framework::CustomPlayerPrefs::SetBool(WAS_STORY_SHOWED, true);
    engine::Object::Destroy(GetGameObject());
    Hided(UnitResult());
    if (UIBlocker* blocker = UIBlocker::Template.Instance()) blocker->Hide(UnitResult());
}

void DescribeType(lang::TypeBuilder<Story>& t) {
    t.Named("Game.Story")
        .Base<Unit<UnitResult>>()
        .Field("shot", &Story::shot)
        .Field("skipButton", &Story::skipButton);
}

}  // namespace game
