#pragma once
// Assertions for debug builds (GAME_DEBUG_BUILD): a failure throws AssertionException with the caller's
// message, or with the default text when the message is null. Call them through HOST_ASSERT:
//     HOST_ASSERT(IsTrue(ready, "not ready"));
// which in other builds compiles the call away with its arguments, so nothing in them is evaluated (a direct
// Assert:: call does nothing there either, but its arguments still run). The framework's Assert is this one.
//
// The operations are inlined into their caller and fail through one hidden function, so no frame of Assert
// shows in the exception's StackTrace.

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "host/assertions/AssertionException.h"
#include "host/assertions/ExceptionExtensions.h"
#include "platform/lang/StringFormat.h"

namespace host {

class Assert {
  public:
    static constexpr bool Enabled = GAME_DEBUG_BUILD != 0;

    /// Default: "Assertion exception.\nExpected: 'true'\nBut was: 'false'".
    [[gnu::always_inline]] static void IsTrue(bool condition, const char* message = nullptr) {
        if constexpr (Enabled) {
            if (!condition)
                Fail(message ? message : "Assertion exception.\nExpected: 'true'\nBut was: 'false'");
        }
    }
    /// Fails when `object` (a pointer, smart pointer or anything comparable with nullptr) is not null.
    /// Default: "Assertion exception.\nExpected: 'null'\nBut was: '{0}'" with the object's text form: its
    /// ToString() when it has one, else its class's C++ name.
    template <class T>
    [[gnu::always_inline]] static void IsNull(const T& object, const char* message = nullptr) {
        if constexpr (Enabled) {
            if (!(object == nullptr))
                Fail(message ? std::string(message)
                             : lang::Format("Assertion exception.\nExpected: 'null'\nBut was: '{0}'",
                                            TextOf(object)));
        }
    }
    /// Default: "Assertion exception.\nExpected: 'not null'\nBut was: 'null'".
    template <class T>
    [[gnu::always_inline]] static void IsNotNull(const T& object, const char* message = nullptr) {
        if constexpr (Enabled) {
            if (object == nullptr)
                Fail(message ? message : "Assertion exception.\nExpected: 'not null'\nBut was: 'null'");
        }
    }
    /// Default: "Assertion exception.\nExpected: '{0}'\nBut was: '{1}'" with the expected value, then the
    /// actual one.
    [[gnu::always_inline]] static void AreEquals(int32_t actual, int32_t expected,
                                                 const char* message = nullptr) {
        if constexpr (Enabled) {
            if (actual != expected)
                Fail(message ? std::string(message)
                             : lang::Format("Assertion exception.\nExpected: '{0}'\nBut was: '{1}'", expected,
                                            actual));
        }
    }
    /// Always fails. Default: "Assertion exception was thrown explicitly.".
    [[gnu::always_inline]] static void Throw(const char* message = nullptr) {
        if constexpr (Enabled) Fail(message ? message : "Assertion exception was thrown explicitly.");
    }

  private:
    HOST_HIDDEN_FROM_STACK_TRACE [[noreturn]] static void Fail(const std::string& message);

    template <class T>
    static std::string TextOf(const T& object) {
        if constexpr (std::is_pointer_v<T>)
            return TextOfPointee(*object);
        else if constexpr (requires { object.get(); })
            return TextOfPointee(*object.get());
        else
            return ClassName(typeid(T));
    }
    template <class P>
    static std::string TextOfPointee(const P& pointee) {
        if constexpr (requires { pointee.ToString(); })
            return std::string(pointee.ToString());
        else
            return ClassName(typeid(pointee));
    }
    static std::string ClassName(const std::type_info& type);
};

}  // namespace host

/// One assertion call, `call` being an operation of host::Assert with its arguments
/// (`HOST_ASSERT(AreEquals(count, 3))`). Outside debug builds the call and its arguments are compiled (so
/// they stay checked and their variables count as used) but never run.
#define HOST_ASSERT(call)                                            \
    do {                                                             \
        if constexpr (::host::Assert::Enabled) ::host::Assert::call; \
    } while (false)
