#pragma once
// JNI type descriptors: "Z" boolean, "I" int, "J" long, "F" float, "V" void, "Lpkg/Class;" a class,
// "[T" an array of T, and method descriptors "(params)result". They name overloads exactly, as Java does,
// so a call that sends the wrong argument types finds no method instead of the wrong one.

#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaValue.h"

namespace android {

class JavaDescriptor {
  public:
    static constexpr std::string_view Object = "Ljava/lang/Object;";
    static constexpr std::string_view String = "Ljava/lang/String;";

    struct Method {
        std::vector<std::string> parameters;
        std::string result;
    };

    /// "com.kendral.QroActivity.QroActivity" -> "Lcom/kendral/QroActivity/QroActivity;" ('$' of nested
    /// classes kept).
    static std::string OfClass(std::string_view className);
    /// Splits "(Ljava/lang/String;Z)V". A malformed descriptor throws lang::ArgumentException naming it.
    static Method ParseMethod(std::string_view descriptor);
    /// Checks one field or result type ("V" allowed only when `allowVoid`); throws lang::ArgumentException.
    static void CheckType(std::string_view type, bool allowVoid);
    /// Classes and arrays.
    static bool IsReference(std::string_view type);
    /// Whether `value` may be passed where `type` is declared: the same type, null for any reference, any
    /// reference for java.lang.Object. No widening: an int is not a long.
    static bool Accepts(std::string_view type, const JavaValue& value);
    /// Whether a caller asking for `requested` may take a result declared `declared`: the same type, or any
    /// object but a String or an array when it asks for java.lang.Object.
    static bool ResultFits(std::string_view requested, std::string_view declared);
    /// The descriptor of a call as sent: each argument's type (null as java.lang.Object) and the result asked
    /// for.
    static std::string OfCall(const JavaArgs& args, std::string_view result);
};

}  // namespace android
