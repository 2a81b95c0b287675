#include "platform/engine/resources/JsonFieldReader.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <typeinfo>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/DataHooks.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"
#include "platform/lang/TypeRegistry.h"

namespace engine::detail {
namespace {

using json = nlohmann::json;

std::string KindOf(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "a number";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        default: return "a value of another kind";
    }
}

template <class I>
bool StoreInteger(const json& v, void* target, std::string& problem) {
    I value{};
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (!std::in_range<I>(u)) {
            problem = "out of range";
            return false;
        }
        value = static_cast<I>(u);
    } else if (v.is_number_integer()) {
        int64_t s = v.get<int64_t>();
        if (!std::in_range<I>(s)) {
            problem = "out of range";
            return false;
        }
        value = static_cast<I>(s);
    } else {
        problem = "not a whole number";
        return false;
    }
    if (target) std::memcpy(target, &value, sizeof(I));
    return true;
}

// The registry's integer types are the fixed-width ones (and char16_t, kept apart as Char).
bool StoreIntegerOf(const lang::Type& type, const json& v, void* target, std::string& problem) {
    const std::type_info& t = *type.CppType();
    if (t == typeid(int8_t)) return StoreInteger<int8_t>(v, target, problem);
    if (t == typeid(uint8_t)) return StoreInteger<uint8_t>(v, target, problem);
    if (t == typeid(int16_t)) return StoreInteger<int16_t>(v, target, problem);
    if (t == typeid(uint16_t)) return StoreInteger<uint16_t>(v, target, problem);
    if (t == typeid(int32_t)) return StoreInteger<int32_t>(v, target, problem);
    if (t == typeid(uint32_t)) return StoreInteger<uint32_t>(v, target, problem);
    if (t == typeid(int64_t)) return StoreInteger<int64_t>(v, target, problem);
    if (t == typeid(uint64_t)) return StoreInteger<uint64_t>(v, target, problem);
    if (t == typeid(char16_t)) return StoreInteger<uint16_t>(v, target, problem);
    problem = "an integer type the reader does not know";
    return false;
}

// One UTF-8 code point of the basic plane, or nothing.
bool DecodeSingleChar(const std::string& s, char16_t& out) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() == 1 && byte(0) < 0x80) {
        out = byte(0);
        return true;
    }
    if (s.size() == 2 && (byte(0) & 0xE0) == 0xC0 && (byte(1) & 0xC0) == 0x80) {
        out = static_cast<char16_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
        return out >= 0x80;
    }
    if (s.size() == 3 && (byte(0) & 0xF0) == 0xE0 && (byte(1) & 0xC0) == 0x80 && (byte(2) & 0xC0) == 0x80) {
        out = static_cast<char16_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
        return out >= 0x800 && (out < 0xD800 || out > 0xDFFF);
    }
    return false;
}

std::string MemberList(const lang::EnumInfo& e) {
    std::string out;
    for (const auto& m : e.Members()) out += (out.empty() ? "" : ", ") + m.name;
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A map key written as JSON object text, as a JSON value of the key's kind.
bool KeyValue(const std::string& text, const lang::Type& keyType, json& out) {
    switch (keyType.Kind()) {
        case lang::TypeKind::String:
        case lang::TypeKind::Enum:
        case lang::TypeKind::Char: out = text; return true;
        case lang::TypeKind::Boolean:
            if (text != "true" && text != "false") return false;
            out = text == "true";
            return true;
        case lang::TypeKind::Integer: {
            const char* end = text.data() + text.size();
            if (!text.empty() && text.front() == '-') {
                int64_t s = 0;
                auto r = std::from_chars(text.data(), end, s);
                if (r.ec != std::errc() || r.ptr != end) return false;
                out = s;
            } else {
                uint64_t u = 0;
                auto r = std::from_chars(text.data(), end, u);
                if (r.ec != std::errc() || r.ptr != end) return false;
                out = u;
            }
            return true;
        }
        default: return false;
    }
}

}  // namespace

// ================================================================================================
// Entry and failures
// ================================================================================================

bool JsonFieldReader::ReadFields(const json& object, const lang::Type& type, void* target) {
    path_.clear();
    error_.clear();
    if (!object.is_object()) return Expected("an object of fields for " + type.DisplayName(), object);
    return ReadObject(object, type, target, Meta::All);
}

bool JsonFieldReader::ReadValue(const json& value, const lang::Type& type, void* target) {
    path_.clear();
    error_.clear();
    return Read(value, type, target);
}

bool JsonFieldReader::Fail(std::string problem) {
    std::string where;
    for (const auto& part : path_) where += part;
    if (!where.empty() && where.front() == '.') where.erase(0, 1);
    error_ = where.empty() ? std::move(problem) : "field '" + where + "': " + problem;
    return false;
}

bool JsonFieldReader::Expected(std::string what, const json& got) {
    return Fail("expected " + std::move(what) + ", got " + KindOf(got));
}

// ================================================================================================
// Values by kind
// ================================================================================================

bool JsonFieldReader::Read(const json& v, const lang::Type& type, void* target) {
    switch (type.Kind()) {
        case lang::TypeKind::Boolean:
            if (!v.is_boolean()) return Expected("true or false", v);
            if (target) *static_cast<bool*>(target) = v.get<bool>();
            return true;
        case lang::TypeKind::Char: {
            if (v.is_string()) {
                char16_t c = 0;
                if (!DecodeSingleChar(v.get<std::string>(), c)) return Fail("expected a single character");
                if (target) *static_cast<char16_t*>(target) = c;
                return true;
            }
            if (!v.is_number_integer()) return Expected("a character", v);
            std::string problem;
            if (!StoreIntegerOf(type, v, target, problem)) return Fail("a character code is " + problem);
            return true;
        }
        case lang::TypeKind::Integer: {
            if (!v.is_number_integer()) return Expected("a whole number for " + type.DisplayName(), v);
            std::string problem;
            if (!StoreIntegerOf(type, v, target, problem))
                return Fail(v.dump() + " is " + problem + " for " + type.DisplayName());
            return true;
        }
        case lang::TypeKind::Floating: {
            if (!v.is_number()) return Expected("a number for " + type.DisplayName(), v);
            double d = v.get<double>();
            if (type.Size() == sizeof(float)) {
                if (std::fabs(d) > FLT_MAX) return Fail(v.dump() + " is out of range for float");
                if (target) *static_cast<float*>(target) = static_cast<float>(d);
            } else if (target) {
                *static_cast<double*>(target) = d;
            }
            return true;
        }
        case lang::TypeKind::String:
            if (!v.is_string()) return Expected("a string", v);
            if (target) *static_cast<std::string*>(target) = v.get<std::string>();
            return true;
        case lang::TypeKind::Enum: return ReadEnum(v, type, target);
        case lang::TypeKind::Record: return ReadRecord(v, type, target);
        case lang::TypeKind::Sequence: return ReadSequence(v, type, target);
        case lang::TypeKind::Map: return ReadMap(v, type, target);
        case lang::TypeKind::Optional: {
            const lang::OptionalInfo& o = *type.Optional();
            if (v.is_null()) {
                if (target) o.Reset(target);
                return true;
            }
            return Read(v, o.ElementType(), target ? o.Emplace(target) : nullptr);
        }
        case lang::TypeKind::Handle: return ReadHandle(v, type, target);
        default: return Fail("a field of type " + type.DisplayName() + " cannot be set from data");
    }
}

bool JsonFieldReader::ReadEnum(const json& v, const lang::Type& type, void* target) {
    const lang::EnumInfo& e = *type.Enum();
    int64_t value = 0;
    if (v.is_string()) {
        std::string_view text = v.get_ref<const std::string&>();
        if (e.IsFlags()) {
            // "A, B": the members' bits together; "" is no bits.
            size_t start = 0;
            while (start <= text.size()) {
                size_t end = text.find(',', start);
                if (end == std::string_view::npos) end = text.size();
                std::string_view name = Trim(text.substr(start, end - start));
                start = end + 1;
                if (name.empty()) continue;
                auto bits = e.ValueOf(name);
                if (!bits)
                    return Fail("'" + std::string(name) + "' is not a member of " + type.DisplayName() + " (" +
                                MemberList(e) + ")");
                value |= *bits;
            }
        } else {
            auto found = e.ValueOf(text);
            if (!found)
                return Fail("'" + std::string(text) + "' is not a member of " + type.DisplayName() + " (" +
                            MemberList(e) + ")");
            value = *found;
        }
    } else if (v.is_number_integer()) {
        value = v.is_number_unsigned() ? static_cast<int64_t>(v.get<uint64_t>()) : v.get<int64_t>();
        if (e.IsFlags()) {
            int64_t all = 0;
            for (const auto& m : e.Members()) all |= m.value;
            if ((value & ~all) != 0) return Fail(v.dump() + " has bits that no member of " + type.DisplayName() + " has");
        } else if (!e.NameOf(value)) {
            return Fail(v.dump() + " is not a value of " + type.DisplayName() + " (" + MemberList(e) + ")");
        }
    } else {
        return Expected("a member name of " + type.DisplayName() + " or its number", v);
    }
    if (target) e.Set(target, value);
    return true;
}

bool JsonFieldReader::ReadRecord(const json& v, const lang::Type& type, void* target) {
    if (const auto* adapter = type.Attributes().Find<RefAdapter>(kRefAdapterKey)) return ReadRef(v, *adapter, target);
    if (v.is_object()) return ReadObject(v, type, target, Meta::None);
    if (!v.is_array()) return Expected(type.DisplayName() + " as an object or an array", v);
    // The array form lists fields in declaration order; fields it leaves out keep their value.
    const auto& fields = type.Fields();
    if (v.size() > fields.size())
        return Fail("expected at most " + std::to_string(fields.size()) + " values for " + type.DisplayName() +
                    ", got " + std::to_string(v.size()));
    for (size_t i = 0; i < v.size(); ++i) {
        path_.push_back("." + fields[i].Name());
        if (!Read(v[i], fields[i].FieldType(), target ? fields[i].Get(target) : nullptr)) return false;
        path_.pop_back();
    }
    return true;
}

bool JsonFieldReader::ReadObject(const json& object, const lang::Type& type, void* target, Meta meta) {
    for (const auto& [key, value] : object.items()) {
        if (!key.empty() && key.front() == '$') {
            if (meta == Meta::All || (meta == Meta::TypeOnly && key == "$type")) continue;
        }
        const lang::Field* field = type.FindField(key);
        path_.push_back("." + key);
        if (!field) return Fail("no such field in " + type.DisplayName());
        if (!Read(value, field->FieldType(), target ? field->Get(target) : nullptr)) return false;
        path_.pop_back();
    }
    return true;
}

bool JsonFieldReader::ReadSequence(const json& v, const lang::Type& type, void* target) {
    if (!v.is_array()) return Expected("an array", v);
    const lang::SequenceInfo& s = *type.Sequence();
    if (target) s.Clear(target);
    for (size_t i = 0; i < v.size(); ++i) {
        path_.push_back("[" + std::to_string(i) + "]");
        if (!Read(v[i], s.ElementType(), target ? s.Append(target) : nullptr)) return false;
        path_.pop_back();
    }
    return true;
}

bool JsonFieldReader::ReadMap(const json& v, const lang::Type& type, void* target) {
    if (!v.is_object()) return Expected("an object", v);
    const lang::MapInfo& m = *type.Map();
    if (target) m.Clear(target);
    for (const auto& [text, value] : v.items()) {
        path_.push_back("[\"" + text + "\"]");
        json key;
        if (!KeyValue(text, m.KeyType(), key)) return Fail("'" + text + "' is not a key of type " + m.KeyType().DisplayName());
        if (!Read(key, m.KeyType(), nullptr)) return false;
        void* slot = nullptr;
        if (target) slot = m.Emplace(target, [&](void* k) { Read(key, m.KeyType(), k); });
        if (!Read(value, m.ValueType(), slot)) return false;
        path_.pop_back();
    }
    return true;
}

bool JsonFieldReader::ReadHandle(const json& v, const lang::Type& type, void* target) {
    const lang::HandleInfo& h = *type.Handle();
    const lang::Type& element = h.ElementType();
    if (v.is_null()) {
        if (target) h.Set(target, {});
        return true;
    }
    if (element.IsAssignableTo(lang::TypeOf<Asset>())) {
        // Another asset, by resource path.
        if (!v.is_string()) return Expected("the resource path of " + element.DisplayName(), v);
        const std::string& path = v.get_ref<const std::string&>();
        std::shared_ptr<Asset> asset;
        std::string problem = assets_ ? assets_(path, element, target ? &asset : nullptr)
                                      : "references to other assets are not possible here";
        if (!problem.empty()) return Fail(problem);
        if (target) {
            try {
                h.Set(target, lang::ObjectPtr(asset));
            } catch (const lang::InvalidCastException&) {
                return Fail("'" + path + "' is not " + element.DisplayName());
            }
        }
        return true;
    }
    if (const auto* loader = element.Attributes().Find<ByPathLoader>(kByPathKey)) {
        // Shared, and named by resource path.
        if (!v.is_string()) return Expected("the resource path of " + element.DisplayName(), v);
        std::string problem;
        std::shared_ptr<void> loaded = loader->load(v.get_ref<const std::string&>(), problem);
        if (!loaded) return Fail(problem);
        if (target) h.Set(target, lang::ObjectPtr(std::move(loaded), element));
        return true;
    }
    // A record of its own, written in place; "$type" picks a derived class.
    if (!v.is_object()) return Expected(element.DisplayName() + " as an object", v);
    const lang::Type* concrete = &element;
    if (auto it = v.find("$type"); it != v.end()) {
        if (!it->is_string()) return Fail("\"$type\" must be a type name");
        concrete = lang::TypeRegistry::Find(it->get<std::string>());
        if (!concrete) return Fail("unknown type '" + it->get<std::string>() + "'");
        if (!concrete->IsAssignableTo(element))
            return Fail(concrete->DisplayName() + " is not " + element.DisplayName());
    }
    if (concrete->IsAbstract() || !concrete->DefaultConstructor())
        return Fail(concrete->DisplayName() + " cannot be made from data: it has no parameterless constructor");
    // A record that checks itself is made in the checking pass too.
    const auto* after = concrete->Attributes().Find<AfterRead>(kAfterReadKey);
    lang::ObjectPtr made;
    if (target || after) made = concrete->CreateInstance();
    if (!ReadObject(v, *concrete, made.Get(), Meta::TypeOnly)) return false;
    if (after) {
        std::string problem = after->finish(made.Get());
        if (!problem.empty()) return Fail(problem);
    }
    if (target) h.Set(target, made);
    return true;
}

bool JsonFieldReader::ReadRef(const json& v, const RefAdapter& adapter, void* target) {
    const lang::Type& wanted = adapter.target();
    if (v.is_null()) {
        if (target) adapter.set(target, nullptr);
        return true;
    }
    auto path = v.is_object() ? v.find("ref") : v.end();
    if (!v.is_object() || path == v.end() || !path->is_string())
        return Expected("a reference {\"ref\": \"Child/Grandchild\"} to " + wanted.DisplayName(), v);
    RefValue entry;
    entry.path = path->get<std::string>();
    for (const auto& [key, value] : v.items()) {
        if (key == "ref") continue;
        if (key != "component") return Fail("unknown key '" + key + "' in a reference");
        if (!value.is_string()) return Expected("a component type name", value);
        entry.component = lang::TypeRegistry::Find(value.get<std::string>());
        if (!entry.component) return Fail("unknown component type '" + value.get<std::string>() + "'");
    }
    if (!refs_) return Fail("references to objects are only possible inside a template");
    Object* found = nullptr;
    std::string problem = refs_(entry, wanted, target ? &found : nullptr);
    if (!problem.empty()) return Fail(problem);
    if (target && !adapter.set(target, found))
        return Fail("'" + entry.path + "' is not " + wanted.DisplayName());
    return true;
}

}  // namespace engine::detail
