#pragma once
// Limits what its children draw, and where they can be pressed, to the screen rectangle around its own
// graphic (the Image beside it); showMaskGraphic off hides that graphic itself. Masks inside masks clip to
// both. Without an enabled graphic beside it, it clips nothing.

#include "platform/engine/core/Behaviour.h"

namespace engine {

class Graphic;

class Mask : public Behaviour {
  public:
    Mask() = default;

    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }
    /// The graphic on its object, or null.
    Graphic* GetGraphic() const;
    /// Clipping now: enabled, with an enabled graphic beside it.
    bool MaskEnabled() const;

  private:
    friend void DescribeType(lang::TypeBuilder<Mask>& t);

    bool showMaskGraphic_ = true;
};

/// "Engine.Mask": showMaskGraphic.
void DescribeType(lang::TypeBuilder<Mask>& t);

}  // namespace engine
