/*
 * Holds placement names as compile-time string views, scoped by a struct that has no state. The
 * placement calls of the advertising manager take std::string, so a caller converts explicitly, as
 * in std::string(AdPlacementType::GalleryOpen).
 */
#pragma once
// The framework's placement names. Each constant's value is its name except NineChests.

#include <string_view>

namespace framework {

struct AdPlacementType {
    static constexpr std::string_view GalleryOpen = "GalleryOpen";
    static constexpr std::string_view GalleryClose = "GalleryClose";
    static constexpr std::string_view SettingsOpen = "SettingsOpen";
    static constexpr std::string_view SettingsClose = "SettingsClose";
    static constexpr std::string_view Background = "Background";
    static constexpr std::string_view Inactivity = "Inactivity";
    static constexpr std::string_view BeforeResult = "BeforeResult";
    static constexpr std::string_view AfterResult = "AfterResult";
    static constexpr std::string_view InGameRestart = "InGameRestart";
    // A C++ identifier cannot begin with a digit, so the constant is spelled differently from its
    // text.
    static constexpr std::string_view NineChests = "9ChestInterstitial";
    static constexpr std::string_view NextLevelSegment = "NextLevelSegment";
    // The text to match is "Default", shorter than the constant's name.
    static constexpr std::string_view DefaultPlacement = "Default";
    static constexpr std::string_view DefaultPlacementWithoutTimeAndMinLevelLimit =
        "Default_WithoutTimeAndMinLevelLimit";
    static constexpr std::string_view DefaultCrossPromoPlacement = "DefaultCrossPromo";
};

}  // namespace framework
