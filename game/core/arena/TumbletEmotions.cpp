/*
 * Swaps the figure's still body and head for skeletal animations and back. A shell hit ends a
 * looping appear or idle animation, starts the hit emotion unless one is under way, and restarts
 * the idle countdown. Completion callbacks lead from the emotion's first animation to its finish.
 * The tracker keeps the entry last played, so that later steps can tell what it was and unhook
 * their callbacks. A failure cuts all this short and reports back through a stored callback.
 */
#include "game/core/arena/TumbletEmotions.h"

#include "game/core/arena/Tumblet.h"
#include "game/core/effects/EffectPlayer.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"

namespace game {

TumbletEmotions::TumbletEmotions() = default;

void TumbletEmotions::Awake() {
    // The event is static and names no figure, so a hit on any figure arrives here.
    shellHit_ = Tumblet::OnShellHit.Subscribe(lang::Delegate<void()>(this, &TumbletEmotions::OnShellHit));
}

bool TumbletEmotions::HasSkeleton() const {
    // A hidden skeleton has not woken yet: its data says what it can play.
    const sdk::SkeletonAnimation* skeleton = tumbletSkeleton.Get();
    return skeleton && skeleton->skeletonData;
}

// An empty name counts as no animation. HasSkeleton comes first because the lookup goes through
// both pointers it checks.
bool TumbletEmotions::HasAnimation(const std::string& name) const {
    return HasSkeleton() && !name.empty() && tumbletSkeleton->skeletonData->FindAnimation(name);
}

bool TumbletEmotions::IsSkeletonShown() const {
    const sdk::SkeletonAnimation* skeleton = tumbletSkeleton.Get();
    return skeleton && skeleton->GetGameObject()->ActiveSelf();
}

// Names the last entry played, even if the skeleton has been hidden since; empty before the first
// one.
std::string TumbletEmotions::TrackerAnimation() const {
    return tracker_ ? tracker_->GetAnimation().Name() : std::string();
}

void TumbletEmotions::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void TumbletEmotions::SetSkeletonShown(bool shown) {
    if (sdk::SkeletonAnimation* skeleton = tumbletSkeleton.Get()) skeleton->GetGameObject()->SetActive(shown);
}

// Returns null when there is no usable skeleton, and the tracker then keeps its old entry. All
// animations share one track, so a new one replaces the one before.
std::shared_ptr<sdk::TrackEntry> TumbletEmotions::Play(const std::string& name, bool loop) {
    // Shown first: a skeleton wakes, and builds its state, when its object first becomes active.
    SetSkeletonShown(true);
    sdk::SkeletonAnimation* skeleton = tumbletSkeleton.Get();
    if (!skeleton || !skeleton->IsValid()) return nullptr;
    tracker_ = skeleton->GetAnimationState().SetAnimation(ANIMATION_INDEX, name, loop);
    return tracker_;
}

void TumbletEmotions::PlayAppearAnimation() {
    // Checked before the body is hidden, so a figure without this animation keeps its still
    // picture.
    if (!HasAnimation(APPEAR)) return;
    Play(APPEAR, true);
    SetActive(tumbletBody, false);
}

void TumbletEmotions::DisableBodyAnimation() {
    // A hide still waiting for the next frame would remove the body just shown here, with the
    // skeleton hidden too.
    if (disableBodyRoutine_.IsRunning()) StopCoroutine(disableBodyRoutine_);
    disableBodyRoutine_ = {};
    SetSkeletonShown(false);
    SetActive(tumbletBody, true);
}

void TumbletEmotions::EnableBodyAnimation() {
    Play(IDLE, true);
    // The still body goes a frame later, once the skeleton has drawn: the picture is never empty.
    if (disableBodyRoutine_.IsRunning()) StopCoroutine(disableBodyRoutine_);
    disableBodyRoutine_ = StartCoroutine(HideBodyNextFrame());
}

engine::Routine TumbletEmotions::HideBodyNextFrame() {
    co_yield nullptr;
    // Cleared before the routine ends, so no later call tries to stop a finished routine.
    disableBodyRoutine_ = {};
    SetActive(tumbletBody, false);
}

void TumbletEmotions::OnShellHit() {
    const std::string playing = TrackerAnimation();
    // The empty test keeps an unset APPEAR or IDLE name from matching when nothing has been
    // played.
    if (!playing.empty() && (playing == APPEAR || playing == IDLE)) {
        DisableBodyAnimation();
        // Allowed again at once, so the hit that ends a loop also starts the emotion below.
        isHitEmotionAllow_ = true;
    }
    if (isHitEmotionAllow_ && HasAnimation(HIT_EMOTION_START)) {
        // Further hits leave the running emotion alone until this flag is set again.
        isHitEmotionAllow_ = false;
        SetActive(tumbletHead, false);
        if (auto entry = Play(HIT_EMOTION_START, false))
            entry->OnComplete().Add(
                lang::Delegate<void(sdk::TrackEntry&)>(this, &TumbletEmotions::InitFinishHitEmotion));
    }
    // Each hit starts the wait anew: with a delay of 5 seconds, hits at 0 and 3 bring the idle
    // animation at 8.
    if (needIdleAnimation && GetGameObject()->ActiveInHierarchy()) {
        StopIdleCountdown();
        idleRoutine_ = StartCoroutine(IdleCountdown());
    }
}

void TumbletEmotions::StopIdleCountdown() {
    if (idleRoutine_.IsRunning()) StopCoroutine(idleRoutine_);
    idleRoutine_ = {};
}

engine::Routine TumbletEmotions::IdleCountdown() {
    co_await engine::WaitForSeconds{idleAnimationDelay};
    idleRoutine_ = {};
    PlayIdleAnimation();
}

// Unhooks itself, then takes one of three ways: no finish name is set, the name is set but the
// skeleton lacks it, or the finish plays and FinishHitEmotion follows it.
void TumbletEmotions::InitFinishHitEmotion(sdk::TrackEntry& entry) {
    entry.OnComplete().Remove(
        lang::Delegate<void(sdk::TrackEntry&)>(this, &TumbletEmotions::InitFinishHitEmotion));
    if (!HIT_EMOTION_FINISH.empty()) {
        if (!HasAnimation(HIT_EMOTION_FINISH)) {
            DisableHeadAnimation();
            return;
        }
        if (auto finish = Play(HIT_EMOTION_FINISH, false))
            finish->OnComplete().Add(
                lang::Delegate<void(sdk::TrackEntry&)>(this, &TumbletEmotions::FinishHitEmotion));
        return;
    }
    OnHitEmotionWithoutFinish();
}

// Returns to the still head and allows the next hit emotion. The finish callback is removed so
// that it cannot run later for an emotion already ended.
void TumbletEmotions::DisableHeadAnimation() {
    SetActive(tumbletHead, true);
    SetSkeletonShown(false);
    isHitEmotionAllow_ = true;
    if (tracker_)
        tracker_->OnComplete().Remove(
            lang::Delegate<void(sdk::TrackEntry&)>(this, &TumbletEmotions::FinishHitEmotion));
}

void TumbletEmotions::PlayIdleAnimation() {
    if (!HasAnimation(IDLE)) {
        DisableHeadAnimation();
        return;
    }
    // Head-only figures skip this reset; the others get the still head back before the idle
    // animation replaces the body.
    if (!isOnlyHeadAnimated) DisableHeadAnimation();
    EnableBodyAnimation();
}

void TumbletEmotions::PlayDestroyAnimation() {
    if (!isOnlyHeadAnimated || !HasAnimation(HIT_EMOTION_START)) return;
    // The break's face stays until the figure goes: no idle face takes its place.
    StopIdleCountdown();
    // Looped, because the length of the coin shower is not known here.
    Play(HIT_EMOTION_START, true);
    SetActive(tumbletBody, false);
}

void TumbletEmotions::PlayFailAnimation(std::function<void()> onFinish) {
    // An empty function is replaced by one that does nothing, since calling an empty std::function
    // throws.
    OnStartTumbletLeave = onFinish ? std::move(onFinish) : [] {};
    StopIdleCountdown();
    // Without the animation, or on an inactive object, which cannot run the Escape routine, the
    // callback runs at once and the figure can still leave.
    if (!HasAnimation(FAIL) || !GetGameObject()->ActiveInHierarchy()) {
        OnStartTumbletLeave();
        return;
    }
    // A hit emotion may be under way; its callbacks would put the finish or the still head in
    // place of the failure.
    if (tracker_) {
        tracker_->OnComplete().Remove(
            lang::Delegate<void(sdk::TrackEntry&)>(this, &TumbletEmotions::InitFinishHitEmotion));
        tracker_->OnComplete().Remove(
            lang::Delegate<void(sdk::TrackEntry&)>(this, &TumbletEmotions::FinishHitEmotion));
    }
    std::shared_ptr<sdk::TrackEntry> fail = Play(FAIL, false);
    if (!fail) {
        OnStartTumbletLeave();
        return;
    }
    SetActive(tumbletBody, false);
    fail->OnEvent().Add(
        lang::Delegate<void(sdk::TrackEntry&, const sdk::SkeletonEvent&)>(this, &TumbletEmotions::OnEvent));
    // The wait lasts as long as the failure animation. The lookup cannot be null, as HasAnimation
    // found the same name above.
    StartCoroutine(Escape(tumbletSkeleton->skeletonData->FindAnimation(FAIL)->Duration()));
}

// The callback runs as the escape animation starts, not when it ends, so the two go on together.
engine::Routine TumbletEmotions::Escape(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (HasAnimation(ESCAPE)) Play(ESCAPE, false);
    OnStartTumbletLeave();
}

// Plays each effect listed under the event's name, so several entries may share one. An entry
// without a Transform plays at the figure's own position.
void TumbletEmotions::OnEvent(sdk::TrackEntry&, const sdk::SkeletonEvent& e) {
    for (const Effect& effect : effects) {
        if (effect.Name != e.Name()) continue;
        engine::Transform* where = effect.Transform.Get();
        EffectPlayer::Play(effect.ParticleEffect, where ? where->Position() : GetTransform()->Position(),
                           where);
    }
}

void BriselEmotions::PlayFailAnimation(std::function<void()> onFinish) {
    TumbletEmotions::PlayFailAnimation(std::move(onFinish));
    // Hidden in either case, even when no failure could play and the callback has already run.
    if (engine::GameObject* b = ball.Get()) b->SetActive(false);
}

void DescribeType(lang::TypeBuilder<TumbletEmotions::Effect>& t) {
    t.Named("Game.TumbletEmotions+Effect")
        .Field("Name", &TumbletEmotions::Effect::Name)
        .Field("Transform", &TumbletEmotions::Effect::Transform)
        .Field("ParticleEffect", &TumbletEmotions::Effect::ParticleEffect);
}

void DescribeType(lang::TypeBuilder<TumbletEmotions>& t) {
    t.Named("Game.TumbletEmotions")
        .Base<engine::Behaviour>()
        .Field("tumbletBody", &TumbletEmotions::tumbletBody)
        .Field("tumbletHead", &TumbletEmotions::tumbletHead)
        .Field("tumbletSkeleton", &TumbletEmotions::tumbletSkeleton)
        .Field("IDLE", &TumbletEmotions::IDLE)
        .Field("APPEAR", &TumbletEmotions::APPEAR)
        .Field("FAIL", &TumbletEmotions::FAIL)
        .Field("ESCAPE", &TumbletEmotions::ESCAPE)
        .Field("HIT_EMOTION_START", &TumbletEmotions::HIT_EMOTION_START)
        .Field("HIT_EMOTION_FINISH", &TumbletEmotions::HIT_EMOTION_FINISH)
        .Field("isOnlyHeadAnimated", &TumbletEmotions::isOnlyHeadAnimated)
        .Field("needIdleAnimation", &TumbletEmotions::needIdleAnimation)
        .Field("idleAnimationDelay", &TumbletEmotions::idleAnimationDelay)
        .Field("effects", &TumbletEmotions::effects);
}

void DescribeType(lang::TypeBuilder<BriselEmotions>& t) {
    t.Named("Game.BriselEmotions").Base<TumbletEmotions>().Field("ball", &BriselEmotions::ball);
}

}  // namespace game
