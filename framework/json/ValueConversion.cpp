/*
 * Converts a boxed simple value to another simple type in two steps. The source is first taken
 * apart into a Scalar, by ReadScalar or by parsing text, and then rebuilt as the target. Integer
 * targets all go through IntegerBox, which holds the rounding and range rules in one place.
 * ChangeType's order of tests matters: identity first, then text sources, then the target's kind.
 */
#include "framework/json/ValueConversion.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "framework/json/Boxes.h"
#include "framework/json/Utf16.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/NumberText.h"
#include "platform/lang/OverflowException.h"

namespace framework {
namespace {

// A simple value taken apart: exactly one of the members is meant, by kind.
struct Scalar {
    // Signed, Boolean and Char use i, Unsigned uses u and Floating uses d. Unsigned is set only
    // for values above the int64_t maximum, a rule that later tests rely on; a uint8_t of 200 is
    // Signed.
    enum class Kind { Signed, Unsigned, Floating, Boolean, Char } kind = Kind::Signed;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0.0;
};

bool IsFloat(const lang::Type& t) {
    // Types are compared by address, which relies on the registry giving one Type object for each
    // C++ type.
    return &t == &lang::TypeOf<float>();
}
bool IsDouble(const lang::Type& t) {
    return &t == &lang::TypeOf<double>();
}

// Marked noreturn because ChangeType ends in this call without returning a value.
[[noreturn]] void ThrowCast(const lang::Type& from, const lang::Type& to) {
    throw lang::InvalidCastException("Invalid cast from '" + from.FullName() + "' to '" + to.FullName() +
                                     "'.");
}

bool ReadScalar(const lang::Type& type, const void* slot, Scalar& s) {
    switch (type.Kind()) {
        case lang::TypeKind::Boolean:
            s.kind = Scalar::Kind::Boolean;
            s.i = *static_cast<const bool*>(slot) ? 1 : 0;
            return true;
        case lang::TypeKind::Char:
            s.kind = Scalar::Kind::Char;
            s.i = *static_cast<const char16_t*>(slot);
            return true;
        case lang::TypeKind::Floating:
            s.kind = Scalar::Kind::Floating;
            s.d = IsFloat(type) ? static_cast<double>(*static_cast<const float*>(slot))
                                : *static_cast<const double*>(slot);
            return true;
        case lang::TypeKind::Integer:
        // An enum is read as its underlying integer, so an enum source converts to numbers and its
        // text is the number, not the name.
        case lang::TypeKind::Enum:
            if (ValueConversion::ReadInteger(type, slot, s.i, s.u)) {
                s.kind = Scalar::Kind::Signed;
            } else {
                s.kind = Scalar::Kind::Unsigned;
            }
            return true;
        default:
            return false;
    }
}

// Range check of an integer scalar against [min, max] of the target width.
lang::ObjectPtr IntegerBox(const lang::Type& target, bool isSigned, int bits, const Scalar& s) {
    const std::string overflow = std::string("Value was either too large or too small for ") +
                                 (isSigned ? "an Int" : "a UInt") + std::to_string(bits) + ".";
    int64_t v = 0;
    uint64_t uv = 0;
    bool useUnsigned = false;
    switch (s.kind) {
        case Scalar::Kind::Floating: {
            // NaN compares false with both limits below, so it would slip through to a cast whose
            // result is undefined.
            if (std::isnan(s.d)) throw lang::OverflowException(overflow);
            // Ties go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5
            // gives 4. Rounding comes before the range checks, so -0.4 fits an unsigned target as
            // 0 while -0.6 becomes -1 and overflows.
            const double r = std::nearbyint(s.d);  // half to even, as the original's Convert
            // The upper limit is 2^63 itself with >=, because the int64_t maximum has no exact
            // double. The lower limit -2^63 is exact and allowed.
            if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) {
                // Only a 64-bit unsigned target can hold values from 2^63 up to just below 2^64,
                // so they alone take the unsigned path.
                if (!isSigned && bits == 64 && r >= 0 && r < 18446744073709551616.0) {
                    uv = static_cast<uint64_t>(r);
                    useUnsigned = true;
                    break;
                }
                throw lang::OverflowException(overflow);
            }
            v = static_cast<int64_t>(r);
            break;
        }
        case Scalar::Kind::Unsigned:
            uv = s.u;
            useUnsigned = true;
            break;
        default:
            v = s.i;
    }
    if (useUnsigned) {
        // An unsigned scalar lies above the int64_t maximum, so no signed target can hold it.
        if (isSigned) throw lang::OverflowException(overflow);
        // The width test also guards the shift, since shifting a 64-bit value by 64 is undefined.
        if (bits < 64 && uv > (uint64_t{1} << bits) - 1) throw lang::OverflowException(overflow);
    } else if (isSigned) {
        // For 8 bits this gives 127 and, from -max - 1, a minimum of -128. The 64-bit maximum is
        // taken from numeric_limits to keep the shift from overflowing.
        const int64_t max = bits == 64 ? std::numeric_limits<int64_t>::max() : (int64_t{1} << (bits - 1)) - 1;
        const int64_t min = -max - 1;
        if (v < min || v > max) throw lang::OverflowException(overflow);
    } else {
        if (v < 0) throw lang::OverflowException(overflow);
        if (bits < 64 && static_cast<uint64_t>(v) > (uint64_t{1} << bits) - 1)
            throw lang::OverflowException(overflow);
        uv = static_cast<uint64_t>(v);
        useUnsigned = true;
    }
    lang::ObjectPtr box = target.CreateInstance();
    // Little-endian two's complement: the low bytes of the 64-bit value are the narrow value.
    const uint64_t bitsValue = useUnsigned ? uv : static_cast<uint64_t>(v);
    // Copies only the target's width: -2 for an int16_t is 0xFFFFFFFFFFFFFFFE, of which the bytes
    // FE FF are stored.
    std::memcpy(box.Get(), &bitsValue, target.Size());
    return box;
}

std::string ScalarText(const Scalar& s, const lang::Type& source) {
    switch (s.kind) {
        case Scalar::Kind::Boolean:
            return s.i ? "True" : "False";
        case Scalar::Kind::Char:
            return detail::ToUtf8(std::u16string(1, static_cast<char16_t>(s.i)));
        case Scalar::Kind::Floating:
            // A float was widened in ReadScalar and is narrowed back here, so the text comes from
            // the float itself; 0.1f as a double is about 0.100000001.
            return IsFloat(source) ? lang::NumberText::ToString(static_cast<float>(s.d))
                                   : lang::NumberText::ToString(s.d);
        case Scalar::Kind::Unsigned:
            return lang::NumberText::ToString(s.u);
        default:
            return lang::NumberText::ToString(s.i);
    }
}

}  // namespace

// Leaves both outputs untouched when the result is false. Enums, booleans and characters are not
// in the table, so callers treat them separately.
bool ValueConversion::IsInteger(const lang::Type& type, bool& isSigned, int& bits) {
    struct Entry {
        const lang::Type* type;
        bool isSigned;
        int bits;
    };
    static const Entry table[] = {
        {&lang::TypeOf<int8_t>(), true, 8},   {&lang::TypeOf<uint8_t>(), false, 8},
        {&lang::TypeOf<int16_t>(), true, 16}, {&lang::TypeOf<uint16_t>(), false, 16},
        {&lang::TypeOf<int32_t>(), true, 32}, {&lang::TypeOf<uint32_t>(), false, 32},
        {&lang::TypeOf<int64_t>(), true, 64}, {&lang::TypeOf<uint64_t>(), false, 64},
    };
    for (const Entry& e : table) {
        if (e.type == &type) {
            isSigned = e.isSigned;
            bits = e.bits;
            return true;
        }
    }
    return false;
}

bool ValueConversion::ReadInteger(const lang::Type& type, const void* slot, int64_t& signedValue,
                                  uint64_t& unsignedValue) {
    const lang::Type& t = type.Enum() ? type.Enum()->UnderlyingType() : type;
    bool isSigned = true;
    int bits = 32;
    if (!IsInteger(t, isSigned, bits)) throw lang::InvalidCastException();
    // Zeroed first because the copy fills only the low bytes, as many as the type has.
    uint64_t raw = 0;
    std::memcpy(&raw, slot, static_cast<size_t>(bits / 8));
    if (isSigned) {
        // An int8_t of -2 is read as 0xFE; bit 7 is set, so all bits from 8 upwards are filled and
        // the result is -2 in 64 bits.
        if (bits < 64 && (raw >> (bits - 1)) & 1) raw |= ~uint64_t{0} << bits;  // sign extension
        signedValue = static_cast<int64_t>(raw);
        return true;
    }
    if (raw > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        unsignedValue = raw;
        return false;
    }
    signedValue = static_cast<int64_t>(raw);
    return true;
}

lang::ObjectPtr ValueConversion::ChangeType(const lang::ObjectPtr& value, const lang::Type& target) {
    if (!value) throw lang::InvalidCastException("Null object cannot be converted to a value type.");
    // Hands back the same box, not a copy, so the result can share its storage with the input.
    if (&target == &ObjectType() || value.PointerType() == &target) return value;
    const lang::Type& source = *value.PointerType();
    bool targetSigned = true;
    int targetBits = 32;
    const bool targetInteger = IsInteger(target, targetSigned, targetBits);

    if (source.Kind() == lang::TypeKind::String) {
        const std::string& text = *static_cast<const std::string*>(value.Get());
        if (target.Kind() == lang::TypeKind::String) return value;
        if (targetInteger) {
            // Parse in 64 bits (or as unsigned) and range-check, so the message names the target.
            Scalar s;
            // Signed is tried first, so only text above the int64_t maximum reaches the unsigned
            // parse. "300" for an int8_t parses here and fails later in IntegerBox as an overflow,
            // not as bad text.
            if (lang::NumberText::TryParse(text, s.i)) {
                s.kind = Scalar::Kind::Signed;
            } else if (lang::NumberText::TryParse(text, s.u)) {
                s.kind = Scalar::Kind::Unsigned;
            } else {
                // Digits beyond 64 bits overflow; anything else is malformed.
                double d = 0;
                // "99999999999999999999" reads as a double without point or exponent, so it
                // overflows; "1.5" and "1e30" are malformed for an integer.
                if (lang::NumberText::TryParse(text, d) && text.find_first_of(".eE") == std::string::npos)
                    throw lang::OverflowException();
                throw lang::FormatException(lang::NumberText::BadFormatMessage);
            }
            return IntegerBox(target, targetSigned, targetBits, s);
        }
        if (IsFloat(target)) return Box(lang::NumberText::Parse<float>(text));
        if (IsDouble(target)) return Box(lang::NumberText::Parse<double>(text));
        if (target.Kind() == lang::TypeKind::Boolean) {
            std::string t;
            const size_t b = text.find_first_not_of(" \t\r\n");
            const size_t e = text.find_last_not_of(" \t\r\n");
            if (b != std::string::npos) t = text.substr(b, e - b + 1);
            // The cast to unsigned char is needed because tolower is undefined for negative char
            // values, which UTF-8 bytes can be. Blank text leaves t empty and ends in the
            // exception below.
            for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (t == "true") return Box(true);
            if (t == "false") return Box(false);
            throw lang::FormatException("String '" + text + "' was not recognized as a valid Boolean.");
        }
        if (target.Kind() == lang::TypeKind::Char) {
            const std::u16string units = detail::ToUtf16(text);
            // The length counts UTF-16 units, not bytes: a two-byte letter such as é passes, while
            // a character that needs a surrogate pair does not.
            if (units.size() != 1) throw lang::FormatException("String must be exactly one character long.");
            return Box(units[0]);
        }
        // Reached by enum targets too, so text is not turned into an enum here, neither from a
        // name nor from a number.
        ThrowCast(source, target);
    }

    Scalar s;
    if (!ReadScalar(source, value.Get(), s)) ThrowCast(source, target);
    if (target.Kind() == lang::TypeKind::String) return Box(ScalarText(s, source));
    // An enum box of the very same type was already returned at the top; other sources are
    // refused, even integers.
    if (target.Kind() == lang::TypeKind::Enum) ThrowCast(source, target);
    if (targetInteger) {
        // Both kinds hold their value in i, so relabelling is enough: true becomes 1 and 'A'
        // becomes 65.
        if (s.kind == Scalar::Kind::Boolean || s.kind == Scalar::Kind::Char) s.kind = Scalar::Kind::Signed;
        return IntegerBox(target, targetSigned, targetBits, s);
    }
    if (target.Kind() == lang::TypeKind::Floating) {
        if (s.kind == Scalar::Kind::Char) ThrowCast(source, target);
        // Integers beyond 2^53 may be rounded to the nearest double.
        const double d = s.kind == Scalar::Kind::Floating   ? s.d
                         : s.kind == Scalar::Kind::Unsigned ? static_cast<double>(s.u)
                                                            : static_cast<double>(s.i);
        if (IsFloat(target)) return Box(static_cast<float>(d));
        return Box(d);
    }
    if (target.Kind() == lang::TypeKind::Boolean) {
        if (s.kind == Scalar::Kind::Char) ThrowCast(source, target);
        const bool b =
            s.kind == Scalar::Kind::Floating ? s.d != 0.0 : (s.kind == Scalar::Kind::Unsigned || s.i != 0);
        return Box(b);
    }
    if (target.Kind() == lang::TypeKind::Char) {
        if (s.kind == Scalar::Kind::Floating || s.kind == Scalar::Kind::Boolean) ThrowCast(source, target);
        // Unsigned is tested by kind because i stays 0 for it and would pass as a valid character.
        if (s.kind == Scalar::Kind::Unsigned || s.i < 0 || s.i > 0xFFFF)
            throw lang::OverflowException("Value was either too large or too small for a character.");
        return Box(static_cast<char16_t>(s.i));
    }
    ThrowCast(source, target);
}

}  // namespace framework
