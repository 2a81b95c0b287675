#include "platform/lang/StringFormat.h"

#include "platform/lang/Exceptions.h"
#include "platform/lang/Utf8.h"

namespace lang {
namespace {

constexpr const char* BadFormat = "Input string was not in a correct format.";
constexpr const char* BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr int Limit = 1'000'000;  ///< the largest index or alignment the original took, exclusive

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The length of UTF-8 text as the original runtime's strings measured it, in UTF-16 units: a character
/// beyond U+FFFF (most emoji) counts two, so an alignment pads as the original did.
size_t Utf16Length(std::string_view text) {
    size_t count = 0;
    for (char32_t c : DecodeUtf8(text)) count += c > 0xFFFF ? 2 : 1;
    return count;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    const size_t len = format.size();
    size_t pos = 0;
    while (pos < len) {
        const char ch = format[pos];
        if (ch == '}') {
            if (pos + 1 < len && format[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            throw FormatException(BadFormat);
        }
        if (ch != '{') {
            out += ch;
            ++pos;
            continue;
        }
        if (pos + 1 < len && format[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }

        // {index[,alignment][:format]}
        ++pos;
        if (pos >= len || !IsDigit(format[pos])) throw FormatException(BadFormat);
        int index = 0;
        while (pos < len && IsDigit(format[pos])) {
            index = index * 10 + (format[pos] - '0');
            if (index >= Limit) throw FormatException(BadFormat);
            ++pos;
        }
        while (pos < len && format[pos] == ' ') ++pos;

        bool leftAlign = false;
        int width = 0;
        if (pos < len && format[pos] == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') ++pos;
            if (pos < len && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos >= len || !IsDigit(format[pos])) throw FormatException(BadFormat);
            while (pos < len && IsDigit(format[pos])) {
                width = width * 10 + (format[pos] - '0');
                if (width >= Limit) throw FormatException(BadFormat);
                ++pos;
            }
            while (pos < len && format[pos] == ' ') ++pos;
        }

        std::string_view itemFormat;
        if (pos < len && format[pos] == ':') {
            const size_t start = ++pos;
            while (pos < len && format[pos] != '}') {
                if (format[pos] == '{') throw FormatException(BadFormat);
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
        }
        if (pos >= len || format[pos] != '}') throw FormatException(BadFormat);
        ++pos;

        if (static_cast<size_t>(index) >= args.size()) throw FormatException(BadIndex);
        const std::string text = args[static_cast<size_t>(index)].Text(itemFormat);
        const size_t shown = Utf16Length(text);
        const size_t padding = static_cast<size_t>(width) > shown ? static_cast<size_t>(width) - shown : 0;
        if (!leftAlign) out.append(padding, ' ');
        out += text;
        if (leftAlign) out.append(padding, ' ');
    }
    return out;
}

}  // namespace lang
