#pragma once
// Brings the framework's services up at start, one at a time, in their declared order. The services are
// declared (from the configuration asset, or AddService), then Apply creates every one of them, sorts them
// by ascending order (a stable sort: equal orders keep their declaration order), and starts the first.
// A service reports completion through its callback; it is then bound in the container as a singleton
// under its interface, OnServicePostInit is raised and the next one starts. After the last, the completion
// callback runs. A service without IInitializableService completes at once.
//
// An error report goes to the error callback first; Warning then counts as completion, any other status
// stops the queue for good (later services were created but never start; completion never runs). Each
// service's two callbacks together report once: a second report is ignored. When the service's class is
// already registered in the container (made early by its own Instance getter), that registration is kept
// and start-up goes on.
//
// Class names resolve through the type registry; a class is a queue service when it carries an
// InitQueueServiceAttribute. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/services/InitializationQueueConfiguration.h"
#include "framework/services/InitializationStatus.h"
#include "host/IServiceContainer.h"
#include "platform/lang/Event.h"

namespace engine {
class GameObject;
}

namespace framework {

class InitializationQueue {
  public:
    using CompleteCallback = std::function<void()>;
    /// The service object that reported, and its status.
    using ErrorCallback = std::function<void(const lang::ObjectPtr& service, InitializationStatus status)>;
    /// Makes the scene copy of a service template; null when it cannot.
    using TemplateInstantiator = std::function<engine::GameObject*(const std::string& templatePath)>;

    /// A queue binding into `container`.
    explicit InitializationQueue(host::IServiceContainer& container);
    ~InitializationQueue();
    InitializationQueue(const InitializationQueue&) = delete;
    InitializationQueue& operator=(const InitializationQueue&) = delete;

    /// The one queue, made on first use, binding into Services::Container().
    static InitializationQueue& Instance();

    /// Declares class T (which must carry the declaration: lang::ArgumentException otherwise) as a plain
    /// object, as a component of a template's copy, or as a given settings asset.
    template <class T>
    InitializationQueue& AddService() {
        Declare(lang::TypeOf<T>(), {}, {});
        return *this;
    }
    template <class T>
    InitializationQueue& AddService(std::string serviceTemplate) {
        Declare(lang::TypeOf<T>(), std::move(serviceTemplate), {});
        return *this;
    }
    template <class T>
    InitializationQueue& AddService(std::shared_ptr<T> serviceAsset) {
        Declare(lang::TypeOf<T>(), {}, lang::ObjectPtr(std::move(serviceAsset)));
        return *this;
    }
    /// Replaces the completion callback.
    InitializationQueue& SetOnComplete(CompleteCallback callback);
    InitializationQueue& SetOnError(ErrorCallback callback);

    /// Declares every binding of the configuration, in list order, then Apply(). A class name that resolves
    /// to nothing is logged ("Type <name> doesn't exists. Check your Initialization Queue Configurator") and
    /// skipped; a class without the declaration throws lang::ArgumentException ("Type <short name> must
    /// implement by InitQueueServiceAttribute attribute!") and nothing starts.
    void Apply(const InitializationQueueConfiguration& configuration);
    /// Creates, sorts and starts the declared services. The declarations stay: a second Apply would create
    /// every service again. No service at all: completion runs at once.
    void Apply();

    /// Raised with each service object just before it starts.
    lang::Event<lang::ObjectPtr>& OnServicePreInit() { return onServicePreInit_; }
    /// Raised after each service completed and was bound.
    lang::Event<>& OnServicePostInit() { return onServicePostInit_; }

    /// How template paths become scene objects; by default the resources' template at that path is copied
    /// into the active scene. An entry whose template gives no copy, or a copy without the service's
    /// component, is logged and skipped.
    void SetTemplateInstantiator(TemplateInstantiator instantiator) {
        instantiator_ = std::move(instantiator);
    }

    /// Running: a service was started and the queue has neither completed nor stopped.
    bool IsRunning() const;
    bool IsCompleted() const { return completed_; }
    bool IsStopped() const { return stopped_; }

  private:
    struct Declared;
    struct Entry;

    void Declare(const lang::Type& serviceType, std::string serviceTemplate, lang::ObjectPtr serviceAsset);
    lang::ObjectPtr Create(const Declared& declared);
    void StartNext();
    void Report(const std::shared_ptr<Entry>& entry, bool completed, InitializationStatus status);
    void Bind(const Entry& entry);
    static void ResetStatics();

    host::IServiceContainer& defaultContainer_;
    CompleteCallback onComplete_;
    ErrorCallback onError_;
    TemplateInstantiator instantiator_;
    std::vector<Declared> services_;
    std::vector<std::shared_ptr<Entry>> queue_;
    size_t next_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool stopped_ = false;
    /// Shared with the callbacks handed to services, which outlive nothing: a late report after the queue
    /// is gone is ignored.
    std::shared_ptr<InitializationQueue*> self_;
    lang::Event<lang::ObjectPtr> onServicePreInit_;
    lang::Event<> onServicePostInit_;
};

}  // namespace framework
