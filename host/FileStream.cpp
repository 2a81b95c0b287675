/*
 * Reads or writes a file through a POSIX descriptor and one byte buffer. A stream goes one way
 * only: when reading, the buffer holds bytes fetched ahead of the caller; when writing, it holds
 * bytes not yet written. The descriptor's offset can therefore differ from the caller's position,
 * which is worked out from both. Seeking settles the buffer first, and Dispose writes out the
 * rest, syncs and closes.
 */
#include "host/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace host {
namespace {

[[noreturn]] void ThrowOpen(const std::string& path, int error) {
    throw lang::IOException("Could not open the file '" + path + "': " + std::strerror(error));
}

}  // namespace

std::shared_ptr<FileStream> FileStream::Open(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowOpen(path, errno);
    return std::shared_ptr<FileStream>(new FileStream(path, fd, false));
}

std::shared_ptr<FileStream> FileStream::Create(const std::string& path) {
    // An existing file is emptied at once; the mode 0644 applies only to a new file and is
    // narrowed by the umask.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowOpen(path, errno);
    return std::shared_ptr<FileStream>(new FileStream(path, fd, true));
}

FileStream::FileStream(std::string path, int fd, bool writable)
    : path_(std::move(path)), fd_(fd), writable_(writable) {}

// An exception must not leave a destructor, so a failed final write is only logged here; callers
// that need to know call Dispose themselves.
FileStream::~FileStream() {
    try {
        Dispose();
    } catch (const std::exception& e) {
        lang::Log::Error("FileStream", e.what());
    }
}

void FileStream::ThrowErrno(const char* what) const {
    throw lang::IOException(std::string(what) + " '" + path_ + "': " + std::strerror(errno));
}

void FileStream::RequireOpen() const {
    if (fd_ < 0) throw lang::ObjectDisposedException("FileStream");
}

void FileStream::RequireReadable() const {
    RequireOpen();
    if (writable_) throw lang::NotSupportedException("Stream does not support reading.");
}

void FileStream::RequireWritable() const {
    RequireOpen();
    if (!writable_) throw lang::NotSupportedException("Stream does not support writing.");
}

int64_t FileStream::Length() const {
    RequireOpen();
    struct stat info {};
    if (::fstat(fd_, &info) != 0) ThrowErrno("Could not read the length of");
    int64_t length = info.st_size;
    // Buffered bytes are not in the file size yet: 100 bytes on disk with 20 pending at the end
    // give 120.
    if (writable_) length = std::max(length, Position());
    return length;
}

int64_t FileStream::Position() const {
    RequireOpen();
    off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0) ThrowErrno("Could not read the position in");
    // With the descriptor at 100, 20 pending bytes put a writer at 120, and 70 unread bytes put a
    // reader at 30.
    return writable_ ? at + static_cast<int64_t>(buffer_.size())
                     : at - static_cast<int64_t>(buffer_.size() - readPosition_);
}

int64_t FileStream::Seek(int64_t offset, SeekOrigin origin) {
    RequireOpen();
    int64_t target = offset;
    if (origin == SeekOrigin::Current)
        target += Position();
    else if (origin == SeekOrigin::End)
        target += Length();
    if (target < 0)
        throw lang::IOException(
            "An attempt was made to move the position before the beginning of the stream.");
    // The target is already fixed, so settling the buffer cannot shift it. Pending bytes must land
    // at the old offset before it moves.
    if (writable_)
        Flush();
    else
        DropReadBuffer();
    if (::lseek(fd_, target, SEEK_SET) < 0) ThrowErrno("Could not seek in");
    return target;
}

void FileStream::SetLength(int64_t length) {
    RequireWritable();
    // Pending bytes go out before the cut; written later, they could grow the file again.
    Flush();
    if (::ftruncate(fd_, length) != 0) ThrowErrno("Could not set the length of");
}

void FileStream::FillReadBuffer() {
    // Overwrites the buffer, so callers come here only once it is used up. An empty buffer
    // afterwards means the end of the file.
    buffer_.resize(BufferSize);
    ssize_t n;
    do n = ::read(fd_, buffer_.data(), buffer_.size());
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        buffer_.clear();
        readPosition_ = 0;
        ThrowErrno("Could not read");
    }
    buffer_.resize(static_cast<size_t>(n));
    readPosition_ = 0;
}

void FileStream::DropReadBuffer() {
    if (readPosition_ < buffer_.size()) {
        // Step the descriptor back over what was read ahead.
        ::lseek(fd_, -static_cast<off_t>(buffer_.size() - readPosition_), SEEK_CUR);
    }
    buffer_.clear();
    readPosition_ = 0;
}

int FileStream::ReadByte() {
    RequireReadable();
    if (readPosition_ == buffer_.size()) FillReadBuffer();
    if (buffer_.empty()) return -1;
    return buffer_[readPosition_++];
}

int FileStream::Read(std::span<uint8_t> buffer, int offset, int count) {
    RequireReadable();
    if (count <= 0) return 0;
    CheckBufferRange(buffer.size(), offset, count);
    int read = 0;
    // Refills until count is met, so a short result means the file ended. Wanting 7 more with 4
    // left in the buffer copies 4 and goes round again.
    while (read < count) {
        if (readPosition_ == buffer_.size()) {
            FillReadBuffer();
            if (buffer_.empty()) break;
        }
        size_t n = std::min(static_cast<size_t>(count - read), buffer_.size() - readPosition_);
        std::memcpy(buffer.data() + offset + read, buffer_.data() + readPosition_, n);
        readPosition_ += n;
        read += static_cast<int>(n);
    }
    return read;
}

void FileStream::WriteByte(uint8_t value) {
    RequireWritable();
    buffer_.push_back(value);
    if (buffer_.size() >= BufferSize) Flush();
}

void FileStream::Write(std::span<const uint8_t> buffer, int offset, int count) {
    RequireWritable();
    if (count <= 0) return;
    CheckBufferRange(buffer.size(), offset, count);
    buffer_.insert(buffer_.end(), buffer.begin() + offset, buffer.begin() + offset + count);
    if (buffer_.size() >= BufferSize) Flush();
}

void FileStream::Flush() {
    RequireOpen();
    if (!writable_) return;
    size_t written = 0;
    while (written < buffer_.size()) {
        ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Drops what did get out, so that a later Flush does not write it twice.
            buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(written));
            ThrowErrno("Could not write");
        }
        written += static_cast<size_t>(n);
    }
    buffer_.clear();
}

void FileStream::Dispose() {
    if (fd_ < 0) return;
    int fd = fd_;
    try {
        if (writable_) {
            Flush();
            if (::fsync(fd) != 0) ThrowErrno("Could not sync");
        }
    } catch (...) {
        ::close(fd);
        // Marked closed on failure too, so a second Dispose, such as the destructor's, does
        // nothing; bytes still pending are lost.
        fd_ = -1;
        throw;
    }
    // Cleared before close, so a failed close is not repeated on a descriptor number that may have
    // been reused.
    fd_ = -1;
    if (::close(fd) != 0 && writable_) ThrowErrno("Could not close");
}

}  // namespace host
