/*
 * Compile-time strings that must match the spelling used in the text tables, since they are found
 * by plain text replacement or comparison with no other check.
 */
#pragma once
// The placeholders and colour escapes used inside localised texts.

#include <string_view>

namespace framework::Constants {

// LINE and COMMA are replaced while Localisation parses a table, so look-ups return real line
// feeds and commas. The other tags pass through the parse unchanged and are still in the text a
// look-up returns.
struct LocalizationTags {
    static constexpr std::string_view LINE = "%tag_line%";
    static constexpr std::string_view COMMA = "%tag_comma%";
    static constexpr std::string_view USER = "%tag_user%";
    static constexpr std::string_view TARGET = "%tag_target%";
    static constexpr std::string_view TYPE = "%tag_type%";
    static constexpr std::string_view KEY = "%tag_key%";
    static constexpr std::string_view NUMBER = "%tag_number%";
    static constexpr std::string_view START_COLOR = "%tag_start_color%";
    static constexpr std::string_view END_COLOR = "%tag_end_color%";
};

/// "^C" and the colour as RRGGBBAA.
struct TextColorTags {
    static constexpr std::string_view GRAY = "^C666666FF";
    static constexpr std::string_view GREEN = "^C64B804FF";
    static constexpr std::string_view BLUE = "^C0EB0EAFF";
    static constexpr std::string_view YELLOW = "^CFFFF00FF";
    static constexpr std::string_view LIGHT_GRAY = "^CBBBBBBFF";
    static constexpr std::string_view LIGHT_GREEN = "^C439A04AA";
    // The RGB of GRAY with alpha AA, 170 of 255, so about two thirds opaque.
    static constexpr std::string_view LIGHT_GRAY_SECOND_VERSION = "^C666666AA";
    static constexpr std::string_view LIGHT_BLUE_SECOND_VERSION = "^C0EB0EAAA";
    static constexpr std::string_view PERKS_DESK_GRAY = "^C5778A6FF";
    static constexpr std::string_view WHITE = "^CFFFFFFFF";
};

}  // namespace framework::Constants
