#pragma once
// The local player's country code. Android has no source for it here, so it is a fixed value.
#include <string_view>

namespace framework {

class QroCountryCodeRegister {
  public:
    static constexpr std::string_view LocalPlayerCountryCode() { return "BY"; }
};

}  // namespace framework
