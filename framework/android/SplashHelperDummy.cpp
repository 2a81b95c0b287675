/*
 * Fills the splash helper interface for platforms that have no splash image; a call to it raises
 * an exception instead of returning an empty result.
 */
#include "framework/android/SplashHelperDummy.h"

#include "platform/lang/Exceptions.h"

namespace framework {

engine::Vector2 SplashHelperDummy::SplashSize() const {
    throw lang::NotImplementedException();
}

std::shared_ptr<engine::Texture2D> SplashHelperDummy::LoadSplash() {
    throw lang::NotImplementedException();
}

void SplashHelperDummy::UnloadSplash(const std::shared_ptr<engine::Texture2D>&) {
    throw lang::NotImplementedException();
}

}  // namespace framework
