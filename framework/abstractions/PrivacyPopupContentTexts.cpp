/*
 * Maps a pop-up type to one of the two text sets the derived class supplies, fetching just the set
 * asked for.
 */
#include "framework/abstractions/PrivacyPopupContentTexts.h"

#include <string>

#include "platform/lang/Exceptions.h"

namespace framework {

std::shared_ptr<PopupContentTexts> PrivacyPopupContentTexts::OfType(SystemPopupType systemPopupType) {
    switch (systemPopupType) {
        case SystemPopupType::None:
            return nullptr;
        case SystemPopupType::First:
            return FirstSystemPopupContentTexts();
        case SystemPopupType::Second:
            return SecondSystemPopupContentTexts();
    }
    // Reached only by a number cast to the enum outside the three cases, since each case returns.
    throw lang::ArgumentOutOfRangeException(
        "systemPopupType", "Specified argument was out of the range of valid values.\nActual value was " +
                               std::to_string(static_cast<int32_t>(systemPopupType)) + ".");
}

}  // namespace framework
