#pragma once
// The component base of the tweens: a real-time delta clock, independent of the time scale and of the
// engine's frame clamp. Enabling the component restarts it.

#include "platform/engine/core/Behaviour.h"

namespace legacy_ui {

class IgnoreTimeScale : public engine::Behaviour {
  public:
    /// Real seconds since start-up at the last UpdateRealDeltaTime call.
    float RealTime() const { return realTime_; }
    /// Real seconds since the previous call, cut to whole 0.00001 s (the cut remainder is carried into the
    /// next call, so no time is lost) and capped at 1 s. 0 on the first call after the clock restarted.
    float UpdateRealDeltaTime();

  protected:
    void OnEnable() override;

  private:
    float realTime_ = 0.0f;
    float lastRealTime_ = 0.0f;
    float timeDelta_ = 0.0f;
    float actual_ = 0.0f;  ///< the cut remainder, carried to the next call
    bool timeStarted_ = false;
};

/// "LegacyUI.IgnoreTimeScale".
void DescribeType(lang::TypeBuilder<IgnoreTimeScale>& t);

}  // namespace legacy_ui
