/*
 * Turns declared services into live objects and starts them strictly one after another. Declare
 * fills services_, Apply builds queue_ from it through Create and sorts it, and StartNext hands
 * the entry at next_ its callbacks. Control comes back through Report, which binds the service and
 * calls StartNext again, so the chain is driven by the services' own reports and not by a loop. An
 * error other than Warning breaks the chain, because Report then returns without that call. The
 * callbacks hold weak references, so a report that arrives after the queue is gone does nothing.
 */
#include "framework/services/InitializationQueue.h"

#include <algorithm>
#include <mutex>

#include "framework/services/AssetSource.h"
#include "framework/services/ComponentFactory.h"
#include "framework/services/IInitializableService.h"
#include "framework/services/Services.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "host/SceneObjectView.h"
#include "host/ServiceFluentDescriptor.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"

namespace framework {

// One declaration, kept after Apply. A non-empty serviceTemplate takes precedence over
// serviceAsset; with neither, Create makes a new object.
struct InitializationQueue::Declared {
    const lang::Type* serviceType = nullptr;
    int32_t order = 0;
    const lang::Type* bindTo = nullptr;
    std::string serviceTemplate;
    lang::ObjectPtr serviceAsset;
};

// One created service of the run. It is held by shared_ptr so that the callbacks can watch it
// through a weak_ptr; reported turns true on the first report and is not cleared again.
struct InitializationQueue::Entry {
    lang::ObjectPtr object;
    const lang::Type* serviceType = nullptr;
    int32_t order = 0;
    const lang::Type* bindTo = nullptr;
    bool reported = false;
};

namespace {

// Guards g_instance. The mutex is not recursive, so code reached while the queue is made or
// destroyed under it must not call Instance().
std::mutex g_instanceMutex;
std::unique_ptr<InitializationQueue> g_instance;

// The container's refusal of a second registration of one implementation type.
constexpr std::string_view kDuplicateRegistration = "Unable to add a new service of type '";

/// The component of `object` whose class is, or derives from, `type`, seen as `type`; empty when none is.
lang::ObjectPtr FindComponent(engine::GameObject& object, const lang::Type& type) {
    for (engine::Component* component : object.GetAllComponents()) {
        const lang::Type* runtime = lang::TypeRegistry::Find(typeid(*component));
        if (!runtime || !runtime->IsAssignableTo(type)) continue;
        // dynamic_cast<void*> yields the address of the most derived object, which is the one that
        // matches the runtime type; CastTo then adjusts it to the requested type.
        return host::MakeSceneObjectView(*component, dynamic_cast<void*>(component), *runtime).CastTo(type);
    }
    return {};
}

/// The resources' template at `path`, copied into the active scene; null when there is no such template.
engine::GameObject* InstantiateTemplate(const std::string& path) {
    std::shared_ptr<engine::Template> source = engine::Resources::Load<engine::Template>(path);
    return source ? engine::Object::Instantiate(source.get()) : nullptr;
}

}  // namespace

InitializationQueue::InitializationQueue(host::IServiceContainer& container)
    : defaultContainer_(container),
      instantiator_(&InstantiateTemplate),
      self_(std::make_shared<InitializationQueue*>(this)) {}

// Defined here because destroying the vector of Declared needs the complete type, which the header
// only forward-declares.
InitializationQueue::~InitializationQueue() = default;

InitializationQueue& InitializationQueue::Instance() {
    std::lock_guard lock(g_instanceMutex);
    if (!g_instance) {
        g_instance = std::make_unique<InitializationQueue>(Services::Container());
        StaticState::Register(&InitializationQueue::ResetStatics);
    }
    return *g_instance;
}

void InitializationQueue::ResetStatics() {
    std::lock_guard lock(g_instanceMutex);
    g_instance.reset();
}

InitializationQueue& InitializationQueue::SetOnComplete(CompleteCallback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

InitializationQueue& InitializationQueue::SetOnError(ErrorCallback callback) {
    onError_ = std::move(callback);
    return *this;
}

bool InitializationQueue::IsRunning() const {
    return started_ && !completed_ && !stopped_;
}

// ============================================================================================ declaring

void InitializationQueue::Declare(const lang::Type& serviceType, std::string serviceTemplate,
                                  lang::ObjectPtr serviceAsset) {
    const InitQueueServiceAttribute* declaration = InitQueueServiceAttribute::Of(serviceType);
    if (!declaration)
        throw lang::ArgumentException("Type " + serviceType.Name() +
                                      " must implement by InitQueueServiceAttribute attribute!");
    services_.push_back({&serviceType, declaration->Order(), declaration->BindTo(),
                         std::move(serviceTemplate), std::move(serviceAsset)});
}

void InitializationQueue::Apply(const InitializationQueueConfiguration& configuration) {
    for (const auto& binding : configuration.ServiceBindings()) {
        const lang::Type* type = lang::TypeRegistry::Find(binding.serviceClass);
        if (!type) {
            CustomDebug::LogError("Type " + binding.serviceClass +
                                  " doesn't exists. Check your Initialization Queue Configurator");
            continue;
        }
        lang::ObjectPtr asset;
        if (!binding.serviceAsset.empty()) {
            asset = AssetSource::LoadSettings(*type, binding.serviceAsset);
            if (!asset)
                lang::Log::Warning("assets", "The settings asset '" + binding.serviceAsset + "' of " +
                                                 type->FullName() + " could not be read; a new " +
                                                 type->Name() + " is used");
        }
        // A null asset is acceptable here: Create then falls through to the component factory or
        // to a plain new instance.
        Declare(*type, binding.serviceTemplate, std::move(asset));
    }
    Apply();
}

// ============================================================================================ creating

lang::ObjectPtr InitializationQueue::Create(const Declared& declared) {
    const lang::Type& type = *declared.serviceType;
    // The sources are tried in a fixed order: template copy, settings asset, component factory,
    // parameterless creation. A template that fails does not fall back to the later ones; the
    // empty result keeps the service out of the queue.
    if (!declared.serviceTemplate.empty()) {
        engine::GameObject* copy = instantiator_ ? instantiator_(declared.serviceTemplate) : nullptr;
        if (!copy) {
            CustomDebug::LogError("The service " + type.FullName() + " is skipped: the template '" +
                                  declared.serviceTemplate + "' gave no copy");
            return {};
        }
        lang::ObjectPtr component = FindComponent(*copy, type);
        if (!component) {
            CustomDebug::LogError("The service " + type.FullName() +
                                  " is skipped: the copy of the template '" + declared.serviceTemplate +
                                  "' has no " + type.Name() + " component");
            return {};
        }
        engine::Object::DontDestroyOnLoad(copy);
        return component;
    }
    if (declared.serviceAsset) return declared.serviceAsset;
    if (ComponentFactory::Function factory = ComponentFactory::Of(type)) {
        engine::GameObject* object = engine::GameObject::Create(type.Name());
        engine::Object::DontDestroyOnLoad(object);
        return factory(*object);
    }
    return type.CreateInstance();
}

void InitializationQueue::Apply() {
    queue_.clear();
    next_ = 0;
    for (const Declared& declared : services_) {
        lang::ObjectPtr object = Create(declared);
        if (!object) {
            // With a template, Create has already logged the exact reason, so a second message is
            // avoided.
            if (declared.serviceTemplate.empty())
                CustomDebug::LogError("The service " + declared.serviceType->FullName() +
                                      " is skipped: it could not be created");
            continue;
        }
        auto entry = std::make_shared<Entry>();
        entry->object = std::move(object);
        entry->serviceType = declared.serviceType;
        entry->order = declared.order;
        entry->bindTo = declared.bindTo;
        queue_.push_back(std::move(entry));
    }
    // For declared orders 0, -250, 0 the run order is the -250 service, then the two zeros as
    // declared; std::sort would not guarantee the latter.
    std::stable_sort(
        queue_.begin(), queue_.end(),
        [](const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) { return a->order < b->order; });
    started_ = true;
    StartNext();
}

// ============================================================================================ running

void InitializationQueue::StartNext() {
    if (next_ >= queue_.size()) {
        // Set before the callback, so that inside it IsRunning() is already false and
        // IsCompleted() true.
        completed_ = true;
        if (onComplete_) onComplete_();
        return;
    }
    // next_ moves on before the service starts, because a service that completes inside
    // InitializeService re-enters StartNext through Report and must find the following index
    // there. Starting the second of three services, for example, leaves next_ at 2. The local
    // shared_ptr keeps the entry alive for the rest of this call.
    std::shared_ptr<Entry> entry = queue_[next_++];
    onServicePreInit_.Raise(entry->object);
    std::shared_ptr<IInitializableService> service = entry->object.As<IInitializableService>();
    if (!service) {
        Report(entry, true, InitializationStatus::Success);
        return;
    }
    // self_ goes with the queue, so this weak pointer expires then; locking it yields the queue's
    // address and does not prolong the queue's life.
    std::weak_ptr<InitializationQueue*> self = self_;
    // The service keeps its callbacks and the entry holds the service: the callbacks hold the entry weakly,
    // so a service still starting when the queue goes does not keep itself alive.
    std::weak_ptr<Entry> weakEntry = entry;
    service->InitializeService(
        defaultContainer_,
        [self, weakEntry] {
            auto queue = self.lock();
            auto reported = weakEntry.lock();
            if (queue && reported) (*queue)->Report(reported, true, InitializationStatus::Success);
        },
        [self, weakEntry](IInitializableService&, InitializationStatus status) {
            auto queue = self.lock();
            auto reported = weakEntry.lock();
            if (queue && reported) (*queue)->Report(reported, false, status);
        });
}

void InitializationQueue::Report(const std::shared_ptr<Entry>& entry, bool completed,
                                 InitializationStatus status) {
    if (entry->reported) {
        CustomDebug::LogWarning("InitializationQueue: " + entry->serviceType->Name() +
                                " reported again; the report is ignored");
        return;
    }
    // Marked before any callback runs, so a service that reports again from within onError_ or the
    // post-init event is ignored and not bound twice.
    entry->reported = true;
    if (!completed) {
        if (onError_) onError_(entry->object, status);
        // On the error path only Warning gets past this point. None, Failed and even Success stop
        // the queue when they arrive through the error callback, and the service stays unbound.
        if (status != InitializationStatus::Warning) {
            stopped_ = true;
            return;
        }
    }
    // Binding comes before the event and the next start, so that listeners and later services can
    // resolve this one if it declares an interface.
    Bind(*entry);
    onServicePostInit_.Raise();
    StartNext();
}

void InitializationQueue::Bind(const Entry& entry) {
    if (!entry.bindTo) return;
    try {
        host::ServiceFluentDescriptor<> descriptor(defaultContainer_);
        descriptor.SetImplementationType(*entry.serviceType).SetImplementationInstance(entry.object);
        descriptor.BindTo(*entry.bindTo).AsSingleton();
    } catch (const lang::InvalidOperationException& e) {
        // The exception type alone does not tell a duplicate from other failures, so the message
        // prefix decides, and it has to match the container's wording exactly. Anything else is
        // rethrown.
        if (std::string_view(e.what()).substr(0, kDuplicateRegistration.size()) != kDuplicateRegistration)
            throw;
        // Made early by its own getter: the registered one stays the service.
        CustomDebug::Log("InitializationQueue: " + entry.serviceType->FullName() +
                         " is registered already; the registered instance is kept");
    }
}

}  // namespace framework
