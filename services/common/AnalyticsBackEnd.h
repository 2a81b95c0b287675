#pragma once
// What the analytics back-ends share: they start on the calling thread, work asynchronously (their sends
// run on workers) and report their start through OnServiceInitialized.

#include "framework/abstractions/IAnalyticsService.h"

namespace services {

class AnalyticsBackEnd : public framework::IAnalyticsService {
  public:
    bool IsAsyncWorkAvailable() const override { return true; }
    lang::Event<framework::IInitializable*, framework::InitializationStatus>& OnServiceInitialized()
        override {
        return onServiceInitialized_;
    }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}

  protected:
    /// Raises OnServiceInitialized with this back-end, on the calling thread.
    void ReportStart(framework::InitializationStatus status) { onServiceInitialized_.Raise(this, status); }

  private:
    lang::Event<framework::IInitializable*, framework::InitializationStatus> onServiceInitialized_;
};

}  // namespace services
