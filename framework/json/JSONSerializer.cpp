/*
 * Writes a value as compact JSON by walking its type description. SerializeValue unwraps nullable
 * slots, lets a custom converter replace the value, and otherwise chooses the form by the type's
 * kind, calling itself for elements, keys and fields. Everything is appended to one buffer, and
 * one depth count covers the whole walk, so a value that refers to itself ends in an exception.
 */
#include "framework/json/JSONSerializer.h"

#include "framework/json/Boxes.h"
#include "framework/json/Json.h"
#include "framework/json/Utf16.h"
#include "framework/json/ValueConversion.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Guid.h"
#include "platform/lang/NumberText.h"

namespace framework::Tarnel {
namespace {

// Counts one level of objects and arrays while it lives.
struct Level {
    explicit Level(int& depth) : depth(depth) {
        // The test comes before the increment, so a refused level leaves the count as it was.
        if (depth >= Json::MaxDepth)
            throw lang::InvalidOperationException("The value nests deeper than " +
                                                  std::to_string(Json::MaxDepth) +
                                                  " levels; does it refer to itself?");
        ++depth;
    }
    ~Level() { --depth; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    int& depth;
};

// Makes the enum switch last for one Serialize call: it is a static member, and the destructor
// clears it even when writing throws.
struct ClearEnumSwitch {
    ~ClearEnumSwitch() { JSONSerializer::SerializeEnumAsString = false; }
};

bool IsNullSlot(const lang::Type& type, const void* value) {
    return IsNullable(type) && !SlotValue(type, value);
}

}  // namespace

// The guard is declared first, so the switch stays as the caller set it until writing is over.
std::string JSONSerializer::Serialize(const lang::Type& type, const void* value) {
    ClearEnumSwitch clear;
    JSONSerializer writer;
    writer.SerializeValue(type, value);
    // A member is not moved out by a plain return, hence the explicit move.
    return std::move(writer.builder_);
}

void JSONSerializer::SerializeValue(const lang::Type& type, const void* value) {
    if (IsNullable(type)) {
        const lang::ObjectPtr object = SlotValue(type, value);
        if (!object) {
            builder_ += "null";
            return;
        }
        // Writing goes on with the type of the object held, not the declared one, so a generic
        // slot holding a string is written as a string.
        SerializeValue(*object.PointerType(), object.Get());
        return;
    }
    // Converters come before the kinds, or a type that has one would be written in its ordinary
    // form. The replacement must not be null and must lead to a type without a converter, or this
    // recursion would not end.
    if (const JSONCustomConverter* converter = Json::FindConverter(type)) {
        const lang::ObjectPtr replacement = converter->Serialize(View(type, value));
        SerializeValue(*replacement.PointerType(), replacement.Get());
        return;
    }
    switch (type.Kind()) {
        case lang::TypeKind::String:
            SerializeString(*static_cast<const std::string*>(value));
            return;
        case lang::TypeKind::Boolean:
            builder_ += *static_cast<const bool*>(value) ? "true" : "false";
            return;
        case lang::TypeKind::Sequence: {
            // Lives to the end of the case, so nested elements count as deeper and siblings do
            // not.
            Level level(depth_);
            const lang::SequenceInfo& s = *type.Sequence();
            builder_ += '[';
            const size_t n = s.Size(value);
            for (size_t i = 0; i < n; ++i) {
                if (i > 0) builder_ += ',';
                SerializeValue(s.ElementType(), s.At(value, i));
            }
            builder_ += ']';
            return;
        }
        case lang::TypeKind::Map: {
            Level level(depth_);
            const lang::MapInfo& m = *type.Map();
            builder_ += '{';
            bool first = true;
            m.ForEach(value, [&](const void* key, const void* v) {
                // The map is visited by callback without an index, so a flag decides on the comma.
                if (!first) builder_ += ',';
                first = false;
                SerializeValue(m.KeyType(), key);  // by the same rules: a number key is written bare
                builder_ += ':';
                SerializeValue(m.ValueType(), v);
            });
            builder_ += '}';
            return;
        }
        case lang::TypeKind::Char:
            SerializeString(
                framework::detail::ToUtf8(std::u16string(1, *static_cast<const char16_t*>(value))));
            return;
        case lang::TypeKind::Floating:
            if (&type == &lang::TypeOf<float>())
                builder_ += lang::NumberText::ToString(*static_cast<const float*>(value));
            else
                builder_ += lang::NumberText::ToString(*static_cast<const double*>(value));
            return;
        case lang::TypeKind::Integer: {
            int64_t s = 0;
            uint64_t u = 0;
            // The result tells which variable was filled: s when true, u when false. Two are
            // needed because 18446744073709551615 does not fit a signed 64-bit integer.
            builder_ += ValueConversion::ReadInteger(type, value, s, u) ? lang::NumberText::ToString(s)
                                                                        : lang::NumberText::ToString(u);
            return;
        }
        case lang::TypeKind::Enum: {
            const lang::EnumInfo& e = *type.Enum();
            const int64_t v = e.Get(value);
            if (SerializeEnumAsString)
                SerializeString(e.Format(v));
            else
                builder_ += lang::NumberText::ToString(v);
            return;
        }
        case lang::TypeKind::Record:
            // A Guid is described as a record too, so it must be caught before its fields would be
            // written.
            if (&type == &lang::TypeOf<lang::Guid>()) {
                SerializeString(static_cast<const lang::Guid*>(value)->ToString());
                return;
            }
            SerializeRecord(type, value);
            return;
        default:
            throw lang::NotSupportedException("A value of type " + type.DisplayName() + " has no JSON form.");
    }
}

// Writes the fields in the order of the type's description. Null fields are left out, whereas null
// elements and map values are written as null; on reading, a missing field keeps its initial
// state.
void JSONSerializer::SerializeRecord(const lang::Type& type, const void* value) {
    Level level(depth_);
    builder_ += '{';
    bool first = true;
    for (const lang::Field& f : type.Fields()) {
        const void* slot = f.Get(value);
        if (IsNullSlot(f.FieldType(), slot)) continue;
        if (!first) builder_ += ',';
        // Set only once a field is really written: with a null first field and 2 in the second, b,
        // the result is {"b":2} without a leading comma.
        first = false;
        SerializeString(f.Name());
        builder_ += ':';
        SerializeValue(f.FieldType(), slot);
    }
    builder_ += '}';
}

void JSONSerializer::SerializeString(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    builder_ += '"';
    for (const char16_t c : framework::detail::ToUtf16(text)) {
        switch (c) {
            case u'"':
                builder_ += "\\\"";
                break;
            case u'\\':
                builder_ += "\\\\";
                break;
            case u'\b':
                builder_ += "\\b";
                break;
            case u'\t':
                builder_ += "\\t";
                break;
            case u'\n':
                builder_ += "\\n";
                break;
            case u'\f':
                builder_ += "\\f";
                break;
            case u'\r':
                builder_ += "\\r";
                break;
            default:
                if (c >= 0x20 && c <= 0x7E) {
                    builder_ += static_cast<char>(c);
                } else {
                    builder_ += "\\u";
                    // Four bits at a time from the top: 0x00E9 gives 0, 0, e, 9.
                    builder_ += Hex[(c >> 12) & 0xF];
                    builder_ += Hex[(c >> 8) & 0xF];
                    builder_ += Hex[(c >> 4) & 0xF];
                    builder_ += Hex[c & 0xF];
                }
        }
    }
    builder_ += '"';
}

}  // namespace framework::Tarnel
