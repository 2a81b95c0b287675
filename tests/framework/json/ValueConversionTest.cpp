// The general conversion used for map keys and converter values.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/json/Boxes.h"
#include "framework/json/ValueConversion.h"
#include "platform/lang/OverflowException.h"
#include "tests/framework/json/JsonShape.h"
#include "tests/framework/json/JsonTestTypes.h"

using framework::Box;
using framework::ValueConversion;

// Each case converts one boxed value and compares the Shape text of the result. For numbers and
// text the shape starts with a type tag, so the result's type is checked along with its value:
// i32:5 and i64:5 would not match.
TEST(ValueConversion, ConvertsBetweenTheSimpleTypes) {
    struct Case {
        const char* name;
        lang::ObjectPtr value;
        // A reference member makes Case non-assignable, which does no harm here: building the
        // vector from its initializer list only copy-constructs the elements.
        const lang::Type& target;
        std::string shape;
    };
    // Ties round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Text may have
    // spaces around it, and TRUE is accepted in capitals.
    const std::vector<Case> cases = {
        {"int to text", Box(int32_t{-5}), lang::TypeOf<std::string>(), "s:-5"},
        {"float to text", Box(1.5f), lang::TypeOf<std::string>(), "s:1.5"},
        {"double to text", Box(0.1), lang::TypeOf<std::string>(), "s:0.1"},
        {"bool to text", Box(true), lang::TypeOf<std::string>(), "s:True"},
        {"text to int", Box(std::string(" 42 ")), lang::TypeOf<int32_t>(), "i32:42"},
        {"text to long", Box(std::string("-9223372036854775808")), lang::TypeOf<int64_t>(),
         "i64:-9223372036854775808"},
        {"text to float", Box(std::string("1e-5")), lang::TypeOf<float>(), "f:1E-05"},
        {"text to bool", Box(std::string(" TRUE ")), lang::TypeOf<bool>(), "true"},
        {"half to even", Box(2.5f), lang::TypeOf<int32_t>(), "i32:2"},
        {"half to even up", Box(3.5), lang::TypeOf<int32_t>(), "i32:4"},
        {"negative half", Box(-2.5), lang::TypeOf<int64_t>(), "i64:-2"},
        {"int to float", Box(int32_t{7}), lang::TypeOf<float>(), "f:7"},
        {"double to float", Box(0.1), lang::TypeOf<float>(), "f:0.1"},
        {"unsigned to long", Box(uint64_t{5}), lang::TypeOf<int64_t>(), "i64:5"},
        {"bool to int", Box(true), lang::TypeOf<int32_t>(), "i32:1"},
        {"anything to object", Box(jsontest::Inner{}), framework::ObjectType(), "Test.Inner"},
        {"same type", Box(std::string("x")), lang::TypeOf<std::string>(), "s:x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jsontest::Shape(ValueConversion::ChangeType(c.value, c.target)), c.shape);
    }
    // These three targets are unboxed instead of compared by shape. -300 fits in int16_t though
    // not in eight bits, 255 is the largest uint8_t, and 65 is taken as a UTF-16 code unit, the
    // letter A.
    const auto narrow = ValueConversion::ChangeType(Box(int32_t{-300}), lang::TypeOf<int16_t>());
    EXPECT_EQ(*narrow.As<int16_t>(), -300);
    const auto byte = ValueConversion::ChangeType(Box(std::string("255")), lang::TypeOf<uint8_t>());
    EXPECT_EQ(*byte.As<uint8_t>(), 255);
    const auto letter = ValueConversion::ChangeType(Box(int32_t{65}), lang::TypeOf<char16_t>());
    EXPECT_EQ(*letter.As<char16_t>(), u'A');
}

// Three kinds of failure are kept apart: format for text the target cannot parse, overflow for a
// number outside the target's range, and cast for a pair of types with no conversion. Null counts
// as a cast error.
TEST(ValueConversion, RefusesWhatDoesNotConvert) {
    struct Case {
        const char* name;
        lang::ObjectPtr value;
        const lang::Type& target;
        const char* error;
    };
    // The int limit is tested one step past the edge: 2147483648 is the largest int32_t plus 1.
    // The text 1.5 is a format error for an int, although a boxed 2.5 rounds, and NaN counts as
    // overflow.
    const std::vector<Case> cases = {
        {"malformed text", Box(std::string("x1")), lang::TypeOf<int32_t>(), "format"},
        {"fraction text to int", Box(std::string("1.5")), lang::TypeOf<int32_t>(), "format"},
        {"text beyond 64 bits", Box(std::string("99999999999999999999")), lang::TypeOf<int64_t>(),
         "overflow"},
        {"text beyond int", Box(std::string("2147483648")), lang::TypeOf<int32_t>(), "overflow"},
        {"negative to byte", Box(int32_t{-1}), lang::TypeOf<uint8_t>(), "overflow"},
        {"large double to int", Box(1e10), lang::TypeOf<int32_t>(), "overflow"},
        {"NaN to int", Box(std::numeric_limits<double>::quiet_NaN()), lang::TypeOf<int32_t>(), "overflow"},
        {"huge unsigned to long", Box(std::numeric_limits<uint64_t>::max()), lang::TypeOf<int64_t>(),
         "overflow"},
        {"yes to bool", Box(std::string("yes")), lang::TypeOf<bool>(), "format"},
        {"two letters to char", Box(std::string("ab")), lang::TypeOf<char16_t>(), "format"},
        {"int to enum", Box(int32_t{1}), lang::TypeOf<jsontest::Color>(), "cast"},
        {"record to int", Box(jsontest::Inner{}), lang::TypeOf<int32_t>(), "cast"},
        {"null", lang::ObjectPtr(), lang::TypeOf<int32_t>(), "cast"},
        {"float to char", Box(1.0f), lang::TypeOf<char16_t>(), "cast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied into a std::string so that == below compares characters; on two const char* it
        // would compare addresses.
        const std::string error = c.error;
        auto convert = [&] { ValueConversion::ChangeType(c.value, c.target); };
        if (error == "format")
            EXPECT_THROW(convert(), lang::FormatException);
        else if (error == "overflow")
            EXPECT_THROW(convert(), lang::OverflowException);
        else
            EXPECT_THROW(convert(), lang::InvalidCastException);
    }
}
