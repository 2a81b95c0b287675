/*
 * Puts the base64 coders behind the Stream interface. The constructor creates either a writer or a
 * reader according to the mode, and reads and writes are forwarded to it through Reader() and
 * Writer(), which throw when that coder does not exist. Dispose finishes the coder but leaves the
 * inner stream open.
 */
#include "host/Base64Stream.h"

#include <exception>
#include <string>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace host {

Base64Stream::Base64Stream(std::shared_ptr<Stream> baseStream, Base64StreamMode mode)
    : baseStream_(std::move(baseStream)), mode_(mode) {
    if (!baseStream_) throw lang::ArgumentNullException("baseStream");
    switch (mode_) {
        case Base64StreamMode::Encode:
            // False keeps the coder from disposing the inner stream, which stays usable after this
            // one is gone.
            writer_.emplace(baseStream_, false);
            break;
        case Base64StreamMode::Decode:
            reader_.emplace(baseStream_, false);
            break;
        default:
            throw lang::NotImplementedException();
    }
}

Base64Stream::~Base64Stream() {
    // Destructors are noexcept by default, so an exception leaving this one would end the program;
    // callers who need to know of a failed last write call Dispose themselves.
    try {
        Dispose();
    } catch (const std::exception& e) {
        lang::Log::Error("Base64", std::string("Base64Stream lost its last group on disposal: ") + e.what());
    }
}

bool Base64Stream::CanRead() const {
    return mode_ == Base64StreamMode::Decode && baseStream_->CanRead();
}

bool Base64Stream::CanWrite() const {
    return mode_ == Base64StreamMode::Encode && baseStream_->CanWrite();
}

int64_t Base64Stream::Length() const {
    throw lang::NotSupportedException();
}

int64_t Base64Stream::Position() const {
    throw lang::NotSupportedException();
}

void Base64Stream::SetPosition(int64_t) {
    throw lang::NotSupportedException();
}

int64_t Base64Stream::Seek(int64_t, SeekOrigin) {
    throw lang::NotSupportedException();
}

void Base64Stream::SetLength(int64_t) {
    throw lang::NotSupportedException();
}

int Base64Stream::ReadByte() {
    return Reader().ReadByte();
}

int Base64Stream::Read(std::span<uint8_t> buffer, int offset, int count) {
    return Reader().Read(buffer, offset, count);
}

void Base64Stream::WriteByte(uint8_t value) {
    Writer().Write(value);
}

void Base64Stream::Write(std::span<const uint8_t> buffer, int offset, int count) {
    Writer().Write(buffer, offset, count);
}

void Base64Stream::Flush() {
    // The writer goes first, so its pending group is in the inner stream before that is flushed;
    // the writer's own Flush does not flush the inner stream.
    if (writer_) writer_->Flush();
    baseStream_->Flush();
}

void Base64Stream::Dispose() {
    if (isDisposed_) return;
    isDisposed_ = true;
    if (writer_) writer_->Dispose();
    if (reader_) reader_->Dispose();
}

Base64Reader& Base64Stream::Reader() {
    // The optional is filled only in Decode mode, so testing it is the mode check.
    if (!reader_) throw lang::NotSupportedException("Base64Stream was opened to encode and cannot read.");
    return *reader_;
}

Base64Writer& Base64Stream::Writer() {
    if (!writer_) throw lang::NotSupportedException("Base64Stream was opened to decode and cannot write.");
    return *writer_;
}

}  // namespace host
