/*
 * Draws the test advertisements, banners and mediation debugger on a canvas of its own, above the
 * game. MaxSdk owns the state: every Update reads it and builds, refreshes or removes the views to
 * match. The buttons only call MaxSdk, so a press shows its effect when a later Update reads the
 * changed state. Views are held through handles that are checked before use, because the objects
 * behind them can be destroyed separately.
 */
#include "platform/sdk/mediation/MaxAdOverlay.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteShape.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/mediation/MaxSdk.h"

namespace sdk {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Serves as both the drawn radius and the slice border of the rounded sprite; the two must agree
// or the corners would stretch.
constexpr float kCorner = 14.0f;
const Color kBackdrop{0.07f, 0.08f, 0.12f, 0.97f};
const Color kCard{0.98f, 0.97f, 0.94f, 1.0f};
const Color kAccent{1.0f, 0.55f, 0.18f, 1.0f};
const Color kInk{0.14f, 0.15f, 0.2f, 1.0f};
const Color kMuted{0.42f, 0.43f, 0.48f, 1.0f};
const Color kChip{0.0f, 0.0f, 0.0f, 0.55f};

RectTransform* MakeRect(GameObject* parent, const std::string& name) {
    return RectTransform::CreateChild(parent->GetTransform(), name);
}

// Anchors on opposite corners with a zero size delta make the rectangle equal to its parent and
// keep it so when the parent resizes.
void Stretch(RectTransform* rect) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
}

// Anchored and pivoted at `anchor` of the parent, `offset` away from it.
void Place(RectTransform* rect, Vector2 anchor, Vector2 offset, Vector2 size) {
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    // With the pivot on the anchor, the offset is the gap between matching corners: anchor {1, 1}
    // with offset {-16, -16} puts the top right corner 16 units in from the parent's.
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(offset);
    rect->SetSizeDelta(size);
}

engine::Text* AddText(GameObject* parent, const std::string& name, const std::string& text, int size,
                      const Color& color, Vector2 anchor, Vector2 offset, Vector2 box, bool bold = false) {
    RectTransform* rect = MakeRect(parent, name);
    Place(rect, anchor, offset, box);
    auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    // Network and placement names come from outside, so any markup in them is shown as plain
    // characters.
    label->SetSupportRichText(false);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    if (bold) label->SetFontStyle(engine::FontStyle::Bold);
    // Lets presses reach the button or backdrop behind the label.
    label->SetRaycastTarget(false);
    return label;
}

engine::Image* AddPanel(GameObject* go, const std::shared_ptr<engine::Sprite>& sprite, const Color& color) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetType(engine::ImageType::Sliced);
    image->SetColor(color);
    return image;
}

std::shared_ptr<engine::Sprite> MakeRoundedSprite() {
    engine::SpriteShape shape;
    shape.kind = engine::SpriteShapeKind::RoundedBox;
    // 14 * 2 + 2 = 30 pixels a side: four 14-pixel corners around a 2-pixel middle, the part that
    // slicing stretches to any panel size.
    const int side = static_cast<int>(kCorner) * 2 + 2;
    shape.width = side;
    shape.height = side;
    shape.radius = kCorner;
    // White, so that each Image's colour tints it and one sprite serves the card and all the
    // buttons.
    shape.fill = Color::white;
    engine::SpriteBorder border{kCorner, kCorner, kCorner, kCorner};
    return engine::Sprite::Create(shape.Rasterize(), {0.5f, 0.5f}, 100.0f, border);
}

// Density-independent units to canvas units.
float DpToUnits(float dp) {
    // One dp is one pixel at 160 dpi. For example, 320 dp at 320 dpi is 640 pixels, which on a
    // screen 1280 wide is half of ReferenceWidth. The max below avoids dividing by a zero width.
    const float pixels = dp * engine::Screen::Dpi() / 160.0f;
    return pixels * MaxAdOverlay::ReferenceWidth / static_cast<float>(std::max(1, engine::Screen::Width()));
}

// Anchors run from {0, 0} at the bottom left to {1, 1} at the top right. A value outside the enum
// falls through to bottom centre.
Vector2 AnchorOf(MaxBannerPosition position) {
    switch (position) {
        case MaxBannerPosition::TopLeft:
            return {0.0f, 1.0f};
        case MaxBannerPosition::TopCenter:
            return {0.5f, 1.0f};
        case MaxBannerPosition::TopRight:
            return {1.0f, 1.0f};
        case MaxBannerPosition::Centered:
            return {0.5f, 0.5f};
        case MaxBannerPosition::CenterLeft:
            return {0.0f, 0.5f};
        case MaxBannerPosition::CenterRight:
            return {1.0f, 0.5f};
        case MaxBannerPosition::BottomLeft:
            return {0.0f, 0.0f};
        case MaxBannerPosition::BottomCenter:
            return {0.5f, 0.0f};
        case MaxBannerPosition::BottomRight:
            return {1.0f, 0.0f};
    }
    return {0.5f, 0.0f};
}

std::string Seconds(float remaining) {
    // Rounds up, so 4.2 reads "5" and "0" appears only when no time is left.
    return std::to_string(static_cast<int>(std::ceil(remaining)));
}

}  // namespace

// Returns the living overlay if there is one, so repeated calls share one canvas. It is kept
// across scene loads, together with everything parented to it.
MaxAdOverlay* MaxAdOverlay::Create() {
    if (auto* living = engine::Object::FindObjectOfType<MaxAdOverlay>(true)) return living;
    GameObject* object = GameObject::Create("MaxAdOverlay");
    engine::Object::DontDestroyOnLoad(object);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    // Takes whichever layer is last in the list, so adding layers needs no change here; the list
    // must not be empty.
    canvas->SetSortingLayerName(engine::SortingLayer::Names().back());
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({ReferenceWidth, ReferenceWidth * 16.0f / 9.0f});
    scaler->SetScreenMatchMode(engine::ScreenMatchMode::MatchWidthOrHeight);
    // Matching width alone makes the canvas ReferenceWidth units wide on every screen. DpToUnits
    // and CanvasHeight both rely on that.
    scaler->SetMatchWidthOrHeight(0.0f);
    object->AddComponent<engine::GraphicRaycaster>();
    auto* overlay = object->AddComponent<MaxAdOverlay>();
    overlay->rounded_ = MakeRoundedSprite();
    overlay->EnsureEventSystem();
    return overlay;
}

// The buttons get no presses without an event system. This is called again before each view with
// buttons is built, since one found earlier may have gone with its scene. The one made here is a
// child of the overlay and lives as long as it does.
void MaxAdOverlay::EnsureEventSystem() {
    if (engine::Object::FindObjectOfType<engine::EventSystem>(true)) return;
    GameObject* events = GameObject::Create("EventSystem");
    events->GetTransform()->SetParent(GetTransform(), false);
    events->AddComponent<engine::EventSystem>();
}

float MaxAdOverlay::CanvasHeight() const {
    // The height follows the screen's shape: 1080 by 1920 gives 16/9 of ReferenceWidth.
    return ReferenceWidth * static_cast<float>(engine::Screen::Height()) /
           static_cast<float>(std::max(1, engine::Screen::Width()));
}

std::string MaxAdOverlay::CountdownText() const {
    engine::Text* text = countdown_.Get();
    // Empty when no countdown label is alive, such as before the first full-screen advertisement.
    return text ? text->GetText() : std::string();
}

std::vector<GameObject*> MaxAdOverlay::BannerViews() const {
    std::vector<GameObject*> views;
    // Handles whose object has been destroyed are skipped, so the result can be shorter than
    // `banners_`.
    for (const auto& banner : banners_)
        if (GameObject* go = banner.Get()) views.push_back(go);
    return views;
}

void MaxAdOverlay::Update() {
    SyncBanners();
    SyncFullScreen();
    SyncDebugger();
}

// Ad unit and placement together identify the view. While they stay the same the view is kept and
// only its countdown and close button are refreshed; when they change, or nothing is shown, the
// old view goes first.
void MaxAdOverlay::SyncFullScreen() {
    const std::optional<MaxShownAd> shown = MaxSdk::ShownAd();
    const std::string key = shown ? shown->adUnitIdentifier + "|" + shown->placement : std::string();
    if (!shown || key != shownUnit_) {
        if (GameObject* view = fullScreen_.Get()) {
            // Hidden before it is destroyed, so the old view neither draws nor takes presses even
            // if destruction waits for the end of the frame.
            view->SetActive(false);
            engine::Object::Destroy(view);
        }
        fullScreen_ = nullptr;
        shownUnit_.clear();
    }
    if (!shown) return;
    // Also true when the view was destroyed from elsewhere under an unchanged key, in which case
    // it is built again.
    if (!fullScreen_.Get()) {
        shownUnit_ = key;
        BuildFullScreen();
    }
    // The rewarded text turns on rewardGranted and the interstitial text on canClose, while the
    // close button follows canClose for both. With 2.3 seconds left they read "Reward in 3 s" and
    // "Close in 3 s".
    const bool rewarded = shown->format == MaxAdFormat::Rewarded;
    std::string countdown;
    if (rewarded)
        countdown =
            shown->rewardGranted ? "Reward granted" : "Reward in " + Seconds(shown->remainingSeconds) + " s";
    else
        countdown = shown->canClose ? "Ad over" : "Close in " + Seconds(shown->remainingSeconds) + " s";
    if (engine::Text* text = countdown_.Get()) text->SetText(countdown);
    if (GameObject* close = closeButton_.Get()) close->SetActive(shown->canClose);
}

// Builds the view and records its handles. The countdown starts empty and SyncFullScreen fills it
// in the same pass.
void MaxAdOverlay::BuildFullScreen() {
    const std::optional<MaxShownAd> shown = MaxSdk::ShownAd();
    if (!shown) return;
    EnsureEventSystem();
    const bool rewarded = shown->format == MaxAdFormat::Rewarded;

    RectTransform* root = MakeRect(GetGameObject(), rewarded ? "Rewarded ad" : "Interstitial ad");
    Stretch(root);
    GameObject* view = root->GetGameObject();
    // The backdrop takes every press that misses the buttons.
    view->AddComponent<engine::Image>()->SetColor(kBackdrop);

    const float height = CanvasHeight();
    RectTransform* card = MakeRect(view, "Card");
    // Leaves at least 70 units above and below the card, clear of the close button, which ends 60
    // units from the top. A canvas 640 high gives the full 360; one 450 high gives 310.
    Place(card, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, std::min(360.0f, height - 140.0f)});
    AddPanel(card->GetGameObject(), rounded_, kCard);
    GameObject* c = card->GetGameObject();
    // The top rows are measured down from the card's upper edge: badge 18 to 38, title 48 to 88,
    // network 92 to 116, placement 118 to 142. Changing one height means moving the rows after it.
    AddText(c, "Badge", "TEST AD", 13, kAccent, {0.5f, 1.0f}, {0.0f, -18.0f}, {260.0f, 20.0f}, true);
    AddText(c, "Title", rewarded ? "Rewarded video" : "Interstitial", 26, kInk, {0.5f, 1.0f}, {0.0f, -48.0f},
            {260.0f, 40.0f}, true);
    AddText(c, "Network", "by " + shown->networkName, 15, kMuted, {0.5f, 1.0f}, {0.0f, -92.0f},
            {260.0f, 24.0f});
    AddText(c, "Placement", shown->placement.empty() ? "no placement" : "placement: " + shown->placement, 14,
            kMuted, {0.5f, 1.0f}, {0.0f, -118.0f}, {260.0f, 24.0f});
    countdown_ = AddText(c, "Countdown", "", 20, kInk, {0.5f, 0.5f}, {0.0f, -4.0f}, {260.0f, 32.0f}, true);

    RectTransform* install = MakeRect(c, "Install");
    Place(install, {0.5f, 0.0f}, {0.0f, 24.0f}, {200.0f, 48.0f});
    auto* installImage = AddPanel(install->GetGameObject(), rounded_, kAccent);
    auto* installButton = install->GetGameObject()->AddComponent<engine::Button>();
    installButton->SetTargetGraphic(installImage);
    // Captures nothing, so the listener holds no pointer to a view that may be replaced.
    installButton->OnClick().AddListener([] { MaxSdk::ClickShownAd(); });
    AddText(install->GetGameObject(), "Text", "Install", 18, Color::white, {0.5f, 0.5f}, {0.0f, 0.0f},
            {200.0f, 48.0f}, true);
    installButton_ = install->GetGameObject();

    // A child of the full-screen view rather than of the card, so it sits in the corner of the
    // screen.
    RectTransform* close = MakeRect(view, "Close");
    Place(close, {1.0f, 1.0f}, {-16.0f, -16.0f}, {44.0f, 44.0f});
    auto* closeImage = AddPanel(close->GetGameObject(), rounded_, kChip);
    auto* closeButton = close->GetGameObject()->AddComponent<engine::Button>();
    closeButton->SetTargetGraphic(closeImage);
    closeButton->OnClick().AddListener([] { MaxSdk::CloseShownAd(); });
    AddText(close->GetGameObject(), "Text", "\xC3\x97", 26, Color::white, {0.5f, 0.5f}, {0.0f, 0.0f},
            {44.0f, 44.0f}, true);
    close->GetGameObject()->SetActive(shown->canClose);
    closeButton_ = close->GetGameObject();
    fullScreen_ = view;
}

// Sums up the banners in a text key and returns early while it is unchanged, so objects are not
// rebuilt every frame. The leading T or P makes a change between tablet and phone rebuild them
// too.
void MaxAdOverlay::SyncBanners() {
    const std::vector<MaxBannerState> shown = MaxSdk::ShownBanners();
    const bool tablet = MaxSdk::IsTablet();
    std::string key = tablet ? "T" : "P";
    for (const MaxBannerState& b : shown)
        key += b.adUnitIdentifier + "/" + std::to_string(static_cast<int>(b.position)) + "/" +
               std::to_string(b.backgroundColor.r) + std::to_string(b.backgroundColor.g) +
               std::to_string(b.backgroundColor.b) + ";";
    if (key == bannersKey_) return;
    // One difference replaces all the banners, so pointers from BannerViews should not be kept
    // across an Update.
    bannersKey_ = key;
    for (auto& banner : banners_)
        if (GameObject* go = banner.Get()) {
            go->SetActive(false);
            engine::Object::Destroy(go);
        }
    banners_.clear();
    // The usual banner sizes in dp: 728 by 90 on tablets, 320 by 50 on phones.
    const Vector2 size{DpToUnits(tablet ? 728.0f : 320.0f), DpToUnits(tablet ? 90.0f : 50.0f)};
    for (const MaxBannerState& b : shown) {
        RectTransform* rect = MakeRect(GetGameObject(), "Banner " + b.adUnitIdentifier);
        Place(rect, AnchorOf(b.position), {0.0f, 0.0f}, size);
        auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
        image->SetColor({b.backgroundColor.r, b.backgroundColor.g, b.backgroundColor.b, b.backgroundColor.a});
        AddText(rect->GetGameObject(), "Text", "Test banner", 14, kInk, {0.5f, 0.5f}, {0.0f, 0.0f}, size,
                true);
        // Each banner goes in before the earlier ones, so where two overlap the first in MaxSdk's
        // list is drawn on top.
        rect->GetGameObject()->GetTransform()->SetAsFirstSibling();  // below a full-screen advertisement
        banners_.emplace_back(rect->GetGameObject());
    }
}

// Whether the view is alive is the only state kept. The text is a snapshot taken on opening; a
// later change of consent or segment shows after the panel is closed and opened again.
void MaxAdOverlay::SyncDebugger() {
    const bool shown = MaxSdk::IsMediationDebuggerShown();
    GameObject* view = debugger_.Get();
    if (!shown) {
        if (view) {
            view->SetActive(false);
            engine::Object::Destroy(view);
            debugger_ = nullptr;
        }
        return;
    }
    if (view) return;
    EnsureEventSystem();
    RectTransform* root = MakeRect(GetGameObject(), "Mediation debugger");
    Stretch(root);
    root->GetGameObject()->AddComponent<engine::Image>()->SetColor(kBackdrop);
    const MaxSdkConfiguration configuration = MaxSdk::GetSdkConfiguration();
    const std::optional<std::string> segment = MaxSdk::UserSegmentName();
    std::string state =
        std::string("Initialized: ") + (configuration.isSuccessfullyInitialized ? "yes" : "no") +
        "\nCountry: " + configuration.countryCode + "\nConsent: " +
        (MaxSdk::IsUserConsentSet() ? (MaxSdk::HasUserConsent() ? "given" : "refused") : "unset") +
        "\nAge restricted: " + (MaxSdk::IsAgeRestrictedUser() ? "yes" : "no") +
        "\nUser segment: " + segment.value_or("none") +
        "\nDevice: " + (MaxSdk::IsTablet() ? "tablet" : "phone");
    GameObject* g = root->GetGameObject();
    AddText(g, "Title", "Mediation debugger", 22, Color::white, {0.5f, 1.0f}, {0.0f, -40.0f}, {320.0f, 36.0f},
            true);
    engine::Text* body =
        AddText(g, "State", state, 16, Color::white, {0.5f, 1.0f}, {0.0f, -90.0f}, {300.0f, 180.0f});
    // AddText centres its label; the list of several lines reads from the upper left instead.
    body->SetAlignment(engine::TextAnchor::UpperLeft);
    RectTransform* close = MakeRect(g, "Close");
    Place(close, {0.5f, 0.0f}, {0.0f, 40.0f}, {160.0f, 44.0f});
    auto* image = AddPanel(close->GetGameObject(), rounded_, kAccent);
    auto* button = close->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // Only tells MaxSdk; the branch above for a debugger no longer shown then removes the view.
    button->OnClick().AddListener([] { MaxSdk::HideMediationDebugger(); });
    AddText(close->GetGameObject(), "Text", "Close", 18, Color::white, {0.5f, 0.5f}, {0.0f, 0.0f},
            {160.0f, 44.0f}, true);
    debugger_ = g;
}

}  // namespace sdk
