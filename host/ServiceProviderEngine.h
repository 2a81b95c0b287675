#pragma once
// The registry and resolver behind ServiceContainer.
//
// Tables. `implementations` (implementation type to entity) changes only under the registry lock.
// `bindings` (abstraction to the entities bound to it) is published as an immutable table indexed by
// lang::Type::Index(): writers copy it under the registry lock and publish the copy, readers take the current
// one without a lock. Replaced tables, collections and entities are kept until the engine is destroyed, so a
// reader holding an old one is never left with freed memory; they are small, and registrations change rarely.
//
// Locks, taken in this order only: a scope's lock (a child's, then the root's), the build lock (one per
// engine, re-entrant, held while call sites are built), the registry lock (table work only).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "host/CallSiteFactory.h"
#include "host/CallSiteResolver.h"
#include "host/IServiceContainer.h"
#include "host/ServiceContainerOptions.h"
#include "host/ServiceEntity.h"
#include "host/ServiceEntityCollection.h"
#include "host/ServiceProviderEngineScope.h"

namespace host {

class ServiceProviderEngine final : public IServiceContainer {
  public:
    /// Null options mean ServiceContainerOptions::Default(); a mode other than RuntimeMultiThread throws
    /// NotSupportedException "Mode".
    explicit ServiceProviderEngine(std::shared_ptr<ServiceContainerOptions> options);
    ~ServiceProviderEngine() override;
    ServiceProviderEngine(const ServiceProviderEngine&) = delete;
    ServiceProviderEngine& operator=(const ServiceProviderEngine&) = delete;

    size_t Count() const override { return count_.load(std::memory_order_acquire); }
    void AddService(const IServiceDescriptor& descriptor) override;
    bool RemoveService(const IServiceDescriptor& descriptor) override;
    /// Resolves in the root scope.
    lang::ObjectPtr GetService(const lang::Type& serviceType) override;
    using IServiceProvider::GetService;
    std::shared_ptr<IServiceScope> CreateScope() override;
    /// Marks the container disposed and disposes the root scope; later calls do nothing.
    void Dispose() override;

    // ---- For the container's own parts
    const ServiceContainerOptions& Options() const { return *options_; }
    ServiceProviderEngineScope& RootScope() { return *rootScope_; }
    std::recursive_mutex& BuildMutex() { return buildMutex_; }
    /// A request resolved in `scope`: the service bound last to `type`, else a collection request, else
    /// empty.
    lang::ObjectPtr Resolve(const lang::Type& type, ServiceProviderEngineScope& scope);
    /// The entities bound to `abstraction`, computed and kept on first request. Safe from any thread.
    const ServiceEntityCollection& Bindings(const lang::Type& abstraction);
    /// T when `type` is a collection request, std::vector<std::shared_ptr<T>>; nullptr otherwise.
    static const lang::Type* CollectionElement(const lang::Type& type);

  private:
    struct BindingTable {
        std::vector<const ServiceEntityCollection*> byType;  ///< nullptr: no entry
    };
    using Change = std::pair<const lang::Type*, const ServiceEntityCollection*>;

    void ThrowIfDisposed() const;
    void AddEntity(std::unique_ptr<ServiceEntity> entity);
    lang::ObjectPtr ObjectOf(ServiceEntity& entity, ServiceProviderEngineScope& scope);
    /// The object, or null when it is a scene object that has been destroyed.
    static lang::ObjectPtr Live(lang::ObjectPtr object);
    const ServiceEntityCollection* StoredBindings(const lang::Type& abstraction) const;
    const ServiceEntityCollection* Keep(ServiceEntityCollection collection);
    void Publish(const std::vector<Change>& changes);
    static ServiceEntityCollection CheckAndAdd(const ServiceEntityCollection& collection,
                                               ServiceEntity& entity, const lang::Type& abstraction,
                                               ServiceBindingOptions options);

    std::shared_ptr<ServiceContainerOptions> options_;
    CallSiteFactory callSiteFactory_;
    CallSiteResolver callSiteResolver_;

    std::mutex registryMutex_;
    std::unordered_map<const lang::Type*, ServiceEntity*> implementations_;
    std::vector<ServiceEntity*> registrationOrder_;
    std::atomic<size_t> count_{0};
    std::atomic<const BindingTable*> bindings_{nullptr};
    std::vector<std::unique_ptr<BindingTable>> tables_;
    std::vector<std::unique_ptr<const ServiceEntityCollection>> collections_;
    std::vector<std::unique_ptr<ServiceEntity>> entities_;
    const ServiceEntityCollection empty_;
    std::atomic<uint64_t> nextEntityId_{1};

    std::recursive_mutex buildMutex_;
    std::atomic<bool> disposed_{false};
    std::unique_ptr<ServiceProviderEngineScope> rootScope_;
};

void DescribeType(lang::TypeBuilder<ServiceProviderEngine>& t);

}  // namespace host
