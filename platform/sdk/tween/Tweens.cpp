/*
 * Builds the tweens that callers ask for. Each value factory checks its target or functions, wraps
 * reading, writing and liveness in a Tweener::Access and passes it to Run, which registers the new
 * tween with the runner; CreateSequence registers its own. The factories read no start value:
 * access.get waits for Tweener::Startup, so a tween sets out from whatever the target holds once
 * the delay is over.
 */
#include "platform/sdk/tween/Tweens.h"

#include <cmath>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Exceptions.h"
#include "platform/sdk/tween/TweenRunner.h"

namespace sdk {
namespace {

using Values = Tweener::Values;

// The fourth number is filler; with a count of 3 Tweener leaves it alone.
Values FromVector(const engine::Vector3& v) {
    return {v.x, v.y, v.z, 0.0f};
}
engine::Vector3 ToVector(const Values& v) {
    return {v[0], v[1], v[2]};
}

void CheckDuration(float duration) {
    // Written as a negation so that NaN, for which >= is false, is refused as well; isfinite then
    // stops infinity.
    if (!(duration >= 0.0f) || !std::isfinite(duration))
        throw lang::ArgumentOutOfRangeException("duration",
                                                "Tweens: the duration must be 0 or more seconds.");
}

template <class T>
T& Checked(T* target) {
    if (!target) throw lang::ArgumentNullException("target");
    return *target;
}

// The duration is checked first, so a refused call leaves nothing in the runner. The runner shares
// ownership, so the caller may drop the returned pointer and the tween still plays. Settings
// chained onto the result arrive in time, because the runner skips a tween in the frame it was
// made.
std::shared_ptr<Tweener> Run(Tweener::Access access, Values end, float duration) {
    CheckDuration(duration);
    auto tween = std::make_shared<Tweener>(std::move(access), end, duration);
    TweenRunner::Require("Tweens").Add(tween);
    return tween;
}

/// A vector property of a transform.
template <class Get, class Set>
std::shared_ptr<Tweener> TransformTween(engine::Transform* target, const engine::Vector3& to, float duration,
                                        Get get, Set set, bool angles = false) {
    // The lambdas hold this reference instead of the raw pointer, so `alive` can report a
    // destroyed transform and SeekTo can end the tween.
    engine::Ref<engine::Transform> ref(&Checked(target));
    Tweener::Access access;
    access.alive = [ref] { return ref.Get() != nullptr; };
    access.get = [ref, get] { return FromVector(get(*ref.Get())); };
    access.set = [ref, set](const Values& v) { set(*ref.Get(), ToVector(v)); };
    access.count = 3;
    access.angles = angles;
    return Run(std::move(access), FromVector(to), duration);
}

}  // namespace

// `to` is absolute unless SetRelative is called: from x = 2 to x = 5 the change is 3, while a
// relative 5 ends at 7.
std::shared_ptr<Tweener> Tweens::Move(engine::Transform* target, const engine::Vector3& to, float duration) {
    return TransformTween(
        target, to, duration, [](engine::Transform& t) { return t.Position(); },
        [](engine::Transform& t, const engine::Vector3& v) { t.SetPosition(v); });
}

std::shared_ptr<Tweener> Tweens::LocalMove(engine::Transform* target, const engine::Vector3& to,
                                           float duration) {
    return TransformTween(
        target, to, duration, [](engine::Transform& t) { return t.LocalPosition(); },
        [](engine::Transform& t, const engine::Vector3& v) { t.SetLocalPosition(v); });
}

std::shared_ptr<Tweener> Tweens::Scale(engine::Transform* target, const engine::Vector3& to, float duration) {
    return TransformTween(
        target, to, duration, [](engine::Transform& t) { return t.LocalScale(); },
        [](engine::Transform& t, const engine::Vector3& v) { t.SetLocalScale(v); });
}

// One number serves for the three axes, so with SetRelative it is added to each of them.
std::shared_ptr<Tweener> Tweens::Scale(engine::Transform* target, float to, float duration) {
    return Scale(target, engine::Vector3(to, to, to), duration);
}

std::shared_ptr<Tweener> Tweens::ScaleAxis(engine::Transform* target, Axis axis, float to, float duration) {
    engine::Ref<engine::Transform> ref(&Checked(target));
    const int i = static_cast<int>(axis);
    // Index 0 picks x, 1 picks y and anything else z. It returns a reference so that the same
    // lambda serves for reading and for writing.
    auto component = [i](engine::Vector3& v) -> float& { return i == 0 ? v.x : (i == 1 ? v.y : v.z); };
    Tweener::Access access;
    access.alive = [ref] { return ref.Get() != nullptr; };
    access.get = [ref, component] {
        engine::Vector3 s = ref.Get()->LocalScale();
        return Values{component(s), 0.0f, 0.0f, 0.0f};
    };
    access.set = [ref, component](const Values& v) {
        // The scale is read again on each write and one axis replaced, so changes made to the
        // other axes meanwhile are kept, and tweens of different axes can share a transform.
        engine::Vector3 s = ref.Get()->LocalScale();
        component(s) = v[0];
        ref.Get()->SetLocalScale(s);
    };
    return Run(std::move(access), Values{to, 0.0f, 0.0f, 0.0f}, duration);
}

// The final `true` marks the numbers as angles, so each axis turns the short way: from 350 to 10
// the change is 20 and the last value written is 370, the same direction as 10.
std::shared_ptr<Tweener> Tweens::Rotate(engine::Transform* target, const engine::Vector3& eulerTo,
                                        float duration) {
    return TransformTween(
        target, eulerTo, duration, [](engine::Transform& t) { return t.EulerAngles(); },
        [](engine::Transform& t, const engine::Vector3& v) { t.SetEulerAngles(v); }, true);
}

// Takes the short way round per axis like Rotate, but on the local angles; a turn of more than 180
// degrees needs SetRelative.
std::shared_ptr<Tweener> Tweens::LocalRotate(engine::Transform* target, const engine::Vector3& eulerTo,
                                             float duration) {
    return TransformTween(
        target, eulerTo, duration, [](engine::Transform& t) { return t.LocalEulerAngles(); },
        [](engine::Transform& t, const engine::Vector3& v) { t.SetLocalEulerAngles(v); }, true);
}

// Drives all four channels, alpha included; Fade is the one to use when the red, green and blue
// must stay as they are. The lambdas share ownership of the target adapter, so it lives as long as
// the tween, and IsAlive is what tells when the thing behind it has gone.
std::shared_ptr<Tweener> Tweens::Color(std::shared_ptr<IColorTarget> target, const engine::Color& to,
                                       float duration) {
    if (!target) throw lang::ArgumentNullException("target");
    Tweener::Access access;
    access.alive = [target] { return target->IsAlive(); };
    access.get = [target] {
        engine::Color c = target->GetColor();
        return Values{c.r, c.g, c.b, c.a};
    };
    access.set = [target](const Values& v) { target->SetColor(engine::Color(v[0], v[1], v[2], v[3])); };
    access.count = 4;
    return Run(std::move(access), Values{to.r, to.g, to.b, to.a}, duration);
}

std::shared_ptr<Tweener> Tweens::Fade(std::shared_ptr<IColorTarget> target, float alpha, float duration) {
    if (!target) throw lang::ArgumentNullException("target");
    Tweener::Access access;
    access.alive = [target] { return target->IsAlive(); };
    access.get = [target] { return Values{target->GetColor().a, 0.0f, 0.0f, 0.0f}; };
    access.set = [target](const Values& v) {
        // Starts from the present colour and replaces alpha alone, so a change of tint during the
        // fade is not undone.
        engine::Color c = target->GetColor();
        c.a = v[0];
        target->SetColor(c);
    };
    return Run(std::move(access), Values{alpha, 0.0f, 0.0f, 0.0f}, duration);
}

// Both functions are refused when empty, here and not at the first advance, where the caller would
// be harder to find.
std::shared_ptr<Tweener> Tweens::Float(std::function<float()> get, std::function<void(float)> set, float to,
                                       float duration) {
    if (!get) throw lang::ArgumentNullException("get");
    if (!set) throw lang::ArgumentNullException("set");
    Tweener::Access access;
    // There is no object to watch, so the tween does not stop by itself when something the
    // functions capture goes away; SetLink or Kill has to end it before then.
    access.alive = [] { return true; };
    access.get = [get = std::move(get)] { return Values{get(), 0.0f, 0.0f, 0.0f}; };
    access.set = [set = std::move(set)](const Values& v) { set(v[0]); };
    return Run(std::move(access), Values{to, 0.0f, 0.0f, 0.0f}, duration);
}

// Two numbers are in use, so count is 2 and the last two stay at the zeros that `get` supplies.
std::shared_ptr<Tweener> Tweens::AnchorPosition(engine::RectTransform* target, const engine::Vector2& to,
                                                float duration) {
    engine::Ref<engine::RectTransform> ref(&Checked(target));
    Tweener::Access access;
    access.alive = [ref] { return ref.Get() != nullptr; };
    access.get = [ref] {
        engine::Vector2 p = ref.Get()->AnchoredPosition();
        return Values{p.x, p.y, 0.0f, 0.0f};
    };
    access.set = [ref](const Values& v) { ref.Get()->SetAnchoredPosition({v[0], v[1]}); };
    access.count = 2;
    return Run(std::move(access), Values{to.x, to.y, 0.0f, 0.0f}, duration);
}

// The sequence is registered while still empty, and has to be filled before its first advance.
// With no items, delay or pause its length is 0, so that advance completes it, and adding to it
// afterwards throws.
std::shared_ptr<Sequence> Tweens::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    TweenRunner::Require("Tweens").Add(sequence);
    return sequence;
}

size_t Tweens::ActiveCount() {
    // Find is used where the factories use Require, so that asking for the count with no runner
    // present gives 0.
    const TweenRunner* runner = TweenRunner::Find();
    return runner ? runner->ActiveCount() : 0;
}

}  // namespace sdk
