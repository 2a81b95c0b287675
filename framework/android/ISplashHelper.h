#pragma once
// The platform's static splash image, loaded as a texture, and its on-screen size, so the loader screen
// can show the same picture at the same size the platform showed while the application launched.
#include <memory>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Texture2D.h"

namespace framework {

class ISplashHelper {
  public:
    virtual ~ISplashHelper() = default;
    /// Width and height in screen pixels of the image last loaded.
    virtual engine::Vector2 SplashSize() const = 0;
    /// The image, or null when there is none.
    virtual std::shared_ptr<engine::Texture2D> LoadSplash() = 0;
    virtual void UnloadSplash(const std::shared_ptr<engine::Texture2D>& texture) = 0;
};

}  // namespace framework
