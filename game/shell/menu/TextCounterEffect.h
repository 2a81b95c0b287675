#pragma once
// The menu's gem balance: a rise counts up to the new value over `duration` seconds of game time; a fall,
// an unchanged value, or a change while the text is not shown is written at once. One count runs at a time:
// a new value stops the running count, so a fall during a count shows the fall, and a rise during one goes
// on from the value shown to the new target. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class Text;
}

namespace game {

class TextCounterEffect : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> text;
    /// Seconds of a count.
    float duration = 1.0f;

    /// Shows `newValue`, counting up to it when it is higher than the value shown.
    void Refresh(float newValue);
    /// The value the text shows.
    float CurrentGems() const { return currentGems_; }

  protected:
    void Awake() override;

  private:
    engine::Routine Counter(float newGemsValue);
    void Write(float value);

    float currentGems_ = 0.0f;
    engine::RoutineHandle count_;
};

/// "Game.TextCounterEffect": text, duration.
void DescribeType(lang::TypeBuilder<TextCounterEffect>& t);

}  // namespace game
