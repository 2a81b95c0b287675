#pragma once
// Whether the device reports a reachable network, as the prompts and their dialogs ask it. Main thread.

#include "framework/android/ReachabilityHandler.h"

namespace game {

inline bool IsNetworkReachable() {
    return framework::ReachabilityHandler::Instance().GetNetworkStatus() !=
           framework::NetworkStatus::NotReachable;
}

}  // namespace game
