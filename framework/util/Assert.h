#pragma once
// Assertions for debug builds (GAME_DEBUG_BUILD): a failure throws AssertionException with the message,
// or with the default text when the message is null. In other builds every operation does nothing. C++
// cannot drop a call's arguments as the build switch does, so arguments are still evaluated there: keep
// them free of side effects.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/util/AssertionException.h"
#include "platform/lang/StringFormat.h"

namespace framework {

class Assert {
public:
    static constexpr bool Enabled = GAME_DEBUG_BUILD != 0;

    /// Default: "Assertion exception.\nExpected: 'true'\nBut was: 'false'".
    [[gnu::noinline]] static void IsTrue(bool condition, const char* message = nullptr) {
        if constexpr (Enabled) {
            if (!condition)
                Fail(message ? message : "Assertion exception.\nExpected: 'true'\nBut was: 'false'",
                     __builtin_return_address(0));
        }
    }
    /// Fails when `object` (a pointer, smart pointer or anything comparable with nullptr) is not null.
    /// Default: "Assertion exception.\nExpected: 'null'\nBut was: '{0}'" with the object's text form.
    template <class T>
    [[gnu::noinline]] static void IsNull(const T& object, const char* message = nullptr) {
        if constexpr (Enabled) {
            if (!(object == nullptr))
                Fail(message ? std::string(message)
                             : lang::Format("Assertion exception.\nExpected: 'null'\nBut was: '{0}'", TextOf(object)),
                     __builtin_return_address(0));
        }
    }
    /// Default: "Assertion exception.\nExpected: 'not null'\nBut was: 'null'".
    template <class T>
    [[gnu::noinline]] static void IsNotNull(const T& object, const char* message = nullptr) {
        if constexpr (Enabled) {
            if (object == nullptr)
                Fail(message ? message : "Assertion exception.\nExpected: 'not null'\nBut was: 'null'",
                     __builtin_return_address(0));
        }
    }
    /// Default: "Assertion exception.\nExpected: '{0}'\nBut was: '{1}'" with the expected value, then the
    /// actual one.
    [[gnu::noinline]] static void AreEquals(int32_t actual, int32_t expected, const char* message = nullptr) {
        if constexpr (Enabled) {
            if (actual != expected)
                Fail(message ? std::string(message)
                             : lang::Format("Assertion exception.\nExpected: '{0}'\nBut was: '{1}'", expected, actual),
                     __builtin_return_address(0));
        }
    }
    /// Always fails. Default: "Assertion exception was thrown explicitly.".
    [[gnu::noinline]] static void Throw(const char* message = nullptr) {
        if constexpr (Enabled)
            Fail(message ? message : "Assertion exception was thrown explicitly.", __builtin_return_address(0));
    }

private:
    [[noreturn, gnu::noinline]] static void Fail(const std::string& message, const void* caller) {
        throw AssertionException(message, caller);
    }

    /// The text form of a non-null object: its ToString() when it has one, else its class's name.
    template <class T>
    static std::string TextOf(const T& object) {
        if constexpr (std::is_pointer_v<T>) return TextOfPointee(*object);
        else if constexpr (requires { object.get(); }) return TextOfPointee(*object.get());
        else return typeid(T).name();
    }
    template <class P>
    static std::string TextOfPointee(const P& pointee) {
        if constexpr (requires { pointee.ToString(); }) return std::string(pointee.ToString());
        else return ClassName(typeid(pointee));
    }
    static std::string ClassName(const std::type_info& type);
};

}  // namespace framework
