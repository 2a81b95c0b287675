#pragma once
// The older way to hear about network changes: polls the engine's internet reachability every few seconds of
// real time (time scale 0 included) and announces changes through a static event. When it wakes it reads and
// announces the state once even though nothing changed. Main thread (adding and removing handlers is safe
// from any thread).

#include "framework/services/SingletonComponent.h"
#include "platform/engine/device/NetworkReachability.h"
#include "platform/lang/Event.h"

namespace legacy_ui {

class QroInternetReachabilityManager : public framework::SingletonComponent<QroInternetReachabilityManager> {
  public:
    /// Real seconds between polls.
    float secondsForCheckReachability = 3.0f;

    /// Raised with the new state; subscribers learn the state only from it.
    static lang::Event<engine::NetworkReachability>& OnInternetReachabilityChanged();

  protected:
    /// Registers the singleton, then reads and announces the state.
    void OnCreate() override;
    void Update() override;

  private:
    /// Stores and announces a value that differs from the last one.
    void SetInternetReachability(engine::NetworkReachability value);

    engine::NetworkReachability internetReachability_ = engine::NetworkReachability::NotReachable;
    /// Real seconds since the last poll; summed in double so that 180 frames of 1/60 s make 3 s.
    double currentReachablilityCheckDuration_ = 0.0;
};

/// "LegacyUI.QroInternetReachabilityManager".
void DescribeType(lang::TypeBuilder<QroInternetReachabilityManager>& t);

}  // namespace legacy_ui
