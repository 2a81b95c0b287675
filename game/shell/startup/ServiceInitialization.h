#pragma once
// The game's side of the service start-up: it hands the framework's start-up queue what the services need
// (the analytics settings with the attribution and Firebase back-ends, the advertising settings with the
// game's necessary-info object and A/B record), then runs the queue over its configuration asset and raises
// OnServicesInitialized once every service has started. A service that reports Failed stops the queue for
// good: the log names the service and its status, and OnServicesInitialized never comes. Without the
// configuration asset the settings are registered and nothing more happens. Main thread.

#include <memory>

#include "platform/lang/Event.h"

namespace game {

class InGameAbTestData;

class ServiceInitialization {
  public:
    ServiceInitialization();

    /// Raised once, when the start-up queue has completed.
    lang::Event<> OnServicesInitialized;

    /// Registers the settings and runs the queue.
    void Initialize();
    /// The A/B record handed to the advertising settings (the built-in defaults).
    const std::shared_ptr<InGameAbTestData>& AbTestData() const { return inGameAbTestData_; }
    bool IsCompleted() const { return completed_; }

    /// The error handler's text: "Error has occured while initialization: <status>".
    static constexpr const char* ErrorFormat = "Error has occured while initialization: {0}";

  private:
    void OnInitQueueComplete();

    std::shared_ptr<InGameAbTestData> inGameAbTestData_;
    bool completed_ = false;
};

}  // namespace game
