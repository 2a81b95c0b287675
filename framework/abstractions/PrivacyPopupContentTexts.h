#pragma once
// The base of the consent pop-ups' texts: the two text sets come from the implementation; OfType picks one.

#include "framework/abstractions/IPrivacyPopupContentTexts.h"

namespace framework {

class PrivacyPopupContentTexts : public IPrivacyPopupContentTexts {
  public:
    /// None: null; First and Second: that set; any other value throws lang::ArgumentOutOfRangeException
    /// naming "systemPopupType" and the value.
    std::shared_ptr<PopupContentTexts> OfType(SystemPopupType systemPopupType) override;
};

}  // namespace framework
