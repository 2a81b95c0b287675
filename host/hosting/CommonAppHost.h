#pragma once
// The application host as the framework runs it. RunAsync, each step awaited before the next:
//   1. attaches the host as the active one (AppHost::AttachAppHost);
//   2. creates the persistent scene object "BrakkenAppHost" with a CommonAppHostComponent, which turns the
//      application's pause and resume, and its own destruction, into the passes below;
//   3. the platform start step (RunAsyncImpl);
//   4. the plugins, chunk by chunk from the highest layer: every plugin of a chunk is configured, in the
//      order they were added, then every one is run, before the next lower layer is touched;
//   5. the launch pass, which ends with a resume pass (the host is created paused).
// A failure in any step ends RunAsync faulted with it: the host stays attached, its scene object stays,
// no further plugin is called and no quit pass follows.
//
// Passes (forward: higher layers first; backward: lower layers first):
//   launch  once: every handler's OnAppLaunch forward, the AppLaunch event, then resume
//   resume  when launched and paused: OnAppResume forward, then AppResume
//   pause   when launched and not paused: AppPause, then OnAppPause backward
//   quit    when launched: a pause pass, AppQuit, then OnAppQuit backward; every failure of these is
//           collected, the host is marked not launched and detached, then one AggregateException "One or
//           more errors occurred." carries the failures in order
// A failure in a launch, resume or pause handler reaches the caller at once; the flags keep their new values.
//
// Ownership: the host owns its container and aggregator, and shares the builder's dispatcher and plugins
// hub. It registers itself in its container as the exclusive IAppHost singleton; the container holds that
// registration without owning the host, which lives while its creator, AppHost (while attached) or its
// scene component holds it. Awaits resume on the synchronisation context that was current when RunAsync
// began (the main thread). Main thread only, but for subscribing to the events.

#include <memory>

#include "host/hosting/AppHostPluginsHub.h"
#include "host/hosting/AppLifecycleDispatcher.h"
#include "host/hosting/IAppHost.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"

namespace host {

class CommonAppHostComponent;
class IEventAggregator;
class IServiceContainer;

class CommonAppHost : public IAppHost, public std::enable_shared_from_this<CommonAppHost> {
  public:
    ~CommonAppHost() override;
    CommonAppHost(const CommonAppHost&) = delete;
    CommonAppHost& operator=(const CommonAppHost&) = delete;

    IServiceContainer& ServiceContainer() override { return *serviceContainer_; }
    IEventAggregator& EventAggregator() override { return *eventAggregator_; }
    IAppLifecycleDispatcher& AppLifecycleDispatcher() override { return *appLifecycleDispatcher_; }
    /// Resolved once from the container as a required service, then kept.
    std::shared_ptr<IStorageService> StorageService() override;
    lang::Task<void> RunAsync() override;

    // ---- The passes (see the top of this file); the host and its component call them.
    void ProcessAppLaunch();
    void ProcessAppResume();
    void ProcessAppPause();
    void ProcessAppQuit();

    bool IsLaunched() const { return isLaunched_; }
    bool IsPaused() const { return isPaused_; }
    /// The host's scene component; null before RunAsync and once its object is destroyed.
    CommonAppHostComponent* AppHostComponent() const { return appHostComponent_.Get(); }

    /// Raised by the passes; subscribing and unsubscribing are safe from any thread.
    lang::Event<>& AppLaunch() { return appLaunch_; }
    lang::Event<>& AppResume() { return appResume_; }
    lang::Event<>& AppPause() { return appPause_; }
    lang::Event<>& AppQuit() { return appQuit_; }

    /// The name of the scene object RunAsync creates.
    static constexpr const char* SceneObjectName = "BrakkenAppHost";

  protected:
    CommonAppHost(std::shared_ptr<IServiceContainer> serviceContainer,
                  std::shared_ptr<IEventAggregator> eventAggregator,
                  std::shared_ptr<host::AppLifecycleDispatcher> appLifecycleDispatcher,
                  std::shared_ptr<AppHostPluginsHub> plugins);

    /// Makes a host of class H and registers it in its container; a refused registration throws the
    /// container's error and no host is made.
    template <class H, class... A>
    static std::shared_ptr<H> Create(A&&... args) {
        std::shared_ptr<H> appHost(new H(std::forward<A>(args)...));
        appHost->RegisterInContainer();
        return appHost;
    }

    /// The platform's start step.
    virtual lang::Task<void> RunAsyncImpl() = 0;
    /// Raise the event of the same name.
    virtual void OnAppLaunch() { appLaunch_.Raise(); }
    virtual void OnAppResume() { appResume_.Raise(); }
    virtual void OnAppPause() { appPause_.Raise(); }
    virtual void OnAppQuit() { appQuit_.Raise(); }

  private:
    void RegisterInContainer();
    void CreateSceneObject();
    lang::Task<void> RunPlugins();

    lang::Event<> appLaunch_;
    lang::Event<> appResume_;
    lang::Event<> appPause_;
    lang::Event<> appQuit_;
    engine::Ref<CommonAppHostComponent> appHostComponent_;
    std::shared_ptr<host::AppLifecycleDispatcher> appLifecycleDispatcher_;
    std::shared_ptr<AppHostPluginsHub> plugins_;
    std::shared_ptr<IStorageService> storageService_;
    bool isLaunched_ = false;
    bool isPaused_ = true;
    std::shared_ptr<IServiceContainer> serviceContainer_;
    std::shared_ptr<IEventAggregator> eventAggregator_;
};

void DescribeType(lang::TypeBuilder<CommonAppHost>& t);

}  // namespace host
