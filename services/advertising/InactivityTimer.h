#pragma once
// Counts the seconds in which the player does not touch the screen. Every frame: while the primary pointer
// is held the idle time is 0 and nothing else happens; otherwise, while a condition is set and answers
// false, the idle time keeps its value; otherwise it grows by the frame's scaled time and
// OnUpdateInactivityTimer is raised. One exists (under "AutoSingletons" when made on demand). Main thread.

#include <functional>

#include "framework/services/SingletonComponent.h"
#include "platform/lang/Event.h"

namespace services {

class InactivityTimer final : public framework::SingletonComponent<InactivityTimer> {
  public:
    /// Raised every frame in which the idle time grows.
    lang::Event<>& OnUpdateInactivityTimer() { return onUpdateInactivityTimer_; }
    /// Seconds without a touch.
    float InactivityTime() const { return inactivityTime_; }
    void ResetInactivityTimer() { inactivityTime_ = 0.0f; }
    /// While it answers false the idle time stands still; empty: always counts.
    void SetUpdateTimerCondition(std::function<bool()> condition) {
        updateTimerCondition_ = std::move(condition);
    }

  protected:
    void Update() override;

  private:
    lang::Event<> onUpdateInactivityTimer_;
    float inactivityTime_ = 0.0f;
    std::function<bool()> updateTimerCondition_;
};

void DescribeType(lang::TypeBuilder<InactivityTimer>& t);

}  // namespace services
