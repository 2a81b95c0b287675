/*
 * Holds the process-wide container and hands out services from it. Container() builds and fills
 * the container on demand, and ResetStatics() takes it away and raises a generation number. The
 * named getters go through Cached, which keeps one reference per interface and trusts it only
 * while its stored generation equals the current one.
 */
#include "framework/services/Services.h"

#include <atomic>

#include "framework/services/FrameworkTypes.h"
#include "framework/util/StaticState.h"
#include "host/SceneObjectView.h"

namespace framework {
namespace {

// The mutex guards the container pointer. The generation is atomic because Cached reads it without
// taking that mutex.
struct Owned {
    std::mutex mutex;
    std::unique_ptr<host::ServiceContainer> container;
    /// Bumped by a reset, so caches filled before it are ignored.
    std::atomic<uint64_t> generation{1};
};

Owned& State() {
    // A function-local static is built on the first call, so this also works when called while
    // other statics are still being initialised.
    static Owned owned;
    return owned;
}

}  // namespace

host::IServiceContainer& Services::Container() {
    Owned& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.container) {
        s.container = std::make_unique<host::ServiceContainer>();
        StaticState::Register(&Services::ResetStatics);
        // Runs with the mutex held, and std::mutex is not recursive: nothing called from here may
        // come back to Container(). Since a reset empties the pointer, both registrations run
        // again for the next container.
        RegisterFrameworkTypes();
    }
    return *s.container;
}

void Services::ResetStatics() {
    Owned& s = State();
    // Declared outside the locked block so that the old container is destroyed after the mutex is
    // released; a service destructor that calls Container() would otherwise lock it twice.
    std::unique_ptr<host::ServiceContainer> old;
    {
        std::lock_guard lock(s.mutex);
        old = std::move(s.container);
        s.generation.fetch_add(1);
    }
}

template <class I>
std::shared_ptr<I> Services::Cached() {
    struct Cache {
        std::mutex mutex;
        std::shared_ptr<I> service;
        // Generations start at 1, so 0 never matches a cache that has not been filled.
        uint64_t generation = 0;
    };
    static Cache cache;
    // Read before the lookup on purpose. If a reset raises it from 1 to 2 while the lookup runs,
    // the answer is stored under 1 and the next call ignores it.
    const uint64_t generation = State().generation.load();
    {
        std::lock_guard lock(cache.mutex);
        // A destroyed scene object counts as no answer: the container is asked again.
        if (cache.service && cache.generation == generation && !host::IsDestroyedSceneObject(cache.service))
            return cache.service;
    }
    // Asked without the cache lock, so building the service may itself use this getter. Two
    // threads may both get here; the later store wins.
    std::shared_ptr<I> found = GetService<I>();
    if (!found) return nullptr;  // an empty answer is not kept
    std::lock_guard lock(cache.mutex);
    cache.service = found;
    cache.generation = generation;
    return found;
}

// Cached has its body only in this source file, so a getter for a further interface must be
// defined here as well.
std::shared_ptr<IAdvertisingManager> Services::AdvertisingManager() {
    return Cached<IAdvertisingManager>();
}
std::shared_ptr<ISoundManager> Services::SoundManager() {
    return Cached<ISoundManager>();
}
std::shared_ptr<IAbTestService> Services::AbTestService() {
    return Cached<IAbTestService>();
}
std::shared_ptr<IAdvertisingManagerSettings> Services::AdvertisingManagerSettings() {
    return Cached<IAdvertisingManagerSettings>();
}
std::shared_ptr<IStatisticsManager> Services::StatisticsManager() {
    return Cached<IStatisticsManager>();
}
std::shared_ptr<IAtTrackingManager> Services::AtTrackingManager() {
    return Cached<IAtTrackingManager>();
}
std::shared_ptr<IAnalyticsManager> Services::AnalyticsManager() {
    return Cached<IAnalyticsManager>();
}
std::shared_ptr<IAnalyticsProcessor> Services::AnalyticsProcessor() {
    return Cached<IAnalyticsProcessor>();
}
std::shared_ptr<IAnalyticsManagerSettings> Services::AnalyticsManagerSettings() {
    return Cached<IAnalyticsManagerSettings>();
}
std::shared_ptr<INotificationManager> Services::NotificationManager() {
    return Cached<INotificationManager>();
}
std::shared_ptr<IPrivacyManager> Services::PrivacyManager() {
    return Cached<IPrivacyManager>();
}
std::shared_ptr<ISystemPopupService> Services::SystemPopupService() {
    return Cached<ISystemPopupService>();
}
std::shared_ptr<IEventsSamplingService> Services::EventsSamplingService() {
    return Cached<IEventsSamplingService>();
}
std::shared_ptr<IStoreManager> Services::StoreManager() {
    return Cached<IStoreManager>();
}

}  // namespace framework
