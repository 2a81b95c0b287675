#pragma once
// The lifecycle dispatcher of a host builder and its hosts: descriptors sorted by layer (highest first) and
// order (lowest first, equal places keeping the order they were added in), called forward for launch and
// resume and backward for pause and quit. Changes made while a pass runs are queued and applied when it
// ends, removals first, so a handler removed by an earlier one is still called in that pass and one added
// is first called in the next. Main thread only; no locks.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "host/hosting/IAppLifecycleDispatcher.h"

namespace host {

class AppLifecycleDispatcher final : public IAppLifecycleDispatcher {
  public:
    using Action = std::function<void(IAppLifecycleHandler&)>;

    size_t Count() const override { return descriptors_.size(); }
    /// A descriptor without a handler throws ArgumentNullException.
    void Add(std::shared_ptr<IAppLifecycleHandlerDescriptor> descriptor) override;
    void Remove(const std::shared_ptr<IAppLifecycleHandlerDescriptor>& descriptor) override;
    void Remove(const IAppLifecycleHandler& handler) override;
    bool Contains(const IAppLifecycleHandlerDescriptor& descriptor) const override;
    bool Contains(const IAppLifecycleHandler& handler) const override;
    bool TryGetDescriptor(const IAppLifecycleHandler& handler,
                          std::shared_ptr<IAppLifecycleHandlerDescriptor>& descriptor) const override;

    /// Whether a pass is running.
    bool IsInProgress() const { return isInProgress_; }

    /// Calls `action` on every handler, first place first. A failure stops the pass and reaches the caller;
    /// the queued changes are applied all the same, so the dispatcher is ready for the next pass. An empty
    /// action does nothing.
    void EnumerateForward(const Action& action);
    /// The same, last place first.
    void EnumerateBackward(const Action& action);
    /// Last place first; a failure is appended to `exceptions` and the walk goes on.
    void EnumerateBackwardSafely(const Action& action, std::vector<std::exception_ptr>& exceptions);

  private:
    template <class Walk>
    void RunPass(const Action& action, Walk walk);
    void AddNow(std::shared_ptr<IAppLifecycleHandlerDescriptor> descriptor);
    void RemoveNow(const IAppLifecycleHandlerDescriptor& descriptor);
    void SortIfNeeded();
    void ApplyQueued();

    std::vector<std::shared_ptr<IAppLifecycleHandlerDescriptor>> descriptors_;
    std::vector<std::shared_ptr<IAppLifecycleHandlerDescriptor>> descriptorsToAdd_;
    std::vector<std::shared_ptr<IAppLifecycleHandlerDescriptor>> descriptorsToRemove_;
    bool isSorted_ = false;
    bool isInProgress_ = false;
};

}  // namespace host
