/*
 * Draws the activity's toasts and pop-ups as engine UI on an overlay canvas. The activity's events
 * may be raised on other threads, so their handlers only post into an inbox, and Update pumps it
 * so that objects are built on the frame loop. Toasts queue and show one at a time, while several
 * pop-ups can be up together, each kept by id with its panel and buttons. Presses go back to the
 * activity, which owns the list of open pop-ups; this class mirrors that list and may be asked to
 * close the same id twice.
 */
#include "framework/android/DesktopPopupPresenter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/OverlayCanvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/MainThreadContext.h"

namespace framework {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Sizes in canvas units: the screen is ReferenceWidth wide.
constexpr float kCorner = 12.0f;
constexpr float kToastBottom = 64.0f;
constexpr float kToastMargin = 24.0f;
constexpr float kToastPaddingX = 16.0f;
constexpr float kToastPaddingY = 12.0f;
constexpr int kToastFontSize = 14;
constexpr float kPanelWidth = 300.0f;
constexpr float kPanelMargin = 24.0f;
constexpr float kPanelPadding = 24.0f;
constexpr float kTitleGap = 12.0f;
constexpr float kButtonsGap = 20.0f;
constexpr float kButtonHeight = 40.0f;
constexpr float kButtonInset = 12.0f;
constexpr float kButtonSpacing = 8.0f;
constexpr int kTitleFontSize = 20;
constexpr int kMessageFontSize = 16;
constexpr int kButtonFontSize = 15;

const Color kToastColor{0.2f, 0.2f, 0.2f, 0.92f};
const Color kDimColor{0.0f, 0.0f, 0.0f, 0.6f};
const Color kPanelColor{0.98f, 0.98f, 0.98f, 1.0f};
const Color kTitleColor{0.13f, 0.13f, 0.13f, 1.0f};
const Color kMessageColor{0.33f, 0.33f, 0.33f, 1.0f};
const Color kButtonColor{0.9f, 0.9f, 0.92f, 1.0f};
const Color kButtonTextColor{0.0f, 0.47f, 0.84f, 1.0f};

// Used only in object names; a value outside the enum gives a question mark.
const char* SlotName(android::PopupButton button) {
    switch (button) {
        case android::PopupButton::Positive:
            return "Positive";
        case android::PopupButton::Negative:
            return "Negative";
        case android::PopupButton::Neutral:
            return "Neutral";
    }
    return "?";
}

RectTransform* MakeRect(GameObject* parent, const std::string& name) {
    return RectTransform::CreateChild(parent->GetTransform(), name);
}

// Anchored at the parent's top edge, `top` units down from it.
void PlaceFromTop(RectTransform* rect, float top, Vector2 size) {
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, -top});
    rect->SetSizeDelta(size);
}

}  // namespace

// When a presenter already lives, the given activity is ignored and nothing is connected again, so
// events are not handled twice.
DesktopPopupPresenter* DesktopPopupPresenter::Create(android::QroActivity& activity) {
    if (auto* living = engine::Object::FindObjectOfType<DesktopPopupPresenter>(true)) return living;
    GameObject* object = engine::OverlayCanvas::Create("DesktopPopupPresenter", SortingOrder, ReferenceWidth);
    // Pop-ups below, toasts above them, as the device draws toasts over dialogs.
    RectTransform* popups = MakeRect(object, "Popups");
    engine::OverlayCanvas::Stretch(popups);
    RectTransform* toasts = MakeRect(object, "Toasts");
    engine::OverlayCanvas::Stretch(toasts);
    auto* presenter = object->AddComponent<DesktopPopupPresenter>();
    presenter->popupsRoot_ = popups->GetGameObject();
    presenter->toastsRoot_ = toasts->GetGameObject();
    presenter->rounded_ = engine::OverlayCanvas::RoundedSprite(kCorner);
    presenter->EnsureEventSystem();
    presenter->Connect(activity);
    return presenter;
}

void DesktopPopupPresenter::Connect(android::QroActivity& activity) {
    // Kept as a plain pointer, so the activity must outlive the presenter.
    activity_ = &activity;
    inbox_ = std::make_shared<lang::MainThreadContext>();
    // The handlers hold the queue, not the presenter: a raise already under way on another thread may still
    // post after the presenter is gone, into a queue nobody pumps.
    std::shared_ptr<lang::MainThreadContext> inbox = inbox_;
    // A null text becomes an empty one and still takes its turn as a toast.
    subscriptions_.Add(activity.ToastShown().Subscribe([this, inbox](android::JavaString text) {
        inbox->Post([this, text = text.value_or(std::string())] { ShowToast(text); });
    }));
    subscriptions_.Add(activity.PopupShown().Subscribe([this, inbox](android::NativePopup popup) {
        inbox->Post([this, popup = std::move(popup)] { ShowPopup(popup); });
    }));
    subscriptions_.Add(activity.PopupClosed().Subscribe(
        [this, inbox](int32_t popupId) { inbox->Post([this, popupId] { ClosePopup(popupId); }); }));
    // Read after subscribing, so a pop-up opened in between is not missed; if it arrives both
    // ways, ShowPopup drops the second by id.
    for (const android::NativePopup& popup : activity.OpenPopups())
        inbox_->Post([this, popup] { ShowPopup(popup); });
}

void DesktopPopupPresenter::EnsureEventSystem() {
    // Below the presenter, so it outlives scene loads with it.
    engine::OverlayCanvas::EnsureEventSystem(GetTransform());
}

// The canvas width is fixed and the height follows the screen's shape: a 1000 × 2000 screen gives
// twice ReferenceWidth.
float DesktopPopupPresenter::CanvasHeight() const {
    return ReferenceWidth * static_cast<float>(engine::Screen::Height()) /
           static_cast<float>(engine::Screen::Width());
}

void DesktopPopupPresenter::Update() {
    // Pumped before the expiry check, so a toast posted since the last frame is already queued
    // when the current one ends.
    if (inbox_) inbox_->Pump();
    // Unscaled time lets toasts run out while game time is paused.
    if (toastText_ && engine::Time::UnscaledTime() - toastShownAt_ >= ToastSeconds) {
        if (GameObject* panel = toast_.Get()) {
            panel->SetActive(false);  // the destroy waits for the frame's end; it must not be drawn meanwhile
            engine::Object::Destroy(panel);
        }
        toast_ = nullptr;
        // Reset even when the queue is empty, because ShowToast takes an empty toastText_ as leave
        // to show at once.
        toastText_.reset();
        ShowNextToast();
    }
}

void DesktopPopupPresenter::OnDestroy() {
    // The handlers capture this, so they must be removed before it goes.
    subscriptions_.Clear();
}

// Holds no value when no toast shows; a toast without text gives an empty string instead.
std::optional<std::string> DesktopPopupPresenter::CurrentToast() const {
    return toastText_;
}

std::vector<int32_t> DesktopPopupPresenter::ShownPopupIds() const {
    std::vector<int32_t> ids;
    for (const ShownPopup& p : popups_) ids.push_back(p.id);
    return ids;
}

// Null for an unknown id, and also once the panel object is gone.
GameObject* DesktopPopupPresenter::PopupPanel(int32_t popupId) const {
    for (const ShownPopup& p : popups_)
        if (p.id == popupId) return p.panel.Get();
    return nullptr;
}

GameObject* DesktopPopupPresenter::PopupButtonObject(int32_t popupId, android::PopupButton button) const {
    const auto slot = static_cast<size_t>(button);
    // A negative value turns into a huge size_t here, so this one test covers both ends of the
    // array.
    if (slot >= 3) return nullptr;
    for (const ShownPopup& p : popups_)
        if (p.id == popupId) return p.buttons[slot].Get();
    return nullptr;
}

GameObject* DesktopPopupPresenter::MakeText(GameObject* parent, const std::string& name,
                                            const std::string& text, int fontSize, bool bold,
                                            float width) const {
    RectTransform* rect = MakeRect(parent, name);
    // Height stays 0 for the caller to set: wrapped height can be measured only once the width is
    // known.
    rect->SetSizeDelta({width, 0.0f});
    auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetSupportRichText(false);  // the texts come from outside: markup in them is shown as it is
    label->SetFontSize(fontSize);
    if (bold) label->SetFontStyle(engine::FontStyle::Bold);
    // Keeps the label out of hit tests, so a press lands on what is behind it.
    label->SetRaycastTarget(false);
    return rect->GetGameObject();
}

// Goes through the queue even when nothing shows, which keeps the toasts in order of arrival.
void DesktopPopupPresenter::ShowToast(std::string text) {
    queuedToasts_.push_back(std::move(text));
    if (!toastText_) ShowNextToast();
}

void DesktopPopupPresenter::ShowNextToast() {
    if (queuedToasts_.empty()) return;
    std::string text = std::move(queuedToasts_.front());
    queuedToasts_.pop_front();
    GameObject* toasts = toastsRoot_.Get();
    if (!toasts) return;

    RectTransform* panel = MakeRect(toasts, "Toast");
    // Anchor and pivot at the bottom centre make a taller toast grow upwards.
    panel->SetAnchorMin({0.5f, 0.0f});
    panel->SetAnchorMax({0.5f, 0.0f});
    panel->SetPivot({0.5f, 0.0f});
    panel->SetAnchoredPosition({0.0f, kToastBottom});
    engine::OverlayCanvas::AddRoundedImage(panel->GetGameObject(), rounded_, kToastColor)
        ->SetRaycastTarget(false);

    // Leaves the outer margin and the inner padding free on both sides: ReferenceWidth less 2 ×
    // (24 + 16) = 80.
    const float maxWidth = ReferenceWidth - 2.0f * (kToastMargin + kToastPaddingX);
    GameObject* textObject = MakeText(panel->GetGameObject(), "Text", text, kToastFontSize, false, maxWidth);
    auto* label = textObject->GetComponent<engine::Text>();
    label->SetColor(Color::white);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // One line when it fits (a unit more, so rounding does not wrap it), else wrapped at the widest.
    const float width = std::min(std::ceil(label->PreferredWidth()) + 1.0f, maxWidth);
    RectTransform* textRect = RectTransform::Of(textObject);
    // The final width goes in before PreferredHeight is read, as wrapping depends on it.
    textRect->SetSizeDelta({width, 0.0f});
    const float maxHeight = CanvasHeight() / 2.0f;
    const float height = std::min(std::ceil(label->PreferredHeight()), maxHeight);
    textRect->SetSizeDelta({width, height});
    // A text 100 wide and 17 high gives a panel of 132 × 41.
    panel->SetSizeDelta({width + 2.0f * kToastPaddingX, height + 2.0f * kToastPaddingY});

    toast_ = panel->GetGameObject();
    toastText_ = std::move(text);
    // The clock starts when the toast appears, not when it was requested, so queued ones get their
    // full time.
    toastShownAt_ = engine::Time::UnscaledTime();
}

// Builds the whole pop-up in one go, then records it in popups_. Repeated ids and pop-ups no
// longer open are dropped, so posting the same one twice shows it once.
void DesktopPopupPresenter::ShowPopup(const android::NativePopup& popup) {
    for (const ShownPopup& p : popups_)
        if (p.id == popup.id) return;
    // Closed before this frame came (the close may have been posted first): nothing to show.
    std::vector<android::NativePopup> open = activity_->OpenPopups();
    if (std::none_of(open.begin(), open.end(),
                     [&](const android::NativePopup& p) { return p.id == popup.id; }))
        return;
    // Done again for each pop-up, because its buttons get no presses without an event system.
    EnsureEventSystem();
    GameObject* popups = popupsRoot_.Get();
    if (!popups) return;

    ShownPopup shown;
    shown.id = popup.id;
    RectTransform* root = MakeRect(popups, "Popup " + std::to_string(popup.id));
    engine::OverlayCanvas::Stretch(root);
    shown.root = root->GetGameObject();

    // The dimmed screen takes every press outside the panel; the panel is its sibling, so a press on the
    // panel does not reach the dim's click handler.
    RectTransform* dim = MakeRect(root->GetGameObject(), "Dim");
    engine::OverlayCanvas::Stretch(dim);
    auto* dimImage = dim->GetGameObject()->AddComponent<engine::Image>();
    dimImage->SetColor(kDimColor);
    auto* dimButton = dim->GetGameObject()->AddComponent<engine::Button>();
    dimButton->SetTransition(engine::Transition::None);
    // Copied for the listeners, which outlive the popup reference.
    const int32_t id = popup.id;
    dimButton->OnClick().AddListener([this, id] { Cancel(id); });

    RectTransform* panel = MakeRect(root->GetGameObject(), "Panel");
    engine::OverlayCanvas::AddRoundedImage(panel->GetGameObject(), rounded_, kPanelColor);
    shown.panel = panel->GetGameObject();

    // 300 - 2 × 24 = 252 units.
    const float textWidth = kPanelWidth - 2.0f * kPanelPadding;
    // Running offset from the panel's top; each text moves it down by its height.
    float y = kPanelPadding;
    if (popup.title && !popup.title->empty()) {
        GameObject* title =
            MakeText(panel->GetGameObject(), "Title", *popup.title, kTitleFontSize, true, textWidth);
        auto* text = title->GetComponent<engine::Text>();
        text->SetColor(kTitleColor);
        const float height = std::ceil(text->PreferredHeight());
        PlaceFromTop(RectTransform::Of(title), y, {textWidth, height});
        y += height + kTitleGap;
    }

    // This order is the left-to-right order on screen; a slot with no label gets no button.
    std::vector<android::PopupButton> slots;
    for (android::PopupButton slot :
         {android::PopupButton::Neutral, android::PopupButton::Negative, android::PopupButton::Positive})
        if (popup.labels[static_cast<size_t>(slot)]) slots.push_back(slot);
    // With buttons, the space below the text is 20 + 40 + 12 = 72; without them it is just the
    // padding of 24.
    const float buttonsHeight = slots.empty() ? 0.0f : kButtonsGap + kButtonHeight + kButtonInset;
    const float bottom = slots.empty() ? kPanelPadding : buttonsHeight;

    if (popup.message && !popup.message->empty()) {
        GameObject* message =
            MakeText(panel->GetGameObject(), "Message", *popup.message, kMessageFontSize, false, textWidth);
        auto* text = message->GetComponent<engine::Text>();
        text->SetColor(kMessageColor);
        // A message longer than the screen loses its last lines.
        const float room = std::max(0.0f, CanvasHeight() - 2.0f * kPanelMargin - y - bottom);
        // Room is what the screen leaves after the panel margins, the title and the button row,
        // held at 0 when nothing is left.
        const float height = std::min(std::ceil(text->PreferredHeight()), room);
        PlaceFromTop(RectTransform::Of(message), y, {textWidth, height});
        y += height;
    } else if (y > kPanelPadding) {
        // With a title and no message, the gap after the title is taken back: a title 24 high ends
        // at 24 + 24 + 12 - 12 = 48.
        y -= kTitleGap;
    }
    const float panelHeight = y + bottom;
    panel->SetSizeDelta({kPanelWidth, panelHeight});

    if (!slots.empty()) {
        const float rowWidth = kPanelWidth - 2.0f * kButtonInset;
        const float count = static_cast<float>(slots.size());
        // Buttons share 276 units equally: one gets them all, two get (276 - 8) / 2 = 134 each,
        // placed at 12 and 154.
        const float width = (rowWidth - (count - 1.0f) * kButtonSpacing) / count;
        for (size_t i = 0; i < slots.size(); ++i) {
            const android::PopupButton slot = slots[i];
            const auto index = static_cast<size_t>(slot);
            RectTransform* rect = MakeRect(panel->GetGameObject(), std::string("Button ") + SlotName(slot));
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({0.0f, 0.0f});
            rect->SetPivot({0.0f, 0.0f});
            rect->SetAnchoredPosition(
                {kButtonInset + static_cast<float>(i) * (width + kButtonSpacing), kButtonInset});
            rect->SetSizeDelta({width, kButtonHeight});
            auto* image =
                engine::OverlayCanvas::AddRoundedImage(rect->GetGameObject(), rounded_, kButtonColor);
            auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
            button->SetTargetGraphic(image);
            button->OnClick().AddListener([this, id, slot] { Press(id, slot); });
            const bool bold = slot == android::PopupButton::Positive && popup.isBoldAcceptButton;
            GameObject* label =
                MakeText(rect->GetGameObject(), "Text", *popup.labels[index], kButtonFontSize, bold, width);
            engine::OverlayCanvas::Stretch(RectTransform::Of(label));
            auto* text = label->GetComponent<engine::Text>();
            text->SetColor(kButtonTextColor);
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
            // Indexed by slot, not by position in the row, so PopupButtonObject can look it up by
            // enum value.
            shown.buttons[index] = rect->GetGameObject();
        }
    }
    popups_.push_back(std::move(shown));
}

// An unknown id is ignored, which Press relies on: its own close and the one posted by PopupClosed
// both end up here.
void DesktopPopupPresenter::ClosePopup(int32_t popupId) {
    auto it =
        std::find_if(popups_.begin(), popups_.end(), [&](const ShownPopup& p) { return p.id == popupId; });
    if (it == popups_.end()) return;
    if (GameObject* root = it->root.Get()) {
        root->SetActive(false);  // gone from this frame's picture and presses already
        // This can run inside a click on a button below root; the deferred destroy keeps that
        // button alive until the frame ends.
        engine::Object::Destroy(root);
    }
    popups_.erase(it);
}

void DesktopPopupPresenter::Press(int32_t popupId, android::PopupButton button) {
    // The activity closes the pop-up and raises PopupClosed; the panel goes now all the same, so a second
    // press cannot reach it. A pop-up the activity no longer has goes too.
    activity_->PressPopupButton(popupId, button);
    ClosePopup(popupId);
}

void DesktopPopupPresenter::Cancel(int32_t popupId) {
    // When the activity declines, the pop-up stays, and a press on the dim then changes nothing
    // here.
    if (activity_->CancelPopup(popupId)) ClosePopup(popupId);
}

}  // namespace framework
