#pragma once
// The short number form of every coin, gem and price text: 1234 -> "1.23K", 1500000 -> "1.5M",
// 2e9 -> "2B". Invariant text ('.' decimal point) whatever the process locale. Pure, any thread.

#include <string>

namespace framework {

class FloatExtension {
  public:
    /// A value of 1000 or more is multiplied by 0.001 until it is below 1000 and gets the suffix of the
    /// step count: "K", "M", "B", "T", then "aa", "bb" ... "zz". The text is then
    ///   with isThreeDigits, a value above 100:          no decimals ("123K", "500")
    ///   with isThreeDigits, above 10 and up to 100:     one decimal ("12.3K", "55.5", "100.0")
    ///   otherwise, a reduced value:                     at most two decimals ("1.23K", "1K")
    ///   otherwise, a value below 1000:                  no decimals, no suffix ("999.6" -> "1000")
    /// Rounding is half away from zero. NaN and the infinities give "NaN", "Infinity", "-Infinity".
    static std::string ToShortFormat(float value, bool isThreeDigits = false);
};

}  // namespace framework
