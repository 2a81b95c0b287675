/*
 * Works out whether a mask clips from the current state of two components, looking up the graphic
 * on each call.
 */
#include "platform/engine/ui/Mask.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/lang/Type.h"

namespace engine {

Graphic* Mask::GetGraphic() const {
    return GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const {
    Graphic* g = GetGraphic();
    // Disabling either component stops the clipping.
    return IsActiveAndEnabled() && g && g->IsActiveAndEnabled();
}

void DescribeType(lang::TypeBuilder<Mask>& t) {
    t.Named("Engine.Mask").Base<Behaviour>().Field("showMaskGraphic", &Mask::showMaskGraphic_);
}

}  // namespace engine
