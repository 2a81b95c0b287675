/*
 * Creates, parses and prints 128-bit identifiers held as 16 bytes in text order, so the first two
 * digits are byte 0. A new value takes its bytes from the seeded generator when one is set and
 * from the system otherwise, then has its version and variant bits overwritten. Both parsing entry
 * points share one function that returns a reason code, which one turns into an exception and the
 * other into false. The seeded generator is process-wide and reached under one mutex.
 */
#include "platform/lang/Guid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace lang {
namespace {

// Loops because getrandom may deliver fewer bytes than asked or be interrupted by a signal. On
// EINTR nothing advances and the same request is made again.
void FillRandom(uint8_t* out, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = getrandom(out + done, size - done, 0);
        if (got > 0) {
            done += static_cast<size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            // No getrandom (very old kernel): the library's device is the fallback.
            thread_local std::random_device device;
            // Keeps the bytes already obtained and fills the rest, which brings done up to size
            // and so ends the outer loop too.
            for (; done < size; ++done) out[done] = static_cast<uint8_t>(device());
        }
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class ParseError { None, Length, Hex, Dashes, Brackets };

// The caller must pass 32 characters without dashes or 36 with them; that leaves exactly 32 digits
// for the indexing at the end. The output is written after the whole text has passed, so a failure
// leaves it untouched.
ParseError ParseDigits(std::string_view text, bool dashed, std::array<uint8_t, 16>& bytes) {
    std::string digits;
    digits.reserve(32);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Offsets of the hyphens in 8-4-4-4-12: 8, then 8 + 1 + 4 = 13, then 18 and 23.
        if (dashed && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (c != '-') return ParseError::Dashes;
            continue;
        }
        if (HexValue(c) < 0) return c == '-' ? ParseError::Dashes : ParseError::Hex;
        digits += c;
    }
    for (size_t i = 0; i < 16; ++i) {
        bytes[i] = static_cast<uint8_t>(HexValue(digits[2 * i]) * 16 + HexValue(digits[2 * i + 1]));
    }
    return ParseError::None;
}

// Trims white space, then lets the length choose the form: 32 bare digits, 36 with hyphens, 38
// with brackets as well. The result is assigned on success alone.
ParseError ParseGuid(std::string_view text, Guid& result) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r')))
        text.remove_suffix(1);
    std::array<uint8_t, 16> bytes{};
    ParseError error = ParseError::None;
    if (text.size() == 32) {
        error = ParseDigits(text, false, bytes);
    } else if (text.size() == 36) {
        error = ParseDigits(text, true, bytes);
    } else if (text.size() == 38) {
        // The two brackets must be of the same kind, so '{' closed by ')' is refused.
        const bool braces = text.front() == '{' && text.back() == '}';
        const bool parentheses = text.front() == '(' && text.back() == ')';
        if (!braces && !parentheses) return ParseError::Brackets;
        error = ParseDigits(text.substr(1, 36), true, bytes);
    } else {
        return ParseError::Length;
    }
    if (error == ParseError::None) result = Guid(bytes);
    return error;
}

std::mutex g_seedMutex;
std::optional<std::mt19937_64> g_seeded;

// The seeded sequence's next bytes; false when no seed is set.
bool FillSeeded(uint8_t* out, size_t size) {
    // One lock covers the test for a seed and the whole draw, so SetSeed cannot remove the
    // generator midway and two threads cannot share out the bytes of one value.
    std::lock_guard lock(g_seedMutex);
    if (!g_seeded) return false;
    // Each byte costs one generator step and takes its top eight bits. Changing this changes the
    // identifiers a given seed produces.
    for (size_t i = 0; i < size; ++i) out[i] = static_cast<uint8_t>((*g_seeded)() >> 56);
    return true;
}

}  // namespace

// Setting the same seed again builds a new generator, so the sequence restarts from its first
// value.
void Guid::SetSeed(std::optional<uint64_t> seed) {
    std::lock_guard lock(g_seedMutex);
    if (seed)
        g_seeded.emplace(*seed);
    else
        g_seeded.reset();
}

Guid Guid::NewGuid() {
    std::array<uint8_t, 16> bytes{};
    if (!FillSeeded(bytes.data(), bytes.size())) FillRandom(bytes.data(), bytes.size());
    // These two lines fix six bits and leave 122 from the source: 0xAB here becomes 0x4B, and 0xFF
    // in byte 8 becomes 0xBF.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
    Guid result;
    switch (ParseGuid(text, result)) {
        case ParseError::None:
            return result;
        case ParseError::Length:
            throw FormatException("Unrecognized Guid format.");
        case ParseError::Hex:
            throw FormatException("Guid string should only contain hexadecimal characters.");
        case ParseError::Dashes:
            throw FormatException("Dashes are in the wrong position for GUID parsing.");
        case ParseError::Brackets:
            throw FormatException(
                "Could not find a brace, or the length between the previous token and the brace was zero "
                "(i.e., '{}').");
    }
    return result;
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    return ParseGuid(text, result) == ParseError::None;
}

std::string Guid::ToString(std::string_view format) const {
    static constexpr char Hex[] = "0123456789abcdef";
    const char f = format.empty() ? 'D' : format[0];
    if (format.size() > 1 ||
        (f != 'D' && f != 'd' && f != 'N' && f != 'n' && f != 'B' && f != 'b' && f != 'P' && f != 'p')) {
        throw FormatException(
            "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
    }
    const bool dashes = f != 'N' && f != 'n';
    std::string out;
    out.reserve(38);
    if (f == 'B' || f == 'b') out += '{';
    if (f == 'P' || f == 'p') out += '(';
    for (size_t i = 0; i < 16; ++i) {
        // Two digits per byte put these hyphens after digits 8, 12, 16 and 20.
        if (dashes && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += Hex[bytes_[i] >> 4];
        out += Hex[bytes_[i] & 0x0F];
    }
    if (f == 'B' || f == 'b') out += '}';
    if (f == 'P' || f == 'p') out += ')';
    return out;
}

// The halves are read in the machine's byte order, so the hash can differ between platforms and
// should not be stored. Multiplying one half first keeps values with two equal halves from all
// collapsing to zero.
std::size_t Guid::Hash() const {
    uint64_t high = 0;
    uint64_t low = 0;
    std::memcpy(&high, bytes_.data(), 8);
    std::memcpy(&low, bytes_.data() + 8, 8);
    return std::hash<uint64_t>{}(high ^ (low * 0x9E3779B97F4A7C15ull));
}

void DescribeType(TypeBuilder<Guid>& t) {
    t.Named("System.Guid");
}

}  // namespace lang
