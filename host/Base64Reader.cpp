/*
 * Decodes on demand: ReadByte pulls four characters from the inner stream when its bit buffer runs
 * out and then hands out one byte per call. Read is a loop over ReadByte, so both share the buffer
 * and can be mixed.
 */
#include "host/Base64Reader.h"

#include <exception>
#include <string>

#include "host/Base64CharSet.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace host {

namespace {
constexpr int GroupCharacters = 4;
const char* const NonValidCharacter = "Non-valid character in base64";
}  // namespace

Base64Reader::Base64Reader(std::shared_ptr<Stream> input, bool autoDisposeBaseStream)
    : baseStream_(std::move(input)), autoDisposeBaseStream_(autoDisposeBaseStream) {
    if (!baseStream_) throw lang::ArgumentNullException("input");
}

Base64Reader::~Base64Reader() {
    try {
        Dispose();
    } catch (const std::exception& e) {
        lang::Log::Error("Base64", std::string("Base64Reader could not dispose its stream: ") + e.what());
    }
}

int Base64Reader::ReadByte() {
    // A full group adds 24 bits, which serve three calls (16, 8, then 0 bits left) before the next
    // group is read.
    if (bufferLength_ < 8) {
        int pads = 0;
        for (int read = 1; read <= GroupCharacters; ++read) {
            const int c = baseStream_->ReadByte();
            if (c < 0) {
                if (read == 1) return -1;
                throw lang::EndOfStreamException("Unexpected end of stream.");
            }
            if (c == Base64CharSet::PadCharacter) {
                // Only the last one or two characters of a group may pad it; fewer than two data
                // characters would not make a byte.
                if (read <= 2) throw lang::FormatException(NonValidCharacter);
                ++pads;
                continue;
            }
            const uint8_t value = Base64CharSet::DecodeLookup[static_cast<uint8_t>(c)];
            // A data character after a "=" in the same group is rejected here too, so "TQ=A"
            // fails.
            if (value >= Base64CharSet::MaxSize || pads > 0) throw lang::FormatException(NonValidCharacter);
            buffer_ = (buffer_ << 6) | value;
            bufferLength_ += 6;
        }
        if (pads > 0) {
            // A padded group leaves 2 or 4 filler bits; drop them so the next group starts on a byte.
            const int surplus = bufferLength_ % 8;
            // "TQ==" gives 12 bits, of which 4 are surplus, leaving 0x4D; "TWE=" gives 18 bits
            // with 2 surplus, leaving two bytes.
            buffer_ >>= surplus;
            bufferLength_ -= surplus;
        }
    }
    bufferLength_ -= 8;
    // Bytes already returned stay above the valid bits, so the mask is needed to cut them off.
    return static_cast<int>((buffer_ >> bufferLength_) & 0xFF);
}

int Base64Reader::Read(std::span<uint8_t> buffer, int offset, int count) {
    if (count <= 0) return 0;
    // Checked before anything is read, so a bad range consumes no input.
    CheckBufferRange(buffer.size(), offset, count);
    int stored = 0;
    while (stored < count) {
        const int value = ReadByte();
        if (value < 0) break;
        buffer[static_cast<size_t>(offset + stored)] = static_cast<uint8_t>(value);
        ++stored;
    }
    return stored;
}

void Base64Reader::Dispose() {
    if (isDisposed_) return;
    // Set first, so a failing inner dispose is not tried again by the destructor.
    isDisposed_ = true;
    if (autoDisposeBaseStream_) baseStream_->Dispose();
}

}  // namespace host
