#pragma once
// A canvas unit that slides its parts in and out: every pair's Show slide plays when it shows and every
// Hide slide when it hides; the end of the first pair's slide reports Showed or Hided. A slide started on an
// inactive object never ends (TweenAnchorPosition), so the first pair must be active whenever the screen
// is, or the screen never reports and input stays off. Main thread.

#include <vector>

#include "game/shell/screens/UIUnit.h"
#include "game/shell/views/ShowHideTweens.h"
#include "platform/engine/core/Ref.h"

namespace game {

template <class T>
class UITweensUnit : public UIUnit<T> {
  public:
    using typename Unit<T>::HidedCallback;
    using typename Unit<T>::ShowedCallback;

    /// Seconds given to every show and every hide slide when the screen is created.
    float durationShow = 0.25f;
    float durationHide = 0.25f;
    /// At least one pair; the first one's end is reported.
    std::vector<engine::Ref<ShowHideTweens>> tweens;

    void Show(HidedCallback onHided, ShowedCallback onShowed) override {
        UIUnit<T>::Show(std::move(onHided), std::move(onShowed));
        Play(true, [this] { this->Showed(); });
    }
    void Hide(const T& result) override {
        UIUnit<T>::Hide(result);
        Play(false, [this, result] { this->Hided(result); });
    }

  protected:
    UITweensUnit() = default;
    void OnCreate() override {
        UIUnit<T>::OnCreate();
        for (auto& pair : tweens) {
            if (!pair) continue;
            pair->Resolve();
            if (pair->Show) pair->Show->SetDuration(durationShow);
            if (pair->Hide) pair->Hide->SetDuration(durationHide);
        }
    }

  private:
    void Play(bool showing, std::function<void()> onFirstFinished) {
        bool first = true;
        // Copied: a callback may show or hide the screen again, which replays the list.
        std::vector<engine::Ref<ShowHideTweens>> pairs = tweens;
        for (auto& pair : pairs) {
            TweenAnchorPosition* slide = pair ? (showing ? pair->Show.Get() : pair->Hide.Get()) : nullptr;
            if (slide) slide->Play(first ? onFirstFinished : std::function<void()>(), true);
            first = false;
        }
    }
};

/// "Game.UITweensUnit`1": durationShow, durationHide, tweens.
template <class T>
void DescribeType(lang::TypeBuilder<UITweensUnit<T>>& t) {
    t.template Generic<T>("Game.UITweensUnit`1")
        .template Base<UIUnit<T>>()
        .Field("durationShow", &UITweensUnit<T>::durationShow)
        .Field("durationHide", &UITweensUnit<T>::durationHide)
        .Field("tweens", &UITweensUnit<T>::tweens);
}

}  // namespace game
