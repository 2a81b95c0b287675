/*
 * Enum values become text through the type registry's enum descriptions, so the printed names
 * follow whatever is registered for each enum.
 */
#include "services/advertising/AdvertisingNames.h"

namespace services {

std::string ModuleName(framework::AdModule module) {
    return lang::TypeOf<framework::AdModule>().Enum()->Format(static_cast<int64_t>(module));
}

std::string ResultName(framework::AdActionResultType result) {
    return lang::TypeOf<framework::AdActionResultType>().Enum()->Format(static_cast<int64_t>(result));
}

}  // namespace services
