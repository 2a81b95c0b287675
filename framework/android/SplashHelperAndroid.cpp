/*
 * Loads the package's splash PNG and works out its display size. LoadSplash checks the file,
 * decodes it, asks Java for the scaling mode and then stores the size that SplashSize returns.
 */
#include "framework/android/SplashHelperAndroid.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "framework/android/QroAndroidJavaSingletone.h"
#include "framework/android/SplashHelperUtility.h"
#include "framework/android/Utilities.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/render/Sprites.h"
#include "platform/lang/Log.h"

namespace framework {

std::string SplashHelperAndroid::SplashImagePath() {
    // With streaming assets at "/data/app/assets" the image path becomes
    // "/data/app/res/drawable/splash.png".
    const std::filesystem::path packageRoot =
        std::filesystem::path(engine::Application::StreamingAssetsPath()).parent_path();
    return packageRoot.string() + "/res/drawable/" + std::string(SplashImageFileName);
}

std::shared_ptr<engine::Texture2D> SplashHelperAndroid::LoadSplash() {
    const std::string path = SplashImagePath();
    auto noImage = [&path](const std::string& cause) {
        lang::Log::Warning(LogCategory, "No splash image at " + path + ": " + cause);
        return std::shared_ptr<engine::Texture2D>();
    };
    std::error_code ec;
    // The error_code overload turns a missing file into a logged warning instead of an exception.
    const auto bytes = std::filesystem::file_size(path, ec);
    if (ec) return noImage(ec.message());
    if (bytes == 0) return noImage("the file is empty");
    std::string error;
    std::shared_ptr<engine::Texture2D> texture = engine::Sprites::LoadPng(path, &error);
    if (!texture) return noImage(error);
    if (texture->Width() <= 0 || texture->Height() <= 0) return noImage("the image has no pixels");
    const int32_t mode = QroAndroidJavaSingletone<Utilities>::CallStatic<int32_t>(
        GetMetaDataMethodName, std::string(SplashModeMetaDataKey));
    // Assigned only after the checks, the Java call and the calculation have succeeded, so an
    // exception on the way leaves the earlier size in place.
    splashSize_ = SplashHelperUtility::CalculateSplashSize(
        engine::Vector2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height())), mode);
    return texture;
}

}  // namespace framework
