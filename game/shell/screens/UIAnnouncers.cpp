/*
 * Turns arena events into timed pop-ups and banners. Awake subscribes to the events; the handlers
 * check ShouldShow and start coroutines that wait out a delay, choose a picture and a target and
 * call PopUp, which takes an object from the pool and leaves its return to Hide. The stage banner
 * goes another way: StageAnnouncer moves fixed parts of the panel and keeps their tweens in
 * stageTweens_. The hit path shares the cooldown and the two side slots, while the finish path
 * uses up a list of pictures that OnArenaPlay refills.
 */
#include "game/shell/screens/UIAnnouncers.h"

#include <algorithm>

#include "framework/pools/ObjectPool.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "framework/pools/PoolManager.h"
#include "framework/scheduling/Sheduler.h"
#include "framework/util/CustomDebug.h"
#include "game/core/arena/Arena.h"
#include "game/core/arena/Tumblet.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/effects/CurveEase.h"
#include "game/core/effects/RandomPick.h"
#include "game/core/profile/Player.h"
#include "game/core/shooter/Shooter.h"
#include "game/shell/scenes/SceneArena.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/tween/ColorTargets.h"
#include "platform/sdk/tween/Tweens.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.Get()) i->GetGameObject()->SetActive(shown);
}

// A missing rect counts as the point (0, 0), so a pop-up without a configured target flies to the
// panel's origin.
engine::Vector3 Anchored(const engine::Ref<engine::RectTransform>& rect) {
    const engine::RectTransform* r = rect.Get();
    return r ? engine::Vector3(r->AnchoredPosition()) : engine::Vector3::zero;
}

// Reading past the end gives an empty value (no rect, no clip, delay 0), which lets the parallel
// finish lists be shorter than the list of end positions.
template <class T>
T At(const std::vector<T>& list, size_t i) {
    return i < list.size() ? list[i] : T{};
}

}  // namespace

ResourceInstance<UIAnnouncers> UIAnnouncers::Template{"Game/GUI/PanelAnnouncers"};
bool UIAnnouncers::ShouldShow = true;

void UIAnnouncers::Awake() {
    // WorldToPanel later reads this camera back from the canvas for its second conversion.
    if (engine::Canvas* canvas = AnnouncersCanvas()) canvas->SetWorldCamera(engine::Camera::Main());
    subscriptions_.Add(Tumblet::NeedHitAnnouncer.Subscribe(
        lang::Delegate<void(engine::Vector3)>(this, &UIAnnouncers::ShowHitAnnouncer)));
    subscriptions_.Add(Tumblet::NeedCritAnnouncer.Subscribe(
        lang::Delegate<void(engine::Vector3)>(this, &UIAnnouncers::ShowCritAnnouncer)));
    subscriptions_.Add(Tumblet::NeedTumbletDestroyAnnouncer.Subscribe(
        lang::Delegate<void()>(this, &UIAnnouncers::TumbletDestroyAnnouncer)));
    subscriptions_.Add(
        SceneArena::OnPlay.Subscribe(lang::Delegate<void()>(this, &UIAnnouncers::OnArenaPlay)));
    // Without a template or a pool manager poolForObject_ stays empty, and the pop-up routines
    // then stop before showing anything.
    if (engine::GameObject* popUp = perfectAnnounerTemplate.Get())
        if (framework::PoolManager* manager = framework::PoolManager::Instance())
            poolForObject_ = manager->PoolForObject(popUp);
    // Each stage part grows to the scale it has in the template.
    if (boss) bossScale_ = boss->GetTransform()->LocalScale();
    // Read here, before the first Slide sets the live scale to zero; a later read could catch a
    // part halfway through its growth.
    if (stage) stageScale_ = stage->GetTransform()->LocalScale();
    if (nums) numsScale_ = nums->GetTransform()->LocalScale();
}

void UIAnnouncers::OnDestroy() {
    // The events are static and can outlive this panel, so the delegates bound to it must be
    // removed.
    subscriptions_.Clear();
    KillStageTweens();
}

void UIAnnouncers::Show() {
    GetGameObject()->SetActive(true);
    // Only the side slots are reset; a hit cooldown in progress goes on into the new level.
    isRightPositionSet_ = false;
    isLeftPositionSet_ = false;
}

engine::Canvas* UIAnnouncers::AnnouncersCanvas() {
    if (!announcersCanvas_) announcersCanvas_ = GetComponent<engine::Canvas>();
    return announcersCanvas_.Get();
}

engine::Transform* UIAnnouncers::ShooterTransform() {
    // The scene is searched only while the kept reference is empty, so a failed search is repeated
    // on the next call.
    if (!shooterTransform_)
        if (Arena* arena = engine::Object::FindObjectOfType<Arena>())
            if (Shooter* shooter = arena->GetComponentInChildren<Shooter>())
                shooterTransform_ = shooter->GetTransform();
    return shooterTransform_.Get();
}

// Works in two steps: the main camera projects the world point to the screen, then the canvas's
// own camera maps that screen point into the canvas rectangle. Without a main camera or a canvas
// rectangle the result is zero, the same value as a point at the panel's origin.
engine::Vector3 UIAnnouncers::WorldToPanel(const engine::Vector3& world) {
    engine::Camera* main = engine::Camera::Main();
    engine::Canvas* canvas = AnnouncersCanvas();
    const engine::RectTransform* rect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    if (!main || !rect) return engine::Vector3::zero;
    engine::Vector3 screen = main->WorldToScreenPoint(world);
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y},
                                                                     canvas->WorldCamera(), local);
    return {local.x, local.y, 0.0f};
}

void UIAnnouncers::Update() {
    if (!isHitCooldown_) return;
    // Counts scaled game time, and only while a cooldown is on. With a cooldown of 0.5 and frames
    // of 0.2 seconds the sum goes 0.2, 0.4, 0.6, so the third frame ends it; the excess 0.1 is
    // dropped. A cooldown of 0 still lasts until the next Update.
    timer_ += engine::Time::DeltaTime();
    if (timer_ >= hitAnnouncerCooldown) {
        isHitCooldown_ = false;
        timer_ = 0.0f;
    }
}

void UIAnnouncers::Sound(const std::shared_ptr<engine::AudioClip>& clip, bool priority, float volume,
                         float delay) {
    // A missing clip is a normal case and means silence.
    if (!clip) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(clip, priority ? AudioType::PrioritySound : AudioType::Sound, volume, delay);
}

// ---- The stage announcer

std::vector<int> UIAnnouncers::StageDigits(uint32_t n) {
    if (n >= 1000) return {};
    if (n < 10) return {static_cast<int>(n)};
    if (n < 100) return {static_cast<int>(n / 10), static_cast<int>(n % 10)};
    // For 407 this gives 407 / 100 = 4, 407 % 100 / 10 = 0 and 407 % 10 = 7: a zero in the middle
    // keeps its place.
    return {static_cast<int>(n / 100), static_cast<int>(n % 100 / 10), static_cast<int>(n % 10)};
}

// Must run before new stage tweens start, or the old and the new ones would write to the same
// position and scale. Pop-up tweens are not in this list; they are tied to their objects by
// SetLink.
void UIAnnouncers::KillStageTweens() {
    for (const auto& tween : stageTweens_)
        if (tween) tween->Kill();
    stageTweens_.clear();
}

void UIAnnouncers::Slide(engine::RectTransform* rect, float from, float to,
                         const engine::AnimationCurve& position, const engine::AnimationCurve& scale,
                         engine::Vector3 standardScale) {
    // Moves a part along x only and keeps its y, while it grows from nothing to standardScale.
    // Both tweens last tweensDuration, each following its own curve, and both are recorded so that
    // the next level start can cut them short.
    if (!rect) return;
    engine::Vector2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({from, at.y});
    auto move = sdk::Tweens::AnchorPosition(rect, {to, at.y}, tweensDuration);
    EaseByCurve(*move, position).SetLink(rect->GetGameObject());
    engine::Transform* transform = rect->GetTransform();
    transform->SetLocalScale(engine::Vector3::zero);
    auto grow = sdk::Tweens::Scale(transform, standardScale, tweensDuration);
    EaseByCurve(*grow, scale).SetLink(rect->GetGameObject());
    stageTweens_.push_back(move);
    stageTweens_.push_back(grow);
}

void UIAnnouncers::StageAnnouncer() {
    if (!ShouldShow) return;
    KillStageTweens();
    // The shown number is one above the player's level: level 0 is announced as stage 1.
    const uint32_t n = Player::Level() + 1;
    if (Player::IsBossLevel()) {
        SetShown(bossImage, true);
        // The panel is kept between levels, so the word and digits of an earlier stage may still
        // be showing; the other branch hides the boss picture in the same way.
        for (auto* image : {&stageImage, &numImageFirst, &numImageSecond, &numImageThird})
            SetShown(*image, false);
        if (engine::RectTransform* banner = boss.Get()) {
            // Two forms of the banner: growing in place at x 0 to scale one within
            // bossAppearDuration, or sliding across like the stage word and growing to its
            // template scale.
            if (isBossScaleAppear) {
                banner->SetAnchoredPosition({0.0f, banner->AnchoredPosition().y});
                banner->GetTransform()->SetLocalScale(engine::Vector3::zero);
                auto grow =
                    sdk::Tweens::Scale(banner->GetTransform(), engine::Vector3::one, bossAppearDuration);
                EaseByCurve(*grow, bossAppearScaleCurve).SetLink(banner->GetGameObject());
                stageTweens_.push_back(grow);
            } else {
                Slide(banner, startTweenPosition, finishTweenPosition, bossPositionCurve, bossScaleCurve,
                      bossScale_);
            }
        }
        Sound(soundBoss, false, 1.0f, delaySoundBoss);
        return;
    }
    SetShown(bossImage, false);
    SetShown(stageImage, true);
    const std::vector<int> digits = StageDigits(n);
    // The pictures are filled from the left: stage 42 puts 4 in the first and 2 in the second and
    // hides the third. From stage 1000 on there are no digits, so all three are hidden.
    const engine::Ref<engine::Image>* images[] = {&numImageFirst, &numImageSecond, &numImageThird};
    for (size_t i = 0; i < 3; ++i) {
        const bool shown = i < digits.size();
        SetShown(*images[i], shown);
        if (engine::Image* image = images[i]->Get(); image && shown) {
            image->SetSprite(At(numSprites, static_cast<size_t>(digits[i])));
            // Has to follow SetSprite, because the native size comes from the picture just set.
            image->SetNativeSize();
        }
    }
    // The word and the number cross: with the default positions the word goes from -1500 to 1500
    // and the number from 1500 to -1500.
    Slide(stage.Get(), startTweenPosition, finishTweenPosition, stagePositionCurve, stageScaleCurve,
          stageScale_);
    Slide(nums.Get(), finishTweenPosition, startTweenPosition, numPositionCurve, numScaleCurve, numsScale_);
}

void UIAnnouncers::OnArenaPlay() {
    StageAnnouncer();
    // A copy, since the finish pop-ups take pictures out of it while the template list must stay
    // whole for the next level. It is refilled even when ShouldShow keeps the stage announcer
    // away.
    unusedFinishSprites_ = finishAnnouncer.Sprites;
}

// ---- Pop-ups

engine::RectTransform* UIAnnouncers::PopUp(const PerfectAnnouncer& kind,
                                           std::shared_ptr<engine::Sprite> sprite, engine::Vector3 start,
                                           engine::Vector3 target) {
    // Sets up a pooled object completely, since it may still carry the picture, colour, scale and
    // tilt of its last use. The setup lambda captures locals by reference and fills `made`, so it
    // is valid only while Pop is running.
    framework::ObjectPool* pool = poolForObject_.Get();
    if (!pool) return nullptr;
    engine::RectTransform* made = nullptr;
    pool->Pop([&](engine::GameObject* object) {
        // Passing false keeps the local values instead of preserving the world position under the
        // new parent.
        object->GetTransform()->SetParent(perfectAnnouncerParent.Get(), false);
        if (auto* image = object->GetComponent<engine::Image>()) {
            image->SetSprite(sprite);
            image->SetNativeSize();
            // A critical pop-up may have been returned with its alpha faded to 0; without this
            // reset its next use would be invisible.
            image->SetColor(engine::Color::white);
        }
        engine::RectTransform* rect = engine::RectTransform::Of(object);
        rect->SetAnchoredPosition({start.x, start.y});
        sdk::Tweens::AnchorPosition(rect, {target.x, target.y}, kind.MoveTime)->SetLink(object);
        engine::Transform* transform = object->GetTransform();
        transform->SetLocalScale(engine::Vector3::zero);
        EaseByCurve(*sdk::Tweens::Scale(transform, engine::Vector3::one, kind.ScaleDuration),
                    kind.ApearScaleCurve)
            .SetLink(object);
        // With Angle 10, a start at x -200 tilts by -10 degrees, and a start at x 0 or to the
        // right of it by 10.
        transform->SetLocalEulerAngles({0.0f, 0.0f, start.x < 0.0f ? -kind.Angle : kind.Angle});
        // Hide is static and holds its own copies of the times and the curve, so it needs nothing
        // from this panel or from `kind` once it has started.
        framework::Sheduler::PlayRoutine(
            Hide(rect, kind.LifeTime, kind.ScaleDuration, kind.DisapearScaleCurve));
        made = rect;
    });
    return made;
}

engine::Routine UIAnnouncers::Hide(engine::Ref<engine::RectTransform> popUp, float lifeTime,
                                   float scaleDuration, engine::AnimationCurve curve) {
    // With LifeTime 1 and ScaleDuration 0.2 the object goes back to the pool about 1.2 seconds
    // after it appeared.
    co_await engine::WaitForSeconds{lifeTime};
    // The object may be destroyed during either wait, so the reference is tested again after each
    // one.
    if (!popUp) co_return;
    engine::Transform* transform = popUp->GetTransform();
    // The shrink starts from full size, whatever value the growth curve ended on.
    transform->SetLocalScale(engine::Vector3::one);
    EaseByCurve(*sdk::Tweens::Scale(transform, engine::Vector3::zero, scaleDuration), curve)
        .SetLink(popUp->GetGameObject());
    co_await engine::WaitForSeconds{scaleDuration};
    if (popUp) framework::ObjectPoolHelper::ReturnToPool(popUp->GetGameObject());
}

// Prefers the side opposite the figure and claims the slot it returns. For a figure at x -2 the
// first hit goes right, a second one made while that slot is held goes left, and a third goes to
// the centre. A figure at exactly x 0 also gets the centre, and the centre is never claimed.
engine::Vector3 UIAnnouncers::HitTarget(engine::Vector3 figure) {
    if (isRightPositionSet_ && isLeftPositionSet_) return centerPosition;
    bool right;
    if (figure.x < 0.0f)
        right = !isRightPositionSet_;
    else if (figure.x > 0.0f)
        right = isLeftPositionSet_;
    else
        return centerPosition;
    (right ? isRightPositionSet_ : isLeftPositionSet_) = true;
    // The slot is held for LifeTime, which is until the pop-up begins to shrink, not until it is
    // back in the pool.
    StartCoroutine(FreeSlot(right, hitAnnouncer.LifeTime));
    // Only the x of a side position is used; centerPosition is returned whole.
    return {(right ? rightPosition : leftPosition).x, 0.0f, 0.0f};
}

engine::Routine UIAnnouncers::FreeSlot(bool right, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    (right ? isRightPositionSet_ : isLeftPositionSet_) = false;
}

void UIAnnouncers::ShowHitAnnouncer(engine::Vector3 position) {
    // The active test comes first because a coroutine cannot be started on an inactive object.
    if (!ShouldShow || isHitCooldown_ || !GetGameObject()->ActiveInHierarchy()) return;
    StartCoroutine(HitRoutine(position));
    // The cooldown runs from the request, not from the appearance, so the pop-up's Delay is part
    // of it.
    isHitCooldown_ = true;
}

engine::Routine UIAnnouncers::HitRoutine(engine::Vector3 figure) {
    co_await engine::WaitForSeconds{hitAnnouncer.Delay};
    if (hitAnnouncer.Sprites.empty()) {
        framework::CustomDebug::LogWarning("UIAnnouncers: the hit pop-ups have no pictures");
        co_return;
    }
    // Tested before HitTarget, which would otherwise claim a side slot for a pop-up that cannot
    // appear.
    if (!poolForObject_) co_return;
    engine::Transform* shooter = ShooterTransform();
    // The shooter's position is read after the delay, so the pop-up starts from where it is by
    // then. Without a shooter the world's origin is projected instead.
    engine::Vector3 start = WorldToPanel(shooter ? shooter->Position() : engine::Vector3::zero);
    PopUp(hitAnnouncer, PickRandom(hitAnnouncer.Sprites), start, HitTarget(figure));
}

void UIAnnouncers::ShowCritAnnouncer(engine::Vector3 position) {
    // Critical hits have no cooldown and no slots: several pop-ups can be in flight together.
    if (!ShouldShow || !GetGameObject()->ActiveInHierarchy()) return;
    StartCoroutine(CritRoutine(position));
}

engine::Routine UIAnnouncers::CritRoutine(engine::Vector3 figure) {
    co_await engine::WaitForSeconds{critAnnouncer.Delay};
    if (critAnnouncer.Sprites.empty()) {
        framework::CustomDebug::LogWarning("UIAnnouncers: the crit pop-ups have no pictures");
        co_return;
    }
    // The pop-up crosses to the side away from the figure: x above 0 goes to the left target, 0
    // and below to the right one.
    engine::Vector3 target = Anchored(figure.x > 0.0f ? leftCritTarget : rightCritTarget);
    // Shifts the target up or down at random, so pop-ups sent to the same side do not all end at
    // one height.
    target.y += engine::Random::Range(-maxRandomCritShiftY, maxRandomCritShiftY);
    engine::RectTransform* popUp =
        PopUp(critAnnouncer, PickRandom(critAnnouncer.Sprites), WorldToPanel(figure), target);
    if (!popUp) co_return;
    // The fade starts together with the growth and the flight, not at the end of the pop-up's
    // life. PopUp restores the colour when the object is used again.
    if (isAlphaDisapearCritAnnouncer)
        if (auto* image = popUp->GetComponent<engine::Image>())
            EaseByCurve(*sdk::Tweens::Color(sdk::ColorTarget(image), engine::Color(1.0f, 1.0f, 1.0f, 0.0f),
                                            alphaDisapearCritAnnouncerTime),
                        alphaDisapearCritAnnouncerCurve)
                .SetLink(popUp->GetGameObject());
    Sound(critAnnouncer.Sound, false, critAnnouncer.Volume, critAnnouncer.DelaySound);
}

void UIAnnouncers::TumbletDestroyAnnouncer() {
    if (!ShouldShow || !GetGameObject()->ActiveInHierarchy()) return;
    // The end positions decide how many finish pop-ups there are; the start positions, sounds and
    // sound delays are matched to them by index.
    for (size_t i = 0; i < finishAnnouncersEndPositions.size(); ++i) {
        // The factor i + 1 staggers the row: a cooldown of 0.3 gives delays of 0.3, 0.6 and 0.9
        // seconds, so even the first one waits.
        StartCoroutine(FinishRoutine(Anchored(At(finishAnnouncersStartPositions, i)),
                                     Anchored(finishAnnouncersEndPositions[i]),
                                     finishAnnouncerCooldown * static_cast<float>(i + 1),
                                     At(finishAnnouncersSounds, i), At(delayFinishAnnouncersSounds, i)));
        StartCoroutine(CompletedRoutine());
    }
}

engine::Routine UIAnnouncers::FinishRoutine(engine::Vector3 start, engine::Vector3 end, float delay,
                                            std::shared_ptr<engine::AudioClip> sound, float soundDelay) {
    co_await engine::WaitForSeconds{delay};
    // Each pop-up uses up one picture: with three pictures and four places, the fourth place stays
    // empty and logs the warning.
    if (unusedFinishSprites_.empty()) {
        framework::CustomDebug::LogWarning(
            "UIAnnouncers: more finish places than finish pictures in a level");
        co_return;
    }
    // Tested before TakeRandom, so that no picture is used up without being shown.
    if (!poolForObject_) co_return;
    // In this mode the configured start position is ignored and each pop-up leaves from the
    // shooter's position at its own moment.
    if (isFinishAnnouncersFromShooter) {
        engine::Transform* shooter = ShooterTransform();
        start = WorldToPanel(shooter ? shooter->Position() : engine::Vector3::zero);
    }
    if (!PopUp(finishAnnouncer, TakeRandom(unusedFinishSprites_), start, end)) co_return;
    // Reached only when a pop-up was made, and played with the priority type, unlike the boss and
    // critical sounds.
    Sound(sound, true, finishAnnouncer.Volume, soundDelay);
}

engine::Routine UIAnnouncers::CompletedRoutine() {
    if (ShouldShow) {
        co_await engine::WaitForSeconds{completeAnnouncerDelay};
        if (sdk::SkeletonAnimation* completed = completedAnnouncer.Get()) {
            completed->GetGameObject()->SetActive(true);
            // The animation is looked up by name first; if the skeleton is not ready or lacks it,
            // no completion would ever arrive to hide the picture, so it is hidden at once.
            if (completed->IsValid() && completed->skeletonData &&
                completed->skeletonData->FindAnimation(COMPLETE))
                completed->GetAnimationState()
                    .SetAnimation(0, COMPLETE, true)
                    ->OnComplete()
                    .Add(lang::Delegate<void(sdk::TrackEntry&)>(this, &UIAnnouncers::OnCompleted));
            else
                completed->GetGameObject()->SetActive(false);
        }
    }
    // Holds back hit pop-ups after the figure is destroyed; Update lifts this like any other hit
    // cooldown. It is set even when ShouldShow is off.
    isHitCooldown_ = true;
}

void UIAnnouncers::OnCompleted(sdk::TrackEntry& entry) {
    // The animation was started as a loop and would complete again after every pass; the handler
    // removes itself on the first completion and hides the picture.
    entry.OnComplete().Remove(lang::Delegate<void(sdk::TrackEntry&)>(this, &UIAnnouncers::OnCompleted));
    if (sdk::SkeletonAnimation* completed = completedAnnouncer.Get())
        completed->GetGameObject()->SetActive(false);
}

// ---- Registration

void DescribeType(lang::TypeBuilder<UIAnnouncers::PerfectAnnouncer>& t) {
    using P = UIAnnouncers::PerfectAnnouncer;
    // The registered names match the member names letter for letter, unusual spellings included;
    // renaming a member does not change its string.
    t.Named("Game.UIAnnouncers+PerfectAnnouncer")
        .Field("Sprites", &P::Sprites)
        .Field("ApearScaleCurve", &P::ApearScaleCurve)
        .Field("DisapearScaleCurve", &P::DisapearScaleCurve)
        .Field("ScaleDuration", &P::ScaleDuration)
        .Field("LifeTime", &P::LifeTime)
        .Field("Delay", &P::Delay)
        .Field("Angle", &P::Angle)
        .Field("MoveTime", &P::MoveTime)
        .Field("Sound", &P::Sound)
        .Field("DelaySound", &P::DelaySound)
        .Field("Volume", &P::Volume);
}

void DescribeType(lang::TypeBuilder<UIAnnouncers>& t) {
    using U = UIAnnouncers;
    // Only template values are registered. Running state, such as the cooldown, the slots, the
    // pool and the captured scales, is left out and starts from its initial values in the class.
    t.Named("Game.UIAnnouncers")
        .Base<engine::Behaviour>()
        .Field("perfectAnnounerTemplate", &U::perfectAnnounerTemplate)
        .Field("perfectAnnouncerParent", &U::perfectAnnouncerParent)
        .Field("hitAnnouncer", &U::hitAnnouncer)
        .Field("hitAnnouncerCooldown", &U::hitAnnouncerCooldown)
        .Field("centerPosition", &U::centerPosition)
        .Field("rightPosition", &U::rightPosition)
        .Field("leftPosition", &U::leftPosition)
        .Field("critAnnouncer", &U::critAnnouncer)
        .Field("isAlphaDisapearCritAnnouncer", &U::isAlphaDisapearCritAnnouncer)
        .Field("alphaDisapearCritAnnouncerTime", &U::alphaDisapearCritAnnouncerTime)
        .Field("alphaDisapearCritAnnouncerCurve", &U::alphaDisapearCritAnnouncerCurve)
        .Field("leftCritTarget", &U::leftCritTarget)
        .Field("rightCritTarget", &U::rightCritTarget)
        .Field("maxRandomCritShiftY", &U::maxRandomCritShiftY)
        .Field("finishAnnouncer", &U::finishAnnouncer)
        .Field("finishAnnouncerCooldown", &U::finishAnnouncerCooldown)
        .Field("isFinishAnnouncersFromShooter", &U::isFinishAnnouncersFromShooter)
        .Field("finishAnnouncersStartPositions", &U::finishAnnouncersStartPositions)
        .Field("finishAnnouncersEndPositions", &U::finishAnnouncersEndPositions)
        .Field("finishAnnouncersSounds", &U::finishAnnouncersSounds)
        .Field("delayFinishAnnouncersSounds", &U::delayFinishAnnouncersSounds)
        .Field("completedAnnouncer", &U::completedAnnouncer)
        .Field("COMPLETE", &U::COMPLETE)
        .Field("completeAnnouncerDelay", &U::completeAnnouncerDelay)
        .Field("bossImage", &U::bossImage)
        .Field("stageImage", &U::stageImage)
        .Field("numImageFirst", &U::numImageFirst)
        .Field("numImageSecond", &U::numImageSecond)
        .Field("numImageThird", &U::numImageThird)
        .Field("numSprites", &U::numSprites)
        .Field("boss", &U::boss)
        .Field("stage", &U::stage)
        .Field("nums", &U::nums)
        .Field("isBossScaleAppear", &U::isBossScaleAppear)
        .Field("bossAppearScaleCurve", &U::bossAppearScaleCurve)
        .Field("bossAppearDuration", &U::bossAppearDuration)
        .Field("bossPositionCurve", &U::bossPositionCurve)
        .Field("bossScaleCurve", &U::bossScaleCurve)
        .Field("soundBoss", &U::soundBoss)
        .Field("delaySoundBoss", &U::delaySoundBoss)
        .Field("stagePositionCurve", &U::stagePositionCurve)
        .Field("stageScaleCurve", &U::stageScaleCurve)
        .Field("numPositionCurve", &U::numPositionCurve)
        .Field("numScaleCurve", &U::numScaleCurve)
        .Field("tweensDuration", &U::tweensDuration)
        .Field("startTweenPosition", &U::startTweenPosition)
        .Field("finishTweenPosition", &U::finishTweenPosition);
}

}  // namespace game
