#pragma once
// What the attribution service starts with: the application's identifier, the developer key and whether
// the service's debug output is on (the build's debug flag unless given).

#include <optional>
#include <string>

#include "framework/util/CustomDebug.h"

namespace services {

struct AppsFlyerSettings {
    std::string ApplicationIdentifier;
    std::string DeveloperKey;
    bool IsDebugEnabled = framework::CustomDebug::Enable();

    AppsFlyerSettings() = default;
    AppsFlyerSettings(std::string applicationIdentifier, std::string developerKey,
                      std::optional<bool> isDebugEnabled = std::nullopt)
        : ApplicationIdentifier(std::move(applicationIdentifier)),
          DeveloperKey(std::move(developerKey)),
          IsDebugEnabled(isDebugEnabled.value_or(framework::CustomDebug::Enable())) {}
};

}  // namespace services
