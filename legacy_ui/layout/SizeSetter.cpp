/*
 * Scales once through Init, with `start` as the latch; ForceInit bypasses the latch and leaves the
 * setter in place even with destroyAfterInit.
 */
#include "legacy_ui/layout/SizeSetter.h"

#include "platform/lang/Type.h"

namespace legacy_ui {

void SizeSetter::Awake() {
    Init();
}

void SizeSetter::Init() {
    if (start) return;
    // Set before UpdateSize, so an Init call made from inside an override returns at once.
    start = true;
    UpdateSize();
    if (destroyAfterInit) engine::Object::Destroy(this);
}

void SizeSetter::ForceInit() {
    UpdateSize();
    start = true;
}

void DescribeType(lang::TypeBuilder<SizeSetter>& t) {
    t.Named("LegacyUI.SizeSetter")
        .Base<engine::Behaviour>()
        .Field("destroyAfterInit", &SizeSetter::destroyAfterInit)
        .Field("roundFloatPreference", &SizeSetter::roundFloatPreference)
        .Field("start", &SizeSetter::start);
}

}  // namespace legacy_ui
