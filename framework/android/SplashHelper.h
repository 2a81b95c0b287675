#pragma once
// The splash helper of this platform: on Android (this device) a SplashHelperAndroid, made on first use.
#include <memory>

#include "framework/android/ISplashHelper.h"

namespace framework {

class SplashHelper final : public ISplashHelper {
  public:
    engine::Vector2 SplashSize() const override;
    std::shared_ptr<engine::Texture2D> LoadSplash() override;
    void UnloadSplash(const std::shared_ptr<engine::Texture2D>& texture) override;

  private:
    ISplashHelper& Implementor() const;

    mutable std::unique_ptr<ISplashHelper> splashHelperImplementor_;
};

}  // namespace framework
