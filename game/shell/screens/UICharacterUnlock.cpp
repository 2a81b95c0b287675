/*
 * Steps a skin's character through its appear, idle and disappear animations on two skeletons,
 * body and legs. The legs lead: PlayOnce subscribes to the end of their track through
 * legsComplete_, and that event starts the idle loop or closes the dialog. Show sets up skeletons,
 * particles and sound, and starts the AllowToClose timer that brings in the close button. Every
 * way out ends in Close, which tells the unit base that hiding has begun and, after the backdrop's
 * tween, that it is done.
 */
#include "game/shell/screens/UICharacterUnlock.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/balance/Skins.h"
#include "game/shell/screens/TweenImageColor.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/skeletal/TrackEntry.h"
#include "platform/sdk/tween/Tweens.h"

namespace game {

ResourceInstance<UICharacterUnlock> UICharacterUnlock::Template{"Game/GUI/DialogCharacterUnlock"};

void UICharacterUnlock::OnCreate() {
    UIUnit<UnitResult>::OnCreate();
    if (engine::Button* close = closeButton.Get())
        close->OnClick().AddListener(lang::Delegate<void()>(this, &UICharacterUnlock::PlayCloseAnim));
    // The authored scale is saved here because Show sets the effect's scale to zero before growing
    // it. Reading it after a Show had begun could save zero or a half-grown value.
    if (engine::ParticleSystem* idle = idleEffect.Get())
        baseIdleEffectScale_ = idle->GetTransform()->LocalScale();
}

void UICharacterUnlock::OnDestroy() {
    legsComplete_.Reset();
    if (engine::Button* close = closeButton.Get())
        close->OnClick().RemoveListener(lang::Delegate<void()>(this, &UICharacterUnlock::PlayCloseAnim));
}

// Reads the button object's own active flag, the one Show clears and AllowToClose sets. A dialog
// without a button gives false.
bool UICharacterUnlock::IsCloseAvailable() const {
    engine::Button* close = closeButton.Get();
    return close && close->GetGameObject()->ActiveSelf();
}

bool UICharacterUnlock::PlayOnce(const std::string& animation,
                                 void (UICharacterUnlock::*then)(sdk::TrackEntry&)) {
    // Dropping the old subscription first keeps an earlier animation from calling its next step.
    // When the player closes during the appear animation, PlayIdleAnim can no longer cut into the
    // disappear animation.
    legsComplete_.Reset();
    if (sdk::SkeletonAnimation* skeleton = body.Get())
        skeleton->GetAnimationState().SetAnimation(0, animation, false);
    sdk::SkeletonAnimation* skeleton = legs.Get();
    std::shared_ptr<sdk::TrackEntry> entry =
        skeleton ? skeleton->GetAnimationState().SetAnimation(0, animation, false) : nullptr;
    // With no entry there is no event to wait for, so `then` will not run and the caller has to go
    // on by itself. The body may already be playing by now, since it is started first and its
    // result is not looked at.
    if (!entry) return false;
    legsComplete_ = entry->OnComplete().Subscribe(
        lang::Delegate<void(sdk::TrackEntry&)>([this, then](sdk::TrackEntry& done) { (this->*then)(done); }));
    return true;
}

void UICharacterUnlock::Show(int skin, HidedCallback onHided, ShowedCallback onShowed) {
    UIUnit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
    // Showed waits for the backdrop's tween. Without a backdrop it is called right here, before
    // the skeletons below are set up, so an onShowed handler must not count on the character being
    // ready.
    if (TweenImageColor* backdrop = tweenColor.Get())
        backdrop->Play([this] { Showed(); }, true);
    else
        Showed();
    if (engine::Button* close = closeButton.Get()) close->GetGameObject()->SetActive(false);
    if (sdk::SkeletonAnimation* skeleton = body.Get()) {
        // The data has to be in place before Initialize, and both before PlayOnce below, so that
        // the appear animation is set on the skeleton of this skin and not on that of the previous
        // one.
        skeleton->skeletonData = Skins::GetBodySkeletonAsset(skin);
        skeleton->Initialize();
    }
    if (sdk::SkeletonAnimation* skeleton = legs.Get()) {
        skeleton->skeletonData = Skins::GetLegsSkeletonAsset(skin);
        skeleton->Initialize();
    }
    if (engine::ParticleSystem* appear = appearEffect.Get()) appear->Play(true);
    engine::ParticleSystem* idle = idleEffect.Get();
    if (idle) idle->Play(true);
    PlayOnce(appearAnim, &UICharacterUnlock::PlayIdleAnim);
    if (idle) {
        // Starts from nothing and grows to the scale saved in OnCreate over scaleDuration, which
        // also makes a repeated Show begin the same way.
        idle->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
        sdk::Tweens::Scale(idle->GetTransform(), baseIdleEffectScale_, scaleDuration);
    }
    StartCoroutine(AllowToClose());
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(sound, AudioType::PrioritySound, 1.0f, delaySound);
}

// Runs beside the animations and does not wait for them: with the default of 1 second the button
// appears then, even if the appear animation is still playing.
engine::Routine UICharacterUnlock::AllowToClose() {
    co_await engine::WaitForSeconds(timeForSkipAvailable);
    if (engine::Button* close = closeButton.Get()) close->GetGameObject()->SetActive(true);
}

void UICharacterUnlock::PlayIdleAnim(sdk::TrackEntry&) {
    // The subscription served the appear animation only. The idle track set below loops, and its
    // completions must not lead back here.
    legsComplete_.Reset();
    for (sdk::SkeletonAnimation* skeleton : {body.Get(), legs.Get()})
        if (skeleton) skeleton->GetAnimationState().SetAnimation(0, idleAnim, true);
}

void UICharacterUnlock::PlayCloseAnim() {
    // Without a disappear animation to wait for (no legs, or a skeleton without it), the dialog goes at once.
    if (!PlayOnce(disappearAnim, &UICharacterUnlock::Hide)) Close();
}

// Has the signature PlayOnce expects of its next step; the finished track entry itself is not
// needed.
void UICharacterUnlock::Hide(sdk::TrackEntry&) {
    Close();
}

void UICharacterUnlock::Close() {
    // The qualified call reaches the base's Hide directly. It comes first, and Hided follows only
    // when the backdrop has finished its reverse tween, or at once if there is none.
    UIUnit<UnitResult>::Hide(UnitResult());
    if (engine::ParticleSystem* idle = idleEffect.Get()) idle->Pause(true);
    legsComplete_.Reset();
    if (TweenImageColor* backdrop = tweenColor.Get())
        backdrop->Play([this] { Hided(UnitResult()); }, false);
    else
        Hided(UnitResult());
}

// baseIdleEffectScale_ and legsComplete_ are not registered: both are filled at run time.
void DescribeType(lang::TypeBuilder<UICharacterUnlock>& t) {
    t.Named("Game.UICharacterUnlock")
        .Base<UIUnit<UnitResult>>()
        .Field("tweenColor", &UICharacterUnlock::tweenColor)
        .Field("closeButton", &UICharacterUnlock::closeButton)
        .Field("timeForSkipAvailable", &UICharacterUnlock::timeForSkipAvailable)
        .Field("appearEffect", &UICharacterUnlock::appearEffect)
        .Field("idleEffect", &UICharacterUnlock::idleEffect)
        .Field("appearAnim", &UICharacterUnlock::appearAnim)
        .Field("idleAnim", &UICharacterUnlock::idleAnim)
        .Field("disappearAnim", &UICharacterUnlock::disappearAnim)
        .Field("body", &UICharacterUnlock::body)
        .Field("legs", &UICharacterUnlock::legs)
        .Field("scaleDuration", &UICharacterUnlock::scaleDuration)
        .Field("sound", &UICharacterUnlock::sound)
        .Field("delaySound", &UICharacterUnlock::delaySound);
}

}  // namespace game
