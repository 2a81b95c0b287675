#pragma once
// How the device reaches the internet, as the platform reports it.

#include <cstdint>

namespace lang {
template <class T>
class TypeBuilder;
}

namespace engine {

enum class NetworkReachability : int32_t {
    NotReachable = 0,
    /// Through the mobile carrier's data network.
    ReachableViaCarrierDataNetwork = 1,
    /// Through a local area network (Wi-Fi or cable).
    ReachableViaLocalAreaNetwork = 2,
};

/// "Engine.NetworkReachability" in the type registry.
void DescribeType(lang::TypeBuilder<NetworkReachability>& t);

}  // namespace engine
