/*
 * Builds the call site of a registered service and stores it on its entity. GetCallSite is the
 * entry; for a type without instance or factory it picks a constructor by probing each parameter,
 * and Probe calls GetCallSite again for the dependencies, so one request builds the whole graph
 * below it. The chain passed along this recursion turns a cycle into an exception.
 */
#include "host/CallSiteFactory.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

#include "host/ServiceEntity.h"
#include "host/ServiceProviderEngine.h"
#include "platform/lang/Exceptions.h"

namespace host {

const ICallSite& CallSiteFactory::GetCallSite(ServiceEntity& entity, CallSiteChain& chain) {
    if (const ICallSite* site = entity.CallSite()) return *site;
    // Held while the dependencies are built, which take it again on the same thread, so the mutex
    // must allow re-entry.
    std::lock_guard lock(engine_.BuildMutex());
    // Another thread may have built the site while this one waited for the lock.
    if (const ICallSite* site = entity.CallSite()) return *site;
    return entity.SetCallSite(CreateCallSite(entity, chain));
}

std::unique_ptr<ICallSite> CallSiteFactory::CreateCallSite(ServiceEntity& entity, CallSiteChain& chain) {
    // A ready instance needs no lifetime wrapper, so the entity's lifetime is not looked at.
    if (entity.ImplementationInstance())
        return std::make_unique<ConstantCallSite>(entity.ImplementationInstance());
    std::unique_ptr<ICallSite> site;
    if (entity.ImplementationFactory())
        site =
            std::make_unique<FactoryCallSite>(entity.ImplementationFactory(), *entity.ImplementationType());
    else
        site = CreateConstructorCallSite(*entity.ImplementationType(), chain);
    // The wrapper adds the lifetime around the creating site; singleton and scoped ones also carry
    // the entity's id, transient ones do not.
    switch (entity.Lifetime()) {
        case ServiceLifetime::Singleton:
            return std::make_unique<SingletonCallSite>(std::move(site), entity.Id());
        case ServiceLifetime::Scoped:
            return std::make_unique<ScopedCallSite>(std::move(site), entity.Id());
        case ServiceLifetime::Transient:
            return std::make_unique<TransientCallSite>(std::move(site));
    }
    throw lang::ArgumentOutOfRangeException("descriptorLifetime");
}

const lang::Type& CallSiteFactory::ServiceTypeOf(const lang::Type& parameterType) {
    // A parameter of handle kind is looked up by the type it points to, since services are bound
    // under that.
    return parameterType.Kind() == lang::TypeKind::Handle ? *parameterType.ElementType() : parameterType;
}

std::unique_ptr<ICallSite> CallSiteFactory::CreateConstructorCallSite(const lang::Type& implementationType,
                                                                      CallSiteChain& chain) {
    const std::string& name = implementationType.DisplayName();
    const auto& constructors = implementationType.Constructors();
    if (constructors.empty())
        throw lang::InvalidOperationException("A suitable constructor for type '" + name +
                                              "' could not be located. Ensure the type is concrete and "
                                              "services are registered for all parameters "
                                              "of a public constructor.");
    // Without parameters there is nothing to probe and no cycle to form, so the chain is skipped.
    if (constructors.size() == 1 && constructors[0].ParameterTypes().empty())
        return std::make_unique<ActivatorCallSite>(implementationType);

    std::vector<const lang::Constructor*> sorted;
    for (const auto& c : constructors) sorted.push_back(&c);
    // Longest parameter list first, so the first usable constructor takes the most services; the
    // stable sort keeps the type's own order among equals.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const lang::Constructor* a, const lang::Constructor* b) {
                         return a->ParameterTypes().size() > b->ParameterTypes().size();
                     });

    chain.Add(implementationType);
    // Takes the type off the chain on every exit, exceptions included, so a sibling branch may use
    // it again. It is created after Add, so an Add that throws on a cycle does not remove the
    // outer build's entry.
    struct Leave {
        CallSiteChain& chain;
        const lang::Type& type;
        ~Leave() { chain.Remove(type); }
    } leave{chain, implementationType};

    const bool allowDefaults = engine_.Options().allowToInjectDefaults;
    const lang::Constructor* chosen = nullptr;
    std::vector<const lang::Type*> chosenTypes;
    std::set<const lang::Type*> chosenSet;
    // Every constructor is tested, even after one is chosen: a later usable one that needs something the
    // chosen one does not makes the choice ambiguous.
    for (const lang::Constructor* constructor : sorted) {
        std::vector<const lang::Type*> recorded;
        bool usable = true;
        for (const lang::Type* parameter : constructor->ParameterTypes()) {
            const lang::Type& service = ServiceTypeOf(*parameter);
            recorded.push_back(&service);
            // Probe runs first even when defaults are allowed, because it also builds the
            // parameter's call site.
            if (!Probe(service, chain) && !allowDefaults) {
                usable = false;
                break;
            }
        }
        if (!usable) continue;
        if (!chosen) {
            chosen = constructor;
            chosenTypes = std::move(recorded);
            chosenSet.insert(chosenTypes.begin(), chosenTypes.end());
            continue;
        }
        // With (A, B) chosen, a later (A) is covered and passes, while (C) is ambiguous; order and
        // repeats do not matter.
        for (const lang::Type* t : recorded) {
            if (!chosenSet.count(t))
                throw lang::InvalidOperationException("Unable to activate type '" + name +
                                                      "'. The following constructors are ambiguous:\n" +
                                                      chosen->Signature() + "\n" + constructor->Signature());
        }
    }
    if (!chosen)
        throw lang::InvalidOperationException(
            "No constructor for type '" + name +
            "' can be instantiated using services from the service container "
            "and default values.");
    return std::make_unique<ConstructorCallSite>(*chosen, std::move(chosenTypes));
}

// Besides answering whether the type can be supplied, this builds the call sites behind it, so a
// cycle or an unusable dependency throws instead of returning false.
bool CallSiteFactory::Probe(const lang::Type& serviceType, CallSiteChain& chain) {
    const ServiceEntityCollection& exact = engine_.Bindings(serviceType);
    if (!exact.Empty()) {
        // Among several bindings of one type the last one wins.
        GetCallSite(exact.Last(), chain);
        return true;
    }
    // Reached only without a direct binding of the collection type itself; every binding of the
    // element is built, and having none counts as not available.
    if (const lang::Type* element = ServiceProviderEngine::CollectionElement(serviceType)) {
        const ServiceEntityCollection& all = engine_.Bindings(*element);
        if (all.Empty()) return false;
        for (ServiceEntity* entity : all.Entities()) GetCallSite(*entity, chain);
        return true;
    }
    return false;
}

}  // namespace host
