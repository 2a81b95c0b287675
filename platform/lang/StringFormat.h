#pragma once
// Composite formatting as the original runtime's string.Format did it:
//   lang::Format("{0} of {1:F1}", 3, 12.25)  ->  "3 of 12.3"
// An item is "{index[,alignment][:format]}": alignment pads with blanks to that many characters
// (negative: on the right), the format goes to the argument; "{{" and "}}" are literal braces.
// Arguments: integers and floats (NumberText formats), bool ("True"/"False"), char, text
// (std::string, std::string_view, const char*; a null pointer prints nothing), DateTime, TimeSpan,
// Guid, and any type with a ToString(std::string_view) or ToString() member (the latter ignores
// the format). Number text is invariant whatever the process locale.
//
// A malformed format throws FormatException "Input string was not in a correct format."; an index
// past the arguments throws FormatException "Index (zero based) must be greater than or equal to
// zero and less than the size of the argument list."

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/lang/NumberText.h"

namespace lang {

/// One argument of Format, referring to the caller's value for the length of the call.
class FormatArg {
  public:
    template <class T>
    FormatArg(const T& value);  // NOLINT(google-explicit-constructor): built from the argument list

    /// The argument's text in `format` (empty for its default text).
    std::string Text(std::string_view format) const { return text_(value_, format); }

  private:
    const void* value_;
    std::string (*text_)(const void*, std::string_view);
};

/// The composite format with arguments already wrapped.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

// ---------------------------------------------------------------------------------------------

namespace detail {

template <class T>
concept HasFormattedToString = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string>;
};

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
std::string ArgumentText(const void* pointer, std::string_view format) {
    const T& value = *static_cast<const T*>(pointer);
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (NumberTextInteger<T> || std::is_same_v<T, double> || std::is_same_v<T, float>) {
        return NumberText::ToString(value, format);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return value == nullptr ? std::string() : std::string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return std::string();
    } else if constexpr (HasFormattedToString<T>) {
        return std::string(value.ToString(format));
    } else if constexpr (HasToString<T>) {
        return std::string(value.ToString());
    } else {
        static_assert(HasToString<T>,
                      "lang::Format takes numbers, bool, char, text and types with a ToString member; "
                      "enums need their name passed as text");
        return {};
    }
}

}  // namespace detail

template <class T>
FormatArg::FormatArg(const T& value) : value_(&value), text_(&detail::ArgumentText<std::remove_cv_t<T>>) {}

}  // namespace lang
