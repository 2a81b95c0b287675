/*
 * Keeps the registrations and turns requests into objects. Writers work under registryMutex_ and
 * publish a new binding table for each change, while readers load the current table atomically and
 * take no lock when the type is already in it. Replaced tables, collections and removed entities
 * stay owned by the engine, so pointers a reader picked up earlier remain valid. A request goes
 * from Resolve through Bindings to ObjectOf, which builds or reuses the entity's call site and
 * runs it for the scope.
 */
#include "host/ServiceProviderEngine.h"

#include <algorithm>

#include "host/SceneObjectView.h"

namespace host {

ServiceProviderEngine::ServiceProviderEngine(std::shared_ptr<ServiceContainerOptions> options)
    : options_(options ? std::move(options) : ServiceContainerOptions::Default()),
      callSiteFactory_(*this),
      callSiteResolver_(*this) {
    if (options_->mode != ServiceContainerMode::RuntimeMultiThread) throw lang::NotSupportedException("Mode");
    // StoredBindings dereferences the current table without a null check, so an empty one has to
    // be published before the first AddEntity.
    tables_.push_back(std::make_unique<BindingTable>());
    bindings_.store(tables_.back().get(), std::memory_order_release);
    rootScope_ = std::make_unique<ServiceProviderEngineScope>(*this);
    // The engine answers for the container: it does not own itself, so the pointer has no owner.
    lang::ObjectPtr self(std::shared_ptr<void>(std::shared_ptr<void>(), this),
                         lang::TypeOf<ServiceProviderEngine>());
    // Each built-in uses the interface itself as implementation type, so a later service with that
    // implementation type is rejected as a duplicate. The bindings are not exclusive: another
    // service may still bind to IServiceProvider, and being last it then answers exact requests.
    for (const lang::Type* type : {&lang::TypeOf<IServiceProvider>(), &lang::TypeOf<IServiceContainer>(),
                                   &lang::TypeOf<IServiceScopeFactory>()}) {
        AddEntity(std::make_unique<ServiceEntity>(*type, std::make_unique<ConstantCallSite>(self),
                                                  nextEntityId_.fetch_add(1)));
    }
}

ServiceProviderEngine::~ServiceProviderEngine() = default;

void ServiceProviderEngine::ThrowIfDisposed() const {
    if (disposed_.load(std::memory_order_acquire)) throw lang::ObjectDisposedException("IServiceContainer");
}

// ============================================================================================ registration

ServiceEntityCollection ServiceProviderEngine::CheckAndAdd(const ServiceEntityCollection& collection,
                                                           ServiceEntity& entity,
                                                           const lang::Type& abstraction,
                                                           ServiceBindingOptions options) {
    const std::string& service = entity.ImplementationType()->DisplayName();
    // An exclusive binding is accepted only into an empty collection, and nothing can join it
    // afterwards. The options of the last binding are therefore enough to tell whether the
    // abstraction is reserved.
    if (HasExclusive(collection.Options()))
        throw lang::InvalidOperationException(
            "Unable to make a binding between a service of type '" + service +
            "' and a service abstraction of type '" + abstraction.DisplayName() +
            "' because the abstraction is already reserved by another service and marked as exclusive.");
    if (HasExclusive(options) && !collection.Empty())
        throw lang::InvalidOperationException(
            "Unable to make an exclusive binding between a service of type '" + service +
            "' and a service abstraction of type '" + abstraction.DisplayName() +
            "' because the abstraction is already reserved by other services.");
    return collection.Add(entity, options);
}

void ServiceProviderEngine::AddService(const IServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    // The id is taken before the checks, so a rejected registration leaves a gap in the numbering;
    // ids are unique but not consecutive.
    AddEntity(std::make_unique<ServiceEntity>(descriptor, nextEntityId_.fetch_add(1)));
}

void ServiceProviderEngine::AddEntity(std::unique_ptr<ServiceEntity> entity) {
    const lang::Type* implementation = entity->ImplementationType();
    // One lock covers the duplicate check and the insertion, so two threads cannot both add the
    // same implementation type.
    std::lock_guard lock(registryMutex_);
    if (!implementation) throw lang::ArgumentNullException("key");
    if (implementations_.count(implementation))
        throw lang::InvalidOperationException(
            "Unable to add a new service of type '" + implementation->DisplayName() +
            "'. The service container already contains a service with the same "
            "type.");
    // Every binding's new collection is computed before any is stored, so a rejected one changes nothing.
    std::vector<std::pair<const lang::Type*, ServiceEntityCollection>> computed;
    // Each binding starts from the stored collection, not from the previous result. If an entity
    // lists the same abstraction twice, first with None and then with Exclusive, both results hold
    // the entity once, and the later one, Exclusive, is what Publish leaves in the table.
    for (const ServiceBinding& binding : entity->Bindings()) {
        if (!binding.type) throw lang::ArgumentNullException("key");
        const ServiceEntityCollection* current = StoredBindings(*binding.type);
        computed.emplace_back(
            binding.type, CheckAndAdd(current ? *current : empty_, *entity, *binding.type, binding.options));
    }
    std::vector<Change> changes;
    for (auto& [type, collection] : computed) changes.emplace_back(type, Keep(std::move(collection)));
    Publish(changes);
    implementations_.emplace(implementation, entity.get());
    registrationOrder_.push_back(entity.get());
    entities_.push_back(std::move(entity));
    count_.fetch_add(1, std::memory_order_release);
}

bool ServiceProviderEngine::RemoveService(const IServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    ServiceEntity* removed = nullptr;
    {
        std::lock_guard lock(registryMutex_);
        if (!descriptor.ImplementationType()) throw lang::ArgumentNullException("key");
        auto it = implementations_.find(descriptor.ImplementationType());
        // The implementation type alone is not enough: a descriptor that differs in lifetime,
        // source or bindings removes nothing and yields false.
        if (it == implementations_.end() || !it->second->Equals(descriptor)) return false;
        removed = it->second;
        std::vector<Change> changes;
        for (const ServiceBinding& binding : removed->Bindings()) {
            const ServiceEntityCollection* current = StoredBindings(*binding.type);
            if (!current) continue;
            ServiceEntityCollection rest = current->Remove(*removed);
            // An emptied abstraction goes back to null and does not keep its old options, so
            // removing an exclusive service frees the abstraction for others.
            changes.emplace_back(binding.type, rest.Empty() ? nullptr : Keep(std::move(rest)));
        }
        Publish(changes);
        implementations_.erase(it);
        // Only the lookup structures forget the entity. It stays in entities_, which keeps
        // `removed` usable below and protects readers still holding an older collection.
        std::erase(registrationOrder_, removed);
        count_.fetch_sub(1, std::memory_order_release);
    }
    // A later registration of the same type must get a new object, so the old one leaves the root cache
    // (it stays captured, and is disposed with the container).
    rootScope_->Evict(removed->Id());
    return true;
}

// ============================================================================================ tables

const ServiceEntityCollection* ServiceProviderEngine::StoredBindings(const lang::Type& abstraction) const {
    const BindingTable& table = *bindings_.load(std::memory_order_acquire);
    // Null means nothing is recorded for the type yet, either because its index lies beyond the
    // table or because its slot was never filled or was cleared. A type known to have no services
    // has a pointer to an empty collection instead.
    return abstraction.Index() < table.byType.size() ? table.byType[abstraction.Index()] : nullptr;
}

// Call with registryMutex_ held. Each collection has its own allocation, so its address does not
// move when the vector grows.
const ServiceEntityCollection* ServiceProviderEngine::Keep(ServiceEntityCollection collection) {
    if (collection.Empty()) return &empty_;
    collections_.push_back(std::make_unique<const ServiceEntityCollection>(std::move(collection)));
    return collections_.back().get();
}

void ServiceProviderEngine::Publish(const std::vector<Change>& changes) {
    if (changes.empty()) return;
    // Readers may be using the current table, so a copy is changed and then swapped in. The
    // relaxed load is enough because callers hold registryMutex_ or, in the constructor, no other
    // thread has the engine yet.
    auto table = std::make_unique<BindingTable>(*bindings_.load(std::memory_order_relaxed));
    for (const auto& [type, collection] : changes) {
        // Slots are addressed by type index: with 3 slots and index 7 the table grows to 8, and
        // the untouched slots 3 to 6 read as null.
        if (type->Index() >= table->byType.size()) table->byType.resize(type->Index() + 1, nullptr);
        table->byType[type->Index()] = collection;
    }
    // The release pairs with the acquire in StoredBindings, so a reader that sees the new table
    // also sees its contents.
    bindings_.store(table.get(), std::memory_order_release);
    tables_.push_back(std::move(table));
}

const ServiceEntityCollection& ServiceProviderEngine::Bindings(const lang::Type& abstraction) {
    if (const ServiceEntityCollection* stored = StoredBindings(abstraction)) return *stored;
    std::lock_guard lock(registryMutex_);
    // Another thread may have filled the slot while this one waited for the lock.
    if (const ServiceEntityCollection* stored = StoredBindings(abstraction)) return *stored;
    // First request for this type: every entity that lists it, with the options of its last binding to it.
    ServiceEntityCollection collection;
    for (ServiceEntity* entity : registrationOrder_) {
        const ServiceBinding* last = nullptr;
        for (const ServiceBinding& binding : entity->Bindings())
            if (binding.type == &abstraction) last = &binding;
        if (last) collection = CheckAndAdd(collection, *entity, abstraction, last->options);
    }
    const ServiceEntityCollection* kept = Keep(std::move(collection));
    // An empty result is recorded too, so repeated requests for an unregistered type take the path
    // without the lock.
    Publish({{&abstraction, kept}});
    return *kept;
}

// Gives the service type behind a collection request: a sequence of handles to IStore yields
// IStore, while a sequence of plain values or a type that is no sequence yields null.
const lang::Type* ServiceProviderEngine::CollectionElement(const lang::Type& type) {
    const lang::SequenceInfo* sequence = type.Sequence();
    if (!sequence || sequence->ElementType().Kind() != lang::TypeKind::Handle) return nullptr;
    return sequence->ElementType().ElementType();
}

// ============================================================================================ resolution

lang::ObjectPtr ServiceProviderEngine::GetService(const lang::Type& serviceType) {
    return Resolve(serviceType, *rootScope_);
}

lang::ObjectPtr ServiceProviderEngine::Resolve(const lang::Type& type, ServiceProviderEngineScope& scope) {
    ThrowIfDisposed();
    const ServiceEntityCollection& exact = Bindings(type);
    // An exact binding wins, so a collection type registered as a service itself is returned as it
    // is and no list is assembled.
    if (!exact.Empty()) return ObjectOf(exact.Last(), scope);
    const lang::Type* element = CollectionElement(type);
    if (!element) return {};
    const ServiceEntityCollection& all = Bindings(*element);
    // With no element services the result is null, not an empty list.
    if (all.Empty()) return {};
    lang::ObjectPtr list = type.CreateInstance();
    const lang::SequenceInfo& sequence = *type.Sequence();
    const lang::HandleInfo& handle = *sequence.ElementType().Handle();
    // The list follows binding order. Each entity appends one element, even when ObjectOf returns
    // null for it.
    for (ServiceEntity* entity : all.Entities())
        handle.Set(sequence.Append(list.Get()), ObjectOf(*entity, scope));
    return list;
}

lang::ObjectPtr ServiceProviderEngine::ObjectOf(ServiceEntity& entity, ServiceProviderEngineScope& scope) {
    const ICallSite* site = entity.CallSite();
    // SingletonSite() may be read only in this branch: the non-null result of CallSite()
    // guarantees that it has been written.
    if (site) {
        // A singleton made before is the common request; it needs no visit.
        if (const SingletonCallSite* singleton = entity.SingletonSite())
            if (const lang::ObjectPtr* resolved = singleton->Resolved()) return Live(*resolved);
    } else {
        CallSiteChain chain;
        site = &callSiteFactory_.GetCallSite(entity, chain);
    }
    // Reached for a newly built site, for a singleton not made yet and for sites of other kinds;
    // the resolver gets the scope the request came from.
    return Live(site->Accept(callSiteResolver_, scope));
}

lang::ObjectPtr ServiceProviderEngine::Live(lang::ObjectPtr object) {
    // A scene object kept by a singleton or scope may have been destroyed since.
    return IsDestroyedSceneObject(object) ? lang::ObjectPtr() : std::move(object);
}

std::shared_ptr<IServiceScope> ServiceProviderEngine::CreateScope() {
    ThrowIfDisposed();
    // The returned pointer owns the scope but not the engine, which belongs to the container.
    return std::make_shared<ServiceProviderEngineScope>(*this);
}

void ServiceProviderEngine::Dispose() {
    // The exchange lets exactly one caller through, so repeated or concurrent calls do nothing.
    // The flag is set before the root scope is disposed, so a service that asks the container for
    // another one during its disposal gets ObjectDisposedException.
    if (disposed_.exchange(true)) return;
    rootScope_->Dispose();
}

void DescribeType(lang::TypeBuilder<ServiceProviderEngine>& t) {
    t.Named("Modules.Brakken.Ioc.ServiceProviderEngine").Interface<IServiceContainer>();
}

}  // namespace host
