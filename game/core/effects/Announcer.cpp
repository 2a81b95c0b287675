/*
 * Drives one pooled sprite through a single flight. Init clears what the last use left, starts
 * tweens for the curves it is given and starts Hide, which waits out the life time, stops the
 * tweens and returns the object to its pool. The tweens are kept in a list so that both ends of a
 * flight can stop them.
 */
#include "game/core/effects/Announcer.h"

#include "framework/pools/ObjectPoolHelper.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/sdk/tween/ColorTargets.h"
#include "platform/sdk/tween/Tweens.h"

namespace game {

void Announcer::Awake() {
    spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
    // An announcer object made without a picture of its own still shows its sprite.
    if (!spriteRenderer_) spriteRenderer_ = GetGameObject()->AddComponent<engine::SpriteRenderer>();
}

void Announcer::KillTweens() {
    for (const auto& tween : tweens_)
        if (tween) tween->Kill();
    tweens_.clear();
}

void Announcer::Init(std::shared_ptr<engine::Sprite> sprite, const engine::Vector3& startPosition,
                     const engine::Vector3& finishPosition,
                     const std::optional<engine::AnimationCurve>& moveCurve,
                     const std::optional<engine::AnimationCurve>& scaleCurve,
                     const std::optional<engine::AnimationCurve>& alphaCurve, float lifeTime) {
    // Tweens of an earlier use have to stop before the resets below, or they could go on writing
    // over them.
    KillTweens();
    engine::SpriteRenderer* renderer = spriteRenderer_.Get();
    engine::Transform* transform = GetTransform();
    if (renderer) {
        renderer->SetSprite(std::move(sprite));
        // An earlier use may have left the sprite faded out.
        renderer->SetColor(engine::Color::white);
    }
    transform->SetLocalScale(engine::Vector3::one);
    if (moveCurve) {
        transform->SetPosition(startPosition);
        auto move = sdk::Tweens::Move(transform, finishPosition, lifeTime);
        move->SetEase(*moveCurve).SetLink(GetGameObject());
        tweens_.push_back(move);
    }
    if (scaleCurve) {
        // The scale has to be zero first, since the tween is given just its end value.
        transform->SetLocalScale(engine::Vector3::zero);
        auto grow = sdk::Tweens::Scale(transform, engine::Vector3::one, lifeTime);
        grow->SetEase(*scaleCurve).SetLink(GetGameObject());
        tweens_.push_back(grow);
    }
    if (alphaCurve && renderer) {
        auto fade = sdk::Tweens::Fade(sdk::ColorTarget(renderer), 0.0f, lifeTime);
        fade->SetEase(*alphaCurve).SetLink(GetGameObject());
        tweens_.push_back(fade);
    }
    StartCoroutine(Hide(lifeTime));
}

engine::Routine Announcer::Hide(float lifeTime) {
    co_await engine::WaitForSeconds{lifeTime};
    // Stopped before the return, so that no tween goes on changing an object that waits in the
    // pool.
    KillTweens();
    framework::ObjectPoolHelper::ReturnToPool(GetGameObject());
}

void DescribeType(lang::TypeBuilder<Announcer>& t) {
    t.Named("Game.Announcer").Base<engine::Behaviour>();
}

}  // namespace game
