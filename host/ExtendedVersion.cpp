/*
 * Builds versions from numbers or text and compares, hashes and copies them. Both constructors
 * fill two parallel lists, a value and a text for each part, and then join the texts once; later
 * operations only read. Ordering looks at values before texts, while equality and hashing use the
 * texts alone. The two agree because equal texts parse to equal values.
 */
#include "host/ExtendedVersion.h"

#include <algorithm>
#include <limits>

#include "platform/lang/Exceptions.h"

namespace host {

namespace {

// White space as the integer and blank-text rules know it (ASCII).
bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsBlank(std::string_view text) {
    // Empty text counts as blank too, since all_of holds for an empty range.
    return std::all_of(text.begin(), text.end(), IsWhiteSpace);
}

// A decimal 32-bit integer with optional surrounding white space and one leading sign.
bool TryParseInt32(std::string_view text, int32_t& value) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && IsWhiteSpace(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t digitsStart = i;
    int64_t magnitude = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        magnitude = magnitude * 10 + (text[i] - '0');
        // The limit is one above the largest int32 so that -2147483648 still passes; a positive
        // 2147483648 is turned away after the sign is applied. Stopping here also keeps the 64-bit
        // magnitude from overflowing on long digit runs.
        if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
        ++i;
    }
    // A digit must follow the sign directly: an empty piece, "+" and "- 5" all fail.
    if (i == digitsStart) return false;
    while (i < n && IsWhiteSpace(text[i])) ++i;
    if (i != n) return false;
    const int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(signedValue);
    return true;
}

// FNV-1a: any hash consistent with text equality will do.
uint32_t HashText(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

int CompareTexts(const std::string& a, const std::string& b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Compared unsigned, so the order does not depend on whether char is signed.
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

ExtendedVersion::ExtendedVersion(const std::vector<int32_t>& versionNumbers) {
    if (versionNumbers.empty())
        throw lang::ArgumentException("At least one version number must be specified!");
    for (int32_t number : versionNumbers) {
        if (number < 0) {
            throw lang::ArgumentOutOfRangeException(
                "versionNumbers",
                "Negative version numbers like " + std::to_string(number) + " are not allowed!");
        }
        intRepresentation_.push_back(number);
        splitStringRepresentation_.push_back(std::to_string(number));
    }
    Join();
}

ExtendedVersion::ExtendedVersion(std::string_view version) {
    if (IsBlank(version)) throw lang::ArgumentException("Empty version string is not allowed!");
    size_t start = 0;
    while (true) {
        // For 1.2.3 the pieces start at 0, 2 and 4; the last search finds no separator and ends
        // the loop. 1..2 gives an empty middle piece, which the parser rejects.
        const size_t end = version.find(VersionSeparator, start);
        const std::string piece(
            version.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        int32_t value = 0;
        if (!TryParseInt32(piece, value)) throw lang::ArgumentException("Can't parse version " + piece + "!");
        if (value < 0) {
            throw lang::ArgumentOutOfRangeException(
                "subversion", "Negative version numbers like " + piece + " are not allowed!");
        }
        // The piece is stored untrimmed, sign and white space included, so that joining gives back
        // the input.
        splitStringRepresentation_.push_back(piece);
        intRepresentation_.push_back(value);
        if (end == std::string_view::npos) break;
        start = end + VersionSeparator.size();
    }
    Join();
}

int ExtendedVersion::CompareTo(const ExtendedVersion& other) const {
    const size_t common = std::min(intRepresentation_.size(), other.intRepresentation_.size());
    for (size_t i = 0; i < common; ++i) {
        const int32_t a = intRepresentation_[i];
        const int32_t b = other.intRepresentation_[i];
        if (a != b) return a < b ? -1 : 1;
        // For 1.01 against 1.1 the values tie at 1 and the texts decide: "01" sorts before "1",
        // giving -1. Without this step the result would be 0 for versions that Equals tells apart.
        const int byText = CompareTexts(splitStringRepresentation_[i], other.splitStringRepresentation_[i]);
        if (byText != 0) return byText;
    }
    if (intRepresentation_.size() == other.intRepresentation_.size()) return 0;
    return intRepresentation_.size() < other.intRepresentation_.size() ? -1 : 1;
}

int ExtendedVersion::CompareTo(const ExtendedVersion* other) const {
    return other ? CompareTo(*other) : 1;
}

int ExtendedVersion::CompareTo(const std::any& other) const {
    if (!other.has_value()) return 1;
    // The pointer form of any_cast gives null for another type instead of throwing.
    if (const auto* version = std::any_cast<ExtendedVersion>(&other)) return CompareTo(*version);
    throw lang::ArgumentException("Argument must be " + std::string(FullTypeName) + " instance!");
}

bool ExtendedVersion::Equals(const ExtendedVersion& other) const {
    return splitStringRepresentation_ == other.splitStringRepresentation_;
}

bool ExtendedVersion::Equals(const std::any& other) const {
    const auto* version = std::any_cast<ExtendedVersion>(&other);
    return version && Equals(*version);
}

int32_t ExtendedVersion::GetHashCode() const {
    uint32_t sum = 0;
    // Addition ignores order, so 1.2 and 2.1 share a hash; unsigned arithmetic makes the wrap well
    // defined.
    for (const std::string& text : splitStringRepresentation_) sum += HashText(text);
    return static_cast<int32_t>(sum);
}

ExtendedVersion ExtendedVersion::Clone() const {
    return ExtendedVersion(intRepresentation_);
}

// Appends to the string, so it must run once per object, after the part texts are complete.
void ExtendedVersion::Join() {
    for (size_t i = 0; i < splitStringRepresentation_.size(); ++i) {
        if (i > 0) stringRepresentation_ += VersionSeparator;
        stringRepresentation_ += splitStringRepresentation_[i];
    }
}

}  // namespace host
