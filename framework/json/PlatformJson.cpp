/*
 * Converts registered types to and from an ordered nlohmann JSON tree, with the type descriptors
 * steering the recursion. Writing builds the tree with ToJson and then dumps it. Reading parses
 * the text, creates an instance of the target type and lets Populate fill it in place, level by
 * level, while untyped targets get their boxes from GenericOf. Values that do not fit their target
 * are mostly reported through Fail as a FormatException. No state is kept between calls.
 */
#include "framework/json/PlatformJson.h"

#include <cmath>
#include <limits>

#include "framework/json/Json.h"
#include "framework/json/JsonMap.h"
#include "framework/json/ValueConversion.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Guid.h"
#include "platform/lang/NumberText.h"

namespace framework {
namespace {

using Json = nlohmann::ordered_json;

// Newtonsoft-style round-trip date text: fraction only as far as it is not zero, then the kind.
const char* const DateFormat = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";

// Being noreturn, it can end a function such as FloatOf that still owes a result.
[[noreturn]] void Fail(const std::string& what, const lang::Type& type) {
    throw lang::FormatException("Cannot read " + what + " as " + type.DisplayName() + ".");
}

std::string KindName(const Json& json) {
    return std::string("a JSON ") + json.type_name();
}

// JSON has no literal for NaN or the infinities, so they become strings, which FloatOf turns back
// into numbers.
Json FloatJson(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    return d;
}

double FloatOf(const Json& json, const lang::Type& type) {
    // Whole numbers count as well: 3 reads as 3.0.
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) {
        const std::string& s = json.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    Fail(KindName(json), type);
}

// JSON member names are text, so each supported key type needs a text form here and a matching way
// back in ReadKey.
std::string KeyText(const lang::Type& type, const void* key) {
    switch (type.Kind()) {
        case lang::TypeKind::String:
            return *static_cast<const std::string*>(key);
        case lang::TypeKind::Integer: {
            int64_t s = 0;
            uint64_t u = 0;
            // ReadInteger's result tells which variable holds the number: true means s, false
            // means u. ToJson relies on the same convention.
            return ValueConversion::ReadInteger(type, key, s, u) ? lang::NumberText::ToString(s)
                                                                 : lang::NumberText::ToString(u);
        }
        case lang::TypeKind::Enum: {
            const int64_t v = type.Enum()->Get(key);
            const std::string* name = type.Enum()->NameOf(v);
            // A value without a name is written as its number. ReadKey tries names first and
            // numbers second, so it accepts both forms.
            return name ? *name : lang::NumberText::ToString(v);
        }
        case lang::TypeKind::Boolean:
            return *static_cast<const bool*>(key) ? "True" : "False";
        default:
            // Guid has no kind of its own in this switch, so it is recognised by its descriptor's
            // address.
            if (&type == &lang::TypeOf<lang::Guid>()) return static_cast<const lang::Guid*>(key)->ToString();
            throw lang::NotSupportedException("A map key of type " + type.DisplayName() +
                                              " has no JSON form.");
    }
}

void ReadKey(const std::string& text, const lang::Type& type, void* key) {
    if (const lang::EnumInfo* e = type.Enum()) {
        if (const auto v = e->ValueOf(text)) {
            e->Set(key, *v);
            return;
        }
        int64_t n = 0;
        if (!lang::NumberText::TryParse(text, n)) Fail("the key '" + text + "'", type);
        e->Set(key, n);
        return;
    }
    if (&type == &lang::TypeOf<lang::Guid>()) {
        lang::Guid g;
        if (!lang::Guid::TryParse(text, g)) Fail("the key '" + text + "'", type);
        *static_cast<lang::Guid*>(key) = g;
        return;
    }
    lang::ObjectPtr converted;
    try {
        // The remaining key types go through the general conversion from text. Its exceptions are
        // replaced by a FormatException that quotes the key.
        converted = ValueConversion::ChangeType(Box(text), type);
    } catch (const lang::Exception&) {
        Fail("the key '" + text + "'", type);
    }
    CopyValue(type, key, converted.Get());
}

// A generic value: what an object field gets from any JSON.
lang::ObjectPtr GenericOf(const Json& json) {
    // The boxes differ from those of the Tarnel reader: whole numbers become int64_t rather than
    // int32_t, and fractional ones double rather than float.
    switch (json.type()) {
        case Json::value_t::null:
            return {};
        case Json::value_t::boolean:
            return Box(json.get<bool>());
        case Json::value_t::number_integer:
            return Box(json.get<int64_t>());
        case Json::value_t::number_unsigned: {
            const uint64_t u = json.get<uint64_t>();
            // The parser stores non-negative whole numbers as unsigned, so a plain 5 arrives here
            // and becomes an int64_t. Values above 9223372036854775807 stay uint64_t.
            if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return Box(static_cast<int64_t>(u));
            return Box(u);
        }
        case Json::value_t::number_float:
            return Box(json.get<double>());
        case Json::value_t::string:
            return Box(json.get<std::string>());
        case Json::value_t::array: {
            Tarnel::JsonArray list;
            for (const Json& e : json) list.push_back(GenericOf(e));
            return Box(std::move(list));
        }
        case Json::value_t::object: {
            Tarnel::JsonMap map;
            for (const auto& [k, v] : json.items()) map[k] = GenericOf(v);
            return Box(std::move(map));
        }
        // The kinds left over, binary and discarded, read as null.
        default:
            return {};
    }
}

void PopulateInteger(const Json& json, const lang::Type& type, void* target) {
    bool isSigned = true;
    int bits = 32;
    ValueConversion::IsInteger(type, isSigned, bits);
    lang::ObjectPtr number;
    // The unsigned test must come first, because is_number_integer is also true for unsigned
    // numbers; 18446744073709551615 fetched as int64_t would turn into -1. A floating number is
    // accepted when it has no fraction, so 3.0 reads as 3 while 3.5 fails.
    if (json.is_number_unsigned())
        number = Box(json.get<uint64_t>());
    else if (json.is_number_integer())
        number = Box(json.get<int64_t>());
    else if (json.is_number_float() && std::trunc(json.get<double>()) == json.get<double>())
        number = Box(json.get<double>());
    else
        Fail(KindName(json), type);
    // A lang exception from the conversion becomes a FormatException that shows the number as JSON
    // text.
    try {
        CopyValue(type, target, ValueConversion::ChangeType(number, type).Get());
    } catch (const lang::Exception&) {
        Fail("the number " + json.dump(), type);
    }
}

}  // namespace

Json PlatformJson::ToJson(const lang::Type& type, const void* value) {
    // A nullable slot is written by the runtime type of what it holds, not by its declared type.
    // No type tag is added, so a record held in an ObjectPtr field comes back from GenericOf as a
    // JsonMap.
    if (IsNullable(type)) {
        const lang::ObjectPtr object = SlotValue(type, value);
        if (!object) return nullptr;
        return ToJson(*object.PointerType(), object.Get());
    }
    switch (type.Kind()) {
        case lang::TypeKind::Boolean:
            return *static_cast<const bool*>(value);
        case lang::TypeKind::Char:
            // A character is written as a string; Populate applies the reverse conversion.
            return *ValueConversion::ChangeType(View(type, value), lang::TypeOf<std::string>())
                        .As<std::string>();
        case lang::TypeKind::Integer: {
            int64_t s = 0;
            uint64_t u = 0;
            if (ValueConversion::ReadInteger(type, value, s, u)) return s;
            return u;
        }
        case lang::TypeKind::Floating: {
            if (&type == &lang::TypeOf<float>()) {
                // The double of the float's shortest text, so the stored number reads as written.
                double d = 0;
                const float f = *static_cast<const float*>(value);
                // NaN and the infinities leave before the round trip through text and become
                // FloatJson's strings.
                if (!std::isfinite(f)) return FloatJson(f);
                // For example, 0.1f cast directly to double would print as 0.10000000149011612;
                // parsing its text "0.1" gives the double that prints as 0.1.
                lang::NumberText::TryParse(lang::NumberText::ToString(f), d);
                return d;
            }
            return FloatJson(*static_cast<const double*>(value));
        }
        case lang::TypeKind::String:
            return *static_cast<const std::string*>(value);
        case lang::TypeKind::Enum:
            // Enum values are written as numbers, although enum map keys are written by name.
            // Populate accepts either form for a value.
            return type.Enum()->Get(value);
        case lang::TypeKind::Sequence: {
            const lang::SequenceInfo& s = *type.Sequence();
            // Starting from an explicit array makes an empty sequence come out as [] and not null;
            // the maps and records below start from an object for the same reason.
            Json out = Json::array();
            const size_t n = s.Size(value);
            for (size_t i = 0; i < n; ++i) out.push_back(ToJson(s.ElementType(), s.At(value, i)));
            return out;
        }
        case lang::TypeKind::Map: {
            const lang::MapInfo& m = *type.Map();
            Json out = Json::object();
            m.ForEach(value, [&](const void* k, const void* v) {
                // Keys that share one text share one member, and the last one visited keeps it.
                out[KeyText(m.KeyType(), k)] = ToJson(m.ValueType(), v);
            });
            return out;
        }
        case lang::TypeKind::Record: {
            // DateTime and Guid are records in the registry, so they must be caught before the
            // field loop to be written as text.
            if (&type == &lang::TypeOf<lang::DateTime>())
                return static_cast<const lang::DateTime*>(value)->ToString(DateFormat);
            if (&type == &lang::TypeOf<lang::Guid>())
                return static_cast<const lang::Guid*>(value)->ToString();
            Json out = Json::object();
            for (const lang::Field& f : type.Fields()) out[f.Name()] = ToJson(f.FieldType(), f.Get(value));
            return out;
        }
        default:
            throw lang::NotSupportedException("A value of type " + type.DisplayName() + " has no JSON form.");
    }
}

std::string PlatformJson::Serialize(const lang::Type& type, const void* value) {
    return ToJson(type, value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json PlatformJson::Parse(std::string_view text) {
    // Reading and populating recurse once per level, so the text's nesting is capped as the framework's own
    // reader caps it: stored preferences and saved games are outside input.
    auto capDepth = [](int depth, Json::parse_event_t event, Json&) {
        // The outermost object or array is reported with depth 0, so with a MaxDepth of 128 the
        // levels 0 to 127 pass and the 129th nested start throws.
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= Tarnel::Json::MaxDepth)
            throw lang::FormatException("The JSON text nests deeper than " +
                                        std::to_string(Tarnel::Json::MaxDepth) + " levels.");
        // True keeps the element; false would drop it from the tree.
        return true;
    };
    // The depth error is not a Json::exception, so it passes the handler with its own message.
    // Blank text is a parse error here, whereas the Tarnel reader gives null for it.
    try {
        return Json::parse(text.begin(), text.end(), capDepth);
    } catch (const Json::exception& e) {
        throw lang::FormatException(std::string("The text is not JSON: ") + e.what());
    }
}

// The target must already be a constructed object of the given type. It is changed as reading
// proceeds, so an exception can leave it partly filled.
void PlatformJson::Populate(const Json& json, const lang::Type& type, void* target) {
    // Tested before the null check, so that null gives an empty box instead of reaching Fail.
    if (&type == &ObjectType()) {
        *static_cast<lang::ObjectPtr*>(target) = GenericOf(json);
        return;
    }
    if (json.is_null()) {
        if (type.Kind() == lang::TypeKind::Optional) {
            type.Optional()->Reset(target);
            return;
        }
        if (type.Kind() == lang::TypeKind::Handle) {
            type.Handle()->Set(target, {});
            return;
        }
        Fail("null", type);
    }
    switch (type.Kind()) {
        case lang::TypeKind::Optional: {
            const lang::OptionalInfo& o = *type.Optional();
            // Emplace supplies the slot for the contained value, which is then filled in place.
            Populate(json, o.ElementType(), o.Emplace(target));
            return;
        }
        case lang::TypeKind::Handle: {
            const lang::Type& element = type.Handle()->ElementType();
            lang::ObjectPtr object = element.CreateInstance();
            Populate(json, element, object.Get());
            // The handle is set after its new object has been filled, so a failure inside leaves
            // the old object in place. Members missing from the JSON have the new object's
            // defaults, not the old object's values.
            type.Handle()->Set(target, object);
            return;
        }
        case lang::TypeKind::Boolean:
            // No conversion is tried: 1 and "true" are both refused.
            if (!json.is_boolean()) Fail(KindName(json), type);
            *static_cast<bool*>(target) = json.get<bool>();
            return;
        case lang::TypeKind::Char: {
            if (!json.is_string()) Fail(KindName(json), type);
            CopyValue(type, target, ValueConversion::ChangeType(Box(json.get<std::string>()), type).Get());
            return;
        }
        case lang::TypeKind::Integer:
            PopulateInteger(json, type, target);
            return;
        case lang::TypeKind::Floating: {
            const double d = FloatOf(json, type);
            // Every floating type other than float is treated as double, here and in ToJson.
            if (&type == &lang::TypeOf<float>())
                *static_cast<float*>(target) = static_cast<float>(d);
            else
                *static_cast<double*>(target) = d;
            return;
        }
        case lang::TypeKind::String:
            if (!json.is_string()) Fail(KindName(json), type);
            *static_cast<std::string*>(target) = json.get<std::string>();
            return;
        case lang::TypeKind::Enum: {
            const lang::EnumInfo& e = *type.Enum();
            if (json.is_string()) {
                const auto v = e.ValueOf(json.get_ref<const std::string&>());
                if (!v) Fail("'" + json.get<std::string>() + "'", type);
                e.Set(target, *v);
            } else if (json.is_number_integer()) {
                // A number goes to Set without a lookup among the names, unlike a string, which
                // must match one.
                e.Set(target, json.get<int64_t>());
            } else {
                Fail(KindName(json), type);
            }
            return;
        }
        case lang::TypeKind::Sequence: {
            if (!json.is_array()) Fail(KindName(json), type);
            const lang::SequenceInfo& s = *type.Sequence();
            // The JSON replaces the current elements instead of adding to them; maps below do the
            // same.
            s.Clear(target);
            // Each slot is filled before the next Append, so no slot address is kept while the
            // sequence grows.
            for (const Json& e : json) Populate(e, s.ElementType(), s.Append(target));
            return;
        }
        case lang::TypeKind::Map: {
            if (!json.is_object()) Fail(KindName(json), type);
            const lang::MapInfo& m = *type.Map();
            m.Clear(target);
            for (auto it = json.begin(); it != json.end(); ++it) {
                const std::string& name = it.key();
                // The callback writes the key, converted from the member name, straight into the
                // map's own key type.
                void* slot = m.Emplace(target, [&](void* key) { ReadKey(name, m.KeyType(), key); });
                Populate(it.value(), m.ValueType(), slot);
            }
            return;
        }
        case lang::TypeKind::Record: {
            if (&type == &lang::TypeOf<lang::DateTime>()) {
                if (!json.is_string()) Fail(KindName(json), type);
                lang::DateTime d;
                // RoundtripKind keeps the date's kind as the text gives it, matching the K at the
                // end of DateFormat.
                if (!lang::DateTime::TryParse(json.get<std::string>(), d,
                                              lang::DateTimeStyles::RoundtripKind))
                    Fail("'" + json.get<std::string>() + "'", type);
                *static_cast<lang::DateTime*>(target) = d;
                return;
            }
            if (&type == &lang::TypeOf<lang::Guid>()) {
                lang::Guid g;
                if (!json.is_string() || !lang::Guid::TryParse(json.get<std::string>(), g))
                    Fail(KindName(json), type);
                *static_cast<lang::Guid*>(target) = g;
                return;
            }
            if (!json.is_object()) Fail(KindName(json), type);
            // Members without a matching field are skipped, and fields without a member keep their
            // present value, so partial JSON acts as an overlay on the target.
            for (const auto& [name, v] : json.items()) {
                if (const lang::Field* f = type.FindField(name)) Populate(v, f->FieldType(), f->Get(target));
            }
            // Runs once the fields are filled, and nested records have had their own call by then.
            // A non-empty text rejects the record and becomes the exception's message.
            if (std::string problem = type.AfterRead(target); !problem.empty())
                throw lang::FormatException(problem);
            return;
        }
        default:
            throw lang::NotSupportedException("A value of type " + type.DisplayName() + " has no JSON form.");
    }
}

lang::ObjectPtr PlatformJson::Deserialize(std::string_view text, const lang::Type& type) {
    const Json json = Parse(text);
    const lang::Type& t = ValueTypeOf(type);
    // Nullability is asked of the declared type, because t may be its element type. Null for any
    // other type goes on to Populate, which fails.
    if (json.is_null() && IsNullable(type)) return {};
    // GenericOf already returns the finished box; creating an instance of the object type would
    // put a box inside a box.
    if (&t == &ObjectType()) return GenericOf(json);
    lang::ObjectPtr value = t.CreateInstance();
    Populate(json, t, value.Get());
    return value;
}

}  // namespace framework
