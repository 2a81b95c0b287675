#pragma once
// A countdown that survives the program: its start and finish moments are kept in the preference store
// as UTC date-times under `key` + "_start_time" and `key` + "_finish_time", and while it runs it checks
// the stored finish every frame (the per-frame hub, Sheduler::OnUpdate). Time passes by the wall clock
// (lang::Clock), so a pause of the game does not stop it. Main thread; Stop may also run on the thread of
// the background event while the main loop waits.

#include <string>

#include "platform/lang/DateTime.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Event.h"
#include "platform/lang/TimeSpan.h"

namespace game {

class Timer {
  public:
    using Action = lang::Delegate<void()>;

    static constexpr const char* STARTTIME = "_start_time";
    static constexpr const char* FINISHTIME = "_finish_time";

    explicit Timer(std::string key);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& Key() const { return key_; }

    /// Stores now and now + `duration` seconds (no forced save) and checks every frame until the finish
    /// has passed, then runs `callback` and stops.
    void Start(float duration, Action callback);
    /// Goes on with a run whose two moments are stored (an interrupted one): keeps `callback` and checks
    /// every frame. Nothing when either moment is missing.
    void Init(Action callback);
    /// Stops checking and deletes both moments (which saves the store).
    void Stop();

    /// The stored finish minus now; negative once it has passed.
    lang::TimeSpan GetTimeLeft() const;
    /// The stored moments; now (UTC) when absent.
    lang::DateTime GetStartTime() const;
    lang::DateTime GetFinishTime() const;
    bool IsTimeOver() const;
    /// Whether it checks every frame.
    bool IsRunning() const { return update_.Active(); }

    /// The per-frame check.
    void OnUpdate();

  private:
    std::string StartKey() const { return key_ + STARTTIME; }
    std::string FinishKey() const { return key_ + FINISHTIME; }
    void Subscribe();

    std::string key_;
    Action timeOverCallback_;
    lang::Subscription update_;
};

}  // namespace game
