#pragma once
// One write of the framework's JSON: compact text without any white space (see framework/json/Json.h).

#include <string>

#include "platform/lang/Type.h"

namespace framework::Tarnel {

class JSONSerializer {
  public:
    /// When set, enum values are written as their quoted names instead of their numbers. It belongs to the
    /// calling thread and applies to one write: every Serialize call on that thread clears it when it ends.
    static inline thread_local bool SerializeEnumAsString = false;

    /// The text of `value`, an object of `type`.
    static std::string Serialize(const lang::Type& type, const void* value);

  private:
    JSONSerializer() = default;
    void SerializeValue(const lang::Type& type, const void* value);
    void SerializeRecord(const lang::Type& type, const void* value);
    void SerializeString(std::string_view text);

    std::string builder_;
    int depth_ = 0;
};

}  // namespace framework::Tarnel
