/*
 * Turns a boxed value into a short string by comparing its runtime type with a fixed list and
 * calling itself for the elements of arrays and maps. The prefix names the type, so comparing
 * strings also tells a value read as int64 from one read as int32 or double. A type outside the
 * list yields its full name without its contents.
 */
#pragma once
// A short text of what the JSON reader produced, so tables can state results in one string:
// "i32:1", "f:1.5", "d:0.1", "s:text", "[...]", "{key=...}", "null", "true".

#include <string>

#include "framework/json/JsonMap.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/NumberText.h"

namespace jsontest {

inline std::string Shape(const lang::ObjectPtr& value) {
    using framework::Tarnel::JsonArray;
    using framework::Tarnel::JsonMap;
    // Must come first, because the branches below dereference the handle.
    if (!value) return "null";
    const lang::Type* t = value.PointerType();
    if (t == &lang::TypeOf<int32_t>()) return "i32:" + std::to_string(*value.As<int32_t>());
    if (t == &lang::TypeOf<int64_t>()) return "i64:" + std::to_string(*value.As<int64_t>());
    if (t == &lang::TypeOf<uint64_t>()) return "u64:" + std::to_string(*value.As<uint64_t>());
    if (t == &lang::TypeOf<float>()) return "f:" + lang::NumberText::ToString(*value.As<float>());
    if (t == &lang::TypeOf<double>()) return "d:" + lang::NumberText::ToString(*value.As<double>(), "R");
    if (t == &lang::TypeOf<bool>()) return *value.As<bool>() ? "true" : "false";
    if (t == &lang::TypeOf<std::string>()) return "s:" + *value.As<std::string>();
    if (t == &lang::TypeOf<lang::DateTime>()) return "date:" + value.As<lang::DateTime>()->ToString("o");
    if (t == &lang::TypeOf<engine::AnimationCurve>())
        return "curve:" + std::to_string(value.As<engine::AnimationCurve>()->Length());
    if (t == &lang::TypeOf<JsonArray>()) {
        std::string out = "[";
        // The bracket is one character, so a longer string means an element is already written and
        // a comma is due: 1 and null as int64 and empty handle give [i64:1,null].
        for (const auto& e : *value.As<JsonArray>()) out += (out.size() > 1 ? "," : "") + Shape(e);
        return out + "]";
    }
    if (t == &lang::TypeOf<JsonMap>()) {
        std::string out = "{";
        for (const auto& [k, v] : *value.As<JsonMap>())
            out += (out.size() > 1 ? "," : "") + k + "=" + Shape(v);
        return out + "}";
    }
    return t->FullName();
}

}  // namespace jsontest
