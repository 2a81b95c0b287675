#pragma once
// Implemented by renderers so that the pointer presses what is drawn on top: among colliders at the same
// camera depth, the one whose object draws later (higher sorting layer, then higher order) is pressed first.

namespace engine {

class IDrawOrder {
  public:
    virtual ~IDrawOrder() = default;
    /// The sorting layer's place in the layer order (higher draws later).
    virtual int SortingLayerValue() const = 0;
    virtual int SortingOrder() const = 0;
};

}  // namespace engine
