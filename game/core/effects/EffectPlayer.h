#pragma once
// The one way to play a pooled effect: an instance of the template is popped from its pool, put under the
// parent (turned as the parent is) or at the scene root, and played at the world position. An effect played
// with a parent follows it afterwards. Main thread.

#include <functional>
#include <memory>

#include "platform/engine/math/Vector3.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

class Effect;

class EffectPlayer {
  public:
    /// Runs on the popped instance just before it plays (an obstacle sets its hit's particle count there).
    using BeforePlay = std::function<void(Effect&)>;

    /// Nothing for a null template; null when its pool gave nothing or its object has no Effect.
    static Effect* Play(const std::shared_ptr<engine::Template>& effectTemplate,
                        const engine::Vector3& position, engine::Transform* parent = nullptr,
                        const BeforePlay& beforePlay = {});
};

}  // namespace game
