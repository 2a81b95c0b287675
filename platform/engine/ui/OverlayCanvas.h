#pragma once
// The parts of a system overlay drawn above the whole game (the device's pop-ups, a store's purchase sheet):
// a persistent object with a screen-space overlay canvas on the last sorting layer, laid out for a screen
// `referenceWidth` units wide (heights follow the screen's aspect ratio) and scaled to the real one, taking
// presses; an event system when the scene has none; the rounded panels such overlays are made of. Main
// thread, with an engine running.

#include <memory>
#include <string>

#include "platform/engine/math/Color.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Sprite;
class Transform;

class OverlayCanvas {
  public:
    /// A new persistent object `name` with the canvas at `sortingOrder` of the last sorting layer.
    static GameObject* Create(const std::string& name, int sortingOrder, float referenceWidth);
    /// Makes an event system below `parent` when the scene has none, so the overlay can be pressed.
    static void EnsureEventSystem(Transform* parent);
    /// A white rounded square whose corners keep `radius` units when sliced.
    static std::shared_ptr<Sprite> RoundedSprite(float radius);
    /// A sliced image of `sprite` in `color` on `object`.
    static Image* AddRoundedImage(GameObject* object, const std::shared_ptr<Sprite>& sprite,
                                  const Color& color);
    /// Fills the parent's rectangle.
    static void Stretch(RectTransform* rect);
};

}  // namespace engine
