/*
 * Keeps the whole stream in one byte vector with a single position shared by reads and writes. The
 * position may lie past the end: reads there find nothing, while the next write grows the vector
 * to reach it. Operations check for disposal before touching either, and disposal leaves the bytes
 * in place.
 */
#include "host/MemoryStream.h"

#include <algorithm>
#include <cstring>

#include "platform/lang/Exceptions.h"

namespace host {

void MemoryStream::RequireOpen() const {
    if (disposed_) throw lang::ObjectDisposedException("MemoryStream");
}

int64_t MemoryStream::Length() const {
    RequireOpen();
    return static_cast<int64_t>(bytes_.size());
}

int64_t MemoryStream::Position() const {
    RequireOpen();
    return static_cast<int64_t>(position_);
}

void MemoryStream::SetPosition(int64_t position) {
    Seek(position, SeekOrigin::Begin);
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
    RequireOpen();
    int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? Position() : Length();
    // Only a target below 0 is refused. With 10 bytes, Seek(5, End) gives 15 and leaves the length
    // at 10.
    int64_t target = base + offset;
    if (target < 0)
        throw lang::IOException(
            "An attempt was made to move the position before the beginning of the stream.");
    position_ = static_cast<size_t>(target);
    return target;
}

void MemoryStream::SetLength(int64_t length) {
    RequireOpen();
    if (length < 0) throw lang::ArgumentOutOfRangeException("value");
    bytes_.resize(static_cast<size_t>(length));
    // Shrinking pulls the position back to the new end; growing adds zero bytes and leaves it
    // alone.
    position_ = std::min(position_, bytes_.size());
}

int MemoryStream::ReadByte() {
    RequireOpen();
    return position_ < bytes_.size() ? bytes_[position_++] : -1;
}

int MemoryStream::Read(std::span<uint8_t> buffer, int offset, int count) {
    RequireOpen();
    if (count <= 0) return 0;
    CheckBufferRange(buffer.size(), offset, count);
    // The subtraction is unsigned, so it may run only while the position is before the end.
    size_t n =
        position_ < bytes_.size() ? std::min(static_cast<size_t>(count), bytes_.size() - position_) : 0;
    if (n) std::memcpy(buffer.data() + offset, bytes_.data() + position_, n);
    position_ += n;
    return static_cast<int>(n);
}

void MemoryStream::WriteByte(uint8_t value) {
    RequireOpen();
    // A gap left by seeking past the end is filled with zeros: length 10, position 15 gives length
    // 16.
    if (position_ >= bytes_.size()) bytes_.resize(position_ + 1);
    bytes_[position_++] = value;
}

void MemoryStream::Write(std::span<const uint8_t> buffer, int offset, int count) {
    RequireOpen();
    if (count <= 0) return;
    CheckBufferRange(buffer.size(), offset, count);
    // Grows only when the write passes the end; otherwise it overwrites in place and the tail
    // survives.
    if (position_ + static_cast<size_t>(count) > bytes_.size())
        bytes_.resize(position_ + static_cast<size_t>(count));
    std::memcpy(bytes_.data() + position_, buffer.data() + offset, static_cast<size_t>(count));
    position_ += static_cast<size_t>(count);
}

void MemoryStream::Flush() {
    RequireOpen();
}

}  // namespace host
