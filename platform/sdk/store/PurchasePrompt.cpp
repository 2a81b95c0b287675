/*
 * Builds the purchase sheet out of plain UI objects and turns a press into one call of the answer.
 * Show makes the canvas, stores the answer and the rounded sprite on the component, and then Build
 * lays the panel out from top to bottom with a running offset that grows by each element's height.
 * The sheet's own height is known once the last button is placed, so its rectangle is set at the
 * end. The dimmed screen and both buttons lead to Choose, which takes the sheet down before it
 * calls the answer.
 */
#include "platform/sdk/store/PurchasePrompt.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/OverlayCanvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace sdk::purchasing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Canvas units: the screen is ReferenceWidth wide.
constexpr float kCorner = 16.0f;
constexpr float kPadding = 20.0f;
constexpr float kGap = 8.0f;
constexpr float kSectionGap = 16.0f;
constexpr float kButtonHeight = 44.0f;
constexpr float kPriceWidth = 96.0f;
constexpr int kStoreFontSize = 13;
constexpr int kTitleFontSize = 18;
constexpr int kBodyFontSize = 14;
constexpr int kNoteFontSize = 12;
constexpr int kButtonFontSize = 16;

const Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
const Color kSheet{1.0f, 1.0f, 1.0f, 1.0f};
const Color kDivider{0.88f, 0.89f, 0.9f, 1.0f};
const Color kStrong{0.13f, 0.13f, 0.14f, 1.0f};
const Color kMuted{0.37f, 0.39f, 0.41f, 1.0f};
const Color kNote{0.69f, 0.38f, 0.0f, 1.0f};
const Color kGreen{0.0f, 0.53f, 0.37f, 1.0f};

RectTransform* MakeRect(GameObject* parent, const std::string& name) {
    return RectTransform::CreateChild(parent->GetTransform(), name);
}

// At the parent's top-left corner, `top` units down and `left` units in.
void PlaceTopLeft(RectTransform* rect, float left, float top, Vector2 size) {
    // Anchors and pivot at (0, 1), the top-left corner, make the position an offset from there; y
    // grows upwards, so a distance down is negated.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetAnchoredPosition({left, -top});
    rect->SetSizeDelta(size);
}

engine::Text* AddText(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                      bool bold, const Color& color, float width) {
    RectTransform* rect = MakeRect(parent, name);
    // The width has to be in place before PlaceText asks for the preferred height; the zero height
    // is replaced there, or by stretching for a button's label.
    rect->SetSizeDelta({width, 0.0f});
    auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetSupportRichText(false);  // the store's texts are shown as they are
    label->SetFontSize(fontSize);
    if (bold) label->SetFontStyle(engine::FontStyle::Bold);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// Places a text below `top` at its preferred height and returns that height.
float PlaceText(engine::Text* text, float left, float top, float width) {
    // Rounded up to a whole unit, so a text 17.2 units high gets 18 and is not cut.
    const float height = std::ceil(text->PreferredHeight());
    PlaceTopLeft(RectTransform::Of(text->GetGameObject()), left, top, {width, height});
    return height;
}

}  // namespace

PurchasePrompt* PurchasePrompt::Show(const PromptContent& content, Answer answer) {
    GameObject* object = engine::OverlayCanvas::Create("PurchasePrompt", SortingOrder, ReferenceWidth);
    engine::OverlayCanvas::EnsureEventSystem(object->GetTransform());
    auto* prompt = object->AddComponent<PurchasePrompt>();
    prompt->answer_ = std::move(answer);
    prompt->rounded_ = engine::OverlayCanvas::RoundedSprite(kCorner);
    prompt->Build(content);
    return prompt;
}

void PurchasePrompt::Build(const PromptContent& content) {
    GameObject* root = GetGameObject();

    // The dimmed screen takes every press beside the sheet; the sheet is its sibling, so presses on the
    // sheet do not reach it.
    RectTransform* dim = MakeRect(root, "Dim");
    engine::OverlayCanvas::Stretch(dim);
    dim->GetGameObject()->AddComponent<engine::Image>()->SetColor(kDim);
    auto* dimButton = dim->GetGameObject()->AddComponent<engine::Button>();
    dimButton->SetTransition(engine::Transition::None);
    // Capturing the bare pointer is enough, since the button is a child of this component's object
    // and goes with it.
    dimButton->OnClick().AddListener([this] { Choose(false); });

    RectTransform* sheet = MakeRect(root, "Sheet");
    engine::OverlayCanvas::AddRoundedImage(sheet->GetGameObject(), rounded_, kSheet);
    GameObject* panel = sheet->GetGameObject();
    const float width = ReferenceWidth - 2.0f * kPadding;

    // The distance from the sheet's top edge to the next free row; each block is placed at y and
    // then moves it on.
    float y = kPadding;
    y += PlaceText(AddText(panel, "Store", content.storeName, kStoreFontSize, true, kMuted, width), kPadding,
                   y, width) +
         kGap;
    RectTransform* divider = MakeRect(panel, "Divider");
    divider->GetGameObject()->AddComponent<engine::Image>()->SetColor(kDivider);
    divider->GetGameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
    PlaceTopLeft(divider, kPadding, y, {width, 1.0f});
    y += 1.0f + kSectionGap;

    // The content is 360 - 2 * 20 = 320 units wide, which leaves the title 320 - 96 - 8 = 216.
    const float titleWidth = width - kPriceWidth - kGap;
    engine::Text* price = AddText(panel, "Price", content.price, kTitleFontSize, true, kStrong, kPriceWidth);
    price->SetAlignment(engine::TextAnchor::UpperRight);
    const float priceHeight = PlaceText(price, kPadding + width - kPriceWidth, y, kPriceWidth);
    const float titleHeight =
        PlaceText(AddText(panel, "Title", content.title, kTitleFontSize, true, kStrong, titleWidth), kPadding,
                  y, titleWidth);
    // Title and price share a row, and the taller one decides where the next row begins, so a
    // wrapped title pushes the rest down.
    y += std::max(titleHeight, priceHeight) + kGap;
    if (!content.description.empty())
        y +=
            PlaceText(AddText(panel, "Description", content.description, kBodyFontSize, false, kMuted, width),
                      kPadding, y, width) +
            kGap;
    if (content.testPurchase)
        y += PlaceText(AddText(panel, "Note", "Test purchase: no money is taken.", kNoteFontSize, false,
                               kNote, width),
                       kPadding, y, width) +
             kGap;
    // Whichever block came last has already added kGap, so this widens that gap from 8 to 16.
    y += kSectionGap - kGap;

    // Holds y by reference: a button is placed at the current y and moves it on, so the order of
    // the calls is the order on the sheet. `filled` sets the colours and also the answer.
    auto makeButton = [&](const char* name, const char* label, bool filled) {
        RectTransform* rect = MakeRect(panel, name);
        PlaceTopLeft(rect, kPadding, y, {width, kButtonHeight});
        engine::Image* image =
            engine::OverlayCanvas::AddRoundedImage(rect->GetGameObject(), rounded_, filled ? kGreen : kSheet);
        auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        const bool buy = filled;
        button->OnClick().AddListener([this, buy] { Choose(buy); });
        engine::Text* text = AddText(rect->GetGameObject(), "Text", label, kButtonFontSize, true,
                                     filled ? kSheet : kGreen, width);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        engine::OverlayCanvas::Stretch(RectTransform::Of(text->GetGameObject()));
        y += kButtonHeight;
        return rect->GetGameObject();
    };
    buy_ = makeButton("Buy", "Buy", true);
    y += kGap;
    cancel_ = makeButton("Cancel", "Cancel", false);
    y += kPadding;

    // Along the bottom edge; the rounded corners below the screen's edge stay out of sight.
    sheet->SetAnchorMin({0.0f, 0.0f});
    sheet->SetAnchorMax({1.0f, 0.0f});
    sheet->SetPivot({0.5f, 0.0f});
    sheet->SetAnchoredPosition({0.0f, -kCorner});
    // The sheet sits 16 units too low and is 16 units taller, so its top edge ends exactly y above
    // the screen's bottom.
    sheet->SetSizeDelta({0.0f, y + kCorner});
}

void PurchasePrompt::Choose(bool buy) {
    if (!answer_) return;
    // Moved to the stack first, as the callback must outlive this component's object. The member
    // is then set to null explicitly, because a moved-from std::function has an unspecified state
    // and the check above relies on it being empty.
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    GameObject* root = GetGameObject();
    root->SetActive(false);  // gone from this frame's picture and presses already
    engine::Object::Destroy(root);
    // Last, so nothing of this object is touched after the callback has run.
    answer(buy);
}

}  // namespace sdk::purchasing
