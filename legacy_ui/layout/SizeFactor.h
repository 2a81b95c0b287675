#pragma once
// The choices of the size rules: which screen factor scales a value, how a size is stretched to the
// screen, and how many decimals a result keeps.

#include <cstdint>

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

/// Which factor scales x and y (z is never scaled); see SizeHelper::RecalculateByFactor.
enum class SizeFactor : int32_t {
    One = 0,
    MaxFactor = 1,
    MinFactor = 2,
    TwoFactor = 3,  ///< x by the width factor, y by the height factor
    HeightFactor = 4,
    WidthFactor = 5,
    MirrorTwoFactor = 6,   ///< x by the height factor, y by the width factor
    OnlyWidhtFactor = 7,   ///< x only, by the width factor
    OnlyHeightFactor = 8,  ///< y only, by the height factor
};

/// Which sides of a size become the screen's.
enum class Fit : int32_t { DontFit = 0, Height = 1, Width = 2, Full = 3 };

/// The number of decimals kept (halves away from zero); DontRoundFloat keeps the value.
enum class RoundFloatEnum : int32_t {
    DontRoundFloat = -1,
    RoundToInteger = 0,
    RoundTo1DiginAfterPoint = 1,
    RoundTo2DiginAfterPoint = 2,
    RoundTo3DiginAfterPoint = 3,
    RoundTo4DiginAfterPoint = 4,
};

/// "LegacyUI.SizeFactor", "LegacyUI.Fit", "LegacyUI.RoundFloatEnum".
void DescribeType(lang::TypeBuilder<SizeFactor>& t);
void DescribeType(lang::TypeBuilder<Fit>& t);
void DescribeType(lang::TypeBuilder<RoundFloatEnum>& t);

}  // namespace legacy_ui
