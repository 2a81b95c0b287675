#pragma once
// Text helpers shared by the framework and the game: the short number form of digit runs, character
// filtering, snake case, and invariant number parsing. Texts are UTF-8; the character tests work on single
// bytes, so every byte of a multi-byte character (all 0x80 and above) counts as an ordinary character.
// Pure functions, any thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace framework {

class StringExtension {
  public:
    static constexpr std::string_view UNDERSCORE_SYMBOL = "_";
    /// Extra capacity reserved for the underscores when converting to snake case.
    static constexpr int STANDARD_VARIABLE_NAME_MAX_WORDS_COUNT = 5;
    static constexpr char ASCII_NL = '\n';
    static constexpr char ASCII_WS = ' ';

    /// Shortens every run of decimal digits of four or more: 1234 -> "1.2k", 12345 -> "12.3k",
    /// 123456 -> "123k", 1234567 -> "1.2M"; digits are cut, never rounded ("Score 15000 pts" ->
    /// "Score 15k pts"). There is no suffix above "M".
    static std::string GetShortNumberForm(std::string_view s);

    /// `s` without any occurrence of `removeChar`.
    static std::string RemoveChars(std::string_view s, char removeChar);
    /// Without line feeds.
    static std::string RemoveCharsNewline(std::string_view s) { return RemoveChars(s, ASCII_NL); }
    /// Without blanks (code 32 only; tabs and other white space stay).
    static std::string RemoveCharsWhiteSpace(std::string_view s) { return RemoveChars(s, ASCII_WS); }
    /// Drops the control characters below 32 (tab and carriage return included) but keeps line feeds.
    static std::string RemoveCharsControl(std::string_view s);

    /// "PascalCase" -> "pascal_case"; each upper-case letter gets its own underscore, so an acronym gives one
    /// per letter ("HTTPServer" -> "h_t_t_p_server"). Only the ASCII letters A-Z change, whatever the locale.
    static std::string PascalToSnakeCase(std::string_view s);
    /// `source` with the last occurrence of `find` replaced (byte-wise search); unchanged when there is
    /// none, and for an empty `find`.
    static std::string ReplaceLastOccurrence(std::string_view source, std::string_view find,
                                             std::string_view replace);
    /// `source` with every occurrence of `find` replaced, left to right, without rescanning what was put in
    /// ("aaa", "aa" -> "b" gives "ba"); unchanged for an empty `find`.
    static std::string ReplaceAll(std::string_view source, std::string_view find, std::string_view replace);

    /// Invariant parsing ('.' decimal point, ',' group separators, surrounding white space allowed,
    /// see lang::NumberText); `defaultValue` when the text is not a number of the type.
    static float ParseFloat(std::string_view str, float defaultValue = 0.0f);
    static int32_t ParseInt(std::string_view str, int32_t defaultValue = 0);
    static uint16_t ParseUShort(std::string_view str, uint16_t defaultValue = 0);

    /// True for a null pointer or the empty text.
    static bool IsNullOrEmpty(const char* s) { return s == nullptr || *s == '\0'; }
    static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }

    /// Index of the first (last) character for which `callback` is true, else -1.
    static int IndexOf(std::string_view s, const std::function<bool(char)>& callback);
    static int LastIndexOf(std::string_view s, const std::function<bool(char)>& callback);
};

}  // namespace framework
