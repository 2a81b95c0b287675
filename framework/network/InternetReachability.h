#pragma once
// The platform's network-reachability flag, as the reachability waiter reads it. The engine that reports it
// is not part of this library, so the flag comes from a provider it installs; until one is installed the
// network counts as reachable. Tests install their own.

#include <functional>

namespace framework::http {

class InternetReachability {
  public:
    using Provider = std::function<bool()>;

    /// True when the platform reports any network reachability. Safe from any thread.
    static bool IsReachable();
    /// Installs the provider (an empty one restores "always reachable") and returns the previous one.
    static Provider SetProvider(Provider provider);
};

}  // namespace framework::http
