#pragma once
// Scales the box collider on its object (size and offset), then the object's position, once (see SizeSetter).

#include "legacy_ui/layout/SizeSetter.h"

namespace legacy_ui {

class ColliderSetter : public SizeSetter {
  public:
    SizeFactor colliderFactorType = SizeFactor::MinFactor;
    /// Which sides of the collider become the whole working screen's.
    Fit colliderFitType = Fit::DontFit;
    SizeFactor positionFactorType = SizeFactor::MinFactor;

    void UpdateSize() override;
};

/// "LegacyUI.ColliderSetter".
void DescribeType(lang::TypeBuilder<ColliderSetter>& t);

}  // namespace legacy_ui
