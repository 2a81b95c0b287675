#pragma once
// The framework's own JSON text reader and writer ("Tarnel"), driven by the type registry: records are
// filled field by field, typed maps and lists are built for their declared types, and custom converters
// carry date-times, curves and key frames through a "__type" tag. The reader is forgiving (commas are
// optional, an unrecognised word or a missing colon makes the enclosing object, map or array null); the
// writer writes compact text. It is independent of the outside JSON library (framework/json/PlatformJson.h).
//
// Types. A read produces boxes (framework/json/Boxes.h) of the types the text and the target give: for the
// generic object type (lang::ObjectPtr) an object becomes a JsonMap, an array a JsonArray, a whole number an
// int32_t (an int64_t or uint64_t beyond 32 bits), a fractional number or one with an exponent a float (a
// double when a float would not keep its value), true and false a bool, a text a std::string. C++ value
// types cannot be null: null for a list element or map value of such a type is an error, so declare
// std::optional or std::shared_ptr where null is data.
//
// Errors. Structural faults never throw (the result is null or the record keeps the field); a value that does
// not fit a list's or map's declared type, an unknown enum name, a malformed Guid or \u escape, a key that
// cannot be converted, a converter missing a key, text nested deeper than MaxDepth, and the typed forms'
// cast failures throw the lang exceptions named at each place.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/json/Boxes.h"
#include "framework/json/JSONCustomConverter.h"
#include "framework/json/JsonMap.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace framework::Tarnel {

class Json {
  public:
    /// One value of `type` from the start of `text` (the rest is ignored); empty for null, for blank text
    /// and for structural faults. An optional or handle type reads as its element type.
    static lang::ObjectPtr Deserialize(std::string_view text, const lang::Type& type);
    /// The value as T. std::optional and std::shared_ptr give empty for null; any other T throws
    /// lang::InvalidCastException for null and for a value of another type (for T = int16_t the text "1" is
    /// an int32_t and throws).
    template <class T>
    static T Deserialize(std::string_view text);

    /// Compact JSON of the value held by the box (null for an empty one).
    static std::string Serialize(const lang::ObjectPtr& value);
    /// Compact JSON of `value`, an object of `type`.
    static std::string Serialize(const lang::Type& type, const void* value);
    template <class T>
    static std::string Serialize(const T& value) {
        return Serialize(lang::TypeOf<T>(), &value);
    }

    /// A debugging round trip through CustomDebug (silent in a release build): writes the value, reads it
    /// back as T and writes that again.
    template <class T>
    static void SerializeTest(const T& value);

    /// The converter for values of exactly this type, or nullptr.
    static const JSONCustomConverter* FindConverter(const lang::Type& type);
    /// The converter of a "__type" tag, or nullptr.
    static const JSONCustomConverter* FindConverter(std::string_view typeTag);

    /// The deepest nesting of objects and arrays the reader and writer accept (lang::FormatException on
    /// reading, lang::InvalidOperationException on writing, which also stops reference cycles).
    static constexpr int MaxDepth = 128;

  private:
    static void LogTest(const std::string& text, const lang::ObjectPtr& result, const std::string& again);
};

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class E>
struct IsHandle<std::shared_ptr<E>> : std::true_type {};

[[noreturn]] void ThrowNullForValueType(const lang::Type& type);
}  // namespace detail

template <class T>
T Json::Deserialize(std::string_view text) {
    if constexpr (std::is_same_v<T, lang::ObjectPtr>) {
        return Deserialize(text, ObjectType());
    } else if constexpr (detail::IsOptional<T>::value) {
        using E = typename T::value_type;
        std::shared_ptr<E> value = Deserialize<std::shared_ptr<E>>(text);
        if (!value) return std::nullopt;
        return T(std::move(*value));
    } else if constexpr (detail::IsHandle<T>::value) {
        using E = typename T::element_type;
        lang::ObjectPtr box = Deserialize(text, lang::TypeOf<E>());
        if (!box) return nullptr;
        auto typed = box.As<E>();
        if (!typed) throw lang::InvalidCastException();
        return typed;
    } else {
        lang::ObjectPtr box = Deserialize(text, lang::TypeOf<T>());
        if (!box) detail::ThrowNullForValueType(lang::TypeOf<T>());
        if (box.PointerType() != &lang::TypeOf<T>()) throw lang::InvalidCastException();
        return std::move(*static_cast<T*>(box.Get()));
    }
}

template <class T>
void Json::SerializeTest(const T& value) {
    const std::string text = Serialize(value);
    lang::ObjectPtr result = Deserialize(text, lang::TypeOf<T>());
    LogTest(text, result, Serialize(result));
}

}  // namespace framework::Tarnel
