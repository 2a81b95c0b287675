#pragma once
// The base of managers that bring up a group of back-ends together (the advertising manager's ad
// networks, the analytics processor's back-ends). Initialize enters every new back-end of the group as
// pending, then starts them in order: synchronously, or, when a back-end asks for it, on a worker thread,
// one start at a time, the next one starting after the previous start call returned (the sequence resumes
// on the main thread through the Scheduler). Without a privacy manager in the container, each back-end is
// told the user consented before it starts.
//
// Results are handled on the thread that reports them, under the initialiser's lock: anything but Failed
// makes the back-end available. When no back-end of the group is pending any more, the group's result
// (Failed when any failed, else Success) is handed to the main thread through the Scheduler with a delay
// of 0: BeforeInitializationCallback, OnInitialized, AfterInitializationCallback, in that order.
//
// A start that throws (synchronous or not) counts as Failed for that back-end; a report from a back-end that
// is not pending (a second report) is ignored; each group's result counts only its own failures.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/services/IInitializable.h"
#include "framework/services/IInitializationResultNotifier.h"
#include "platform/lang/Event.h"
#include "platform/lang/ThreadPool.h"

namespace framework {

class ServicesInitializer : public IInitializationResultNotifier {
  public:
    /// A change of the available back-ends.
    struct CollectionChange {
        enum class Action { Add, Remove };
        Action action;
        std::shared_ptr<IInitializable> service;
    };

    /// Asynchronous starts run on the default thread pool.
    ServicesInitializer();
    /// Asynchronous starts run on `pool`, which must outlive the initialiser's starts.
    explicit ServicesInitializer(lang::ThreadPool& pool);
    ~ServicesInitializer() override;
    ServicesInitializer(const ServicesInitializer&) = delete;
    ServicesInitializer& operator=(const ServicesInitializer&) = delete;

    /// Starts a group; returns while asynchronous back-ends are still starting. Back-ends already pending are
    /// not started again. Main thread; the Scheduler must be reachable (Scheduler::Instance).
    void Initialize(const std::vector<std::shared_ptr<IInitializable>>& services);

    /// The overall result of each group, on the main thread.
    lang::Event<InitializationStatus>& OnInitialized() override { return onInitialized_; }

  protected:
    virtual void BeforeInitializationCallback(InitializationStatus initializationStatus) {
        (void)initializationStatus;
    }
    virtual void AfterInitializationCallback(InitializationStatus initializationStatus) {
        (void)initializationStatus;
    }
    /// Runs on the reporting thread, inside the initialiser's lock.
    virtual void AvailableServices_OnCollectionChanged(const CollectionChange& change) { (void)change; }

    /// The back-ends that came up, in the order they reported.
    std::vector<std::shared_ptr<IInitializable>> AvailableServices() const;

  private:
    struct Run;

    void Continue(const std::shared_ptr<Run>& run);
    void StartSynchronously(const std::shared_ptr<IInitializable>& service, bool setConsent);
    void HandleResult(IInitializable* service, InitializationStatus status);
    void PostResult(InitializationStatus status);
    void DeliverResult(InitializationStatus status);

    lang::ThreadPool& pool_;
    mutable std::recursive_mutex serviceInitializationLock_;
    std::vector<std::shared_ptr<IInitializable>> availableServices_;
    std::vector<std::shared_ptr<IInitializable>> initializingServices_;
    bool isAnyServiceInitializationFailed_ = false;
    std::vector<lang::Subscription> subscriptions_;
    /// Target of the calls posted to the Scheduler: released with the initialiser, so a late one is dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    lang::Event<InitializationStatus> onInitialized_;
};

}  // namespace framework
