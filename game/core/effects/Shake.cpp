/*
 * Play records the transform's local position and hands a routine to the scheduler; each frame the
 * routine sets a fresh offset from that recorded position, so offsets do not add up. The routine's
 * end and Stop both restore it.
 */
#include "game/core/effects/Shake.h"

#include <cmath>

#include "framework/scheduling/Sheduler.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/time/Time.h"

namespace game {

std::shared_ptr<Shake> Shake::Play(engine::Transform* transform, float duration, float magnitude,
                                   const engine::AnimationCurve& curve) {
    auto shake = std::make_shared<Shake>();
    shake->shakeObjectTransform_ = transform;
    if (transform) shake->shakeObjectStartPosition_ = transform->LocalPosition();
    // Without the scheduler or a transform the caller still gets a Shake, one that is not running.
    if (transform && framework::Sheduler::Instance())
        shake->routine_ = framework::Sheduler::PlayRoutine(Run(shake, duration, magnitude, curve));
    return shake;
}

// The parameters are taken by value because the routine outlives the call: `self` keeps the Shake
// alive and the curve is its own copy.
engine::Routine Shake::Run(std::shared_ptr<Shake> self, float duration, float magnitude,
                           engine::AnimationCurve curve) {
    float time = 0.0f;
    // A duration of zero or less skips the loop, so the division below never sees zero.
    while (time < duration) {
        engine::Transform* transform = self->shakeObjectTransform_.Get();
        if (!transform) co_return;
        float k = curve.Evaluate(time / duration);
        engine::Vector3 offset = RandomUnitCircle() * (magnitude * k);
        transform->SetLocalPosition(self->shakeObjectStartPosition_ + offset);
        time += engine::Time::DeltaTime();
        co_yield nullptr;
    }
    if (engine::Transform* transform = self->shakeObjectTransform_.Get())
        transform->SetLocalPosition(self->shakeObjectStartPosition_);
}

void Shake::Stop() {
    if (!routine_.IsRunning()) return;
    // Stopping the routine keeps it from reaching its own final reset, so the position is restored
    // here.
    framework::Sheduler::StopRoutine(routine_);
    routine_ = {};
    if (engine::Transform* transform = shakeObjectTransform_.Get())
        transform->SetLocalPosition(shakeObjectStartPosition_);
}

engine::Vector3 Shake::RandomUnitCircle() {
    float theta = engine::Random::Range(0.0f, DOUBLE_PI);
    return {std::cos(theta), std::sin(theta), 0.0f};
}

}  // namespace game
