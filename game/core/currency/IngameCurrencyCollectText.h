#pragma once
// The pooled "+N" that rises from the shooter when a coin or gem is picked up: it moves to a world height and
// fades from one colour to another over its life, then goes back to its pool. Main thread.

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class TextMesh;
}
namespace sdk {
class Tweener;
}

namespace game {

class IngameCurrencyCollectText : public engine::Behaviour {
  public:
    static constexpr const char* format = "+{0}";

    float lifeTime = 1.0f;
    /// The world y the text rises to.
    float finishPositionY = -2.0f;
    engine::Color startColor = engine::Color::white;
    engine::Color finishColor = engine::Color::white;
    engine::Ref<engine::TextMesh> text;

    IngameCurrencyCollectText();
    /// Shows "+<price>" (short number format) at the world position and starts its rise and fade.
    void Init(const engine::Vector3& position, float price);
    engine::Routine Release();

  protected:
    void OnDisable() override;

  private:
    void KillTweens();
    std::shared_ptr<sdk::Tweener> move_, fade_;
};

/// "Game.IngameCurrencyCollectText": lifeTime, finishPositionY, startColor, finishColor, text.
void DescribeType(lang::TypeBuilder<IngameCurrencyCollectText>& t);

}  // namespace game
