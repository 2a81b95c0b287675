#pragma once
// Shows the device activity's toasts and native pop-ups in the desktop window, so a player can read and
// answer them, on an overlay canvas above every other (the last sorting layer, the highest order):
//   - a toast is a short white text on a dark rounded panel near the bottom of the screen, for ToastSeconds
//     of unscaled time; toasts that come while one is shown wait and follow one after another. Toasts take
//     no presses.
//   - a pop-up is a modal panel over a dimmed screen: title, message and one button per labelled slot
//     (neutral, negative, positive from left to right). The dimmed screen takes every press outside the
//     panel, so nothing below gets it; on a cancelable pop-up such a press cancels it. A button press
//     answers the activity with the button's slot. The panel goes when the activity closes the pop-up, by
//     whatever means; a pop-up without buttons stays until then. Later pop-ups lie on top.
//
// The activity raises its events on the thread of the Java call (often the Java thread); they are posted
// to the presenter's own main-thread queue and shown in its next Update. The canvas is laid out for a
// 360-unit-wide screen and scaled to the real one. Text is in the engine's default font.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/QroActivity.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"

namespace lang {
class MainThreadContext;
}

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace framework {

class DesktopPopupPresenter final : public engine::Behaviour {
  public:
    /// How long one toast stays, in unscaled seconds (the short toast).
    static constexpr float ToastSeconds = 2.0f;
    /// The canvas's order within its sorting layer.
    static constexpr int SortingOrder = 32767;
    /// The width of the screen in canvas units; heights follow the screen's aspect ratio.
    static constexpr float ReferenceWidth = 360.0f;

    /// Creates the persistent object "DesktopPopupPresenter" showing `activity`'s toasts and pop-ups, and an
    /// event system below it when the scene has none. Pop-ups open already are shown too. Main thread, with
    /// an engine running; `activity` must outlive every frame the presenter sees. While a presenter lives,
    /// returns that one (each toast and pop-up is shown once).
    static DesktopPopupPresenter* Create(android::QroActivity& activity);

    /// The toast on screen, or none.
    std::optional<std::string> CurrentToast() const;
    /// Toasts waiting behind the one on screen.
    size_t QueuedToastCount() const { return queuedToasts_.size(); }
    /// The pop-ups on screen by id, bottom to top.
    std::vector<int32_t> ShownPopupIds() const;
    /// The panel of a pop-up on screen (title, message and buttons below it), or null.
    engine::GameObject* PopupPanel(int32_t popupId) const;
    /// The button of a slot on a pop-up on screen, or null when the pop-up has no button there.
    engine::GameObject* PopupButtonObject(int32_t popupId, android::PopupButton button) const;
    /// The toast's panel, or null.
    engine::GameObject* ToastPanel() const { return toast_.Get(); }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    struct ShownPopup {
        int32_t id = 0;
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::GameObject> panel;
        engine::Ref<engine::GameObject> buttons[3];
    };

    void Connect(android::QroActivity& activity);
    void EnsureEventSystem();
    float CanvasHeight() const;
    void ShowToast(std::string text);
    void ShowNextToast();
    void ShowPopup(const android::NativePopup& popup);
    void ClosePopup(int32_t popupId);
    void Press(int32_t popupId, android::PopupButton button);
    void Cancel(int32_t popupId);
    engine::GameObject* MakeText(engine::GameObject* parent, const std::string& name, const std::string& text,
                                 int fontSize, bool bold, float width) const;

    android::QroActivity* activity_ = nullptr;
    std::shared_ptr<lang::MainThreadContext> inbox_;
    lang::SubscriptionSet subscriptions_;
    std::shared_ptr<engine::Sprite> rounded_;
    engine::Ref<engine::GameObject> popupsRoot_;
    engine::Ref<engine::GameObject> toastsRoot_;
    std::deque<std::string> queuedToasts_;
    engine::Ref<engine::GameObject> toast_;
    std::optional<std::string> toastText_;  ///< the toast on screen
    float toastShownAt_ = 0.0f;
    std::vector<ShownPopup> popups_;
};

}  // namespace framework
