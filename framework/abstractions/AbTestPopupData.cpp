#include "framework/abstractions/AbTestPopupData.h"

namespace framework {

const VersionNumber& AbTestPopupData::CurrentVersion() {
    // This platform reports no iOS version; the placeholder is fixed on first read.
    if (!currentIosVersion_) currentIosVersion_ = VersionNumber::Parse(DefaultCurrentIosVersion);
    return *currentIosVersion_;
}

}  // namespace framework
