#pragma once
// A byte stream: what the base64 stream reads from, writes to and is itself.
// Operations a stream does not support throw lang::NotSupportedException.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace host {

enum class SeekOrigin { Begin = 0, Current = 1, End = 2 };

class Stream {
  public:
    virtual ~Stream() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;

    /// Length in bytes.
    virtual int64_t Length() const = 0;
    /// Where the next read or write starts, in bytes from the beginning.
    virtual int64_t Position() const = 0;
    virtual void SetPosition(int64_t position) = 0;
    /// Moves the position; returns the new one.
    virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;
    virtual void SetLength(int64_t length) = 0;

    /// The next byte (0..255), or -1 at the end.
    virtual int ReadByte() = 0;
    /// Reads up to `count` bytes into buffer[offset...]; returns how many were read, 0 at the end.
    virtual int Read(std::span<uint8_t> buffer, int offset, int count) = 0;
    virtual void WriteByte(uint8_t value) = 0;
    /// Writes buffer[offset .. offset + count).
    virtual void Write(std::span<const uint8_t> buffer, int offset, int count) = 0;
    virtual void Flush() = 0;
    /// Releases the stream; a second call does nothing.
    virtual void Dispose() = 0;
};

/// Throws unless buffer[offset .. offset + count) lies inside a buffer of `bufferSize` bytes (count > 0):
/// lang::ArgumentOutOfRangeException for a negative offset, lang::ArgumentException past the end.
void CheckBufferRange(size_t bufferSize, int offset, int count);

/// Every byte from the stream's position to its end.
std::vector<uint8_t> ReadToEnd(Stream& stream);
/// Writes all of `bytes` at the stream's position.
void WriteAll(Stream& stream, std::span<const uint8_t> bytes);
/// Writes every byte, flushes, and disposes the stream whether or not the write succeeded.
void WriteAllAndDispose(Stream& stream, std::span<const uint8_t> bytes);
/// Reads to the end and disposes the stream whether or not the read succeeded.
std::vector<uint8_t> ReadToEndAndDispose(Stream& stream);

}  // namespace host
