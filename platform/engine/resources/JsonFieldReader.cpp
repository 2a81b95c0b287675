/*
 * Reads JSON into objects described by the type registry. ReadFields and ReadValue reset the state
 * and hand over to Read, which picks a reader by the kind of the type; records, sequences, maps
 * and handles call back into Read for their parts. A null target means checking alone: the same
 * tests run and nothing is stored. While going down, path_ holds the current position, and a
 * failure copies it into problem_ and error_ and returns false straight up. Values stored before a
 * failure stay in the target.
 */
#include "platform/engine/resources/JsonFieldReader.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/engine/core/Ref.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/DataHooks.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"
#include "platform/lang/TypeRegistry.h"

namespace engine {
namespace {

using json = nlohmann::json;
using Kind = JsonFieldProblem::Kind;
using Form = JsonFieldProblem::Form;

// The three number forms of the JSON library share one wording, as the difference means nothing to
// whoever wrote the data.
std::string KindOf(json::value_t t) {
    switch (t) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return "a number";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        default:
            return "a value of another kind";
    }
}

// How storing an integer went. NotWhole also covers a JSON value that is no usable number at all,
// so the caller reports the expected form and not a range.
enum class Stored { Ok, OutOfRange, NotWhole };

// `wholeFloats`: 3.0 is an integer written as a number; 3.5 is not.
template <class I>
Stored StoreInteger(const json& v, void* target, bool wholeFloats) {
    // Collected here and copied to the target after the checks, so a refused number leaves the
    // target as it was.
    I value{};
    // Tested first, because is_number_integer is true for unsigned values too and reading those as
    // int64_t would spoil numbers above its maximum. 300 for a uint8_t ends here as OutOfRange.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (!std::in_range<I>(u)) return Stored::OutOfRange;
        value = static_cast<I>(u);
    } else if (v.is_number_integer()) {
        int64_t s = v.get<int64_t>();
        if (!std::in_range<I>(s)) return Stored::OutOfRange;
        value = static_cast<I>(s);
    } else if (wholeFloats && v.is_number_float()) {
        double d = v.get<double>();
        // Infinity and NaN have to be refused before the cast below, which is undefined for values
        // the integer cannot hold.
        if (!std::isfinite(d) || std::trunc(d) != d) return Stored::NotWhole;
        // Exact bounds: [min, max + 1) are powers of two, so they convert to double without rounding.
        const double upper = std::ldexp(1.0, std::numeric_limits<I>::digits);
        // For int8_t, digits is 7, so the range is -128 up to but excluding 128: 127.0 is stored
        // and 128.0 is refused. For uint8_t, digits is 8 and the range is 0 up to but excluding
        // 256.
        const double lower = std::is_signed_v<I> ? -upper : 0.0;
        if (d < lower || d >= upper) return Stored::OutOfRange;
        value = static_cast<I>(d);
    } else {
        return Stored::NotWhole;
    }
    if (target) std::memcpy(target, &value, sizeof(I));
    return Stored::Ok;
}

// The registry's integer types are the fixed-width ones (and char16_t, kept apart as Char). Null when the
// type is none of them.
std::optional<Stored> StoreIntegerOf(const lang::Type& type, const json& v, void* target, bool wholeFloats) {
    const std::type_info& t = *type.CppType();
    if (t == typeid(int8_t)) return StoreInteger<int8_t>(v, target, wholeFloats);
    if (t == typeid(uint8_t)) return StoreInteger<uint8_t>(v, target, wholeFloats);
    if (t == typeid(int16_t)) return StoreInteger<int16_t>(v, target, wholeFloats);
    if (t == typeid(uint16_t)) return StoreInteger<uint16_t>(v, target, wholeFloats);
    if (t == typeid(int32_t)) return StoreInteger<int32_t>(v, target, wholeFloats);
    if (t == typeid(uint32_t)) return StoreInteger<uint32_t>(v, target, wholeFloats);
    if (t == typeid(int64_t)) return StoreInteger<int64_t>(v, target, wholeFloats);
    if (t == typeid(uint64_t)) return StoreInteger<uint64_t>(v, target, wholeFloats);
    // Goes through uint16_t because std::in_range does not accept character types. Fractions
    // written as 65.0 are never taken for a character code.
    if (t == typeid(char16_t)) return StoreInteger<uint16_t>(v, target, false);
    return std::nullopt;
}

// One UTF-8 code point of the basic plane, or nothing.
bool DecodeSingleChar(const std::string& s, char16_t& out) {
    // Goes through unsigned char so that the masks and comparisons below see 0 to 255 and not
    // negative values.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() == 1 && byte(0) < 0x80) {
        out = byte(0);
        return true;
    }
    if (s.size() == 2 && (byte(0) & 0xE0) == 0xC0 && (byte(1) & 0xC0) == 0x80) {
        out = static_cast<char16_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
        // Refuses overlong forms: C1 81 would decode to 0x41, which belongs in one byte. The valid
        // pair C3 A9 gives (3 << 6) | 0x29 = 0xE9. out may have been written even when the answer
        // is false.
        return out >= 0x80;
    }
    if (s.size() == 3 && (byte(0) & 0xF0) == 0xE0 && (byte(1) & 0xC0) == 0x80 && (byte(2) & 0xC0) == 0x80) {
        out = static_cast<char16_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
        // E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC. Values below 0x800 are overlong, and D800
        // to DFFF are halves of surrogate pairs, not characters.
        return out >= 0x800 && (out < 0xD800 || out > 0xDFFF);
    }
    // Reached by the empty string, by longer text such as "ab", and by four-byte sequences, whose
    // code points do not fit in one char16_t.
    return false;
}

std::string MemberList(const lang::EnumInfo& e) {
    std::string out;
    for (const auto& m : e.Members()) out += (out.empty() ? "" : ", ") + m.name;
    return out;
}

// Removes spaces but not tabs or line breaks. The result is a view into the caller's text and must
// not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A map key written as JSON object text, as a JSON value of the key's kind.
bool KeyValue(const std::string& text, const lang::Type& keyType, bool numberText, json& out) {
    // JSON keys are always text, so they are converted first and can then pass through Read with
    // the same checks as ordinary values. False means the text cannot be a key of this type.
    switch (keyType.Kind()) {
        case lang::TypeKind::String:
        case lang::TypeKind::Enum:
        case lang::TypeKind::Char:
            // A Char key stays a string, so the key "7" is the character 7 and not the code 7.
            out = text;
            return true;
        case lang::TypeKind::Boolean:
            if (text != "true" && text != "false") return false;
            out = text == "true";
            return true;
        case lang::TypeKind::Integer: {
            if (numberText) {
                // Parsing without exceptions gives a discarded value on bad text. "2.0" and "2.5"
                // both pass here; Read then accepts the first as 2 and refuses the second as not
                // whole.
                out = json::parse(text, nullptr, false);
                return !out.is_discarded() && out.is_number();
            }
            const char* end = text.data() + text.size();
            // The sign decides the type, so the full ranges of int64_t and uint64_t can be
            // written. Empty text takes the unsigned branch and fails there.
            if (!text.empty() && text.front() == '-') {
                int64_t s = 0;
                auto r = std::from_chars(text.data(), end, s);
                if (r.ec != std::errc() || r.ptr != end) return false;
                out = s;
            } else {
                uint64_t u = 0;
                auto r = std::from_chars(text.data(), end, u);
                // from_chars stops at the first character it cannot use, so without the comparison
                // with end "12a" would be read as 12.
                if (r.ec != std::errc() || r.ptr != end) return false;
                out = u;
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// ================================================================================================
// Problems in words
// ================================================================================================

std::string JsonFieldProblem::ExpectedText() const {
    // A problem may carry no type; the name is then empty.
    const std::string name = type ? type->DisplayName() : std::string();
    switch (expected) {
        case Form::Boolean:
            return "true or false";
        case Form::Character:
            return "a character";
        case Form::Integer:
            return "a whole number for " + name;
        case Form::Number:
            return "a number for " + name;
        case Form::String:
            return "a string";
        case Form::EnumMember:
            return "a member name of " + name + " or its number";
        case Form::Record:
            return name + " as an object or an array";
        case Form::Sequence:
            return "an array";
        case Form::Map:
            return "an object";
        case Form::AssetPath:
            return "the resource path of " + name;
        case Form::HandleObject:
            return name + " as an object";
        case Form::Reference:
            return "a reference {\"ref\": \"Child/Grandchild\"} to " + name;
        case Form::ComponentName:
            return "a component type name";
        case Form::TypeName:
            return "a type name";
        case Form::Fields:
            return "an object of fields for " + name;
    }
    return "a value";
}

std::string JsonFieldProblem::Where() const {
    std::string where;
    // Joins the steps from the outside in: field waves, index 2, field hp becomes "waves[2].hp". A
    // map key is put in brackets too, as in "prices[sword]".
    for (const JsonFieldStep& step : path) {
        switch (step.kind) {
            case JsonFieldStep::Kind::Field:
                where += (where.empty() ? "" : ".") + step.name;
                break;
            case JsonFieldStep::Kind::Index:
                where += "[" + std::to_string(step.index) + "]";
                break;
            case JsonFieldStep::Kind::Key:
                where += "[" + step.name + "]";
                break;
        }
    }
    return where;
}

std::string JsonFieldProblem::Text() const {
    const std::string name = type ? type->DisplayName() : std::string();
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::WrongForm:
            return "expected " + ExpectedText() + ", got " + KindOf(got);
        case Kind::OutOfRange:
            if (type && type->Kind() == lang::TypeKind::Char) return "a character code is out of range";
            return text + " is out of range for " + name;
        case Kind::NotACharacter:
            return "expected a single character";
        case Kind::NotAMember:
            // The three enum wordings below follow type->Enum() without a test, so NotAMember and
            // NotAValue must be raised with an enum type.
            return "'" + text + "' is not a member of " + name + " (" + MemberList(*type->Enum()) + ")";
        case Kind::NotAValue:
            // For flags the member list would not help: a number may be a combination that matches
            // no single name.
            if (type->Enum()->IsFlags()) return text + " has bits that no member of " + name + " has";
            return text + " is not a value of " + name + " (" + MemberList(*type->Enum()) + ")";
        case Kind::TooManyValues:
            return "expected at most " + std::to_string(limit) + " values for " + name + ", got " +
                   std::to_string(count);
        case Kind::UnknownField:
            return "no such field in " + name;
        case Kind::BadKey:
            if (type->Kind() == lang::TypeKind::Integer) return "the key '" + text + "' is not a number";
            if (type->Kind() == lang::TypeKind::Boolean) return "the key '" + text + "' is not true or false";
            return "keys of type " + name + " cannot be read";
        case Kind::UnknownClass:
            return "no class is named '" + text + "'";
        case Kind::NotDerived:
            // Here type is the class that was required and other the one that the data named, so
            // both have to be set.
            return other->DisplayName() + " is not " + name;
        case Kind::NotConstructible:
            return name + " cannot be made from data: it has no parameterless constructor";
        case Kind::Unsupported:
            return "a field of type " + name + " cannot be set from data";
        case Kind::Other:
            return text;
    }
    return text;
}

std::string JsonFieldProblem::Message() const {
    // At the top level there is no position and the text stands alone. TreeBuilder::FromTemplate
    // looks for the "field '" prefix when it composes its log line, so the two must change
    // together.
    std::string where = Where();
    return where.empty() ? Text() : "field '" + where + "': " + Text();
}

// ================================================================================================
// Entry and failures
// ================================================================================================

bool JsonFieldReader::ReadFields(const json& object, const lang::Type& type, void* target) {
    path_.clear();
    problem_ = {};
    error_.clear();
    // The top level must be an object; the array form of a record is accepted for nested values
    // and through ReadValue.
    if (!object.is_object()) return Expected(Form::Fields, type, object);
    return ReadObject(object, type, target, Meta::Top);
}

bool JsonFieldReader::ReadValue(const json& value, const lang::Type& type, void* target) {
    path_.clear();
    problem_ = {};
    error_.clear();
    return Read(value, type, target);
}

bool JsonFieldReader::Fail(JsonFieldProblem problem) {
    // Readers push a step before going down and pop it after success alone, so at this moment
    // path_ still leads to the value that failed. The constant false lets callers write return
    // Fail(...).
    problem.path = path_;
    problem_ = std::move(problem);
    error_ = problem_.Message();
    return false;
}

bool JsonFieldReader::Fail(Kind kind, const lang::Type& type, std::string text) {
    JsonFieldProblem p;
    p.kind = kind;
    p.type = &type;
    p.text = std::move(text);
    return Fail(std::move(p));
}

bool JsonFieldReader::Other(std::string text) {
    JsonFieldProblem p;
    p.kind = Kind::Other;
    p.text = std::move(text);
    return Fail(std::move(p));
}

bool JsonFieldReader::Expected(Form form, const lang::Type& type, const json& got) {
    JsonFieldProblem p;
    p.kind = Kind::WrongForm;
    p.expected = form;
    p.type = &type;
    // Just the kind of the JSON value is kept, so the problem does not depend on the document
    // staying alive.
    p.got = got.type();
    return Fail(std::move(p));
}

// ================================================================================================
// Values by kind
// ================================================================================================

bool JsonFieldReader::Read(const json& v, const lang::Type& type, void* target) {
    switch (type.Kind()) {
        case lang::TypeKind::Boolean:
            // No conversion between kinds: 1 is not true, and the string "true" is not either.
            if (!v.is_boolean()) return Expected(Form::Boolean, type, v);
            if (target) *static_cast<bool*>(target) = v.get<bool>();
            return true;
        case lang::TypeKind::Char: {
            if (v.is_string()) {
                char16_t c = 0;
                if (!DecodeSingleChar(v.get<std::string>(), c)) return Fail(Kind::NotACharacter, type);
                if (target) *static_cast<char16_t*>(target) = c;
                return true;
            }
            // A character may also be given by its code; 65 is stored as 'A'. A fraction is
            // refused here, whatever the options say.
            if (!v.is_number_integer()) return Expected(Form::Character, type, v);
            return ReadInteger(v, type, target);
        }
        case lang::TypeKind::Integer:
            return ReadInteger(v, type, target);
        case lang::TypeKind::Floating: {
            if (!v.is_number()) return Expected(Form::Number, type, v);
            double d = v.get<double>();
            // The size tells float from double. A float is checked because 1e39 exceeds FLT_MAX
            // and has no finite float to go to; whole numbers are welcome in both types.
            if (type.Size() == sizeof(float)) {
                if (std::fabs(d) > FLT_MAX) return Fail(Kind::OutOfRange, type, v.dump());
                if (target) *static_cast<float*>(target) = static_cast<float>(d);
            } else if (target) {
                *static_cast<double*>(target) = d;
            }
            return true;
        }
        case lang::TypeKind::String:
            if (!v.is_string()) return Expected(Form::String, type, v);
            if (target) *static_cast<std::string*>(target) = v.get<std::string>();
            return true;
        case lang::TypeKind::Enum:
            return ReadEnum(v, type, target);
        case lang::TypeKind::Record:
            return ReadRecord(v, type, target);
        case lang::TypeKind::Sequence:
            return ReadSequence(v, type, target);
        case lang::TypeKind::Map:
            return ReadMap(v, type, target);
        case lang::TypeKind::Optional: {
            const lang::OptionalInfo& o = *type.Optional();
            // null empties the optional. Any other value is read as the element type, into a slot
            // that Emplace makes first, or into nothing in a checking pass.
            if (v.is_null()) {
                if (target) o.Reset(target);
                return true;
            }
            return Read(v, o.ElementType(), target ? o.Emplace(target) : nullptr);
        }
        case lang::TypeKind::Handle:
            return ReadHandle(v, type, target);
        default:
            return Fail(Kind::Unsupported, type);
    }
}

bool JsonFieldReader::ReadInteger(const json& v, const lang::Type& type, void* target) {
    // The option is limited to true integer types, so a Char never takes a number with a fraction
    // part.
    const bool wholeFloats = options_.wholeFloatsAsIntegers && type.Kind() == lang::TypeKind::Integer;
    if (!v.is_number_integer() && !(wholeFloats && v.is_number_float()))
        return Expected(Form::Integer, type, v);
    std::optional<Stored> stored = StoreIntegerOf(type, v, target, wholeFloats);
    // An empty result means that the C++ type is not one of those StoreIntegerOf knows, which is a
    // matter of the type and not of the data.
    if (!stored) return Fail(Kind::Unsupported, type);
    if (*stored == Stored::NotWhole) return Expected(Form::Integer, type, v);
    if (*stored == Stored::OutOfRange) return Fail(Kind::OutOfRange, type, v.dump());
    return true;
}

bool JsonFieldReader::ReadEnum(const json& v, const lang::Type& type, void* target) {
    const lang::EnumInfo& e = *type.Enum();
    int64_t value = 0;
    if (v.is_string()) {
        std::string_view text = v.get_ref<const std::string&>();
        if (e.IsFlags()) {
            // "A, B": the members' bits together; "" is no bits.
            size_t start = 0;
            // With A = 1 and B = 4, "A, B" is cut at the comma into "A" and " B"; start then moves
            // to 5, past the length of 4, and the result is 1 | 4 = 5.
            while (start <= text.size()) {
                size_t end = text.find(',', start);
                if (end == std::string_view::npos) end = text.size();
                std::string_view name = Trim(text.substr(start, end - start));
                start = end + 1;
                // Lets the empty string mean no bits, and also passes over gaps such as in "A,,B"
                // or "A,".
                if (name.empty()) continue;
                auto bits = e.ValueOf(name);
                if (!bits) return Fail(Kind::NotAMember, type, std::string(name));
                value |= *bits;
            }
        } else {
            // An enum without flags takes the whole text as one name, so a comma is no separator
            // here.
            std::string_view name = Trim(text);
            auto found = e.ValueOf(name);
            if (!found) return Fail(Kind::NotAMember, type, std::string(name));
            value = *found;
        }
    } else if (v.is_number_integer()) {
        value = v.is_number_unsigned() ? static_cast<int64_t>(v.get<uint64_t>()) : v.get<int64_t>();
        if (options_.checkEnumNumbers) {
            if (e.IsFlags()) {
                // With members 1, 2 and 4 the mask is 7: 5 is accepted though no member has that
                // value, and 8 is refused. Enums without flags need an exact member.
                int64_t all = 0;
                for (const auto& m : e.Members()) all |= m.value;
                if ((value & ~all) != 0) return Fail(Kind::NotAValue, type, v.dump());
            } else if (!e.NameOf(value)) {
                return Fail(Kind::NotAValue, type, v.dump());
            }
        }
    } else {
        return Expected(Form::EnumMember, type, v);
    }
    if (target) e.Set(target, value);
    return true;
}

// The order of the tests matters: a type with a reference adapter is a record to the registry but
// is written as a reference, so it must be caught before its fields are looked at.
bool JsonFieldReader::ReadRecord(const json& v, const lang::Type& type, void* target) {
    if (const auto* adapter = type.Attributes().Find<detail::RefAdapter>(detail::kRefAdapterKey))
        return ReadRef(v, *adapter, target);
    if (v.is_object()) return ReadObject(v, type, target, Meta::None);
    if (!v.is_array()) return Expected(Form::Record, type, v);
    // The array form lists fields in declaration order; fields it leaves out keep their value.
    const auto& fields = type.Fields();
    // For a record with fields x, y and z, [1, 2] sets x and y and leaves z alone, while [1, 2, 3,
    // 4] fails with limit 3 and count 4.
    if (v.size() > fields.size()) {
        JsonFieldProblem p;
        p.kind = Kind::TooManyValues;
        p.type = &type;
        p.limit = fields.size();
        p.count = v.size();
        return Fail(std::move(p));
    }
    for (size_t i = 0; i < v.size(); ++i) {
        // The step uses the field's name and not its index, so an error in the array form reads
        // the same as in the object form.
        path_.push_back({JsonFieldStep::Kind::Field, fields[i].Name()});
        if (!Read(v[i], fields[i].FieldType(), target ? fields[i].Get(target) : nullptr)) return false;
        path_.pop_back();
    }
    return Finish(type, target);
}

// Matches keys to fields by name; fields that the data does not mention keep their value. meta
// says where the object stands, which decides the keys that are passed over.
bool JsonFieldReader::ReadObject(const json& object, const lang::Type& type, void* target, Meta meta) {
    for (const auto& [key, value] : object.items()) {
        // Keys starting with '$' are left to the caller at the top level alone; deeper down they
        // are looked up like others and fail if no field has that name.
        if (meta == Meta::Top && options_.skipCallerKeys && !key.empty() && key.front() == '$') continue;
        // In a handle the tag has already been used by ReadHandle to choose the class, so here it
        // must not count as an unknown field.
        if (key == options_.typeTag && (meta == Meta::Handle || options_.tagInEveryRecord)) continue;
        const lang::Field* field = type.FindField(key);
        // Pushed before the test so that the message for an unknown field names the key.
        path_.push_back({JsonFieldStep::Kind::Field, key});
        if (!field) return Fail(Kind::UnknownField, type, key);
        if (!Read(value, field->FieldType(), target ? field->Get(target) : nullptr)) return false;
        path_.pop_back();
    }
    return Finish(type, target);
}

// Gives a type the chance to check or complete itself once its fields are in place, so it has to
// come after the last field. A text returned by AfterRead becomes the problem. Without a target
// there is no object to ask.
bool JsonFieldReader::Finish(const lang::Type& type, void* target) {
    if (!target) return true;
    std::string problem = type.AfterRead(target);
    return problem.empty() || Other(std::move(problem));
}

bool JsonFieldReader::ReadSequence(const json& v, const lang::Type& type, void* target) {
    if (!v.is_array()) return Expected(Form::Sequence, type, v);
    const lang::SequenceInfo& s = *type.Sequence();
    // The data replaces what the sequence held; it is not added to it.
    if (target) s.Clear(target);
    for (size_t i = 0; i < v.size(); ++i) {
        path_.push_back({JsonFieldStep::Kind::Index, {}, i});
        // The slot is filled before the next Append, so it does not matter if a growing container
        // moves its elements.
        if (!Read(v[i], s.ElementType(), target ? s.Append(target) : nullptr)) return false;
        path_.pop_back();
    }
    return true;
}

bool JsonFieldReader::ReadMap(const json& v, const lang::Type& type, void* target) {
    if (!v.is_object()) return Expected(Form::Map, type, v);
    const lang::MapInfo& m = *type.Map();
    if (target) m.Clear(target);
    for (const auto& [text, value] : v.items()) {
        path_.push_back({JsonFieldStep::Kind::Key, text});
        json key;
        if (!KeyValue(text, m.KeyType(), options_.wholeFloatsAsIntegers, key))
            return Fail(Kind::BadKey, m.KeyType(), text);
        // The key is checked here without a target because the callback below has no way to report
        // a failure; by the time it runs, the same read is known to succeed.
        if (!Read(key, m.KeyType(), nullptr)) return false;
        void* slot = nullptr;
        // Emplace lends storage for the key, the callback writes the key into it, and the returned
        // slot receives the value.
        if (target) slot = m.Emplace(target, [&](void* k) { Read(key, m.KeyType(), k); });
        if (!Read(value, m.ValueType(), slot)) return false;
        path_.pop_back();
    }
    return true;
}

bool JsonFieldReader::ReadHandle(const json& v, const lang::Type& type, void* target) {
    const lang::HandleInfo& h = *type.Handle();
    const lang::Type& element = h.ElementType();
    // The forms are tried in order: null empties the handle, an asset is named by path, a type
    // with a path loader likewise, and whatever remains is an object written in place.
    if (v.is_null()) {
        if (target) h.Set(target, {});
        return true;
    }
    if (element.IsAssignableTo(lang::TypeOf<Asset>())) {
        // Another asset, by resource path.
        if (!v.is_string()) return Expected(Form::AssetPath, element, v);
        const std::string& path = v.get_ref<const std::string&>();
        std::shared_ptr<Asset> asset;
        // An empty message means found. In a checking pass no asset is asked for, so the lookup
        // just confirms that it exists.
        std::string problem = assets_ ? assets_(path, element, target ? &asset : nullptr)
                                      : "references to other assets are not possible here";
        if (!problem.empty()) return Other(std::move(problem));
        if (target) {
            try {
                h.Set(target, lang::ObjectPtr(asset));
            } catch (const lang::InvalidCastException&) {
                return Other("'" + path + "' is not " + element.DisplayName());
            }
        }
        return true;
    }
    if (const auto* loader = element.Attributes().Find<detail::ByPathLoader>(detail::kByPathKey)) {
        // Shared, and named by resource path.
        if (!v.is_string()) return Expected(Form::AssetPath, element, v);
        std::string problem;
        // Runs in a checking pass as well, because loading is the way to find out whether the path
        // is good.
        std::shared_ptr<void> loaded = loader->load(v.get_ref<const std::string&>(), problem);
        if (!loaded) return Other(std::move(problem));
        if (target) h.Set(target, lang::ObjectPtr(std::move(loaded), element));
        return true;
    }
    // A record of its own, written in place; the type tag picks a derived class.
    if (!v.is_object()) return Expected(Form::HandleObject, element, v);
    const lang::Type* concrete = &element;
    // Without a tag the declared class is made. The tag is on the path while it is checked, so
    // errors point to it, and it is popped before the fields are read.
    if (auto it = v.find(options_.typeTag); it != v.end()) {
        path_.push_back({JsonFieldStep::Kind::Field, options_.typeTag});
        if (!it->is_string()) return Expected(Form::TypeName, element, *it);
        concrete = lang::TypeRegistry::Find(it->get<std::string>());
        if (!concrete) return Fail(Kind::UnknownClass, element, it->get<std::string>());
        // Checked before an instance is made, so an unrelated class is never constructed for this
        // handle.
        if (!concrete->IsAssignableTo(element)) {
            JsonFieldProblem p;
            p.kind = Kind::NotDerived;
            p.type = &element;
            p.other = concrete;
            return Fail(std::move(p));
        }
        path_.pop_back();
    }
    // Comes after the tag: an abstract declared class is fine as long as the tag names a concrete
    // one, and fails here when there is no tag.
    if (concrete->IsAbstract() || !concrete->DefaultConstructor())
        return Fail(Kind::NotConstructible, *concrete);
    // A record that completes itself after reading is made in the checking pass too, so its check runs.
    lang::ObjectPtr made;
    // Otherwise made stays empty in a checking pass, and the null from Get makes ReadObject check
    // without storing.
    if (target || concrete->HasAfterRead()) made = concrete->CreateInstance();
    if (!ReadObject(v, *concrete, made.Get(), Meta::Handle)) return false;
    // Set after the read succeeded, so on failure the field keeps the handle it had.
    if (target) h.Set(target, made);
    return true;
}

// Reads {"ref": "Body/Gun", "component": "Weapon"}, where component is optional, and lets refs_
// find the object; in a template that is TreeBuilder::Resolve. The adapter then stores it in the
// field.
bool JsonFieldReader::ReadRef(const json& v, const detail::RefAdapter& adapter, void* target) {
    const lang::Type& wanted = adapter.target();
    if (v.is_null()) {
        if (target) adapter.set(target, nullptr);
        return true;
    }
    auto path = v.is_object() ? v.find("ref") : v.end();
    if (!v.is_object() || path == v.end() || !path->is_string()) return Expected(Form::Reference, wanted, v);
    RefValue entry;
    entry.path = path->get<std::string>();
    // A key other than these two is an error, so a misspelt "component" cannot silently select a
    // different target.
    for (const auto& [key, value] : v.items()) {
        if (key == "ref") continue;
        if (key != "component") return Other("unknown key '" + key + "' in a reference");
        if (!value.is_string()) return Expected(Form::ComponentName, wanted, value);
        entry.component = lang::TypeRegistry::Find(value.get<std::string>());
        if (!entry.component) return Other("unknown component type '" + value.get<std::string>() + "'");
    }
    // Asked after the form has been checked, so a badly written reference is reported as such even
    // where references are impossible.
    if (!refs_) return Other("references to objects are only possible inside a template");
    Object* found = nullptr;
    std::string problem = refs_(entry, wanted, target ? &found : nullptr);
    if (!problem.empty()) return Other(std::move(problem));
    // The adapter has the last word on the class of the object and refuses by returning false,
    // which becomes a problem like the others.
    if (target && !adapter.set(target, found))
        return Other("'" + entry.path + "' is not " + wanted.DisplayName());
    return true;
}

}  // namespace engine
