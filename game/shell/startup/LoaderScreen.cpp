/*
 * Covers the screen with a splash picture on a black back and later fades both away. Show sets the
 * picture, sizes and opaque colours; Hide starts the Fade routine, which ends in Completed, where
 * both objects are switched off and the listeners told. Widget references are tested before use,
 * so a layout lacking one of them still runs through to the event.
 */
#include "game/shell/startup/LoaderScreen.h"

#include <algorithm>

#include "framework/android/SplashHelper.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RawImage.h"

namespace game {

ResourceInstance<LoaderScreen> LoaderScreen::Template{"Game/GUI/LoaderScreen"};

framework::ISplashHelper& LoaderScreen::SplashHelper() {
    // Made on first need, so a replacement helper has to be set before Show, which loads the
    // picture through it.
    if (!splashHelper_) splashHelper_ = std::make_shared<framework::SplashHelper>();
    return *splashHelper_;
}

void LoaderScreen::Show() {
    if (engine::RawImage* image = loaderImage.Get()) {
        image->GetGameObject()->SetActive(true);
        std::shared_ptr<engine::Texture2D> texture = SplashHelper().LoadSplash();
        image->SetTexture(texture);
        image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        // Without a picture the layout keeps its own preferred size.
        if (texture)
            if (engine::LayoutElement* layout = loaderLayoutElement.Get()) {
                engine::Vector2 size = SplashHelper().SplashSize();
                layout->SetPreferredWidth(size.x);
                layout->SetPreferredHeight(size.y);
            }
    }
    if (engine::Image* back = backImage.Get()) {
        back->GetGameObject()->SetActive(true);
        back->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
        if (engine::LayoutElement* layout = backLayoutElement.Get()) {
            layout->SetPreferredWidth(static_cast<float>(engine::Screen::Width()));
            layout->SetPreferredHeight(static_cast<float>(engine::Screen::Height()));
        }
    }
}

void LoaderScreen::Hide() {
    // A zero or negative duration finishes inside this call and also keeps Fade from dividing by
    // zero.
    if (fadeDuration <= 0.0f) {
        Completed();
        return;
    }
    // A repeated Hide replaces the running fade, so the event is not raised by both. The new one
    // starts from the current alpha, since Fade reads the colours when it begins.
    if (fade_.IsRunning()) StopCoroutine(fade_);
    fade_ = StartCoroutine(Fade());
}

engine::Routine LoaderScreen::Fade() {
    engine::Color backColor = backImage ? backImage->GetColor() : engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color splashColor = loaderImage ? loaderImage->GetColor() : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    const float backAlpha = backColor.a, splashAlpha = splashColor.a;
    float elapsed = 0.0f;
    while (elapsed < fadeDuration) {
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
        // With 0.4 seconds and the default linear curve, 0.1 elapsed gives 0.25 and leaves 75% of
        // the starting alpha. A long frame reaching 0.5 is capped at 1, so the last step ends
        // fully transparent.
        const float eased = fadeCurve.Evaluate(std::min(elapsed / fadeDuration, 1.0f));
        backColor.a = backAlpha * (1.0f - eased);
        splashColor.a = splashAlpha * (1.0f - eased);
        // The references are read again after each yield, because the widgets may have been
        // destroyed in between.
        if (engine::Image* back = backImage.Get()) back->SetColor(backColor);
        if (engine::RawImage* image = loaderImage.Get()) image->SetColor(splashColor);
    }
    Completed();
}

void LoaderScreen::Completed() {
    if (engine::RawImage* image = loaderImage.Get()) image->GetGameObject()->SetActive(false);
    if (engine::Image* back = backImage.Get()) back->GetGameObject()->SetActive(false);
    // Raised last, because Game's listener destroys this loader's object in response.
    OnLoaderHide.Raise();
}

// Gives the texture back to the helper that supplies it; with no image or no texture there is
// nothing to unload.
void LoaderScreen::OnDestroy() {
    engine::RawImage* image = loaderImage.Get();
    if (!image) return;
    if (std::shared_ptr<engine::Texture2D> texture = image->GetTexture())
        SplashHelper().UnloadSplash(texture);
}

void DescribeType(lang::TypeBuilder<LoaderScreen>& t) {
    t.Named("Game.LoaderScreen")
        .Base<engine::Behaviour>()
        .Field("loaderImage", &LoaderScreen::loaderImage)
        .Field("loaderLayoutElement", &LoaderScreen::loaderLayoutElement)
        .Field("backImage", &LoaderScreen::backImage)
        .Field("backLayoutElement", &LoaderScreen::backLayoutElement)
        .Field("fadeDuration", &LoaderScreen::fadeDuration)
        .Field("fadeCurve", &LoaderScreen::fadeCurve);
}

}  // namespace game
