/*
 * Keeps all content in one byte vector with a single position shared by reading and writing. Reads
 * stop at the end of the vector; writes replace bytes at the position and extend the vector once
 * they reach its end. Block operations go through the single-byte ones, so the position rules live
 * in one place.
 */
#pragma once
// A byte stream in memory for the stream tests; it can be made forward-only (no position) and counts
// flushes and disposals, so the tests can see what reached it.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/Stream.h"
#include "platform/lang/Exceptions.h"

namespace host_test {

class MemoryStream final : public host::Stream {
  public:
    // The position starts at 0, so writing to a stream with initial text replaces that text from
    // its beginning.
    explicit MemoryStream(std::string_view text = {}, bool seekable = true)
        : bytes_(text.begin(), text.end()), seekable_(seekable) {}

    // Gives the whole content, wherever the position stands.
    std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }
    int FlushCount() const { return flushCount_; }
    int DisposeCount() const { return disposeCount_; }

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    bool CanSeek() const override { return seekable_; }
    // Available on a forward-only stream too; only the position members refuse.
    int64_t Length() const override { return static_cast<int64_t>(bytes_.size()); }
    int64_t Position() const override {
        RequireSeek();
        return static_cast<int64_t>(position_);
    }
    void SetPosition(int64_t position) override {
        RequireSeek();
        position_ = static_cast<size_t>(position);
    }
    int64_t Seek(int64_t offset, host::SeekOrigin origin) override {
        RequireSeek();
        // From the end, a negative offset goes back: 10 bytes and offset -3 give position 7.
        const int64_t base = origin == host::SeekOrigin::Begin     ? 0
                             : origin == host::SeekOrigin::Current ? static_cast<int64_t>(position_)
                                                                   : Length();
        position_ = static_cast<size_t>(base + offset);
        return static_cast<int64_t>(position_);
    }
    // Growing appends zero bytes and shrinking drops the tail.
    void SetLength(int64_t length) override { bytes_.resize(static_cast<size_t>(length)); }

    // A byte comes back as 0 to 255, so -1 can only mean the end; the position then stays put.
    int ReadByte() override { return position_ < bytes_.size() ? bytes_[position_++] : -1; }
    int Read(std::span<uint8_t> buffer, int offset, int count) override {
        int read = 0;
        // The count is tested before reading, otherwise one byte too many would be consumed and
        // lost. With 5 bytes left and a count of 8 the result is 5; at the end it is 0.
        for (int value; read < count && (value = ReadByte()) >= 0; ++read) {
            buffer[static_cast<size_t>(offset + read)] = static_cast<uint8_t>(value);
        }
        return read;
    }
    // Writing "XYZ" at position 1 of "abc" gives "aXYZ": two bytes replaced, one appended.
    void WriteByte(uint8_t value) override {
        if (position_ == bytes_.size())
            bytes_.push_back(value);
        else
            bytes_[position_] = value;
        ++position_;
    }
    void Write(std::span<const uint8_t> buffer, int offset, int count) override {
        for (int i = 0; i < count; ++i) WriteByte(buffer[static_cast<size_t>(offset + i)]);
    }
    void Flush() override { ++flushCount_; }
    // Content is kept, so a test can still look at it after disposal.
    void Dispose() override { ++disposeCount_; }

  private:
    void RequireSeek() const {
        if (!seekable_) throw lang::NotSupportedException();
    }

    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
    bool seekable_;
    int flushCount_ = 0;
    int disposeCount_ = 0;
};

inline std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace host_test
