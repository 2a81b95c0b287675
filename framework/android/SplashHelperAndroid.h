#pragma once
// The splash image of the application package: the PNG the platform build puts under "res/drawable/" at
// the package root (on this device, the resources root: the streaming-assets folder's parent), read
// through the engine's image loader on the calling thread, which waits meanwhile. Its on-screen size comes
// from the splash mode the manifest records, asked of the makers' Java utilities.
//
// A missing or unreadable image, and one without pixels (an empty file, a side of 0), give no texture and
// leave SplashSize as it was, with a warning in the log. Main thread.
#include <string_view>

#include "framework/android/ISplashHelper.h"
#include "platform/android/Utilities.h"

namespace framework {

class SplashHelperAndroid final : public ISplashHelper {
  public:
    static constexpr std::string_view GetMetaDataMethodName = "UtilitiesGetMetaDataInt";
    /// The manifest key of the splash mode (0, 1 or 2: see SplashHelperUtility).
    static constexpr std::string_view SplashModeMetaDataKey = android::Utilities::SplashModeKey;
    /// The file name of the platform's static splash image.
    static constexpr std::string_view SplashImageFileName = "splash.png";
    static constexpr const char* LogCategory = "SplashHelper";

    /// (0, 0) until an image was loaded.
    engine::Vector2 SplashSize() const override { return splashSize_; }
    /// Java failures, and a splash mode other than 0 to 2 (lang::NotImplementedException), pass to the
    /// caller.
    std::shared_ptr<engine::Texture2D> LoadSplash() override;
    /// Nothing to release: the texture goes with its last holder.
    void UnloadSplash(const std::shared_ptr<engine::Texture2D>&) override {}

    /// Where the image is read from.
    static std::string SplashImagePath();

  private:
    engine::Vector2 splashSize_;
};

}  // namespace framework
