#pragma once
// The splash helper of platforms without a static splash image: every member throws
// lang::NotImplementedException.
#include "framework/android/ISplashHelper.h"

namespace framework {

class SplashHelperDummy final : public ISplashHelper {
  public:
    engine::Vector2 SplashSize() const override;
    std::shared_ptr<engine::Texture2D> LoadSplash() override;
    void UnloadSplash(const std::shared_ptr<engine::Texture2D>& texture) override;
};

}  // namespace framework
