/*
 * Sizes, moves and retires one pooled pickup. Init gives it a price, a size and a starting
 * velocity and enters it in the system's set; UpdateTransform then advances velocity, position and
 * pickup rectangle by one step per call. It ends through Release, reached from Collision or from
 * the expiry routine, which takes it out of the set before giving the object to its pool.
 */
#include "game/core/currency/IngameCurrency.h"

#include "framework/pools/ObjectPool.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "framework/pools/PoolManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/VibrationManager.h"
#include "game/core/currency/IngameCurrencyCollectText.h"
#include "game/core/currency/IngameCurrencySystem.h"
#include "game/core/effects/EffectPlayer.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/time/Time.h"

namespace game {

IngameCurrency::IngameCurrency() {
    // ForceStartAutodestroy starts the routine by this name, so the two strings must match.
    RegisterRoutine("Destroy", &IngameCurrency::Destroy);
}

void IngameCurrency::Awake() {
    // Kept apart from the live scale, so each reuse scales the template's size and not the last
    // random one.
    baseScale_ = GetTransform()->LocalScale();
    templateZ_ = GetTransform()->LocalPosition().z;
}

void IngameCurrency::Update() {
    // At 1 rotation per second a frame of 0.02 s adds 7.2 degrees.
    angle_ += engine::Time::DeltaTime() * 360.0f * rotationsPerSecond;
    GetTransform()->SetLocalEulerAngles({0.0f, angle_, 0.0f});
}

void IngameCurrency::Init(IngameCurrencySystem* system, float price, const engine::Vector3& impulse,
                          bool isAutodestroyEnabled) {
    ingameCurrencySystem_ = system;
    price_ = price;
    float s = engine::Random::Range(minScale, maxScale);
    // One factor scales x and y, which keeps the proportions; z keeps its base scale. The
    // rectangle takes the same factor: size.x 0.5 with s 1.2 is 0.6 wide. CentreRect places its
    // corner later.
    GetTransform()->SetLocalScale({s * baseScale_.x, s * baseScale_.y, baseScale_.z});
    rect_ = engine::Rect(0.0f, 0.0f, s * size.x, s * size.y);
    velocity_ = impulse;
    if (system) system->AddIngameCurrency(this);
    if (isAutodestroyEnabled) ForceStartAutodestroy();
}

void IngameCurrency::CentreRect() {
    engine::Vector3 p = GetTransform()->Position();
    rect_.x = p.x - rect_.width * 0.5f;
    rect_.y = p.y - rect_.height * 0.5f;
}

void IngameCurrency::UpdateTransform(float deltaTime, const engine::Vector3& borders,
                                     const engine::Vector3& gravity) {
    // The fixed step is the step length here, so one value serves both.
    const float fixed = deltaTime;
    // Gravity is added before the move, so the new speed already counts in this step.
    velocity_ = velocity_ + gravity * deltaTime;
    engine::Transform* transform = GetTransform();
    engine::Vector3 position = transform->Position();
    float halfWidth = rect_.width * 0.5f, halfHeight = rect_.height * 0.5f;
    float cx = position.x + velocity_.x * fixed, cy = position.y + velocity_.y * fixed;
    float xMin = cx - halfWidth, xMax = cx + halfWidth, yMin = cy - halfHeight;

    // A wall turns the speed round only when it points outwards. Without that test an object still
    // past the wall on the next step would be turned back into it. borders.x is the left wall,
    // borders.z the right.
    if ((xMin < borders.x && velocity_.x < 0.0f) || (xMax > borders.z && velocity_.x > 0.0f))
        velocity_.x = -velocity_.x;
    // With bounciness 0.4 a fall at -5 becomes a rise at 2.
    if (yMin < borders.y && velocity_.y < 0.0f) velocity_.y = -(velocity_.y * bounciness);
    // Tests the height predicted before the bounce. The loss is per step, not per second: friction
    // 0.1 takes 2 to 1.8, then 1.62, so another step length changes the slide.
    if (yMin < borders.y + OffsetYForGroundDetection) velocity_.x *= 1.0f - friction;

    // Moves from the old position with the corrected velocity, not from the predicted centre.
    transform->SetPosition(position + velocity_ * fixed);
    CentreRect();
}

void IngameCurrency::Collision() {
    EffectPlayer::Play(destroyEffect, GetTransform()->Position(), nullptr);
    // Release leaves ingameCurrencySystem_ set, so the system can still be asked for sound and
    // vibration.
    Release();
    if (IngameCurrencySystem* system = ingameCurrencySystem_.Get()) {
        system->TryPlaySound(*this);
        system->TryPlayVibrationEffect(*this);
    }
}

void IngameCurrency::Release() {
    // With no system the object still goes back to its pool.
    if (IngameCurrencySystem* system = ingameCurrencySystem_.Get()) system->RemoveIngameCurrency(this);
    framework::ObjectPoolHelper::ReturnToPool(GetGameObject());
}

void IngameCurrency::ForceStartAutodestroy() {
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine("Destroy");
}

engine::Routine IngameCurrency::Destroy() {
    co_await engine::WaitForSeconds{lifeTime};
    Release();
}

void IngameCurrency::SpawnCollectText(float price, const engine::Vector3& position) {
    // The text is optional: with no template, pool manager or pool, nothing is shown.
    if (!currencyTextTemplate) return;
    framework::PoolManager* manager = framework::PoolManager::Instance();
    framework::ObjectPool* pool = manager ? manager->PoolForObject(currencyTextTemplate) : nullptr;
    if (!pool) return;
    pool->Pop([&](engine::GameObject* text) {
        if (auto* collectText = text->GetComponent<IngameCurrencyCollectText>())
            collectText->Init(position, price);
    });
}

void IngameCurrency::PlayCollectSound() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(collectClip, AudioType::Sound, collectVolume, 0.0f);
}

void IngameCurrency::PlayVibrationEffect() {
    if (VibrationManager* vibration = VibrationManager::Instance())
        vibration->PlayVibration(destroyVibrationType);
}

void DescribeType(lang::TypeBuilder<IngameCurrency>& t) {
    t.Named("Game.IngameCurrency")
        .Base<engine::Behaviour>()
        .Field("currencyType", &IngameCurrency::currencyType)
        .Field("rotationsPerSecond", &IngameCurrency::rotationsPerSecond)
        .Field("lifeTime", &IngameCurrency::lifeTime)
        .Field("size", &IngameCurrency::size)
        .Field("minScale", &IngameCurrency::minScale)
        .Field("maxScale", &IngameCurrency::maxScale)
        .Field("bounciness", &IngameCurrency::bounciness)
        .Field("friction", &IngameCurrency::friction)
        .Field("destroyEffect", &IngameCurrency::destroyEffect)
        .Field("currencyTextTemplate", &IngameCurrency::currencyTextTemplate)
        .Field("collectClip", &IngameCurrency::collectClip)
        .Field("collectVolume", &IngameCurrency::collectVolume)
        .Field("destroyVibrationType", &IngameCurrency::destroyVibrationType);
}

}  // namespace game
