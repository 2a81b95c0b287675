/*
 * Defines plain records and, for each, a DescribeType overload that gives the type registry its
 * name and fields. The JSON writers and readers work from those descriptions, so a member without
 * a Field call would not reach them. Many members start with values other than zero, which lets a
 * test tell a field the reader left alone from one it set. The order of the Field calls is the
 * order of the written fields, and the tests compare whole texts against it.
 */
#pragma once
// Records the JSON tests read and write, declared to the type registry.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/json/ObjectType.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Guid.h"
#include "platform/lang/Type.h"

namespace jsontest {

// The numbers are fixed because tests expect them in the text: Green is written as 1 and Blue as
// 2.
enum class Color { Red = 0, Green = 1, Blue = 2 };

// Reading {"b":1} into this record must leave a at 5, so the defaults are part of what the tests
// expect.
struct Inner {
    int32_t a = 5;
    int32_t b = 6;
};

// Covers several widths and both signs of number, so range checks can be tried: -1 does not fit
// u8.
struct Numbers {
    double a = -1.0;
    int16_t s = 7;
    int32_t i = 3;
    float f = 0.0f;
    double d = 0.0;
    int64_t l = 0;
    uint8_t u8 = 0;
};

struct Empty {};

// Three of the four fields start out empty, which shows how a writer treats null: Json leaves them
// out, PlatformJson writes them as null.
struct Holder {
    std::optional<std::string> note;
    std::string name = "n";
    std::shared_ptr<Inner> shared;
    lang::ObjectPtr anything;
};

// Combines the field kinds in one record, among them maps keyed by text, integer and enum. The
// golden text in the writer test spells out every field, so a change here must be carried over
// there.
struct Sample {
    std::string name;
    int32_t count = 0;
    double ratio = 0.0;
    bool enabled = false;
    Color color = Color::Red;
    std::vector<int32_t> numbers;
    std::vector<std::vector<std::string>> nested;
    std::map<std::string, int32_t> scores;
    std::map<int32_t, std::string> byNumber;
    std::map<Color, float> byColor;
    std::vector<Inner> inners;
    Inner inner;
    lang::DateTime when;
    std::vector<lang::DateTime> dates;
    engine::AnimationCurve curve;
    engine::Keyframe key;
    std::optional<double> maybe;
    std::shared_ptr<Inner> shared;
    lang::Guid id;
    lang::ObjectPtr anything;
};

struct Dated {
    lang::DateTime when;
    int32_t after = 0;
};

struct Typed {
    std::vector<std::string> texts;
    // The elements can be empty one by one, so a null may stand inside the list, as in [1,null].
    std::vector<std::optional<int32_t>> maybeNumbers;
    std::map<std::string, int32_t> counts;
    Color color = Color::Red;
    lang::Guid id;
};

/// A chain through handles, for nesting and cycles.
struct Node {
    int32_t value = 0;
    // This handle owns the next node, so a node that points at itself stays alive until next is
    // reset.
    std::shared_ptr<Node> next;
};

// The overloads are all declared ahead of the bodies, so a description whose fields use another
// described type, as Sample does with Color and Inner, comes after that type's overload is
// visible.
void DescribeType(lang::TypeBuilder<Color>& t);
void DescribeType(lang::TypeBuilder<Node>& t);
void DescribeType(lang::TypeBuilder<Inner>& t);
void DescribeType(lang::TypeBuilder<Numbers>& t);
void DescribeType(lang::TypeBuilder<Empty>& t);
void DescribeType(lang::TypeBuilder<Holder>& t);
void DescribeType(lang::TypeBuilder<Sample>& t);
void DescribeType(lang::TypeBuilder<Dated>& t);
void DescribeType(lang::TypeBuilder<Typed>& t);

inline void DescribeType(lang::TypeBuilder<Color>& t) {
    // The names serve as enum text when the writer is switched to strings, and as map keys in
    // PlatformJson.
    t.Named("Test.Color").Value("Red", Color::Red).Value("Green", Color::Green).Value("Blue", Color::Blue);
}
inline void DescribeType(lang::TypeBuilder<Node>& t) {
    t.Named("Test.Node").Field("value", &Node::value).Field("next", &Node::next);
}
inline void DescribeType(lang::TypeBuilder<Inner>& t) {
    t.Named("Test.Inner").Field("a", &Inner::a).Field("b", &Inner::b);
}
inline void DescribeType(lang::TypeBuilder<Numbers>& t) {
    t.Named("Test.Numbers")
        .Field("a", &Numbers::a)
        .Field("s", &Numbers::s)
        .Field("i", &Numbers::i)
        .Field("f", &Numbers::f)
        .Field("d", &Numbers::d)
        .Field("l", &Numbers::l)
        .Field("u8", &Numbers::u8);
}
inline void DescribeType(lang::TypeBuilder<Empty>& t) {
    // Has a name but no fields, and so is written as {}.
    t.Named("Test.Empty");
}
inline void DescribeType(lang::TypeBuilder<Holder>& t) {
    t.Named("Test.Holder")
        .Field("note", &Holder::note)
        .Field("name", &Holder::name)
        .Field("shared", &Holder::shared)
        .Field("anything", &Holder::anything);
}
inline void DescribeType(lang::TypeBuilder<Sample>& t) {
    // Keep these calls in the order of the golden text, since moving one moves its field in the
    // output.
    t.Named("Test.Sample")
        .Field("name", &Sample::name)
        .Field("count", &Sample::count)
        .Field("ratio", &Sample::ratio)
        .Field("enabled", &Sample::enabled)
        .Field("color", &Sample::color)
        .Field("numbers", &Sample::numbers)
        .Field("nested", &Sample::nested)
        .Field("scores", &Sample::scores)
        .Field("byNumber", &Sample::byNumber)
        .Field("byColor", &Sample::byColor)
        .Field("inners", &Sample::inners)
        .Field("inner", &Sample::inner)
        .Field("when", &Sample::when)
        .Field("dates", &Sample::dates)
        .Field("curve", &Sample::curve)
        .Field("key", &Sample::key)
        .Field("maybe", &Sample::maybe)
        .Field("shared", &Sample::shared)
        .Field("id", &Sample::id)
        .Field("anything", &Sample::anything);
}
inline void DescribeType(lang::TypeBuilder<Dated>& t) {
    t.Named("Test.Dated").Field("when", &Dated::when).Field("after", &Dated::after);
}
inline void DescribeType(lang::TypeBuilder<Typed>& t) {
    t.Named("Test.Typed")
        .Field("texts", &Typed::texts)
        .Field("maybeNumbers", &Typed::maybeNumbers)
        .Field("counts", &Typed::counts)
        .Field("color", &Typed::color)
        .Field("id", &Typed::id);
}

}  // namespace jsontest
