/*
 * Maps registered objects to JSON and back by walking their type descriptions recursively. At each
 * value both directions look for a converter first and only then switch on the type's kind. Writer
 * returns a JSON value for each piece, while Reader fills memory that already exists, so lists,
 * maps, optionals and handles first make room for their content. Reader also tracks the path to
 * the current value for error messages, which is why each public reading call makes its own.
 */
#include "host/serialization/JsonSerializer.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/lang/Exceptions.h"

namespace host {

using json = nlohmann::ordered_json;

namespace {

// ============================================================================================ numbers

template <class I>
json IntegerToJson(const void* value) {
    return json(*static_cast<const I*>(value));
}

// The Integer kind does not tell width or sign, so the C++ type picks the cast. char16_t is absent
// because both callers write a Char as uint16_t themselves.
json WriteInteger(const void* value, const lang::Type& type) {
    const std::type_info& t = *type.CppType();
    if (t == typeid(int8_t)) return IntegerToJson<int8_t>(value);
    if (t == typeid(uint8_t)) return IntegerToJson<uint8_t>(value);
    if (t == typeid(int16_t)) return IntegerToJson<int16_t>(value);
    if (t == typeid(uint16_t)) return IntegerToJson<uint16_t>(value);
    if (t == typeid(int32_t)) return IntegerToJson<int32_t>(value);
    if (t == typeid(uint32_t)) return IntegerToJson<uint32_t>(value);
    if (t == typeid(int64_t)) return IntegerToJson<int64_t>(value);
    if (t == typeid(uint64_t)) return IntegerToJson<uint64_t>(value);
    throw lang::NotSupportedException("Unsupported integer type '" + type.FullName() + "'.");
}

/// The JSON number as I, or false when it is not a whole number within I's range.
template <class I>
bool StoreInteger(const json& v, void* target) {
    // Asked first because is_number_integer is also true for unsigned numbers, and values above
    // the int64_t maximum would not survive the signed branch. For int8_t, 200 exceeds 127 and is
    // refused.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
        *static_cast<I*>(target) = static_cast<I>(u);
        return true;
    }
    if (v.is_number_integer()) {
        int64_t i = v.get<int64_t>();
        // The sign is tested before the cast, since -1 as uint64_t is 18446744073709551615 and
        // would pass as that type's maximum.
        if constexpr (std::is_unsigned_v<I>) {
            if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                return false;
        } else {
            if (i < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                i > static_cast<int64_t>(std::numeric_limits<I>::max()))
                return false;
        }
        *static_cast<I*>(target) = static_cast<I>(i);
        return true;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // A floating number counts only without a fraction: 3.0 can be stored as 3, while 3.5, NaN
        // and the infinities are refused.
        if (!std::isfinite(d) || std::trunc(d) != d) return false;
        if (d < static_cast<double>(std::numeric_limits<I>::min()) ||
            d > static_cast<double>(std::numeric_limits<I>::max()))
            return false;
        *static_cast<I*>(target) = static_cast<I>(d);
        return true;
    }
    return false;
}

// Returns false for an unfit value or type and leaves the error text to the caller, which knows
// whether it reads a value or a key. A char16_t is stored through uint16_t, so it takes a numeric
// code and not a one-letter string.
bool ReadInteger(const json& v, void* target, const std::type_info& t) {
    if (t == typeid(int8_t)) return StoreInteger<int8_t>(v, target);
    if (t == typeid(uint8_t)) return StoreInteger<uint8_t>(v, target);
    if (t == typeid(int16_t)) return StoreInteger<int16_t>(v, target);
    if (t == typeid(uint16_t)) return StoreInteger<uint16_t>(v, target);
    if (t == typeid(int32_t)) return StoreInteger<int32_t>(v, target);
    if (t == typeid(uint32_t)) return StoreInteger<uint32_t>(v, target);
    if (t == typeid(int64_t)) return StoreInteger<int64_t>(v, target);
    if (t == typeid(uint64_t)) return StoreInteger<uint64_t>(v, target);
    if (t == typeid(char16_t)) return StoreInteger<uint16_t>(v, target);
    return false;
}

// ============================================================================================ map keys

std::string KeyText(const void* key, const lang::Type& type) {
    // JSON object keys are strings, so numbers become decimal text: the char16_t 'A' gives "65"
    // and an enum value its number. ReadKey undoes each of these forms, so the two have to change
    // together.
    switch (type.Kind()) {
        case lang::TypeKind::String:
            return *static_cast<const std::string*>(key);
        case lang::TypeKind::Boolean:
            return *static_cast<const bool*>(key) ? "true" : "false";
        case lang::TypeKind::Enum:
            return std::to_string(type.Enum()->Get(key));
        case lang::TypeKind::Integer:
        case lang::TypeKind::Char: {
            json number = type.Kind() == lang::TypeKind::Char
                              ? json(static_cast<uint16_t>(*static_cast<const char16_t*>(key)))
                              : WriteInteger(key, type);
            return number.dump();
        }
        default:
            throw lang::NotSupportedException("Map keys of type '" + type.FullName() +
                                              "' are not supported.");
    }
}

}  // namespace

// ============================================================================================ writing

namespace {

// Holds only a reference to the settings, which therefore have to outlive it.
class Writer {
  public:
    explicit Writer(const JsonSerializerSettings& settings) : settings_(settings) {}

    json Write(const void* value, const lang::Type& type) const {
        // A converter that accepts the type takes over wholly. Null entries are skipped and the
        // first match wins, as in ConverterFor, so with the same settings a type is read by the
        // converter that wrote it.
        for (const auto& converter : settings_.converters)
            if (converter && converter->CanConvert(type)) return converter->WriteJson(value, type);
        switch (type.Kind()) {
            case lang::TypeKind::Boolean:
                return json(*static_cast<const bool*>(value));
            case lang::TypeKind::Char:
                return json(static_cast<uint16_t>(*static_cast<const char16_t*>(value)));
            case lang::TypeKind::Integer:
                return WriteInteger(value, type);
            // A float is widened to double, so 0.1f appears in text as 0.10000000149011612;
            // narrowing it on reading gives the same float back.
            case lang::TypeKind::Floating:
                if (*type.CppType() == typeid(float)) return json(*static_cast<const float*>(value));
                return json(*static_cast<const double*>(value));
            case lang::TypeKind::String:
                return json(*static_cast<const std::string*>(value));
            case lang::TypeKind::Enum:
                return json(type.Enum()->Get(value));
            case lang::TypeKind::Record:
                return WriteRecord(value, type);
            case lang::TypeKind::Sequence: {
                const lang::SequenceInfo& seq = *type.Sequence();
                // Starting from json::array() makes an empty list [], where a default json would
                // be null, which ReadSequence refuses.
                json out = json::array();
                for (size_t i = 0, n = seq.Size(value); i < n; ++i)
                    out.push_back(Write(seq.At(value, i), seq.ElementType()));
                return out;
            }
            case lang::TypeKind::Map: {
                const lang::MapInfo& map = *type.Map();
                json out = json::object();
                map.ForEach(value, [&](const void* key, const void* entry) {
                    out[KeyText(key, map.KeyType())] = Write(entry, map.ValueType());
                });
                return out;
            }
            case lang::TypeKind::Optional: {
                const lang::OptionalInfo& opt = *type.Optional();
                const void* content = opt.Value(value);
                return content ? Write(content, opt.ElementType()) : json(nullptr);
            }
            case lang::TypeKind::Handle: {
                lang::ObjectPtr object = type.Handle()->Get(value);
                if (!object) return json(nullptr);
                // The declared element type may be a base class, so the runtime type is used to
                // write the derived fields too. The JSON does not record which class it was, so
                // ReadHandle creates the declared type when it needs a new object.
                lang::ObjectPtr runtime = object.ToRuntimeType();
                return Write(runtime.Get(), *runtime.PointerType());
            }
            default:
                throw lang::NotSupportedException("Values of type '" + type.FullName() +
                                                  "' cannot be written as JSON.");
        }
    }

  private:
    json WriteRecord(const void* value, const lang::Type& type) const {
        json out = json::object();
        // A derived type can repeat a base field's name. The first one listed is kept; without the
        // set, a later one would overwrite its value in the object.
        std::set<std::string> written;
        for (const lang::Field& field : type.Fields())
            if (written.insert(field.Name()).second)
                out[field.Name()] = Write(field.Get(value), field.FieldType());
        return out;
    }

    const JsonSerializerSettings& settings_;
};

}  // namespace

json JsonSerializer::Serialize(const lang::ObjectPtr& value) const {
    if (!value) return json(nullptr);
    lang::ObjectPtr runtime = value.ToRuntimeType();
    return Serialize(runtime.Get(), *runtime.PointerType());
}

json JsonSerializer::Serialize(const void* value, const lang::Type& type) const {
    return Writer(settings_).Write(value, type);
}

// ============================================================================================ reading

class JsonSerializer::Reader {
  public:
    // One Reader serves one call: an exception leaves path_ with its parts still in place, so a
    // Reader is not to be used again after a failure.
    explicit Reader(const JsonSerializer& owner) : owner_(owner) {}

    void Read(const json& v, void* target, const lang::Type& type) {
        if (const JsonConverter* converter = owner_.ConverterFor(type)) {
            // A converter does not know where its value sits, so its format error is thrown again
            // with the path in front. Other exception types pass unchanged.
            try {
                converter->ReadJson(v, target, type);
            } catch (const lang::FormatException& e) {
                Fail(e.what());
            }
            return;
        }
        switch (type.Kind()) {
            case lang::TypeKind::Boolean:
                if (!v.is_boolean()) Expected("true or false", v);
                *static_cast<bool*>(target) = v.get<bool>();
                return;
            case lang::TypeKind::Char:
            case lang::TypeKind::Integer:
                if (!ReadInteger(v, target, *type.CppType()))
                    Expected("a whole number within " + type.DisplayName(), v);
                return;
            case lang::TypeKind::Floating:
                if (!v.is_number()) Expected("a number", v);
                if (*type.CppType() == typeid(float))
                    *static_cast<float*>(target) = static_cast<float>(v.get<double>());
                else
                    *static_cast<double*>(target) = v.get<double>();
                return;
            case lang::TypeKind::String:
                if (!v.is_string()) Expected("a string", v);
                *static_cast<std::string*>(target) = v.get<std::string>();
                return;
            case lang::TypeKind::Enum:
                ReadEnum(v, target, type);
                return;
            case lang::TypeKind::Record:
                ReadRecord(v, target, type);
                return;
            case lang::TypeKind::Sequence:
                ReadSequence(v, target, type);
                return;
            case lang::TypeKind::Map:
                ReadMap(v, target, type);
                return;
            case lang::TypeKind::Optional: {
                const lang::OptionalInfo& opt = *type.Optional();
                // Null empties the optional before its element type is looked at, so an optional
                // colour stored as null ends up empty and not as a colour of zeros.
                if (v.is_null())
                    opt.Reset(target);
                else
                    Read(v, opt.Emplace(target), opt.ElementType());
                return;
            }
            case lang::TypeKind::Handle:
                ReadHandle(v, target, type);
                return;
            default:
                throw lang::NotSupportedException("Values of type '" + type.FullName() +
                                                  "' cannot be read from JSON.");
        }
    }

    // Joins the path parts and drops the leading dot: ".items", "[2]" and ".count" give
    // items[2].count. At the root the path is empty and the problem stands alone.
    [[noreturn]] void Fail(const std::string& problem) const {
        std::string where;
        for (const std::string& part : path_) where += part;
        if (!where.empty() && where[0] == '.') where.erase(0, 1);
        throw lang::FormatException(where.empty() ? problem : "Error reading '" + where + "': " + problem);
    }

  private:
    [[noreturn]] void Expected(const std::string& what, const json& got) const {
        Fail("expected " + what + ", got " + std::string(got.type_name()) + " " + got.dump());
    }

    // Auto and Reuse act alike in this reader: both keep what the target holds.
    bool Replaces() const {
        return owner_.settings_.objectCreationHandling == ObjectCreationHandling::Replace;
    }

    void ReadEnum(const json& v, void* target, const lang::Type& type) {
        const lang::EnumInfo& info = *type.Enum();
        if (v.is_string()) {
            std::optional<int64_t> value = info.ValueOf(v.get<std::string>());
            if (!value) Expected("a member of " + type.DisplayName(), v);
            info.Set(target, *value);
            return;
        }
        // Only JSON integers count here: 2.0 is refused, although ReadInteger takes it. The number
        // is not compared with the enum's members before it goes to Set.
        int64_t number = 0;
        if (v.is_number_unsigned())
            number = static_cast<int64_t>(v.get<uint64_t>());
        else if (v.is_number_integer())
            number = v.get<int64_t>();
        else
            Expected("a member of " + type.DisplayName(), v);
        info.Set(target, number);
    }

    void ReadRecord(const json& v, void* target, const lang::Type& type) {
        if (!v.is_object()) Expected("an object for " + type.DisplayName(), v);
        // The loop follows the JSON and not the type's fields, so a field absent from the JSON is
        // left as it was, for instance with its constructor's default.
        for (auto it = v.begin(); it != v.end(); ++it) {
            const lang::Field* field = type.FindField(it.key());
            if (!field) continue;
            path_.push_back("." + it.key());
            Read(it.value(), field->Get(target), field->FieldType());
            path_.pop_back();
        }
        // Runs after this record's fields, nested records included, so it can check them together.
        // The path is back at the record by then, and the message names the record and not a
        // field.
        if (std::string problem = type.AfterRead(target); !problem.empty()) Fail(problem);
    }

    void ReadSequence(const json& v, void* target, const lang::Type& type) {
        if (!v.is_array()) Expected("an array", v);
        const lang::SequenceInfo& seq = *type.Sequence();
        // With a target of [1, 2] and JSON [3], Replace gives [3] and the other modes [1, 2, 3].
        if (Replaces()) seq.Clear(target);
        size_t index = 0;
        for (const json& element : v) {
            path_.push_back("[" + std::to_string(index++) + "]");
            // The new element is filled in place before the next Append, which could move the
            // elements of a growing list. The index in the path counts JSON elements, not
            // positions in the target.
            Read(element, seq.Append(target), seq.ElementType());
            path_.pop_back();
        }
    }

    void ReadMap(const json& v, void* target, const lang::Type& type) {
        if (!v.is_object()) Expected("an object", v);
        const lang::MapInfo& map = *type.Map();
        if (Replaces()) map.Clear(target);
        for (auto it = v.begin(); it != v.end(); ++it) {
            path_.push_back("[\"" + it.key() + "\"]");
            // The key is read inside the callback, after the path part is added, so a bad key is
            // reported at its own entry.
            void* entry = map.Emplace(target, [&](void* key) { ReadKey(it.key(), key, map.KeyType()); });
            Read(it.value(), entry, map.ValueType());
            path_.pop_back();
        }
    }

    void ReadKey(const std::string& text, void* key, const lang::Type& type) {
        switch (type.Kind()) {
            case lang::TypeKind::String:
                *static_cast<std::string*>(key) = text;
                return;
            case lang::TypeKind::Boolean:
                if (text != "true" && text != "false")
                    Fail("expected a key of true or false, got \"" + text + "\"");
                *static_cast<bool*>(key) = text == "true";
                return;
            case lang::TypeKind::Enum:
            case lang::TypeKind::Integer:
            case lang::TypeKind::Char: {
                // With exceptions off, text that is not JSON gives a discarded value. Then, or
                // when it is JSON but no number, the text itself is used: "12" becomes the number
                // 12, while "Red" stays a string, which ReadEnum looks up as a name and
                // ReadInteger refuses.
                json number = json::parse(text, nullptr, false);
                if (number.is_discarded() || !number.is_number()) number = json(text);  // enum names
                if (type.Kind() == lang::TypeKind::Enum)
                    ReadEnum(number, key, type);
                else if (!ReadInteger(number, key, *type.CppType()))
                    Fail("expected a whole-number key, got \"" + text + "\"");
                return;
            }
            default:
                throw lang::NotSupportedException("Map keys of type '" + type.FullName() +
                                                  "' are not supported.");
        }
    }

    void ReadHandle(const json& v, void* target, const lang::Type& type) {
        const lang::HandleInfo& handle = *type.Handle();
        if (v.is_null()) {
            handle.Set(target, {});
            return;
        }
        lang::ObjectPtr existing = handle.Get(target);
        if (existing && !Replaces()) {
            // Reading by the runtime type finds the fields of a derived class, which the declared
            // type would skip as unknown.
            lang::ObjectPtr runtime = existing.ToRuntimeType();
            Read(v, runtime.Get(), *runtime.PointerType());
            return;
        }
        const lang::Type& element = handle.ElementType();
        if (!element.DefaultConstructor()) Fail("cannot create an object of " + element.DisplayName());
        lang::ObjectPtr made = element.CreateInstance();
        Read(v, made.Get(), *made.PointerType());
        // Set last, so a failed read leaves the handle holding its former object.
        handle.Set(target, made);
    }

    const JsonSerializer& owner_;
    std::vector<std::string> path_;
};

lang::ObjectPtr JsonSerializer::Deserialize(const json& v, const lang::Type& type) const {
    // The converter is asked about because it may give null a meaning: ColorConverter makes a
    // colour of zeros from it.
    if (v.is_null() && !ConverterFor(type)) return {};
    lang::ObjectPtr made = type.CreateInstance();
    Reader(*this).Read(v, made.Get(), *made.PointerType());
    return made;
}

// Reads in place, so a failure part way leaves the earlier fields changed. Null gets no special
// treatment as in Deserialize: for a record type without a converter it throws.
void JsonSerializer::Populate(const json& v, void* target, const lang::Type& type) const {
    Reader(*this).Read(v, target, type);
}

// The pointer is borrowed from settings_ and must not be kept beyond this serializer's life.
const JsonConverter* JsonSerializer::ConverterFor(const lang::Type& type) const {
    for (const auto& converter : settings_.converters)
        if (converter && converter->CanConvert(type)) return converter.get();
    return nullptr;
}

}  // namespace host
