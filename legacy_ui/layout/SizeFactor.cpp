/*
 * Registers the three layout enums with the type system, pairing each enumerator with a string of
 * the same spelling, OnlyWidhtFactor and RoundTo1DiginAfterPoint included.
 */
#include "legacy_ui/layout/SizeFactor.h"

#include "platform/lang/Type.h"

namespace legacy_ui {

// TwoFactor, MirrorTwoFactor and the two Only types treat x and y differently, so
// SizeHelper::RecalculateValue, which has a single number, returns it unchanged for them.
void DescribeType(lang::TypeBuilder<SizeFactor>& t) {
    t.Named("LegacyUI.SizeFactor")
        .Value("One", SizeFactor::One)
        .Value("MaxFactor", SizeFactor::MaxFactor)
        .Value("MinFactor", SizeFactor::MinFactor)
        .Value("TwoFactor", SizeFactor::TwoFactor)
        .Value("HeightFactor", SizeFactor::HeightFactor)
        .Value("WidthFactor", SizeFactor::WidthFactor)
        .Value("MirrorTwoFactor", SizeFactor::MirrorTwoFactor)
        .Value("OnlyWidhtFactor", SizeFactor::OnlyWidhtFactor)
        .Value("OnlyHeightFactor", SizeFactor::OnlyHeightFactor);
}

// SizeHelper applies a fit after the factor, so a side named here loses its scaled value to the
// screen's.
void DescribeType(lang::TypeBuilder<Fit>& t) {
    t.Named("LegacyUI.Fit")
        .Value("DontFit", Fit::DontFit)
        .Value("Height", Fit::Height)
        .Value("Width", Fit::Width)
        .Value("Full", Fit::Full);
}

// The numeric values matter: RoundFloat uses them as the power of ten, so RoundTo2DiginAfterPoint
// works in hundredths.
void DescribeType(lang::TypeBuilder<RoundFloatEnum>& t) {
    t.Named("LegacyUI.RoundFloatEnum")
        .Value("DontRoundFloat", RoundFloatEnum::DontRoundFloat)
        .Value("RoundToInteger", RoundFloatEnum::RoundToInteger)
        .Value("RoundTo1DiginAfterPoint", RoundFloatEnum::RoundTo1DiginAfterPoint)
        .Value("RoundTo2DiginAfterPoint", RoundFloatEnum::RoundTo2DiginAfterPoint)
        .Value("RoundTo3DiginAfterPoint", RoundFloatEnum::RoundTo3DiginAfterPoint)
        .Value("RoundTo4DiginAfterPoint", RoundFloatEnum::RoundTo4DiginAfterPoint);
}

}  // namespace legacy_ui
