#pragma once
// A scope of the container: caches its scoped objects (the root scope also the singletons) and captures the
// disposable ones it made, to dispose them when it is disposed.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "host/IServiceScope.h"

namespace host {

class ServiceProviderEngine;

class ServiceProviderEngineScope final : public IServiceScope {
  public:
    explicit ServiceProviderEngineScope(ServiceProviderEngine& engine) : engine_(engine) {}

    /// The engine, which behaves as the container.
    IServiceContainer& ServiceContainer() override;
    /// Resolves in this scope; ObjectDisposedException naming "IServiceProvider" once the scope is disposed.
    lang::ObjectPtr GetService(const lang::Type& serviceType) override;
    using IServiceProvider::GetService;
    /// The first call disposes every captured object, last captured first, and clears the cache; when
    /// disposals throw, the rest still run and one AggregateException carries their errors in call order.
    /// Later calls do nothing.
    void Dispose() override;

    ServiceProviderEngine& Engine() const { return engine_; }
    bool IsDisposed() const { return disposed_.load(std::memory_order_acquire); }
    /// Captures `object` for disposal unless it is this scope or has no disposal operation.
    void Capture(const lang::ObjectPtr& object);
    /// Drops the object cached under `cacheKey` (a removed registration's); it stays captured.
    void Evict(uint64_t cacheKey);

  private:
    friend class CallSiteResolver;
    struct Captured {
        lang::ObjectPtr object;
        lang::IDisposable* disposable;
    };

    ServiceProviderEngine& engine_;
    std::recursive_mutex
        mutex_;  ///< held while a cached object is looked up or made, its dependencies included
    std::unordered_map<uint64_t, lang::ObjectPtr> resolvedServices_;
    std::vector<Captured> disposables_;
    std::atomic<bool> disposed_{false};
};

void DescribeType(lang::TypeBuilder<ServiceProviderEngineScope>& t);

}  // namespace host
