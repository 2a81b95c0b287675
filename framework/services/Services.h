#pragma once
// The static entry point to the application's one service container: registration short forms, lookups by
// abstraction, and a cached reference to each of the common framework services.
//
//     Services::CreateServiceSingleton<IAnalyticsManagerSettings, AnalyticsSettings>(settings);
//     if (auto ads = Services::AdvertisingManager()) ads->LockAd(...);
//
// The container is made on first use and lives for the whole process. A cached getter asks the container
// until it finds its service, then keeps that reference for good, even if the registration changes later.
// A null answer means the service is absent: callers go on without it; a service that is a destroyed scene
// object reads as absent. Meant for the main thread; the caches take a lock of their own, the container
// locks its tables.

#include <memory>
#include <mutex>
#include <optional>

#include "framework/abstractions/IAbTestService.h"
#include "framework/abstractions/IAdvertisingManager.h"
#include "framework/abstractions/IAdvertisingManagerSettings.h"
#include "framework/abstractions/IAnalyticsManager.h"
#include "framework/abstractions/IAnalyticsManagerSettings.h"
#include "framework/abstractions/IAnalyticsProcessor.h"
#include "framework/abstractions/IAtTrackingManager.h"
#include "framework/abstractions/IEventsSamplingService.h"
#include "framework/abstractions/INotificationManager.h"
#include "framework/abstractions/IPrivacyManager.h"
#include "framework/abstractions/ISoundManager.h"
#include "framework/abstractions/IStatisticsManager.h"
#include "framework/abstractions/IStoreManager.h"
#include "framework/abstractions/ISystemPopupService.h"
#include "host/ComponentFluentDescriptorExtensions.h"
#include "host/ServiceContainer.h"
#include "host/ServiceFluentDescriptor.h"

namespace framework {

class Services {
  public:
    template <class TService>
    using Descriptor = host::ServiceFluentDescriptor<TService>;

    // ---- Resolution

    /// The one container.
    static host::IServiceContainer& Container();
    /// The service registered for T, or null.
    template <class T>
    static std::shared_ptr<T> GetService() {
        return Container().GetService<T>();
    }
    /// The same; lang::InvalidOperationException "There is no service of type '{0}'." when none is.
    template <class T>
    static std::shared_ptr<T> GetRequiredService() {
        return Container().GetRequiredService<T>();
    }

    // ---- Registration. A descriptor registers nothing until it is ended with AsSingleton, AsScoped or
    // AsTransient; the ...Scoped and ...Singleton forms end it themselves.

    /// Implementation TService bound to TInterface (binding option None).
    template <class TInterface, class TService>
    static Descriptor<TService> CreateService() {
        Descriptor<TService> d(Container());
        d.template BindTo<TInterface>();
        return d;
    }
    /// The same with `instance` as the implementation instance.
    template <class TInterface, class TService>
    static Descriptor<TService> CreateService(std::shared_ptr<TService> instance) {
        Descriptor<TService> d(Container());
        d.SetImplementationInstance(std::move(instance));
        d.template BindTo<TInterface>();
        return d;
    }
    /// The same when `instance` is a TService; nothing (and nothing registered) otherwise, or when null.
    template <class TInterface, class TService>
    static std::optional<Descriptor<TService>> CreateService(std::shared_ptr<TInterface> instance) requires(
        !std::is_same_v<TInterface, TService>) {
        auto typed = std::dynamic_pointer_cast<TService>(instance);
        if (!typed) return std::nullopt;
        return CreateService<TInterface, TService>(std::move(typed));
    }
    template <class TInterface, class TService>
    static void CreateServiceScoped() {
        CreateService<TInterface, TService>().AsScoped();
    }
    template <class TInterface, class TService>
    static void CreateServiceSingleton() {
        CreateService<TInterface, TService>().AsSingleton();
    }
    template <class TInterface, class TService>
    static void CreateServiceSingleton(std::shared_ptr<TService> instance) {
        CreateService<TInterface, TService>(std::move(instance)).AsSingleton();
    }
    /// Registers nothing, without error, when `instance` is not a TService.
    template <class TInterface, class TService>
    static void CreateServiceSingleton(std::shared_ptr<TInterface> instance) requires(
        !std::is_same_v<TInterface, TService>) {
        if (auto d = CreateService<TInterface, TService>(std::move(instance))) d->AsSingleton();
    }

    /// A descriptor for an engine object T (a component, a game object or an asset), unbound.
    template <host::EngineObjectType T>
    static host::ComponentFluentDescriptor<T> CreateComponentService() {
        return host::CreateComponentService<T>(Container());
    }
    /// A ready engine object as the TInterface service, handed out unchanged once the caller ends it with a
    /// lifetime.
    template <class TInterface, host::EngineObjectType TService>
    static host::ComponentFluentDescriptor<TService> CreateComponentService(
        typename host::ComponentFluentDescriptor<TService>::Reference instance) {
        auto d = host::CreateComponentService<TService>(Container());
        d.template BindTo<TInterface>();
        d.SetInstantiateOnDemand(false);
        d.SetImplementationInstance(std::move(instance));
        d.SetUseInstance();
        return d;
    }

    // ---- Cached getters (null while the service is absent; nothing provides the ones marked "none")

    static std::shared_ptr<IAdvertisingManager> AdvertisingManager();
    static std::shared_ptr<ISoundManager> SoundManager();    ///< none
    static std::shared_ptr<IAbTestService> AbTestService();  ///< none
    static std::shared_ptr<IAdvertisingManagerSettings> AdvertisingManagerSettings();
    static std::shared_ptr<IStatisticsManager> StatisticsManager();
    static std::shared_ptr<IAtTrackingManager> AtTrackingManager();  ///< none
    static std::shared_ptr<IAnalyticsManager> AnalyticsManager();
    static std::shared_ptr<IAnalyticsProcessor> AnalyticsProcessor();
    static std::shared_ptr<IAnalyticsManagerSettings> AnalyticsManagerSettings();
    static std::shared_ptr<INotificationManager> NotificationManager();  ///< none
    static std::shared_ptr<IPrivacyManager> PrivacyManager();
    static std::shared_ptr<ISystemPopupService> SystemPopupService();
    static std::shared_ptr<IEventsSamplingService> EventsSamplingService();  ///< none
    static std::shared_ptr<IStoreManager> StoreManager();

  private:
    template <class I>
    static std::shared_ptr<I> Cached();
    static void ResetStatics();
};

}  // namespace framework
