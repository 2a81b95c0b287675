#pragma once
// A dotted version number of two to four components (major.minor[.build[.revision]]), compared component by
// component; a missing component ranks below 0, so 1.0 < 1.0.0.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

class VersionNumber {
  public:
    /// Two to four dot-separated decimal components, each 0 or more. lang::FormatException otherwise.
    static VersionNumber Parse(std::string_view text);

    int32_t Major() const { return parts_[0]; }
    int32_t Minor() const { return parts_[1]; }
    /// -1 when absent.
    int32_t Build() const { return parts_[2]; }
    int32_t Revision() const { return parts_[3]; }
    /// The components that are present, joined by ".".
    std::string ToString() const;

    friend std::strong_ordering operator<=>(const VersionNumber& a, const VersionNumber& b) {
        return a.parts_ <=> b.parts_;
    }
    friend bool operator==(const VersionNumber& a, const VersionNumber& b) { return a.parts_ == b.parts_; }

  private:
    std::array<int32_t, 4> parts_{0, 0, -1, -1};
};

}  // namespace framework
