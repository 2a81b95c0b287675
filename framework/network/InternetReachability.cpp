/*
 * Holds one process-wide provider, guarded by a mutex, for callers on different threads.
 */
#include "framework/network/InternetReachability.h"

#include <mutex>
#include <utility>

namespace framework::http {
namespace {

std::mutex& ProviderMutex() {
    static std::mutex mutex;
    return mutex;
}

InternetReachability::Provider& CurrentProvider() {
    static InternetReachability::Provider provider;
    return provider;
}

}  // namespace

bool InternetReachability::IsReachable() {
    Provider provider;
    {
        // The provider is copied under the lock and called after its release, so a slow provider
        // blocks no other caller and one that calls SetProvider cannot deadlock.
        std::lock_guard lock(ProviderMutex());
        provider = CurrentProvider();
    }
    return !provider || provider();
}

InternetReachability::Provider InternetReachability::SetProvider(Provider provider) {
    std::lock_guard lock(ProviderMutex());
    return std::exchange(CurrentProvider(), std::move(provider));
}

}  // namespace framework::http
