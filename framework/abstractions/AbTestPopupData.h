#pragma once
// Which consent pop-up to show by operating-system version: the tracking prompt from the target version on,
// the GDPR pop-up below it. The current version reads "1.0" on this platform, so the GDPR pop-up is chosen
// with the defaults.

#include <optional>
#include <string>
#include <string_view>

#include "framework/abstractions/IAbTestData.h"
#include "framework/abstractions/VersionNumber.h"

namespace framework {

class AbTestPopupData : public IAbTestData {
  public:
    static constexpr std::string_view DefaultTargetIosVersion = "14.5";
    static constexpr std::string_view DefaultCurrentIosVersion = "1.0";

    /// The target version's text.
    std::string AttPopupTargetIosVersion() const { return targetIosVersion_.ToString(); }
    /// Parses the text; lang::FormatException when it is no version number (the old target stays).
    void SetAttPopupTargetIosVersion(std::string_view text) {
        targetIosVersion_ = VersionNumber::Parse(text);
    }
    /// Current >= target.
    bool IsShowAttPopup() { return CurrentVersion() >= targetIosVersion_; }
    /// Current < target.
    bool IsShowGdprPopup() { return CurrentVersion() < targetIosVersion_; }

  private:
    const VersionNumber& CurrentVersion();

    VersionNumber targetIosVersion_ = VersionNumber::Parse(DefaultTargetIosVersion);
    std::optional<VersionNumber> currentIosVersion_;  ///< set when first read
};

void DescribeType(lang::TypeBuilder<AbTestPopupData>& t);

}  // namespace framework
