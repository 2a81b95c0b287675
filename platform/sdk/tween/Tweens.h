#pragma once
// Making tweens. Each function returns a new tween, already running (see Tween.h for timing, loops and
// life); keep the pointer to change its settings, chain more, or kill it. A target that is destroyed stops
// its tweens silently. Null targets throw ArgumentNullException, negative durations
// ArgumentOutOfRangeException; without a running engine, InvalidOperationException. Main thread.
//
//     auto seq = Tweens::CreateSequence();
//     seq->Append(Tweens::Move(bar, middle, 0.6f)).AppendInterval(0.4f).Append(Tweens::Move(bar, end, 0.6f));
//     seq->SetDelay(0.5f).OnComplete([this] { MoveBack(); });

#include <functional>
#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/sdk/tween/IColorTarget.h"
#include "platform/sdk/tween/Sequence.h"
#include "platform/sdk/tween/Tweener.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace sdk {

enum class Axis { X, Y, Z };

class Tweens {
  public:
    /// World position.
    static std::shared_ptr<Tweener> Move(engine::Transform* target, const engine::Vector3& to,
                                         float duration);
    /// Position under its parent.
    static std::shared_ptr<Tweener> LocalMove(engine::Transform* target, const engine::Vector3& to,
                                              float duration);
    /// Local scale.
    static std::shared_ptr<Tweener> Scale(engine::Transform* target, const engine::Vector3& to,
                                          float duration);
    /// Local scale, the same on every axis.
    static std::shared_ptr<Tweener> Scale(engine::Transform* target, float to, float duration);
    /// One axis of the local scale; the others are left as they are.
    static std::shared_ptr<Tweener> ScaleAxis(engine::Transform* target, Axis axis, float to, float duration);
    /// World rotation as Euler degrees; each angle turns the short way round, or by the amount given when
    /// relative (so a relative turn of 360 is a full turn).
    static std::shared_ptr<Tweener> Rotate(engine::Transform* target, const engine::Vector3& eulerTo,
                                           float duration);
    /// Rotation under its parent, as Rotate.
    static std::shared_ptr<Tweener> LocalRotate(engine::Transform* target, const engine::Vector3& eulerTo,
                                                float duration);
    /// All four channels.
    static std::shared_ptr<Tweener> Color(std::shared_ptr<IColorTarget> target, const engine::Color& to,
                                          float duration);
    /// Alpha only.
    static std::shared_ptr<Tweener> Fade(std::shared_ptr<IColorTarget> target, float alpha, float duration);
    /// Any number: `get` gives the start value when the tween starts, `set` takes every value. Nothing
    /// tells it when what they reach is gone: link it to that owner (SetLink). Null functions throw
    /// ArgumentNullException.
    static std::shared_ptr<Tweener> Float(std::function<float()> get, std::function<void(float)> set,
                                          float to, float duration);
    /// The anchored position of a user-interface rectangle (RectTransform::AnchoredPosition).
    static std::shared_ptr<Tweener> AnchorPosition(engine::RectTransform* target, const engine::Vector2& to,
                                                   float duration);
    /// An empty sequence, running (it completes at once unless items are added before the next frame).
    static std::shared_ptr<Sequence> CreateSequence();

    /// Running top-level tweens of the running engine (nested ones count with their sequence).
    static size_t ActiveCount();
};

}  // namespace sdk
