#include "host/Stream.h"

#include "platform/lang/Exceptions.h"

namespace host {

void CheckBufferRange(size_t bufferSize, int offset, int count) {
    if (offset < 0) throw lang::ArgumentOutOfRangeException("offset", "Non-negative number required.");
    if (static_cast<size_t>(offset) > bufferSize || static_cast<size_t>(count) > bufferSize - static_cast<size_t>(offset)) {
        throw lang::ArgumentException("Offset and count reach past the end of the buffer.");
    }
}

}  // namespace host
