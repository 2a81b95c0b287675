#pragma once
// Text is UTF-8 throughout the program; these convert it to and from code points for the code that walks
// characters (glyph layout, the framework's UTF-16 JSON, letter case). Malformed input becomes U+FFFD, one
// for each maximal subpart, as the standard decoders do: a byte that can start no sequence (80-C1, F5-FF)
// is one on its own, and a sequence cut short is one for the bytes it had while they could still have made
// a character ("E2 82 41" is U+FFFD "A"; an overlong "C0 80" and a surrogate "ED A0 80" are two and three).

#include <string>
#include <string_view>

namespace lang {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
/// Appends `c` as UTF-8; a surrogate or a value beyond U+10FFFF is appended as U+FFFD.
void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);

/// The text in upper (lower) case, character by character by the Unicode simple case mapping ("grün" ->
/// "GRÜN", "Ярко" -> "ЯРКО"; "ß" has no single upper-case letter and stays), the same whatever the process
/// locale. Characters without case (Arabic, digits) stay; malformed bytes become U+FFFD as above.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

}  // namespace lang
