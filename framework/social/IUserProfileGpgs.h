#pragma once
// A games-service user as the wrapper hands it out.
#include <memory>
#include <string>
#include <vector>

#include "framework/social/GpgsEnumerations.h"

namespace engine {
class Texture2D;
}

namespace framework {

class IUserProfileGpgs {
  public:
    virtual ~IUserProfileGpgs() = default;
    virtual std::string userName() const = 0;
    virtual std::string id() const = 0;
    virtual bool isFriend() const = 0;
    virtual UserPresence state() const = 0;
    /// The user's picture; the games service gives none here.
    virtual std::shared_ptr<engine::Texture2D> image() const = 0;
};

using UserProfileList = std::vector<std::shared_ptr<IUserProfileGpgs>>;

}  // namespace framework
