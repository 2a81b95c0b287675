#pragma once
// Options a container reads at the moment it needs them (it keeps the object it was given, not a copy).
// Set them before other threads use the container.

#include <cstdint>
#include <memory>

namespace host {

enum class ServiceContainerMode : int32_t { RuntimeMultiThread = 0 };

struct ServiceContainerOptions {
    ServiceContainerMode mode = ServiceContainerMode::RuntimeMultiThread;
    /// Scopes also capture (and dispose) the disposable transient objects they produce.
    bool captureDisposableTransientServices = false;
    /// Every constructor is usable; parameters nothing serves receive null or the type's default value.
    bool allowToInjectDefaults = false;

    /// One shared instance with the defaults, made once.
    static const std::shared_ptr<ServiceContainerOptions>& Default() {
        static const auto instance = std::make_shared<ServiceContainerOptions>();
        return instance;
    }
};

}  // namespace host
