#pragma once
// The start-up splash: the platform's splash picture over a black screen, from the first frame until the
// application has started; then both fade out (fadeDuration, eased by fadeCurve) and OnLoaderHide is raised.
// Without a splash picture the black back still covers the screen. Main thread.

#include <memory>

#include "game/core/util/ResourceAsset.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class Image;
class LayoutElement;
class RawImage;
}  // namespace engine
namespace framework {
class ISplashHelper;
}

namespace game {

class LoaderScreen : public engine::Behaviour {
  public:
    /// The live loader, made from "Game/GUI/LoaderScreen" on first use.
    static ResourceInstance<LoaderScreen> Template;

    /// Raised when the fade-out has finished.
    lang::Event<> OnLoaderHide;

    engine::Ref<engine::RawImage> loaderImage;
    engine::Ref<engine::LayoutElement> loaderLayoutElement;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::LayoutElement> backLayoutElement;
    float fadeDuration = 0.4f;
    engine::AnimationCurve fadeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    /// The splash picture in opaque white over the opaque black back.
    void Show();
    /// Fades both out, then deactivates them and raises OnLoaderHide (at once for a zero duration).
    void Hide();
    bool IsFading() const { return fade_.IsRunning(); }

    /// Replaces the splash source (tests); by default the platform's.
    void SetSplashHelper(std::shared_ptr<framework::ISplashHelper> helper) {
        splashHelper_ = std::move(helper);
    }

  protected:
    void OnDestroy() override;

  private:
    framework::ISplashHelper& SplashHelper();
    engine::Routine Fade();
    void Completed();

    std::shared_ptr<framework::ISplashHelper> splashHelper_;
    engine::RoutineHandle fade_;
};

/// "Game.LoaderScreen": the fields above.
void DescribeType(lang::TypeBuilder<LoaderScreen>& t);

}  // namespace game
