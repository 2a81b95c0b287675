/*
 * Carries a pooled projectile through its flight: Init sets the per-flight state, Update steers
 * and moves the shell through Fly, and the first trigger contact sends it back to its pool. Init
 * has to run after each take from the pool, because it reopens the collision flag and replaces the
 * last flight's speed, direction and target. Release leaves the damage and direction values alone,
 * so they stay readable until the next Init. The trail effect is a second pooled object that
 * follows by position and is let go separately.
 */
#include "game/core/weapons/Shell.h"

#include <algorithm>
#include <cmath>

#include "framework/pools/ObjectPool.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "framework/pools/PoolManager.h"
#include "game/core/arena/Tumblet.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/VibrationManager.h"
#include "game/core/effects/ArrayGradients.h"
#include "game/core/effects/EffectPlayer.h"
#include "game/core/effects/TrailEffect.h"
#include "game/core/obstacles/Obstacle.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/time/Time.h"

namespace game {
namespace {

constexpr float kDegrees = 57.29578f;

// Unsigned angle in degrees between the x, y of a direction and straight up; 0 for a zero vector.
float AngleFromUp(const engine::Vector3& d) {
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length < 1e-15f) return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos gives NaN.
    float cosine = std::clamp(d.y / length, -1.0f, 1.0f);
    return std::acos(cosine) * kDegrees;
}

// The picture's turn for a flight direction: clockwise for directions to the right.
float PictureAngle(const engine::Vector3& d) {
    // AngleFromUp has no sign, so x supplies it: direction (1, 0) gives -90, direction (-1, 0)
    // gives 90, and straight up gives 0.
    float alpha = AngleFromUp(d);
    return d.x >= 0.0f ? -alpha : alpha;
}

}  // namespace

lang::Event<> Shell::OnShellSpawn;
lang::Event<engine::Collider2D*> Shell::OnShellDestroy;

void Shell::Awake() {
    // Shells pass through each other (on a layer of their own; the default layer is left alone).
    if (int layer = GetGameObject()->Layer(); layer != 0)
        engine::Physics2D::IgnoreLayerCollision(layer, layer);
    // Without a trail template or a pool manager the pool reference stays empty, and Init then
    // flies the shell without a trail effect.
    if (!trailEffect) return;
    if (framework::PoolManager* manager = framework::PoolManager::Instance())
        poolForTrailEffect_ = manager->PoolForObject(trailEffect);
}

void Shell::Init(const engine::Vector3& position, const engine::Vector3& initDirection, float damage,
                 float impulseMultiplier, int level, engine::Transform* target, bool canWeaponSpray,
                 bool isShadowShot) {
    // Raised before any state is set, so a listener that looks at the shell here still sees the
    // values of its previous flight.
    OnShellSpawn.Raise();
    isCollisionHappened_ = false;
    currentSpeed_ = speed;
    angle_ = 0.0f;
    // Turned from the parameter because direction_ is assigned only further down. A spinning
    // picture keeps this angle only until the first TurnPicture, which counts from angle_ = 0.
    if (engine::Transform* picture = sprite.Get())
        picture->SetLocalEulerAngles({0.0f, 0.0f, PictureAngle(initDirection)});
    GetTransform()->SetPosition(position);
    direction_ = initDirection;
    isShadowShot_ = isShadowShot;
    tumblet_ = target;
    impulseMultiplier_ = impulseMultiplier;
    damage_ = damage;
    critDamage_ = damage * CRIT_DAMAGE_MULTIPLIER;
    shouldSetPerfectDirection_ = !canWeaponSpray;

    const engine::Gradient* gradient = nullptr;
    if (trailGradients && !trailGradients->Gradients.empty()) {
        int count = static_cast<int>(trailGradients->Gradients.size());
        // The double modulo keeps the index in range for negative levels too: with 3 gradients,
        // level 4 picks index 1 and level -1 picks index 2.
        gradient = &trailGradients->Gradients[static_cast<size_t>(((level % count) + count) % count)];
    }
    // Cleared first, so that when the pool yields no trail effect, Fly does not drag along the one
    // from an earlier flight.
    currentTrailEffect_ = nullptr;
    if (framework::ObjectPool* pool = poolForTrailEffect_.Get()) {
        if (engine::GameObject* object = pool->Pop()) {
            object->GetTransform()->SetPosition(position);
            if (auto* effect = object->GetComponent<TrailEffect>()) {
                currentTrailEffect_ = effect;
                if (gradient) effect->Init(*gradient);
            }
        }
    }
    // The shell has just jumped from where it last ended to its new start; clearing the trail
    // keeps that jump from being drawn as a streak.
    if (engine::TrailRenderer* own = trail.Get()) {
        own->Clear();
        if (gradient) own->SetColorGradient(*gradient);
    }
}

void Shell::Update() {
    Fly(engine::Time::DeltaTime());
}

void Shell::Fly(float deltaTime) {
    engine::Transform* transform = GetTransform();
    engine::Vector3 position = transform->Position();
    if (engine::Transform* target = tumblet_.Get()) {
        engine::Vector3 aim = target->Position();
        // Steering works only from below the target. Once level with it or higher, or when the
        // target is gone, the shell keeps its last direction.
        if (position.y < aim.y) {
            engine::Vector3 to = aim - position;
            to.z = 0.0f;
            float distance = to.Magnitude();
            to = distance > 0.00001f ? to / distance : engine::Vector3::zero;
            if (shouldSetPerfectDirection_) {
                direction_ = to;
            } else {
                float theta = engine::Vector3::Angle(to, direction_);
                // The turn slows as the shell lines up. At a frame of 0.02 s, an angle of 120
                // degrees is capped at 55 and turns 1.1 degrees, while an angle of 20 turns 0.4.
                float turn = std::min(theta, REDUCE_SHELL_ANGLE) * deltaTime;
                // Angle gives no side, so the cross product picks it. Flying up (0, 1) with the
                // target to the right (1, 0) gives 1, and the turn becomes negative, which is
                // clockwise.
                if (to.x * direction_.y - to.y * direction_.x > 0.0f) turn = -turn;
                float r = turn / kDegrees, c = std::cos(r), s = std::sin(r);
                direction_ = {direction_.x * c - direction_.y * s, direction_.x * s + direction_.y * c,
                              direction_.z};
            }
        }
    }
    // Moves with the speed from before this frame's gain: at speed 10, acceleration 5 and a frame
    // of 0.1 s the shell moves 1 unit, and the next frame starts at 10.5.
    position = position + direction_ * (currentSpeed_ * deltaTime);
    transform->SetPosition(position);
    currentSpeed_ += acceleration * deltaTime;
    TurnPicture(deltaTime);
    if (TrailEffect* effect = currentTrailEffect_.Get()) effect->GetTransform()->SetPosition(position);
}

void Shell::TurnPicture(float deltaTime) {
    engine::Transform* picture = sprite.Get();
    if (!picture) return;
    if (engine::Mathf::Approximately(rotationsPerSecond, 0.0f)) {
        picture->SetLocalEulerAngles({0.0f, 0.0f, PictureAngle(direction_)});
    } else {
        // The spin adds up over the flight regardless of direction: 2 turns per second over a 0.05
        // s frame add 36 degrees.
        angle_ += deltaTime * 360.0f * rotationsPerSecond;
        picture->SetLocalEulerAngles({0.0f, 0.0f, angle_});
    }
}

void Shell::OnTriggerEnter2D(engine::Collider2D& other) {
    // Several colliders can be touched before the shell is gone. The flag stays set until the next
    // Init, so later contacts raise no second event and cause no second return to the pool.
    if (isCollisionHappened_) return;
    isCollisionHappened_ = true;
    OnShellDestroy.Raise(&other);
    if (VibrationManager* vibration = VibrationManager::Instance())
        vibration->PlayVibration(destroyVibrationType);
    EffectPlayer::Play(destroyEffect, GetTransform()->Position(), nullptr);
    // The figure needs no call from here. A collider with neither component releases the shell
    // before the hit sound, though the event, the vibration and the destroy effect have already
    // run.
    if (!other.GetComponent<Tumblet>()) {
        Obstacle* obstacle = other.GetComponent<Obstacle>();
        if (!obstacle) {
            Release();
            return;
        }
        // Called before Release, while the shell is still out of its pool.
        obstacle->OnShellHit(*this);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(hit, AudioType::Sound, 1.0f, 0.0f);
    Release();
}

void Shell::Release() {
    // The trail effect is told to end on its own delay instead of vanishing with the shell.
    // Dropping the reference leaves it where the shell stopped.
    if (TrailEffect* effect = currentTrailEffect_.Get()) effect->DisableAfterDelay();
    currentTrailEffect_ = nullptr;
    framework::ObjectPoolHelper::ReturnToPool(GetGameObject());
}

void DescribeType(lang::TypeBuilder<Shell>& t) {
    // Only template values are registered; flight state such as damage_ and direction_ comes from
    // Init.
    t.Named("Game.Shell")
        .Base<engine::Behaviour>()
        .Field("speed", &Shell::speed)
        .Field("force", &Shell::force)
        .Field("rotationsPerSecond", &Shell::rotationsPerSecond)
        .Field("acceleration", &Shell::acceleration)
        .Field("sprite", &Shell::sprite)
        .Field("trail", &Shell::trail)
        .Field("trailGradients", &Shell::trailGradients)
        .Field("trailEffect", &Shell::trailEffect)
        .Field("destroyEffect", &Shell::destroyEffect)
        .Field("tumbletEffect", &Shell::tumbletEffect)
        .Field("destroyVibrationType", &Shell::destroyVibrationType)
        .Field("hit", &Shell::hit);
}

}  // namespace game
