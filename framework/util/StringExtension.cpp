/*
 * Builds new strings from byte-wise passes over the input: digit runs shortened, characters
 * dropped, capitals split, substrings replaced. The parsing helpers hand the text to NumberText
 * and fall back to the caller's default, and the index searches ask a callback about each byte. No
 * state is kept between calls.
 */
#include "framework/util/StringExtension.h"

#include "platform/lang/NumberText.h"

namespace framework {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One run of digits in its short form.
void AppendShortRun(std::string& out, std::string_view run) {
    const size_t n = run.size();
    if (n <= 3) {
        out += run;
        return;
    }
    // The run's length alone picks the suffix: 4 to 6 digits lose three and get 'k', 7 or more
    // lose six and get 'M', so 1234567890 gives "1234M".
    const size_t removed = n < 7 ? 3 : 6;
    const char suffix = n < 7 ? 'k' : 'M';
    const size_t kept = n - removed;
    out += run.substr(0, kept);
    // A decimal appears only beside one or two kept digits and only when it is not zero: 12345
    // gives "12.3k", but 1034 gives "1k" and 123456 gives "123k".
    if (kept <= 2 && run[kept] != '0') {
        out += '.';
        out += run[kept];
    }
    out += suffix;
}

}  // namespace

std::string StringExtension::GetShortNumberForm(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (!IsDigit(s[i])) {
            out += s[i++];
            continue;
        }
        // Takes the whole run at once, because its full length decides the short form.
        size_t end = i;
        while (end < s.size() && IsDigit(s[end])) ++end;
        AppendShortRun(out, s.substr(i, end - i));
        i = end;
    }
    return out;
}

std::string StringExtension::RemoveChars(std::string_view s, char removeChar) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != removeChar) out += c;
    return out;
}

std::string StringExtension::RemoveCharsControl(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // Compare as unsigned bytes: the bytes of multi-byte characters are negative as plain char.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 32 || c == ASCII_NL) out += c;
    return out;
}

std::string StringExtension::PascalToSnakeCase(std::string_view s) {
    std::string out;
    out.reserve(s.size() + STANDARD_VARIABLE_NAME_MAX_WORDS_COUNT);
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= 'A' && c <= 'Z') {
            // No underscore before a capital that opens the text.
            if (i > 0) out += UNDERSCORE_SYMBOL;
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

std::string StringExtension::ReplaceAll(std::string_view source, std::string_view find,
                                        std::string_view replace) {
    // An empty `find` would match at every position without moving `start` forward, so the loop
    // below would never end.
    if (find.empty()) return std::string(source);
    std::string result;
    result.reserve(source.size());
    // `start` is the first source byte not yet copied; each match copies the gap before it and
    // then skips the match.
    size_t start = 0;
    for (size_t found; (found = source.find(find, start)) != std::string_view::npos;
         start = found + find.size()) {
        result.append(source.substr(start, found - start));
        result.append(replace);
    }
    result.append(source.substr(start));
    return result;
}

std::string StringExtension::ReplaceLastOccurrence(std::string_view source, std::string_view find,
                                                   std::string_view replace) {
    // rfind reports an empty text as found at the end, which would append `replace`; treating it
    // as not found leaves the source unchanged.
    const size_t place = find.empty() ? std::string_view::npos : source.rfind(find);
    if (place == std::string_view::npos) return std::string(source);
    std::string out;
    out.reserve(source.size() - find.size() + replace.size());
    out += source.substr(0, place);
    out += replace;
    out += source.substr(place + find.size());
    return out;
}

float StringExtension::ParseFloat(std::string_view str, float defaultValue) {
    float value = defaultValue;
    // The default is returned explicitly on failure, so the result does not depend on what a
    // failed parse leaves in `value`.
    return lang::NumberText::TryParse(str, value) ? value : defaultValue;
}

int32_t StringExtension::ParseInt(std::string_view str, int32_t defaultValue) {
    int32_t value = defaultValue;
    return lang::NumberText::TryParse(str, value) ? value : defaultValue;
}

uint16_t StringExtension::ParseUShort(std::string_view str, uint16_t defaultValue) {
    uint16_t value = defaultValue;
    return lang::NumberText::TryParse(str, value) ? value : defaultValue;
}

int StringExtension::IndexOf(std::string_view s, const std::function<bool(char)>& callback) {
    for (size_t i = 0; i < s.size(); ++i)
        if (callback(s[i])) return static_cast<int>(i);
    return -1;
}

int StringExtension::LastIndexOf(std::string_view s, const std::function<bool(char)>& callback) {
    // The test comes before the decrement, so the unsigned index visits 0 and stops without
    // wrapping; an empty text goes straight to -1.
    for (size_t i = s.size(); i-- > 0;)
        if (callback(s[i])) return static_cast<int>(i);
    return -1;
}

}  // namespace framework
