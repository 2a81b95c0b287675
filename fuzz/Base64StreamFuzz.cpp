// libFuzzer target for the base64 stream, both ways, against a plain reference of the same rules. Decoding:
// any bytes as text, read in chunks of sizes the input picks, must give what the reference gives (bytes, or
// the same kind of error). Encoding: any bytes, written in chunks with flushes between, must leave standard
// padded base64, which must decode to the bytes again. Any difference, a crash or a sanitizer report is a
// finding.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/Base64Stream.h"
#include "host/MemoryStream.h"
#include "platform/lang/Exceptions.h"

namespace fuzzbase64 {

using Bytes = std::vector<uint8_t>;

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

enum class Outcome { Bytes, BadCharacter, CutShort };

// The decoder's rules, written plainly: groups of four characters; "=" only as the third and fourth
// character, and only pads after it; a padded group gives its whole bytes and drops its filler bits; padding
// closes a group, not the text; the text may end only between groups.
Outcome ReferenceDecode(std::span<const uint8_t> text, Bytes& out) {
    for (size_t at = 0; at < text.size(); at += 4) {
        if (text.size() - at < 4) {
            for (size_t k = at; k < text.size(); ++k)
                if (text[k] == '=' ? k - at < 2
                                   : Alphabet.find(static_cast<char>(text[k])) == std::string_view::npos)
                    return Outcome::BadCharacter;
            return Outcome::CutShort;
        }
        uint32_t bits = 0;
        int count = 0;
        int pads = 0;
        for (size_t k = 0; k < 4; ++k) {
            const uint8_t c = text[at + k];
            if (c == '=') {
                if (k < 2) return Outcome::BadCharacter;
                ++pads;
                continue;
            }
            const size_t value = Alphabet.find(static_cast<char>(c));
            if (value == std::string_view::npos || pads > 0) return Outcome::BadCharacter;
            bits = (bits << 6) | static_cast<uint32_t>(value);
            count += 6;
        }
        bits >>= count % 8;
        count -= count % 8;
        while (count > 0) {
            count -= 8;
            out.push_back(static_cast<uint8_t>(bits >> count));
        }
    }
    return Outcome::Bytes;
}

std::string ReferenceEncode(std::span<const uint8_t> bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) group = (group << 8) | (k < n ? bytes[i + k] : 0);
        for (size_t k = 0; k < 4; ++k) out += k <= n ? Alphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// Chunk sizes (1 to 64) taken from the control bytes in turn.
struct Chunks {
    std::span<const uint8_t> control;
    size_t at = 0;
    int Next() { return control.empty() ? 7 : control[at++ % control.size()] % 64 + 1; }
};

void CheckDecode(std::span<const uint8_t> text, Chunks chunks) {
    Bytes expected;
    const Outcome reference = ReferenceDecode(text, expected);
    auto inner = std::make_shared<host::MemoryStream>(Bytes(text.begin(), text.end()));
    host::Base64Stream stream(inner, host::Base64StreamMode::Decode);
    Bytes got;
    Outcome outcome = Outcome::Bytes;
    try {
        Bytes buffer(64);
        for (int n; (n = stream.Read(buffer, 0, chunks.Next())) > 0;)
            got.insert(got.end(), buffer.begin(), buffer.begin() + n);
    } catch (const lang::FormatException&) {
        outcome = Outcome::BadCharacter;
    } catch (const lang::EndOfStreamException&) {
        outcome = Outcome::CutShort;
    }
    if (outcome != reference) Finding("the decoder and the reference end differently");
    if (outcome == Outcome::Bytes && got != expected)
        Finding("the decoder and the reference give other bytes");
}

void CheckEncode(std::span<const uint8_t> bytes, Chunks chunks) {
    auto inner = std::make_shared<host::MemoryStream>();
    {
        host::Base64Stream stream(inner, host::Base64StreamMode::Encode);
        for (size_t at = 0; at < bytes.size();) {
            const int control = chunks.Next();
            const size_t n = std::min<size_t>(static_cast<size_t>(control), bytes.size() - at);
            stream.Write(bytes, static_cast<int>(at), static_cast<int>(n));
            at += n;
            if (control % 3 == 0) stream.Flush();
        }
        stream.Dispose();
    }
    const Bytes& text = inner->Bytes();
    const std::string expected = ReferenceEncode(bytes);
    if (std::string(text.begin(), text.end()) != expected)
        Finding("the encoder differs from standard base64");
    Bytes back;
    if (ReferenceDecode(text, back) != Outcome::Bytes ||
        !std::equal(back.begin(), back.end(), bytes.begin(), bytes.end()))
        Finding("encoded bytes do not decode to themselves");
}

}  // namespace fuzzbase64

// The first byte splits the input: that many control bytes (for chunk sizes and flushes), then the data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::span<const uint8_t> all(data + 1, size - 1);
    const size_t controls = std::min<size_t>(data[0] % 16, all.size());
    const fuzzbase64::Chunks chunks{all.first(controls)};
    fuzzbase64::CheckDecode(all.subspan(controls), chunks);
    fuzzbase64::CheckEncode(all.subspan(controls), chunks);
    return 0;
}
