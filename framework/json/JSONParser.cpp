/*
 * Turns JSON text into values of described types by recursive descent. ParseValue takes a token,
 * ParseToken and ParseByToken hand it to the method for its kind, and records, maps and arrays
 * come back through these for their contents. All of them share one position and one depth count,
 * so a method that succeeds must leave the position just past what it read. An empty pointer
 * stands for null and for broken structure alike, while bad escapes, excessive nesting and
 * unfitting map values or array elements throw.
 */
#include "framework/json/JSONParser.h"

#include <cmath>
#include <optional>

#include "framework/json/Boxes.h"
#include "framework/json/Json.h"
#include "framework/json/JsonMap.h"
#include "framework/json/Utf16.h"
#include "framework/json/ValueConversion.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Guid.h"
#include "platform/lang/NumberText.h"

namespace framework::Tarnel {
namespace {

// White space as the original runtime's character classification has it.
bool IsWhiteSpace(int c) {
    // The end mark -1 matches none of these ranges, which is what stops EatWhitespace at the end
    // of the text.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool IsWordBreak(int c) {
    // The sign test keeps the end mark -1 from being cast to the code unit 0xFFFF.
    return c >= 0 && JSONParser::WORD_BREAK.find(static_cast<char16_t>(c)) != std::u16string_view::npos;
}

// Gives -1 for the end of the text as well as for a wrong character, so ParseString needs a single
// test for both.
int HexValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void ThrowDoesNotFit(const lang::ObjectPtr& value, const lang::Type& type) {
    // Null carries no type that could be named in the message, so it has its own.
    if (!value) throw lang::ArgumentException("A null value cannot be stored as " + type.DisplayName() + ".");
    throw lang::ArgumentException("A value of type " + value.PointerType()->DisplayName() +
                                  " cannot be stored as " + type.DisplayName() + ".");
}

template <class T>
lang::ObjectPtr ParseTyped(const std::string& word) {
    T value{};
    // The reset makes the result 0 whatever a failed parse left in the variable.
    if (!lang::NumberText::TryParse(word, value)) value = T{};  // a word that does not parse is 0
    return Box(value);
}

// A number read for the generic object type (and the other types without a number form of their own).
lang::ObjectPtr ParseUntyped(const std::string& word) {
    if (word == "NaN" || word == "Infinity" || word == "-Infinity") return ParseTyped<float>(word);
    if (word.find_first_of(".eE") != std::string::npos) {
        double d = 0;
        if (!lang::NumberText::TryParse(word, d)) return Box(0.0f);
        // A float when the float's shortest text denotes the same number, so the value is kept either way.
        const float f = static_cast<float>(d);
        // The float's text is parsed back as a double and compared. 0.1 survives and becomes a
        // float; 0.123456789 comes back as about 0.12345679 and stays a double. 1e39 is too large
        // for a float, so it stays a double too.
        double back = 0;
        if (std::isfinite(d) && std::isfinite(f) &&
            lang::NumberText::TryParse(lang::NumberText::ToString(f), back) && back == d)
            return Box(f);
        if (!std::isfinite(d)) return Box(f);
        return Box(d);
    }
    // Whole numbers take the first type that holds them: 5 is int32_t, 3000000000 is int64_t,
    // 18446744073709551615 is uint64_t, and one more than that is a double. The order matters,
    // since callers see the type of the box.
    int32_t i32 = 0;
    if (lang::NumberText::TryParse(word, i32)) {
        // "-0" is only ever a float's text: keep its sign.
        if (i32 == 0 && word[0] == '-') return Box(-0.0f);
        return Box(i32);
    }
    int64_t i64 = 0;
    if (lang::NumberText::TryParse(word, i64)) return Box(i64);
    uint64_t u64 = 0;
    if (lang::NumberText::TryParse(word, u64)) return Box(u64);
    double d = 0;
    if (lang::NumberText::TryParse(word, d)) return Box(d);
    // A word that no number type accepts reads as 0, as in ParseTyped.
    return Box(int32_t{0});
}

}  // namespace

// Counts one level for as long as a record, map or array is being read, so that deep input ends in
// an exception and not in an exhausted call stack.
struct JSONParser::DepthGuard {
    explicit DepthGuard(JSONParser& parser) : parser(parser) {
        if (++parser.depth_ > Json::MaxDepth) {
            // A destructor does not run for an object whose constructor throws, so the count is
            // taken back here.
            --parser.depth_;
            throw lang::FormatException("The JSON text nests deeper than " + std::to_string(Json::MaxDepth) +
                                        " levels.");
        }
    }
    ~DepthGuard() { --parser.depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    JSONParser& parser;
};

// The whole text is converted up front; positions count UTF-16 code units, not bytes.
JSONParser::JSONParser(std::string_view text) : text_(framework::detail::ToUtf16(text)) {}

// The result is an int so that -1, the end of the text, differs from every code unit.
int JSONParser::Peek() const {
    return position_ < text_.size() ? text_[position_] : -1;
}

int JSONParser::Read() {
    return position_ < text_.size() ? text_[position_++] : -1;
}

void JSONParser::EatWhitespace() {
    while (IsWhiteSpace(Peek())) ++position_;
}

// Tests for a whole word without moving the position: Infinity before a comma matches, Infinity2
// does not.
bool JSONParser::AtWord(std::u16string_view word) const {
    if (std::u16string_view(text_).substr(position_, word.size()) != word) return false;
    const size_t after = position_ + word.size();
    if (after >= text_.size()) return true;
    return IsWhiteSpace(text_[after]) || IsWordBreak(text_[after]);
}

// Stops in front of the ending character, which stays for the next token. The result is empty when
// the position already stands on such a character.
std::u16string JSONParser::NextWord() {
    const size_t start = position_;
    while (position_ < text_.size() && !IsWhiteSpace(text_[position_]) && !IsWordBreak(text_[position_]))
        ++position_;
    return text_.substr(start, position_ - start);
}

// Some tokens are consumed here and some are not. Closing brackets, commas and the words true,
// false and null are passed over; opening brackets, quotes, colons and numbers stay in place, and
// whoever handles them must step over or read them. Changing this for one token means changing its
// handler too.
JSONParser::TOKEN JSONParser::NextToken() {
    EatWhitespace();
    const int c = Peek();
    switch (c) {
        case -1:
            return TOKEN::NONE;
        case '{':
            return TOKEN::CURLY_OPEN;
        case '}':
            ++position_;
            return TOKEN::CURLY_CLOSE;
        case '[':
            return TOKEN::SQUARED_OPEN;
        case ']':
            ++position_;
            return TOKEN::SQUARED_CLOSE;
        case ',':
            ++position_;
            return TOKEN::COMMA;
        case '"':
            return TOKEN::STRING;
        case ':':
            return TOKEN::COLON;
        default:
            break;
    }
    // A leading minus also covers -Infinity, which the word test below would not match.
    if (c == '-' || (c >= '0' && c <= '9')) return TOKEN::NUMBER;
    // The writer writes non-finite numbers as these words; they read back as numbers.
    if (AtWord(u"NaN") || AtWord(u"Infinity")) return TOKEN::NUMBER;
    // The structural characters were handled above, so the word has at least one unit and even an
    // unknown word moves the position on before NONE is returned.
    const std::u16string word = NextWord();
    if (word == u"true") return TOKEN::TRUE;
    if (word == u"false") return TOKEN::FALSE;
    if (word == u"null") return TOKEN::NULL_;
    return TOKEN::NONE;
}

// Reads the token itself; ParseArray calls ParseToken directly because it has already taken the
// token to look for the closing bracket.
lang::ObjectPtr JSONParser::ParseValue(const lang::Type& type) {
    return ParseToken(NextToken(), type);
}

lang::ObjectPtr JSONParser::ParseToken(TOKEN token, const lang::Type& type) {
    const lang::Type& t = ValueTypeOf(type);
    // A type with a converter reads its object as a map and rebuilds the value from it; other tokens read as
    // usual (null stays null instead of swallowing the enclosing object's closing bracket).
    if (token == TOKEN::CURLY_OPEN && Json::FindConverter(t)) return ParseConverted(t);
    return ParseByToken(token, t);
}

lang::ObjectPtr JSONParser::ParseByToken(TOKEN token, const lang::Type& type) {
    switch (token) {
        case TOKEN::CURLY_OPEN:
            return ParseObject(type);
        case TOKEN::SQUARED_OPEN:
            return ParseArray(type);
        case TOKEN::STRING:
            return ParseString(type);
        case TOKEN::NUMBER:
            return ParseNumber(type);
        case TOKEN::TRUE:
            // Booleans ignore the requested type. Whether the value can be stored is left to the
            // caller's Fits test.
            return Box(true);
        case TOKEN::FALSE:
            return Box(false);
        default:
            // Null lands here together with the end of the text and stray punctuation, so the
            // result alone does not tell them apart.
            return {};
    }
}

// Reads the object as a generic map first. If it had a known tag, ParseMap has already rebuilt the
// value, which is then no longer a JsonMap and is returned as it is; an empty result from a broken
// object is passed on likewise.
lang::ObjectPtr JSONParser::ParseConverted(const lang::Type& type) {
    lang::ObjectPtr value = ParseMap(lang::TypeOf<JsonMap>());
    // A map without a converter's tag (a key frame's never has one) is given to the type's own converter.
    if (value && value.PointerType() == &lang::TypeOf<JsonMap>())
        return Json::FindConverter(type)->Deserialize(value);
    return value;
}

// Map types keep their own key and value types, the generic object type gets a JsonMap, and any
// other type is filled field by field.
lang::ObjectPtr JSONParser::ParseObject(const lang::Type& type) {
    if (type.Map()) return ParseMap(type);
    if (&type == &ObjectType()) return ParseMap(lang::TypeOf<JsonMap>());
    return ParseRecord(type);
}

// Fills a new instance by field name. Fields absent from the text keep what CreateInstance gave
// them, and a name that occurs twice ends with the later fitting value.
lang::ObjectPtr JSONParser::ParseRecord(const lang::Type& type) {
    DepthGuard guard(*this);
    lang::ObjectPtr instance = type.CreateInstance();
    for (;;) {
        const TOKEN token = NextToken();
        switch (token) {
            case TOKEN::NONE:
                return {};
            case TOKEN::CURLY_OPEN:
                // NextToken left the opening bracket in place, so the first round steps over it
                // here.
                ++position_;
                continue;
            case TOKEN::CURLY_CLOSE:
                // A record that cannot complete itself from what was read is no value.
                return instance.PointerType()->AfterRead(instance.Get()).empty() ? instance
                                                                                 : lang::ObjectPtr();
            case TOKEN::COMMA:
                continue;
            default:
                break;
        }
        const lang::ObjectPtr name = ParseByToken(token, lang::TypeOf<std::string>());
        // A number in the name's place yields a boxed number here, so the type is tested as well
        // as null.
        if (!name || name.PointerType() != &lang::TypeOf<std::string>()) return {};
        if (NextToken() != TOKEN::COLON) return {};
        ++position_;
        const lang::Field* field = type.FindField(*static_cast<const std::string*>(name.Get()));
        if (!field) {
            // The value of an unknown name is still parsed in full, because that is what moves the
            // position past it. Exceptions from inside it still reach the caller.
            ParseValue(ObjectType());
            continue;
        }
        const lang::ObjectPtr value = ParseValue(field->FieldType());
        // Null leaves the field as it is; a value of another type is dropped.
        if (value && Fits(value, field->FieldType()))
            Store(field->FieldType(), field->Get(instance.Get()), value);
    }
}

// Reads entries until the closing bracket. Commas are skipped wherever an entry may start, so a
// trailing one is accepted. A text that breaks off yields an empty pointer, not the entries read
// so far.
lang::ObjectPtr JSONParser::ParseMap(const lang::Type& type) {
    DepthGuard guard(*this);
    const lang::MapInfo& m = *type.Map();
    lang::ObjectPtr map = type.CreateInstance();
    ++position_;  // the opening bracket, or whatever stands in its place
    for (;;) {
        const TOKEN token = NextToken();
        if (token == TOKEN::COMMA) continue;
        if (token == TOKEN::NONE) return {};
        if (token == TOKEN::CURLY_CLOSE) break;
        lang::ObjectPtr key = ParseByToken(token, ValueTypeOf(m.KeyType()));
        if (!key) return {};
        if (NextToken() != TOKEN::COLON) return {};
        ++position_;
        const lang::ObjectPtr value = ParseValue(m.ValueType());
        // Conversion and both checks come before Emplace, so an entry that throws is never added
        // half filled.
        if (!Fits(key, m.KeyType())) key = ValueConversion::ChangeType(key, ValueTypeOf(m.KeyType()));
        if (!Fits(value, m.ValueType())) ThrowDoesNotFit(value, m.ValueType());
        // The callback writes the key into the map's own storage; the returned slot then takes the
        // value.
        void* slot = m.Emplace(map.Get(), [&](void* k) { Store(m.KeyType(), k, key); });
        Store(m.ValueType(), slot, value);
    }
    // The tag can stand anywhere among the entries, so it is looked up once all are read. The
    // result may thus be of another type than the one asked for: a map tagged DateTime comes back
    // as a date-time.
    return TaggedValue(map);
}

// Replaces a tagged map by the value its converter rebuilds. Maps with other key types, without a
// text under the tag key, or with a tag no converter claims are returned unchanged.
lang::ObjectPtr JSONParser::TaggedValue(const lang::ObjectPtr& map) const {
    const lang::MapInfo& m = *map.PointerType()->Map();
    if (&m.KeyType() != &lang::TypeOf<std::string>()) return map;
    std::optional<std::string> tag;
    m.ForEach(map.Get(), [&](const void* key, const void* value) {
        if (*static_cast<const std::string*>(key) != JSONCustomConverter::TypeKey) return;
        const lang::ObjectPtr v = SlotValue(m.ValueType(), value);
        if (v && v.PointerType() == &lang::TypeOf<std::string>())
            tag = *static_cast<const std::string*>(v.Get());
    });
    if (!tag) return map;
    const JSONCustomConverter* converter = Json::FindConverter(*tag);
    return converter ? converter->Deserialize(map) : map;
}

// Falls back to a JsonArray when the requested type is no sequence, so the text is still read to
// its end and the caller decides whether the result fits.
lang::ObjectPtr JSONParser::ParseArray(const lang::Type& type) {
    DepthGuard guard(*this);
    const lang::Type& listType = type.Sequence() ? type : lang::TypeOf<JsonArray>();
    const lang::SequenceInfo& s = *listType.Sequence();
    lang::ObjectPtr list = listType.CreateInstance();
    ++position_;  // the opening bracket
    for (;;) {
        const TOKEN token = NextToken();
        if (token == TOKEN::COMMA) continue;
        if (token == TOKEN::NONE) return {};
        if (token == TOKEN::SQUARED_CLOSE) return list;
        // A colon is never consumed by a value, so it would repeat for ever: the array is broken.
        if (token == TOKEN::COLON) return {};
        const lang::ObjectPtr element = ParseToken(token, s.ElementType());
        // Stricter than ParseRecord, which drops such a value: an element that does not fit, null
        // included, ends the whole read with an exception.
        if (!Fits(element, s.ElementType())) ThrowDoesNotFit(element, s.ElementType());
        Store(s.ElementType(), s.Append(list.Get()), element);
    }
}

lang::ObjectPtr JSONParser::ParseString(const lang::Type& type) {
    ++position_;  // the opening quote
    std::u16string text;
    for (;;) {
        int c = Read();
        if (c == -1 || c == '"') break;
        if (c != '\\') {
            text += static_cast<char16_t>(c);
            continue;
        }
        c = Read();
        switch (c) {
            case -1:
                break;
            case '"':
            case '\\':
            case '/':
                text += static_cast<char16_t>(c);
                break;
            case 'b':
                text += u'\b';
                break;
            case 'f':
                text += u'\f';
                break;
            case 'n':
                text += u'\n';
                break;
            case 'r':
                text += u'\r';
                break;
            case 't':
                text += u'\t';
                break;
            case 'u': {
                int unit = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = HexValue(Read());
                    if (digit < 0)
                        throw lang::FormatException(
                            "A \\u escape in a JSON text needs four hexadecimal digits.");
                    unit = unit * 16 + digit;
                }
                text += static_cast<char16_t>(unit);
                break;
            }
            default:
                break;  // an unknown escape yields nothing
        }
        // The break in the switch leaves only the switch, so a text ending right after a backslash
        // is caught again here.
        if (c == -1) break;
    }
    std::string utf8 = framework::detail::ToUtf8(text);
    // The requested type gives the text its meaning: an enum looks it up as a member name and
    // throws for an unknown one, a Guid parses it, and every other type receives a plain string.
    if (const lang::EnumInfo* e = type.Enum()) {
        const std::optional<int64_t> value = e->ValueOf(utf8);
        if (!value) throw lang::ArgumentException("Requested value '" + utf8 + "' was not found.");
        lang::ObjectPtr box = type.CreateInstance();
        e->Set(box.Get(), *value);
        return box;
    }
    if (&type == &lang::TypeOf<lang::Guid>()) return Box(lang::Guid::Parse(utf8));
    return Box(std::move(utf8));
}

// Reads the word in the requested type's own range. Types not listed, int16_t among them, go to
// ParseUntyped and may come back as another number type.
lang::ObjectPtr JSONParser::ParseNumber(const lang::Type& type) {
    const std::string word = framework::detail::ToUtf8(NextWord());
    if (const lang::EnumInfo* e = type.Enum()) {
        int32_t value = 0;
        if (!lang::NumberText::TryParse(word, value)) value = 0;
        lang::ObjectPtr box = type.CreateInstance();
        // The number is set without a lookup among the enum's members, unlike a name in
        // ParseString.
        e->Set(box.Get(), value);
        return box;
    }
    if (&type == &lang::TypeOf<int32_t>()) return ParseTyped<int32_t>(word);
    if (&type == &lang::TypeOf<uint32_t>()) return ParseTyped<uint32_t>(word);
    if (&type == &lang::TypeOf<int64_t>()) return ParseTyped<int64_t>(word);
    if (&type == &lang::TypeOf<uint64_t>()) return ParseTyped<uint64_t>(word);
    if (&type == &lang::TypeOf<uint8_t>()) return ParseTyped<uint8_t>(word);
    if (&type == &lang::TypeOf<int8_t>()) return ParseTyped<int8_t>(word);
    if (&type == &lang::TypeOf<float>()) return ParseTyped<float>(word);
    if (&type == &lang::TypeOf<double>()) return ParseTyped<double>(word);
    return ParseUntyped(word);
}

}  // namespace framework::Tarnel
