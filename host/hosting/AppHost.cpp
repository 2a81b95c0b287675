/*
 * Keeps one process-wide host pointer behind a mutex. Attaching and detaching compare their
 * argument with the stored pointer before changing it, while SetInstance overwrites it outright.
 * Readers receive their own shared_ptr, so a host replaced meanwhile lives on until they let go.
 */
#include "host/hosting/AppHost.h"

#include <mutex>

#include "host/hosting/CommonAppHostBuilder.h"
#include "host/hosting/IAppHost.h"
#include "host/storage/StorageServicePluginExtension.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace host {
namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IAppHost>& Active() {
    static std::shared_ptr<IAppHost> active;
    return active;
}

}  // namespace

std::shared_ptr<IAppHost> AppHost::Instance() {
    std::lock_guard lock(Mutex());
    return Active();
}

void AppHost::SetInstance(std::shared_ptr<IAppHost> appHost) {
    // Declared before the lock and so destroyed after it: the mutex is not recursive, and a host
    // destructor calling back into this class would deadlock.
    std::shared_ptr<IAppHost> previous;  // released outside the lock
    std::lock_guard lock(Mutex());
    previous = std::exchange(Active(), std::move(appHost));
}

void AppHost::AttachAppHost(std::shared_ptr<IAppHost> appHost) {
    std::lock_guard lock(Mutex());
    if (Active() == appHost) return;
    if (Active() && appHost)
        throw lang::InvalidOperationException("Another application host is already active.");
    Active() = std::move(appHost);
}

void AppHost::DetachAppHost(const IAppHost* appHost) {
    std::shared_ptr<IAppHost> previous;
    {
        std::lock_guard lock(Mutex());
        if (Active().get() == appHost) previous = std::move(Active());
    }
    // Also null when no host was active, so detaching null ends in the warning either way.
    if (!previous)
        lang::Log::Warning(LogCategory, "Failed to detach application host because it is not attached.");
}

std::shared_ptr<CommonAppHostBuilder> AppHost::CreateDefault() {
    auto builder = std::make_shared<CommonAppHostBuilder>();
    AddStorageService(*builder);
    return builder;
}

}  // namespace host
