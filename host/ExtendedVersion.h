#pragma once
// An immutable version number of any number of dot-separated, non-negative parts (1, 1.2, 2.0.13.7).
// Each part keeps its value and the exact text it was written with, and the text counts for equality
// and order: 1.01 and 1.1 are different versions, and 1.01 sorts first.

#include <any>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class ExtendedVersion {
  public:
    static constexpr std::string_view VersionSeparator = ".";
    /// The type's name in messages.
    static constexpr std::string_view FullTypeName = "Modules.Brakken.ExtendedVersion";

    /// Parts from the values; their texts are the decimal forms. Throws lang::ArgumentException for an empty
    /// list and lang::ArgumentOutOfRangeException (parameter "versionNumbers") for a negative value.
    explicit ExtendedVersion(const std::vector<int32_t>& versionNumbers);
    /// Parses the text: split at every "." (empty pieces kept), each piece a decimal 32-bit integer that may
    /// have a sign and surrounding white space. Throws lang::ArgumentException for blank text or a piece that
    /// does not parse, lang::ArgumentOutOfRangeException (parameter "subversion") for a negative piece.
    explicit ExtendedVersion(std::string_view version);

    /// The full text; for a parsed version exactly the text it was parsed from.
    const std::string& StringRepresentation() const { return stringRepresentation_; }

    /// -1, 0 or 1: part by part, values first, then the part texts by character code (a prefix first);
    /// after the common parts, the version with fewer parts first.
    int CompareTo(const ExtendedVersion& other) const;
    /// A null version is smaller: gives 1.
    int CompareTo(const ExtendedVersion* other) const;
    /// 1 for an empty value, CompareTo of a held ExtendedVersion; any other value throws
    /// lang::ArgumentException.
    int CompareTo(const std::any& other) const;
    /// Same part count and the same part texts.
    bool Equals(const ExtendedVersion& other) const;
    /// Equals of a held ExtendedVersion; false for anything else.
    bool Equals(const std::any& other) const;
    /// Sum of the part texts' hashes, wrapping; equal versions hash alike.
    int32_t GetHashCode() const;
    /// A version built from the values alone, so its texts are canonical: the clone of 1.01 is 1.1.
    ExtendedVersion Clone() const;
    std::string ToString() const { return stringRepresentation_; }

    friend bool operator==(const ExtendedVersion& a, const ExtendedVersion& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const ExtendedVersion& a, const ExtendedVersion& b) {
        return a.CompareTo(b) <=> 0;
    }

  private:
    void Join();

    // Each part's text and value, same order and count (at least one).
    std::vector<std::string> splitStringRepresentation_;
    std::vector<int32_t> intRepresentation_;
    std::string stringRepresentation_;
};

}  // namespace host

template <>
struct std::hash<host::ExtendedVersion> {
    size_t operator()(const host::ExtendedVersion& v) const noexcept {
        return static_cast<size_t>(v.GetHashCode());
    }
};
