/*
 * Resolves services for one scope through the engine and tears down what the scope has captured.
 * Disposable objects enter through Capture and leave together in Dispose. The recursive mutex_
 * guards both the cache and the captured list, so code called back on the same thread can take it
 * again.
 */
#include "host/ServiceProviderEngineScope.h"

#include "host/ServiceProviderEngine.h"

namespace host {

IServiceContainer& ServiceProviderEngineScope::ServiceContainer() {
    return engine_;
}

lang::ObjectPtr ServiceProviderEngineScope::GetService(const lang::Type& serviceType) {
    if (IsDisposed()) throw lang::ObjectDisposedException("IServiceProvider");
    return engine_.Resolve(serviceType, *this);
}

void ServiceProviderEngineScope::Capture(const lang::ObjectPtr& object) {
    if (!object) return;
    const lang::Type& type = *object.PointerType();
    // A captured scope would be asked to dispose itself, so it is left out.
    if (type.MostDerived(object.Get()) == static_cast<void*>(this)) return;
    lang::IDisposable* disposable = type.AsDisposable(object.Get());
    if (!disposable) return;
    std::lock_guard lock(mutex_);
    disposables_.push_back({object, disposable});
}

void ServiceProviderEngineScope::Evict(uint64_t cacheKey) {
    // Declared before the lock, so it is destroyed after the unlock: if this was the last
    // reference, the object's destructor runs outside this lock.
    lang::ObjectPtr evicted;
    std::lock_guard lock(mutex_);
    if (auto it = resolvedServices_.find(cacheKey); it != resolvedServices_.end()) {
        evicted = std::move(it->second);
        resolvedServices_.erase(it);
    }
}

void ServiceProviderEngineScope::Dispose() {
    std::vector<Captured> captured;
    std::unordered_map<uint64_t, lang::ObjectPtr> resolved;
    std::vector<std::exception_ptr> errors;
    {
        std::lock_guard lock(mutex_);
        // Set before the disposals, so a GetService call from an object being disposed throws, and
        // a nested Dispose returns at once.
        if (disposed_.exchange(true)) return;
        for (auto it = disposables_.rbegin(); it != disposables_.rend(); ++it) {
            try {
                it->disposable->Dispose();
            } catch (...) {
                errors.push_back(std::current_exception());
            }
        }
        captured.swap(disposables_);
        resolved.swap(resolvedServices_);
    }
    // The last references go outside the lock: destructors may still call into the container.
    captured.clear();
    resolved.clear();
    if (!errors.empty()) throw lang::AggregateException(std::move(errors));
}

void DescribeType(lang::TypeBuilder<ServiceProviderEngineScope>& t) {
    t.Named("Modules.Brakken.Ioc.ServiceProviderEngineScope").Interface<IServiceScope>();
}

}  // namespace host
