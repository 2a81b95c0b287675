#include "host/hosting/CommonAppHost.h"

#include <exception>
#include <string>
#include <vector>

#include "host/IServiceContainer.h"
#include "host/ServiceFluentDescriptorExtensions.h"
#include "host/TypeNameHelper.h"
#include "host/events/IEventAggregator.h"
#include "host/hosting/AppHost.h"
#include "host/hosting/CommonAppHostComponent.h"
#include "host/storage/IStorageService.h"
#include "platform/engine/core/GameObject.h"
#include "platform/lang/Exceptions.h"

namespace host {

CommonAppHost::CommonAppHost(std::shared_ptr<IServiceContainer> serviceContainer,
                             std::shared_ptr<IEventAggregator> eventAggregator,
                             std::shared_ptr<host::AppLifecycleDispatcher> appLifecycleDispatcher,
                             std::shared_ptr<AppHostPluginsHub> plugins)
    : appLifecycleDispatcher_(std::move(appLifecycleDispatcher)),
      plugins_(std::move(plugins)),
      serviceContainer_(std::move(serviceContainer)),
      eventAggregator_(std::move(eventAggregator)) {
    if (!serviceContainer_) throw lang::ArgumentNullException("serviceContainer");
    if (!eventAggregator_) throw lang::ArgumentNullException("eventAggregator");
    if (!appLifecycleDispatcher_) throw lang::ArgumentNullException("appLifecycleDispatcher");
    if (!plugins_) throw lang::ArgumentNullException("plugins");
}

CommonAppHost::~CommonAppHost() = default;

void CommonAppHost::RegisterInContainer() {
    // A view without ownership: the host owns the container, so an owning registration would keep both
    // alive for ever.
    lang::ObjectPtr self(std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(this)),
                         lang::TypeOf<CommonAppHost>());
    CreateService(*serviceContainer_, self.ToRuntimeType())
        .BindTo<IAppHost>(ServiceBindingOptions::Exclusive)
        .AsSingleton();
}

std::shared_ptr<IStorageService> CommonAppHost::StorageService() {
    if (!storageService_) storageService_ = serviceContainer_->GetRequiredService<IStorageService>();
    return storageService_;
}

// ============================================================================================ run sequence

lang::Task<void> CommonAppHost::RunAsync() {
    std::shared_ptr<CommonAppHost> self = shared_from_this();  // alive across the awaits
    AppHost::AttachAppHost(self);
    CreateSceneObject();
    lang::Task<void> platformStep = RunAsyncImpl();
    if (!platformStep.IsValid())
        throw lang::InvalidOperationException("The platform start step returned no task.");
    co_await platformStep;
    co_await RunPlugins();
    ProcessAppLaunch();
}

void CommonAppHost::CreateSceneObject() {
    engine::GameObject* object = engine::GameObject::Create(SceneObjectName);
    auto* component = object->AddComponent<CommonAppHostComponent>();
    appHostComponent_ = component;
    component->SetAppHost(shared_from_this());
    engine::Object::DontDestroyOnLoad(object);
}

lang::Task<void> CommonAppHost::RunPlugins() {
    auto checked = [](lang::Task<void> task, const IAppHostPlugin& plugin, const char* step) {
        if (!task.IsValid())
            throw lang::InvalidOperationException("The plugin '" +
                                                  TypeNameHelper::GetFullName(typeid(plugin)) +
                                                  "' returned no task from " + step + ".");
        return task;
    };
    const std::vector<std::shared_ptr<AppHostPluginsHub::Chunk>>& chunks = plugins_->Chunks();
    const uint64_t hubVersion = plugins_->Version();
    for (size_t c = 0; c < chunks.size(); ++c) {
        std::shared_ptr<AppHostPluginsHub::Chunk> chunk = chunks[c];
        const uint64_t chunkVersion = chunk->Version();
        for (size_t i = 0; i < chunk->Count(); ++i) {
            std::shared_ptr<IAppHostPlugin> plugin = chunk->Plugins()[i];
            co_await checked(plugin->ConfigureAsync(*this), *plugin, "ConfigureAsync");
            AppHostPluginsHub::CheckUnchanged(chunkVersion, chunk->Version());
        }
        for (size_t i = 0; i < chunk->Count(); ++i) {
            std::shared_ptr<IAppHostPlugin> plugin = chunk->Plugins()[i];
            co_await checked(plugin->RunAsync(*this), *plugin, "RunAsync");
            AppHostPluginsHub::CheckUnchanged(chunkVersion, chunk->Version());
        }
        AppHostPluginsHub::CheckUnchanged(hubVersion, plugins_->Version());
    }
}

// ============================================================================================ passes

void CommonAppHost::ProcessAppLaunch() {
    if (isLaunched_) return;
    isLaunched_ = true;
    appLifecycleDispatcher_->EnumerateForward([](IAppLifecycleHandler& h) { h.OnAppLaunch(); });
    OnAppLaunch();
    ProcessAppResume();
}

void CommonAppHost::ProcessAppResume() {
    if (!isLaunched_ || !isPaused_) return;
    isPaused_ = false;
    appLifecycleDispatcher_->EnumerateForward([](IAppLifecycleHandler& h) { h.OnAppResume(); });
    OnAppResume();
}

void CommonAppHost::ProcessAppPause() {
    if (!isLaunched_ || isPaused_) return;
    isPaused_ = true;
    OnAppPause();
    appLifecycleDispatcher_->EnumerateBackward([](IAppLifecycleHandler& h) { h.OnAppPause(); });
}

void CommonAppHost::ProcessAppQuit() {
    if (!isLaunched_) return;
    std::shared_ptr<CommonAppHost> self = weak_from_this().lock();  // detaching may drop the last other owner
    std::vector<std::exception_ptr> errors;
    // The pause before quitting saves the data of the storage service; its failure must not keep the host
    // attached, so it is collected with the others.
    try {
        ProcessAppPause();
    } catch (...) {
        errors.push_back(std::current_exception());
    }
    try {
        OnAppQuit();
    } catch (...) {
        errors.push_back(std::current_exception());
    }
    appLifecycleDispatcher_->EnumerateBackwardSafely([](IAppLifecycleHandler& h) { h.OnAppQuit(); }, errors);
    isLaunched_ = false;
    AppHost::DetachAppHost(this);
    if (!errors.empty()) throw lang::AggregateException(std::move(errors));
}

void DescribeType(lang::TypeBuilder<CommonAppHost>& t) {
    t.Named("Modules.Brakken.CommonAppHost").Interface<IAppHost>();
}

void DescribeType(lang::TypeBuilder<IAppHost>& t) {
    t.Named("Modules.Brakken.IAppHost").AsInterface();
}

}  // namespace host
