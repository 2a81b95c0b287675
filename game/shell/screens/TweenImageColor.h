#pragma once
// Fades the colour of the image on its object between Begin and End over Duration seconds: the dimmed
// backdrop of dialogs and the tutorial's fade. Main thread.

#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class Image;
}

namespace game {

class TweenImageColor : public engine::Behaviour {
  public:
    using OnFinish = std::function<void()>;

    engine::Color Begin{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color End{0.0f, 0.0f, 0.0f, 1.0f};
    float Duration = 1.0f;
    bool ignoreTimeScale = false;

    /// Fades toward End (forward) or Begin, then calls `onFinish`. A fade still running is stopped and its
    /// callback never called; the new one starts from the beginning of its own direction. The first step
    /// runs inside this call, already one frame's time ahead; with Duration 0 it ends at once.
    void Play(OnFinish onFinish, bool forward);
    bool IsPlaying() const { return move_.IsRunning(); }

  protected:
    void Awake() override;

  private:
    friend void DescribeType(lang::TypeBuilder<TweenImageColor>& t);
    engine::Routine Move(OnFinish onFinish, bool forward);
    void Apply(const engine::Color& color);

    engine::Ref<engine::Image> image_;
    engine::RoutineHandle move_;
};

/// "Game.TweenImageColor": Begin, End, Duration, ignoreTimeScale.
void DescribeType(lang::TypeBuilder<TweenImageColor>& t);

}  // namespace game
