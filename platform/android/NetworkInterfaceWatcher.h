#pragma once
// Private to platform_android: wakes on every change of the machine's network links and addresses
// (a route netlink socket), so reachability reports changes as they happen instead of polling.
// When the socket cannot be opened the cause is logged once and nothing is watched.

#include <functional>
#include <thread>

namespace android {

class NetworkInterfaceWatcher {
  public:
    /// Starts watching; `onChange` runs on the watcher's own thread after each burst of changes.
    explicit NetworkInterfaceWatcher(std::function<void()> onChange);
    /// Stops and joins the watcher's thread.
    ~NetworkInterfaceWatcher();
    NetworkInterfaceWatcher(const NetworkInterfaceWatcher&) = delete;
    NetworkInterfaceWatcher& operator=(const NetworkInterfaceWatcher&) = delete;

    bool IsWatching() const { return thread_.joinable(); }

  private:
    void Loop();

    std::function<void()> onChange_;
    int socket_ = -1;
    int stopEvent_ = -1;
    std::thread thread_;
};

}  // namespace android
