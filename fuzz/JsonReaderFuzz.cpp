// libFuzzer target for the JSON readers: any bytes, read for the generic object type and for a record of
// every field kind, by the framework's reader and by the outside library over the registry. Documented
// errors (lang exceptions) are fine; a crash, a sanitizer report, a hang or any other exception is a
// finding. What the framework's writer writes must read back and write again to the same text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/json/Json.h"
#include "framework/json/PlatformJson.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Guid.h"

namespace fuzzjson {

enum class Mode { A = 0, B = 1 };

struct Part {
    int16_t small = 0;
    std::optional<double> maybe;
    std::shared_ptr<Part> next;
};

struct Everything {
    bool flag = false;
    int8_t i8 = 0;
    uint8_t u8 = 0;
    int32_t i32 = 0;
    uint64_t u64 = 0;
    float f = 0.0f;
    double d = 0.0;
    char16_t c = 0;
    std::string text;
    Mode mode = Mode::A;
    std::vector<std::vector<int32_t>> lists;
    std::map<int32_t, std::string> byNumber;
    std::unordered_map<std::string, Mode> byName;
    std::map<Mode, std::vector<float>> byMode;
    Part part;
    std::vector<Part> parts;
    lang::DateTime when;
    std::vector<lang::DateTime> dates;
    engine::AnimationCurve curve;
    engine::Keyframe key;
    lang::Guid id;
    lang::ObjectPtr anything;
    std::vector<lang::ObjectPtr> things;
};

void DescribeType(lang::TypeBuilder<Mode>& t);
void DescribeType(lang::TypeBuilder<Part>& t);
void DescribeType(lang::TypeBuilder<Everything>& t);

void DescribeType(lang::TypeBuilder<Mode>& t) {
    t.Named("Fuzz.Mode").Value("A", Mode::A).Value("B", Mode::B);
}
void DescribeType(lang::TypeBuilder<Part>& t) {
    t.Named("Fuzz.Part").Field("small", &Part::small).Field("maybe", &Part::maybe).Field("next", &Part::next);
}
void DescribeType(lang::TypeBuilder<Everything>& t) {
    t.Named("Fuzz.Everything")
        .Field("flag", &Everything::flag)
        .Field("i8", &Everything::i8)
        .Field("u8", &Everything::u8)
        .Field("i32", &Everything::i32)
        .Field("u64", &Everything::u64)
        .Field("f", &Everything::f)
        .Field("d", &Everything::d)
        .Field("c", &Everything::c)
        .Field("text", &Everything::text)
        .Field("mode", &Everything::mode)
        .Field("lists", &Everything::lists)
        .Field("byNumber", &Everything::byNumber)
        .Field("byName", &Everything::byName)
        .Field("byMode", &Everything::byMode)
        .Field("part", &Everything::part)
        .Field("parts", &Everything::parts)
        .Field("when", &Everything::when)
        .Field("dates", &Everything::dates)
        .Field("curve", &Everything::curve)
        .Field("key", &Everything::key)
        .Field("id", &Everything::id)
        .Field("anything", &Everything::anything)
        .Field("things", &Everything::things);
}

[[noreturn]] void Finding(const char* what, const std::string& a, const std::string& b) {
    std::fprintf(stderr, "%s\n  first:  %s\n  second: %s\n", what, a.c_str(), b.c_str());
    std::abort();
}

// Writes the value, reads the text back for the same type and writes again: the two texts must agree.
void CheckRoundTrip(const lang::ObjectPtr& value, const lang::Type& type) {
    using framework::Tarnel::Json;
    std::string first;
    try {
        first = Json::Serialize(value);
    } catch (const lang::Exception&) {
        return;  // a value nested past the writer's limit
    }
    const lang::ObjectPtr again = Json::Deserialize(first, type);
    const std::string second = Json::Serialize(again);
    if (first != second) Finding("written text does not read back", first, second);
}

void ReadAs(std::string_view text, const lang::Type& type) {
    try {
        const lang::ObjectPtr value = framework::Tarnel::Json::Deserialize(text, type);
        if (value) CheckRoundTrip(value, type);
    } catch (const lang::Exception&) {
    }
    try {
        framework::PlatformJson::Deserialize(text, type);
    } catch (const lang::Exception&) {
    }
}

}  // namespace fuzzjson

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzzjson::ReadAs(text, framework::ObjectType());
    fuzzjson::ReadAs(text, lang::TypeOf<fuzzjson::Everything>());
    fuzzjson::ReadAs(text, lang::TypeOf<std::map<std::string, std::optional<std::string>>>());
    return 0;
}
