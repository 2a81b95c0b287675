#pragma once
// A loading icon that turns endlessly: a full turn about z every `loaderDuration` seconds, each turn adding
// to the last, so the angle keeps growing and never jumps back. Main thread.

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace engine {
class Transform;
}
namespace sdk {
class Tweener;
}

namespace game {

class UILoaderElement : public engine::Behaviour {
  public:
    float loaderDuration = 1.0f;
    engine::Ref<engine::Transform> loader;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<sdk::Tweener> spin_;
};

/// "Game.UILoaderElement": loaderDuration, loader.
void DescribeType(lang::TypeBuilder<UILoaderElement>& t);

}  // namespace game
