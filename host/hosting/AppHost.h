#pragma once
// The one active application host, as every part of the framework reaches it (the storage classes find
// their storage service through it). Safe from any thread.

#include <memory>

namespace host {

class CommonAppHostBuilder;
class IAppHost;

class AppHost {
  public:
    /// The active host, or null.
    static std::shared_ptr<IAppHost> Instance();
    /// Replaces the active host without any check (null clears it).
    static void SetInstance(std::shared_ptr<IAppHost> appHost);
    /// The active host again: nothing. Another while one is active: InvalidOperationException "Another
    /// application host is already active.". Otherwise it becomes the active host (null clears it).
    static void AttachAppHost(std::shared_ptr<IAppHost> appHost);
    /// A host that is not the active one: the warning "Failed to detach application host because it is not
    /// attached." and nothing else; otherwise no host is active.
    static void DetachAppHost(const IAppHost* appHost);
    /// A new builder with the storage plugin added.
    static std::shared_ptr<CommonAppHostBuilder> CreateDefault();

    /// Log category of the host's lines.
    static constexpr const char* LogCategory = "AppHost";
};

}  // namespace host
