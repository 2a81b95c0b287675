#pragma once
// The texts of the two consent pop-ups, and which of them a pop-up type names.

#include <cstdint>
#include <memory>

#include "framework/abstractions/PopupContentTexts.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace framework {

enum class SystemPopupType : int32_t { None = 0, First = 1, Second = 2 };

class IPrivacyPopupContentTexts {
  public:
    virtual ~IPrivacyPopupContentTexts() = default;
    virtual lang::Event<>& OnSystemPopupsContentTextsChanged() = 0;
    virtual std::shared_ptr<PopupContentTexts> FirstSystemPopupContentTexts() = 0;
    virtual std::shared_ptr<PopupContentTexts> SecondSystemPopupContentTexts() = 0;
    virtual std::shared_ptr<PopupContentTexts> OfType(SystemPopupType systemPopupType) = 0;
};

void DescribeType(lang::TypeBuilder<SystemPopupType>& t);
void DescribeType(lang::TypeBuilder<IPrivacyPopupContentTexts>& t);

}  // namespace framework
