#pragma once
// What the game-services wrapper reads from its settings.
#include <string>

namespace framework {

class IGpgsSettings {
  public:
    virtual ~IGpgsSettings() = default;
    /// Switched on, and the build is for Google Play.
    virtual bool IsGpgsEnabled() const = 0;
    /// The game's application id on the games service.
    virtual std::string AppId() const = 0;
    /// The web client id of the game's server; empty when the game asks for no server authorisation codes.
    virtual std::string WebClientId() const = 0;
};

}  // namespace framework
