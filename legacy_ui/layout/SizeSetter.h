#pragma once
// The base of the components that scale their own object to the working screen once, when they wake:
// the first Init sets `start` and runs UpdateSize, and with destroyAfterInit the setter then removes itself.
// Later Init calls do nothing; ForceInit runs UpdateSize again.

#include "legacy_ui/layout/SizeFactor.h"
#include "platform/engine/core/Behaviour.h"

namespace legacy_ui {

class SizeSetter : public engine::Behaviour {
  public:
    /// Remove the setter once it has scaled its object.
    bool destroyAfterInit = false;
    RoundFloatEnum roundFloatPreference = RoundFloatEnum::DontRoundFloat;
    /// Set once UpdateSize has run.
    bool start = false;

    /// The wake logic: UpdateSize once, unless `start` is set already.
    void Init();
    /// UpdateSize even when it has run before, then sets `start`.
    void ForceInit();
    /// Scales the own object.
    virtual void UpdateSize() = 0;

  protected:
    void Awake() override;
};

/// "LegacyUI.SizeSetter".
void DescribeType(lang::TypeBuilder<SizeSetter>& t);

}  // namespace legacy_ui
