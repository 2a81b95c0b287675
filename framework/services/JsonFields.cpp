/*
 * Fills C++ objects from parsed JSON, guided by run-time type descriptions. ReadJsonValue switches
 * on the type's kind and calls itself for elements, fields, map values and optional contents, so
 * nesting in the data becomes recursion here. The void* passed along must point at an object of
 * the described type, because the helpers cast it unchecked. Nested levels extend a path such as
 * "items[2].name", and a mismatch is thrown as a JsonFieldError that carries it. Values written
 * before the throw stay written.
 */
#include "framework/services/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <typeinfo>

#include "platform/lang/TypeRegistry.h"

namespace framework::detail {
namespace {

using nlohmann::json;

// An empty path is the root, so a top-level field "a" gives "a" and not ".a".
std::string Join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "." + name; }

const char* KindOf(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::string: return "text";
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "an integer";
        case json::value_t::number_float: return "a number";
        default: return "an unsupported value";
    }
}

[[noreturn]] void Expected(const std::string& path, const std::string& what, const json& j) {
    throw JsonFieldError(path, "expected " + what + ", found " + std::string(KindOf(j)));
}

// The range check comes before the write, so a rejected number leaves the target untouched. For
// int8_t, 127 is stored and 128 is rejected.
template <class I>
void StoreInteger(void* value, const json& j, const std::string& path) {
    if (!j.is_number_integer() && !j.is_number_unsigned()) {
        // 3.0 is an integer written as a number; 3.5 is not.
        if (!j.is_number_float() || std::trunc(j.get<double>()) != j.get<double>()) Expected(path, "an integer", j);
    }
    bool fits;
    // Tested first because nlohmann's is_number_integer() is true for unsigned values too:
    // 18446744073709551615 read as int64_t would become -1 and pass for a signed target.
    if (j.is_number_unsigned()) {
        fits = j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<I>::max());
    } else if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        // Unsigned targets need the v >= 0 test before the cast: as uint64_t, -1 is the largest
        // value and would fit a uint64_t.
        fits = std::is_signed_v<I> ? (v >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
                                      v <= static_cast<int64_t>(std::numeric_limits<I>::max()))
                                   : (v >= 0 && static_cast<uint64_t>(v) <= std::numeric_limits<I>::max());
    } else {
        double v = j.get<double>();
        fits = v >= static_cast<double>(std::numeric_limits<I>::min()) &&
               v <= static_cast<double>(std::numeric_limits<I>::max());
    }
    if (!fits) throw JsonFieldError(path, "the integer " + j.dump() + " is out of range");
    *static_cast<I*>(value) = j.is_number_float() ? static_cast<I>(j.get<double>()) : j.get<I>();
}

void ReadInteger(const json& j, void* value, const lang::Type& type, const std::string& path) {
    // Matched by exact C++ type, since the write must have the target's width. A plain char is
    // distinct from int8_t and uint8_t and ends in the error.
    const std::type_info& t = *type.CppType();
    if (t == typeid(int8_t)) StoreInteger<int8_t>(value, j, path);
    else if (t == typeid(uint8_t)) StoreInteger<uint8_t>(value, j, path);
    else if (t == typeid(int16_t)) StoreInteger<int16_t>(value, j, path);
    else if (t == typeid(uint16_t)) StoreInteger<uint16_t>(value, j, path);
    else if (t == typeid(int32_t)) StoreInteger<int32_t>(value, j, path);
    else if (t == typeid(uint32_t)) StoreInteger<uint32_t>(value, j, path);
    else if (t == typeid(int64_t)) StoreInteger<int64_t>(value, j, path);
    else if (t == typeid(uint64_t)) StoreInteger<uint64_t>(value, j, path);
    else throw JsonFieldError(path, "the integer type " + type.FullName() + " cannot be read");
}

void ReadFloating(const json& j, void* value, const lang::Type& type, const std::string& path) {
    // Integers are accepted as well: 3 is stored as 3.0. Any C++ type but float is written as a
    // double.
    if (!j.is_number()) Expected(path, "a number", j);
    if (*type.CppType() == typeid(float)) *static_cast<float*>(value) = j.get<float>();
    else *static_cast<double*>(value) = j.get<double>();
}

void ReadEnum(const json& j, void* value, const lang::Type& type, const std::string& path) {
    const lang::EnumInfo& e = *type.Enum();
    if (j.is_number_integer() || j.is_number_unsigned()) {
        e.Set(value, j.get<int64_t>());
        return;
    }
    if (!j.is_string()) Expected(path, "a member name of " + type.FullName(), j);
    const std::string text = j.get<std::string>();
    int64_t result = 0;
    size_t start = 0;
    // For a flags enum with A = 1 and B = 2, the text "A, B" is cut at the comma, " B" is trimmed
    // to "B", and the values are or-ed to 3. For other enums comma stays npos, so the whole text
    // is one name and the loop runs once.
    while (true) {
        size_t comma = e.IsFlags() ? text.find(',', start) : std::string::npos;
        std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!name.empty() && name.front() == ' ') name.erase(name.begin());
        while (!name.empty() && name.back() == ' ') name.pop_back();
        auto v = e.ValueOf(name);
        if (!v) throw JsonFieldError(path, "'" + name + "' is not a member of " + type.FullName());
        result |= *v;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    e.Set(value, result);
}

// Only fields present in the JSON are written; the rest keep what the object held, such as its
// constructor's defaults.
void ReadRecord(const json& j, void* value, const lang::Type& type, const std::string& path) {
    if (!j.is_object()) Expected(path, "an object", j);
    for (const auto& [name, member] : j.items()) {
        // The Handle case reads this tag to choose the class. It is not a field, and without the
        // skip the lookup below would reject it.
        if (name == "__type") continue;
        const lang::Field* field = type.FindField(name);
        if (!field) throw JsonFieldError(Join(path, name), type.FullName() + " has no field '" + name + "'");
        ReadJsonValue(member, field->Get(value), field->FieldType(), Join(path, name));
    }
}

void ReadMapKey(const std::string& text, void* key, const lang::Type& type, const std::string& path) {
    switch (type.Kind()) {
        case lang::TypeKind::String: *static_cast<std::string*>(key) = text; return;
        // Wrapped as a JSON string, so the key "2" is looked up as a member name and not taken as
        // a number.
        case lang::TypeKind::Enum: ReadEnum(json(text), key, type, path); return;
        case lang::TypeKind::Integer: {
            // JSON keys are text, so "12" is parsed back into a number. With exceptions off,
            // malformed text comes back as discarded; "true" parses but fails is_number().
            json number = json::parse(text, nullptr, false);
            if (number.is_discarded() || !number.is_number()) throw JsonFieldError(path, "the key '" + text + "' is not a number");
            ReadInteger(number, key, type, path);
            return;
        }
        default: throw JsonFieldError(path, "keys of type " + type.FullName() + " cannot be read");
    }
}

}  // namespace

void ReadJsonValue(const json& j, void* value, const lang::Type& type, const std::string& path) {
    switch (type.Kind()) {
        case lang::TypeKind::Boolean:
            if (!j.is_boolean()) Expected(path, "a boolean", j);
            *static_cast<bool*>(value) = j.get<bool>();
            return;
        case lang::TypeKind::Integer: ReadInteger(j, value, type, path); return;
        case lang::TypeKind::Floating: ReadFloating(j, value, type, path); return;
        case lang::TypeKind::String:
            if (!j.is_string()) Expected(path, "text", j);
            *static_cast<std::string*>(value) = j.get<std::string>();
            return;
        case lang::TypeKind::Enum: ReadEnum(j, value, type, path); return;
        case lang::TypeKind::Record: ReadRecord(j, value, type, path); return;
        case lang::TypeKind::Sequence: {
            if (!j.is_array()) Expected(path, "a list", j);
            const lang::SequenceInfo& s = *type.Sequence();
            // Cleared first, so the list in the data replaces the old elements and is not added to
            // them.
            s.Clear(value);
            for (size_t i = 0; i < j.size(); ++i)
                ReadJsonValue(j[i], s.Append(value), s.ElementType(), path + "[" + std::to_string(i) + "]");
            return;
        }
        case lang::TypeKind::Map: {
            if (!j.is_object()) Expected(path, "an object", j);
            const lang::MapInfo& m = *type.Map();
            m.Clear(value);
            for (const auto& item : j.items()) {
                const std::string& key = item.key();  // a named local: clang 14 captures no structured binding
                const json& member = item.value();
                std::string at = path + "[" + key + "]";
                // The callback fills in the key during Emplace; the value is then read into the
                // slot that Emplace returns.
                void* slot = m.Emplace(value, [&](void* k) { ReadMapKey(key, k, m.KeyType(), at); });
                ReadJsonValue(member, slot, m.ValueType(), at);
            }
            return;
        }
        case lang::TypeKind::Optional: {
            const lang::OptionalInfo& o = *type.Optional();
            // Null empties the optional itself, even when its element type could also hold null.
            if (j.is_null()) o.Reset(value);
            else ReadJsonValue(j, o.Emplace(value), o.ElementType(), path);
            return;
        }
        case lang::TypeKind::Handle: {
            const lang::HandleInfo& h = *type.Handle();
            if (j.is_null()) {
                h.Set(value, {});
                return;
            }
            if (!j.is_object()) Expected(path, "an object or null", j);
            const lang::Type* made = &h.ElementType();
            if (auto tag = j.find("__type"); tag != j.end()) {
                if (!tag->is_string()) Expected(Join(path, "__type"), "a class name", *tag);
                made = lang::TypeRegistry::Find(tag->get<std::string>());
                if (!made) throw JsonFieldError(Join(path, "__type"), "no class is named '" + tag->get<std::string>() + "'");
                if (!made->IsAssignableTo(h.ElementType()))
                    throw JsonFieldError(Join(path, "__type"), made->FullName() + " is not a " + h.ElementType().FullName());
            }
            // Tested after the tag is resolved, because an element type that cannot be constructed
            // is still usable when the tag names a derived class that can.
            if (!made->DefaultConstructor())
                throw JsonFieldError(path, made->FullName() + " cannot be made from data (no parameterless constructor)");
            lang::ObjectPtr object = made->CreateInstance();
            ReadRecord(j, object.Get(), *object.PointerType(), path);
            // Set last, so an error while reading the object leaves the handle as it was.
            h.Set(value, object);
            return;
        }
        default: throw JsonFieldError(path, "values of type " + type.FullName() + " cannot be read");
    }
}

}  // namespace framework::detail
