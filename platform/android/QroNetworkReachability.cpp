/*
 * Derives a reachability number from a list of network interfaces and posts it to one Java
 * listener when it changes. Status reads, setter calls and the interface watcher's callback all
 * end in Refresh, which compares the new number with lastStatus_. The inputs and the listener are
 * guarded by mutex_, while refreshMutex_ keeps whole refreshes in sequence and watcherMutex_
 * guards the watcher's lifetime.
 */
#include "platform/android/QroNetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/android/JavaClassDefinition.h"
#include "platform/android/JavaRuntime.h"
#include "platform/android/NetworkInterfaceWatcher.h"
#include "platform/lang/Log.h"

namespace android {

QroNetworkReachability::QroNetworkReachability(JavaRuntime& runtime) : runtime_(runtime) {
    // Taken without Refresh, so this first value is the baseline for later comparisons and is not
    // itself reported.
    lastStatus_ = StatusOf(MachineInterfaces());
    JavaClassDefinition& cls = runtime.DefineClass(std::string(ClassName));
    cls.DefineStatic("QroNetworkReachabilityInit", "(Lcom/kendral/QroActivity/IKendralCallback;)V",
                     [this](const JavaArgs& args) {
                         {
                             std::lock_guard lock(mutex_);
                             listener_ = args[0].AsProxy();  // one listener; a new one replaces it
                         }
                         // Runs after the block above because UpdateWatcher locks mutex_ itself.
                         // Registering posts nothing here; the listener hears of later changes.
                         UpdateWatcher();
                         return JavaValue();
                     });
    cls.DefineStatic("QroNetworkReachabilityNetworkStatus", "()I",
                     [this](const JavaArgs&) { return JavaValue(Status()); });
}

QroNetworkReachability::~QroNetworkReachability() {
    std::lock_guard lock(watcherMutex_);
    // The watcher's callback uses this object, so the watcher goes first, while the mutexes and
    // fields still exist.
    watcher_.reset();
}

int32_t QroNetworkReachability::StatusOf(const std::vector<NetworkInterface>& interfaces) {
    // With "lo" up and "eth0" down the result is 0; with "wlan0" up as well it is 2. An empty list
    // gives 0, so a failed interface read counts as not reachable.
    const bool reachable = std::any_of(interfaces.begin(), interfaces.end(),
                                       [](const NetworkInterface& i) { return i.isUp && !i.isLoopback; });
    return reachable ? ReachableViaWiFi : NotReachable;
}

std::vector<NetworkInterface> QroNetworkReachability::MachineInterfaces() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        lang::Log::Error(LogCategory,
                         std::string("Cannot read the network interfaces: ") + std::strerror(errno));
        return {};
    }
    std::vector<NetworkInterface> interfaces;
    // getifaddrs lists an interface once per address; the flags are the interface's.
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name) continue;
        const std::string name = entry->ifa_name;
        // An interface with an IPv4 and an IPv6 address appears more than once in the list but is
        // kept once.
        if (std::any_of(interfaces.begin(), interfaces.end(),
                        [&](const NetworkInterface& i) { return i.name == name; }))
            continue;
        const unsigned flags = entry->ifa_flags;
        // Both flags are needed: an interface that is enabled but has no running link, such as one
        // with its cable out, counts as down.
        interfaces.push_back({name, (flags & IFF_UP) && (flags & IFF_RUNNING), (flags & IFF_LOOPBACK) != 0});
    }
    ::freeifaddrs(list);
    return interfaces;
}

int32_t QroNetworkReachability::Status() {
    return Refresh();
}

bool QroNetworkReachability::HasListener() const {
    std::lock_guard lock(mutex_);
    return listener_ != nullptr;
}

void QroNetworkReachability::SetInterfaces(std::vector<NetworkInterface> interfaces) {
    {
        std::lock_guard lock(mutex_);
        // An empty list still counts as scripted: it gives status 0 and does not fall back to the
        // machine's interfaces.
        scriptedInterfaces_ = std::move(interfaces);
    }
    UpdateWatcher();
    Refresh();
}

void QroNetworkReachability::UseMachineInterfaces() {
    {
        std::lock_guard lock(mutex_);
        scriptedInterfaces_.reset();
    }
    UpdateWatcher();
    Refresh();
}

void QroNetworkReachability::SetStatusOverride(std::optional<int32_t> status) {
    {
        std::lock_guard lock(mutex_);
        statusOverride_ = status;
    }
    Refresh();
}

bool QroNetworkReachability::IsWatchingMachine() const {
    std::lock_guard lock(watcherMutex_);
    return watcher_ && watcher_->IsWatching();
}

int32_t QroNetworkReachability::Refresh() {
    std::lock_guard refresh(refreshMutex_);
    std::optional<std::vector<NetworkInterface>> scripted;
    std::optional<int32_t> pinned;
    {
        // Copies the inputs so that the slower interface read below runs without mutex_.
        std::lock_guard lock(mutex_);
        scripted = scriptedInterfaces_;
        pinned = statusOverride_;
    }
    // A pinned status beats scripted interfaces, which beat the machine's. Pinned to 1 with an
    // empty scripted list, the result is 1.
    const int32_t status = pinned ? *pinned : StatusOf(scripted ? *scripted : MachineInterfaces());
    int32_t previous;
    JavaProxyRef listener;
    {
        std::lock_guard lock(mutex_);
        previous = lastStatus_;
        // Going from 2 to 0 posts one 0; a further refresh that finds 0 stops here.
        if (status == previous) return status;
        lastStatus_ = status;
        listener = listener_;
    }
    lang::Log::Info(LogCategory,
                    "Network status " + std::to_string(previous) + " -> " + std::to_string(status) + ".");
    runtime_.PostProxyCall(std::move(listener), "OnCallback", {JavaValue(status)});
    return status;
}

// Watches while there is a listener and no scripted list. The wish is read under mutex_, but the
// watcher is created or destroyed after that lock is released, because its callback runs Refresh,
// which needs mutex_.
void QroNetworkReachability::UpdateWatcher() {
    bool wanted;
    {
        std::lock_guard lock(mutex_);
        wanted = listener_ && !scriptedInterfaces_;
    }
    std::lock_guard lock(watcherMutex_);
    if (wanted && !watcher_)
        watcher_ = std::make_unique<NetworkInterfaceWatcher>([this] { Refresh(); });
    else if (!wanted)
        watcher_.reset();
}

}  // namespace android
