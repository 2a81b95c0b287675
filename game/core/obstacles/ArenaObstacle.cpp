/*
 * Awake sets the health, Start sizes the bar and fixes the two ends of its path, and Move then
 * runs one leg at a time, each finished leg starting the next. The base Start reads the health
 * that Awake has set, so that order matters.
 */
#include "game/core/obstacles/ArenaObstacle.h"

#include "game/core/balance/Levels.h"
#include "game/core/balance/SelectorLevels.h"
#include "game/core/profile/Player.h"
#include "game/core/shooter/ShooterLegs.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/sdk/tween/Sequence.h"
#include "platform/sdk/tween/Tweens.h"

namespace game {

void ArenaObstacle::Awake() {
    Health = SelectorLevels::GetLevels().GetHealthArenaObstacle(Player::Level());
}

float ArenaObstacle::AdjustedDuration(float moveDuration, float delayStart, float delayFinish,
                                      float shooterPeriod, float factorAround, float factorSlower) {
    float cycle = 2.0f * moveDuration + delayStart + delayFinish;
    // Both bounds are exclusive. With legs of 2 s, delays of 0.5 s each and `factorAround` 0.1,
    // the cycle is 5 s and periods between 4.5 and 5.5 match; `factorSlower` 0.2 then gives 2 /
    // 0.8 = 2.5 s per leg. `factorSlower` has to stay below 1.
    if (cycle * (1.0f - factorAround) < shooterPeriod && shooterPeriod < cycle * (1.0f + factorAround))
        return moveDuration / (1.0f - factorSlower);
    return moveDuration;
}

float ArenaObstacle::CalcDuration() const {
    // The scene search and the level table are needed only for bars that adapt to the shooter;
    // without a shooter the set duration stands.
    if (!isSlowerSpeedShooter) return moveDuration;
    const ShooterLegs* legs = engine::Object::FindObjectOfType<ShooterLegs>();
    if (!legs) return moveDuration;
    Levels& levels = SelectorLevels::GetLevels();
    return AdjustedDuration(moveDuration, delayStart, delayFinish, legs->Period(), levels.FactorAround(),
                            levels.FactorSlower());
}

void ArenaObstacle::Start() {
    engine::Vector2 size{width, height};
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetSize(size);
    if (engine::BoxCollider2D* box = boxCollider2D.Get()) box->SetSize(size);
    if (canMove) {
        // Both ends are read once as world positions, so the path stays fixed even if `end` moves
        // along with the bar.
        startPosition_ = GetTransform()->Position();
        if (engine::Transform* far = end.Get())
            endPosition_ = far->Position();
        else
            endPosition_ = startPosition_;
        // The result replaces the field itself, so a second call would start from the already
        // slowed duration.
        moveDuration = CalcDuration();
        Move();
    }
    // The override hides the base's Start, so it is called by hand; without it the bar would not
    // grow into view and its maximum health would stay unset.
    Obstacle::Start();
}

void ArenaObstacle::Move() {
    engine::Vector3 from = forward_ ? startPosition_ : endPosition_;
    engine::Vector3 to = forward_ ? endPosition_ : startPosition_;
    delay_ = forward_ ? delayStart : delayFinish;
    sequence_ = sdk::Tweens::CreateSequence();
    engine::Transform* transform = GetTransform();
    float r = 0.0f;
    if (canStop) {
        // With r = 0.3, a 2 s leg from x 0 to 10 pauses at x 3 after 0.6 s and takes 1.4 s for the
        // rest. Sharing the time by r keeps the moving time at `moveDuration`; the pause comes on
        // top.
        r = engine::Random::Range(RANDOM_OFFSET, 1.0f - RANDOM_OFFSET);
        engine::Vector3 stop{from.x + (to.x - from.x) * r, from.y + (to.y - from.y) * r, from.z};
        auto first = sdk::Tweens::Move(transform, stop, r * moveDuration);
        first->SetEase(sdk::Ease::InOutCubic);
        sequence_->Append(first).AppendInterval(stopDuration);
    }
    // Without a stop r is still 0, so this tween covers the whole leg.
    auto rest = sdk::Tweens::Move(transform, to, (1.0f - r) * moveDuration);
    rest->SetEase(canStop ? sdk::Ease::InOutCubic : sdk::Ease::Linear);
    sequence_->Append(rest);
    sequence_->SetDelay(delay_).SetLink(GetGameObject());
    // The callback holds a Ref rather than `this`, so a bar that is gone by then starts no new
    // leg.
    sequence_->OnComplete([self = engine::Ref<ArenaObstacle>(this)] {
        if (ArenaObstacle* bar = self.Get()) bar->Move();
    });
    // The flip comes after the ends and the delay are chosen, so while a leg runs `forward_`
    // already tells the direction of the next one.
    forward_ = !forward_;
}

void ArenaObstacle::OnDestroy() {
    // The tween sequence is a separate object that moves this transform, so it is ended together
    // with the bar.
    if (sequence_) sequence_->Kill();
    sequence_ = nullptr;
}

void DescribeType(lang::TypeBuilder<ArenaObstacle>& t) {
    t.Named("Game.ArenaObstacle")
        .Base<Obstacle>()
        .Field("canMove", &ArenaObstacle::canMove)
        .Field("end", &ArenaObstacle::end)
        .Field("width", &ArenaObstacle::width)
        .Field("moveDuration", &ArenaObstacle::moveDuration)
        .Field("delayStart", &ArenaObstacle::delayStart)
        .Field("delayFinish", &ArenaObstacle::delayFinish)
        .Field("isSlowerSpeedShooter", &ArenaObstacle::isSlowerSpeedShooter)
        .Field("canStop", &ArenaObstacle::canStop)
        .Field("stopDuration", &ArenaObstacle::stopDuration)
        .Field("spriteRenderer", &ArenaObstacle::spriteRenderer)
        .Field("boxCollider2D", &ArenaObstacle::boxCollider2D);
}

}  // namespace game
