#pragma once
// Serializers of the data sources, told apart by the interfaces they implement: a stream serializer writes
// to and reads from a byte stream, a text serializer produces and reads one text. Values are objects of
// registered types (lang::ObjectPtr); reading makes a new object of the asked type. Failures of the format,
// the stream or the decoding pass to the caller.

#include <string>

#include "host/Stream.h"
#include "platform/lang/Type.h"

namespace host {

/// Every serializer is one.
class ISerializer {
  public:
    virtual ~ISerializer() = default;
};

class IStreamSerializer {
  public:
    virtual ~IStreamSerializer() = default;
    /// Writes the value, then disposes the stream.
    virtual void Serialize(Stream& stream, const lang::ObjectPtr& value) = 0;
    /// Reads one value of `type` from the stream, then disposes it; empty for a stored null.
    virtual lang::ObjectPtr Deserialize(Stream& stream, const lang::Type& type) = 0;
};

class IStringSerializer {
  public:
    virtual ~IStringSerializer() = default;
    virtual std::string Serialize(const lang::ObjectPtr& value) = 0;
    virtual lang::ObjectPtr Deserialize(const std::string& text, const lang::Type& type) = 0;
};

}  // namespace host
