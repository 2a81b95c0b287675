/*
 * Turns a call site into an object by visiting it. The lifetime visitors decide whether a stored
 * object can be returned, and otherwise pass the wrapped site's Accept this same resolver, so that
 * an inner visitor makes one. Constructor parameters go back through the engine by service type,
 * so one request can nest many visits on a thread. Singletons take the scoped path with the root
 * scope in place of the caller's. A thread-local stack of running constructions turns endless
 * nesting into an exception.
 */
#include "host/CallSiteResolver.h"

#include <array>
#include <mutex>
#include <vector>

#include "host/CallSiteChain.h"
#include "host/ServiceProviderEngine.h"
#include "host/ServiceProviderEngineScope.h"

namespace host {

namespace {

struct Construction {
    const ServiceProviderEngine* engine;
    const lang::Type* type;
};

// The objects this thread is constructing, outermost first.
thread_local std::vector<Construction> constructing;

// Keeps one entry on the stack while a construction runs. The same type under another engine is no
// cycle, so both fields must match. With types A and B running, a new A throws with the path A, B.
// Nothing has been pushed by then and the destructor does not run, so pushes and pops stay paired.
class ConstructionGuard {
  public:
    ConstructionGuard(const ServiceProviderEngine& engine, const lang::Type& type) {
        for (const auto& c : constructing) {
            if (c.engine != &engine || c.type != &type) continue;
            std::vector<const lang::Type*> path;
            for (const auto& step : constructing)
                if (step.engine == &engine) path.push_back(step.type);
            throw lang::InvalidOperationException(CallSiteChain::CycleMessage(type, path));
        }
        constructing.push_back({&engine, &type});
    }
    ~ConstructionGuard() { constructing.pop_back(); }
    ConstructionGuard(const ConstructionGuard&) = delete;
    ConstructionGuard& operator=(const ConstructionGuard&) = delete;
};

}  // namespace

lang::ObjectPtr CallSiteResolver::VisitTransientCallSite(const TransientCallSite& site,
                                                         ServiceProviderEngineScope& scope) {
    lang::ObjectPtr object = site.CallSite().Accept(*this, scope);
    if (engine_.Options().captureDisposableTransientServices) scope.Capture(object);
    return object;
}

lang::ObjectPtr CallSiteResolver::Cached(const ScopedCallSite& site, ServiceProviderEngineScope& scope) {
    // The lock stays held while the object is made, so two threads asking one scope cannot both
    // build it. Scoped dependencies lock the same scope again on this thread, so the mutex must
    // allow recursive locking.
    std::lock_guard lock(scope.mutex_);
    if (auto it = scope.resolvedServices_.find(site.CacheKey()); it != scope.resolvedServices_.end())
        return it->second;
    lang::ObjectPtr object = site.CallSite().Accept(*this, scope);
    scope.Capture(object);
    scope.resolvedServices_.emplace(site.CacheKey(), object);
    return object;
}

lang::ObjectPtr CallSiteResolver::VisitScopedCallSite(const ScopedCallSite& site,
                                                      ServiceProviderEngineScope& scope) {
    return Cached(site, scope);
}

lang::ObjectPtr CallSiteResolver::VisitSingletonCallSite(const SingletonCallSite& site,
                                                         ServiceProviderEngineScope&) {
    if (const lang::ObjectPtr* resolved = site.Resolved()) return *resolved;
    ServiceProviderEngineScope& root = engine_.RootScope();
    std::lock_guard lock(root.mutex_);
    // Another thread may have published the object between the unlocked check and the lock.
    if (const lang::ObjectPtr* resolved = site.Resolved()) return *resolved;
    lang::ObjectPtr object = Cached(site, root);
    site.Publish(object);
    return object;
}

lang::ObjectPtr CallSiteResolver::VisitActivatorCallSite(const ActivatorCallSite& site,
                                                         ServiceProviderEngineScope&) {
    return site.ImplementationType().CreateInstance();
}

lang::ObjectPtr CallSiteResolver::VisitConstructorCallSite(const ConstructorCallSite& site,
                                                           ServiceProviderEngineScope& scope) {
    ConstructionGuard guard(engine_, site.ConstructorInfo().DeclaringType());
    const auto& types = site.ServiceTypes();
    std::array<lang::ObjectPtr, 8> inline_;
    std::vector<lang::ObjectPtr> heap;
    std::span<lang::ObjectPtr> arguments(inline_.data(), types.size());
    // Eight arguments or fewer stay on the stack; nine move to the vector.
    if (types.size() > inline_.size()) {
        heap.resize(types.size());
        arguments = heap;
    }
    for (size_t i = 0; i < types.size(); ++i) arguments[i] = engine_.Resolve(*types[i], scope);
    return site.ConstructorInfo().Invoke(arguments);
}

lang::ObjectPtr CallSiteResolver::VisitConstantCallSite(const ConstantCallSite& site,
                                                        ServiceProviderEngineScope&) {
    return site.ImplementationInstance();
}

lang::ObjectPtr CallSiteResolver::VisitFactoryCallSite(const FactoryCallSite& site,
                                                       ServiceProviderEngineScope& scope) {
    // A factory can ask the scope for services itself, so it is guarded like a constructor.
    ConstructionGuard guard(engine_, site.ImplementationType());
    return site.ImplementationFactory()(scope);
}

}  // namespace host
