/*
 * Checks buffer ranges and copies whole streams to and from memory, in chunks that fit the int
 * counts of Read and Write.
 */
#include "host/Stream.h"

#include <algorithm>

#include "platform/lang/Exceptions.h"

namespace host {

void CheckBufferRange(size_t bufferSize, int offset, int count) {
    if (offset < 0) throw lang::ArgumentOutOfRangeException("offset", "Non-negative number required.");
    // The first test keeps the subtraction from wrapping. With 10 bytes and offset 4, count 6
    // passes and 7 throws; a negative count becomes a huge size_t and throws too.
    if (static_cast<size_t>(offset) > bufferSize ||
        static_cast<size_t>(count) > bufferSize - static_cast<size_t>(offset)) {
        throw lang::ArgumentException("Offset and count reach past the end of the buffer.");
    }
}

std::vector<uint8_t> ReadToEnd(Stream& stream) {
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> chunk(16 * 1024);
    // Read may fill less than the chunk, so just the first n bytes are kept and a short read does
    // not end the loop.
    for (int n; (n = stream.Read(chunk, 0, static_cast<int>(chunk.size()))) > 0;)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
    return bytes;
}

void WriteAll(Stream& stream, std::span<const uint8_t> bytes) {
    constexpr size_t kChunk = 1 << 30;  // Write counts in int
    for (size_t at = 0; at < bytes.size(); at += kChunk) {
        size_t n = std::min(kChunk, bytes.size() - at);
        stream.Write(bytes.subspan(at, n), 0, static_cast<int>(n));
    }
}

void WriteAllAndDispose(Stream& stream, std::span<const uint8_t> bytes) {
    try {
        WriteAll(stream, bytes);
        stream.Flush();
    } catch (...) {
        stream.Dispose();
        throw;
    }
    // Outside the try, so an exception from Dispose itself does not lead to a second Dispose.
    stream.Dispose();
}

std::vector<uint8_t> ReadToEndAndDispose(Stream& stream) {
    std::vector<uint8_t> bytes;
    try {
        bytes = ReadToEnd(stream);
    } catch (...) {
        stream.Dispose();
        throw;
    }
    stream.Dispose();
    return bytes;
}

}  // namespace host
