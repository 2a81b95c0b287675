/*
 * Forwards each call to one platform helper, created on demand.
 */
#include "framework/android/SplashHelper.h"

#include "framework/android/SplashHelperAndroid.h"

namespace framework {

ISplashHelper& SplashHelper::Implementor() const {
    // Kept between calls, because the size found by LoadSplash lives in this object. SplashSize is
    // const and may come first, hence the mutable member.
    if (!splashHelperImplementor_) splashHelperImplementor_ = std::make_unique<SplashHelperAndroid>();
    return *splashHelperImplementor_;
}

engine::Vector2 SplashHelper::SplashSize() const {
    return Implementor().SplashSize();
}

std::shared_ptr<engine::Texture2D> SplashHelper::LoadSplash() {
    return Implementor().LoadSplash();
}

void SplashHelper::UnloadSplash(const std::shared_ptr<engine::Texture2D>& texture) {
    Implementor().UnloadSplash(texture);
}

}  // namespace framework
