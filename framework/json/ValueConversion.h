#pragma once
// The general conversion between the simple value types (booleans, characters, integers of every width,
// floats, text), as the original runtime's Convert.ChangeType did, but with invariant number text. The JSON
// reader uses it for map keys of another type than the map's and for the values its converters read.

#include <cstdint>

#include "platform/lang/Type.h"

namespace framework {

class ValueConversion {
  public:
    /// A box of `target` holding `value` converted. Integers from floats round half to even; a value outside
    /// the target's range throws lang::OverflowException; text is parsed invariantly (lang::FormatException
    /// when it does not parse); "True"/"False" in any letter case for booleans. A value of the target type
    /// comes back unchanged, and anything goes into the generic object type. Null, records, enums as target
    /// and other pairs throw lang::InvalidCastException.
    static lang::ObjectPtr ChangeType(const lang::ObjectPtr& value, const lang::Type& target);

    /// Whether `type` is one of the eight integer types; `isSigned` and `bits` describe it.
    static bool IsInteger(const lang::Type& type, bool& isSigned, int& bits);
    /// The integer in a slot of an integer or enum type, as a signed value (unsigned 64-bit values above the
    /// signed range come back through `unsignedValue` with the result false).
    static bool ReadInteger(const lang::Type& type, const void* slot, int64_t& signedValue,
                            uint64_t& unsignedValue);
};

}  // namespace framework
