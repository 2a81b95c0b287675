#pragma once
// One splash image of a platform's settings: which settings entry holds it, what it is for, its fixed size
// (if any), orientation and device kind. Immutable but for the texture, which the settings fill in.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/lang/Type.h"

namespace engine {
class Texture2D;
}

namespace host {

enum class PlatformSplashOrientation : int32_t { Universal = 0, Portrait = 1, Landscape = 2 };

void DescribeType(lang::TypeBuilder<PlatformSplashOrientation>& t);

class PlatformSplash {
  public:
    /// `width` and `height` in pixels, 0 for a splash without a fixed size; `targetDevice` is the platform's
    /// device-kind code, passed through.
    PlatformSplash(std::string serializedPropertyName, std::string description, int32_t width, int32_t height,
                   int32_t targetDevice, PlatformSplashOrientation orientation);
    /// A splash without a fixed size.
    PlatformSplash(std::string serializedPropertyName, std::string description, int32_t targetDevice,
                   PlatformSplashOrientation orientation);

    const std::string& Description() const { return description_; }
    /// The name of the settings entry that holds this image.
    const std::string& SerializedPropertyName() const { return serializedPropertyName_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    PlatformSplashOrientation Orientation() const { return orientation_; }
    int32_t TargetDevice() const { return targetDevice_; }
    /// Both sides above 0.
    bool HasFixedSize() const { return width_ > 0 && height_ > 0; }

    const std::shared_ptr<engine::Texture2D>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<engine::Texture2D> texture) { texture_ = std::move(texture); }

    /// "Phone (640x1136, Portrait)": the description and a blank unless it is blank, then in parentheses the
    /// fixed size and the orientation other than Universal, each when there is one. A description alone gives
    /// "Phone ".
    std::string ToString() const;

  private:
    std::string serializedPropertyName_;
    std::string description_;
    int32_t width_;
    int32_t height_;
    int32_t targetDevice_;
    PlatformSplashOrientation orientation_;
    std::shared_ptr<engine::Texture2D> texture_;
};

}  // namespace host
