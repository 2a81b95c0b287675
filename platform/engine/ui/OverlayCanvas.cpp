/*
 * Assembles the pieces of an overlay: a canvas object that survives scene changes, an event system
 * if one is lacking, and rounded panels that stretch without distorting their corners. Create
 * comes first, as its object's transform can then serve as the parent for EnsureEventSystem.
 * RoundedSprite supplies the sprite that AddRoundedImage slices and tints.
 */
#include "platform/engine/ui/OverlayCanvas.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteShape.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

GameObject* OverlayCanvas::Create(const std::string& name, int sortingOrder, float referenceWidth) {
    GameObject* object = GameObject::Create(name);
    Object::DontDestroyOnLoad(object);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    // Takes the last name in the layer list, so that list must not be empty.
    canvas->SetSortingLayerName(SortingLayer::Names().back());
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    // The reference height assumes a 9:16 portrait screen: a width of 360 gives 640.
    scaler->SetReferenceResolution({referenceWidth, referenceWidth * 16.0f / 9.0f});
    scaler->SetScreenMatchMode(ScreenMatchMode::MatchWidthOrHeight);
    // A match of 0 scales by width alone, so the reference height does not affect the scale.
    scaler->SetMatchWidthOrHeight(0.0f);
    object->AddComponent<GraphicRaycaster>();
    return object;
}

void OverlayCanvas::EnsureEventSystem(Transform* parent) {
    // An event system found here is used as it is, so repeated calls do not add more.
    if (Object::FindObjectOfType<EventSystem>(true)) return;
    GameObject* events = GameObject::Create("EventSystem");
    events->GetTransform()->SetParent(parent, false);
    events->AddComponent<EventSystem>();
}

std::shared_ptr<Sprite> OverlayCanvas::RoundedSprite(float radius) {
    SpriteShape shape;
    shape.kind = SpriteShapeKind::RoundedBox;
    // Two corners plus a middle strip for slicing to stretch: radius 12 gives 26, leaving 2. The
    // cast drops a fraction, yet some middle always remains: radius 12.5 also gives 26, leaving 1.
    const int side = static_cast<int>(radius) * 2 + 2;
    shape.width = side;
    shape.height = side;
    shape.radius = radius;
    // White lets one sprite serve panels of different colours, each tinted through its image.
    shape.fill = Color::white;
    SpriteBorder border{radius, radius, radius, radius};
    return Sprite::Create(shape.Rasterize(), {0.5f, 0.5f}, 100.0f, border);
}

Image* OverlayCanvas::AddRoundedImage(GameObject* object, const std::shared_ptr<Sprite>& sprite,
                                      const Color& color) {
    auto* image = object->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(ImageType::Sliced);
    image->SetColor(color);
    return image;
}

// With the anchors at opposite corners and no sizeDelta, the size equals the parent's and follows
// it; a zero position then lines up the edges for any pivot.
void OverlayCanvas::Stretch(RectTransform* rect) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
}

}  // namespace engine
