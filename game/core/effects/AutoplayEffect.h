#pragma once
// Plays a particle effect once when its object starts: a copy of the template is made under the object and
// played with its children (a puff when an obstacle group appears). Main thread.

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace engine {
class Template;
}

namespace game {

class AutoplayEffect : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Template> effect;

  protected:
    void Start() override;
};

/// "Game.AutoplayEffect": effect.
void DescribeType(lang::TypeBuilder<AutoplayEffect>& t);

}  // namespace game
