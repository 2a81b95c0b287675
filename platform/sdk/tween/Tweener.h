#pragma once
// A tween of one value of a target (a position, a scale, an angle set, a colour; up to four numbers) from
// where the target has it when the tween starts to an end value. Made by the functions of Tweens.h.

#include <array>
#include <functional>

#include "platform/sdk/tween/Tween.h"

namespace sdk {

class Tweener final : public Tween {
  public:
    using Values = std::array<float, 4>;

    /// How a tween reaches its target's value.
    struct Access {
        std::function<bool()> alive;  ///< false once the target is gone
        std::function<Values()> get;
        std::function<void(const Values&)> set;
        int count = 1;        ///< numbers used, 1..4
        bool angles = false;  ///< degrees: an absolute end turns the short way round
    };

    Tweener(Access access, Values end, float duration);

    float Duration() const override { return duration_; }

  private:
    void Startup() override;
    void Show(int cycle, double time, bool jump) override;
    bool TargetAlive() const override { return access_.alive(); }

    Access access_;
    Values endArgument_;
    Values start_{};
    Values change_{};
    float duration_;
};

}  // namespace sdk
