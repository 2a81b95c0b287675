#pragma once
// The device's network status; the integer is the value on the Java wire. Values outside the three are
// kept as they come.
#include <cstdint>

namespace framework {

enum class NetworkStatus : int32_t { NotReachable = 0, ReachableViaWwan = 1, ReachableViaWiFi = 2 };

}  // namespace framework
