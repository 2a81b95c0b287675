#pragma once
// One network interface of the machine as reachability sees it.

#include <string>

namespace android {

struct NetworkInterface {
    std::string name;   ///< "lo", "eth0", "wlp2s0"
    bool isUp = false;  ///< administratively up and with a carrier
    bool isLoopback = false;
};

}  // namespace android
