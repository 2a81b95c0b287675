// Serialised values: JSON values in settings assets, tagged parameter values, and field patches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/json/JSONSerializedValue.h"
#include "framework/json/PlatformJson.h"
#include "framework/json/SerializeUtility.h"
#include "framework/json/SerializedValue.h"
#include "framework/util/CustomDebug.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "tests/framework/json/JsonTestTypes.h"

using framework::JSONSerializedValue;
using framework::SerializedField;
using framework::SerializedType;
using framework::SerializedValue;
using framework::SerializeUtility;

namespace serialtest {

// The attribute name by which FindFields and DiffFields pick fields in these tests.
constexpr std::string_view Patch = "Patch";

// The fields differ in their marks: label is non-public, unmarked lacks the Patch mark, and hidden
// has it but is not serialised. The tests below depend on this mix.
struct Tuning {
    int32_t speed = 1;
    float scale = 1.0f;
    std::string label = "x";
    int32_t unmarked = 0;
    int32_t hidden = 0;
    std::vector<int32_t> steps;
};
// Adds one field to a base class, to show how lookups treat inherited fields and the runtime type.
struct MoreTuning : Tuning {
    int32_t extra = 0;
};

void DescribeType(lang::TypeBuilder<Tuning>& t);
void DescribeType(lang::TypeBuilder<MoreTuning>& t);
inline void DescribeType(lang::TypeBuilder<Tuning>& t) {
    // FieldAttribute applies to the Field call before it, so an attribute line must stay below its
    // own field.
    t.Named("Test.Tuning")
        .Field("speed", &Tuning::speed)
        .FieldAttribute(Patch, true)
        .Field("scale", &Tuning::scale)
        .FieldAttribute(Patch, true)
        .Field("label", &Tuning::label)
        .FieldAttribute(Patch, true)
        .FieldAttribute(SerializeUtility::NonPublicAttribute, true)
        .Field("unmarked", &Tuning::unmarked)
        .Field("hidden", &Tuning::hidden)
        .FieldAttribute(Patch, true)
        .FieldAttribute(SerializeUtility::NonSerializedAttribute, true)
        .Field("steps", &Tuning::steps)
        .FieldAttribute(Patch, true);
}
inline void DescribeType(lang::TypeBuilder<MoreTuning>& t) {
    // Naming the base is what lets a lookup on this type reach the fields of Tuning.
    t.Named("Test.MoreTuning").Base<Tuning>().Field("extra", &MoreTuning::extra).FieldAttribute(Patch, true);
}

}  // namespace serialtest

TEST(JSONSerializedValue, ARecordSurvivesAStoreAndLoadCycle) {
    // The stored form holds the type as a name, so the type must be registered before a load can
    // find it.
    lang::TypeRegistry::Register<jsontest::Inner>();
    JSONSerializedValue v;
    // Fills in the type name and the JSON text at once, as the next two checks show.
    v.SetValue(jsontest::Inner{1, 2});
    EXPECT_EQ(v.type, "Test.Inner");
    EXPECT_EQ(v.json, "{\"a\":1,\"b\":2}");
    // Writes straight into the held object, so the JSON text still says 2 for b. OnBeforeSerialize
    // then renews the text, and without it the change would be missing from the asset.
    v.Value().As<jsontest::Inner>()->b = 3;
    v.OnBeforeSerialize();

    const std::string asset = framework::PlatformJson::Serialize(v);
    // The value's JSON is stored as a string inside the outer JSON, which is why its quotes are
    // escaped.
    EXPECT_EQ(asset, "{\"json\":\"{\\\"a\\\":1,\\\"b\\\":3}\",\"type\":\"Test.Inner\"}");
    auto loaded = framework::PlatformJson::Deserialize<JSONSerializedValue>(asset);
    // Deserialize has already rebuilt the object, with no call to OnAfterDeserialize here. The
    // assertion stops the test before the handle is dereferenced.
    ASSERT_TRUE(loaded.Value()) << "the reader completes it";
    ASSERT_EQ(loaded.Value().PointerType(), &lang::TypeOf<jsontest::Inner>());
    EXPECT_EQ(loaded.Value().As<jsontest::Inner>()->a, 1);
    EXPECT_EQ(loaded.Value().As<jsontest::Inner>()->b, 3);
}

TEST(JSONSerializedValue, EmptyJsonUntypedValuesAndUnknownTypes) {
    JSONSerializedValue empty;
    // A known type with no text gives no object, not one with default fields.
    empty.type = "Test.Inner";
    empty.OnAfterDeserialize();
    EXPECT_FALSE(empty.Value());
    EXPECT_EQ(empty.json, "");

    JSONSerializedValue untyped;
    // With no type given, the text decides: an array becomes a list of objects, and that list's
    // type name is filled in.
    untyped.json = "[1,2]";
    untyped.OnAfterDeserialize();
    ASSERT_TRUE(untyped.Value());
    EXPECT_EQ(untyped.type, "System.Collections.Generic.List`1[[System.Object]]");

    // A name the registry does not know is never resolved some other way: empty value, text kept.
    lang::LogCapture log;
    JSONSerializedValue unknown;
    unknown.json = "{\"a\":1}";
    unknown.type = "System.Diagnostics.Process";
    unknown.OnAfterDeserialize();
    EXPECT_FALSE(unknown.Value());
    EXPECT_EQ(unknown.json, "{\"a\":1}");
    EXPECT_EQ(unknown.type, "System.Diagnostics.Process");
    if (framework::CustomDebug::Enable()) {
        EXPECT_TRUE(log.Contains("System.Diagnostics.Process"));
    }
    // There is no object to write from, so the old text must stay; replacing it would lose the
    // stored data at the next save.
    unknown.OnBeforeSerialize();
    EXPECT_EQ(unknown.json, "{\"a\":1}");
}

TEST(SerializedValue, SlotsFollowTheParameterType) {
    // The constructor derives the parameter type from the C++ type, so an int32_t selects Integer
    // and lands in intValue.
    SerializedValue number(int32_t{4}, "count");
    EXPECT_EQ(number.parameterType, SerializedType::Integer);
    EXPECT_EQ(number.parameterName, "count");
    EXPECT_EQ(number.intValue, 4);
    EXPECT_EQ(std::any_cast<int32_t>(number.Value()), 4);
    // A float is refused for an integer parameter and not rounded.
    EXPECT_THROW(number.SetValue(std::any(1.5f)), lang::InvalidCastException);

    SerializedValue text(lang::TypeOf<std::string>(), "label");
    EXPECT_EQ(text.parameterType, SerializedType::String);
    text.SetValue(std::any(std::string("t")));
    EXPECT_EQ(text.stringValue, "t");
    // Changing the type selects another slot and does not clear the old one, so stringValue still
    // holds "t" after the vector is set.
    text.SetParameterType(typeid(engine::Vector2));
    text.SetValue(std::any(engine::Vector2(1, 2)));
    EXPECT_EQ(text.vector2Value, engine::Vector2(1, 2));
    EXPECT_EQ(text.stringValue, "t");

    SerializedValue kindless;
    // Gradient has no slot here, so setting a value is quietly ignored and reading gives an empty
    // any.
    kindless.parameterType = SerializedType::Gradient;
    kindless.SetValue(std::any(1));
    EXPECT_FALSE(kindless.Value().has_value());

    // Types without a parameter type are refused at construction. An enum or int64 is not turned
    // into Integer, nor a double into a float.
    EXPECT_THROW(SerializedValue(jsontest::Color::Red, "enum"), lang::KeyNotFoundException);
    EXPECT_THROW(SerializedValue(2.0, "double"), lang::KeyNotFoundException);
    EXPECT_THROW(SerializedValue(lang::TypeOf<int64_t>(), "long"), lang::KeyNotFoundException);
}

TEST(SerializeUtility, FieldsByLevelMarkAndVisibility) {
    using framework::BindingFlags;
    const lang::Type& more = lang::TypeOf<serialtest::MoreTuning>();
    std::vector<std::string> names;
    for (const lang::Field* f :
         SerializeUtility::GetDeepFields(more, BindingFlags::Instance | BindingFlags::Public))
        names.push_back(f->Name());
    // The type's own field comes first, then those of its base in declared order. The Patch mark
    // plays no part, so unmarked is listed, while label is missing as non-public and hidden as not
    // serialised.
    EXPECT_EQ(names, (std::vector<std::string>{"extra", "speed", "scale", "unmarked", "steps"}));
    EXPECT_TRUE(SerializeUtility::GetDeepFields(more, BindingFlags::Static | BindingFlags::Public).empty());
    // Visibility has to be asked for: label is not found with Public and is found with NonPublic.
    // No combination of the two finds hidden.
    EXPECT_EQ(SerializeUtility::GetDeepField(more, "label", BindingFlags::Instance | BindingFlags::Public),
              nullptr);
    EXPECT_NE(SerializeUtility::GetDeepField(more, "label", BindingFlags::Instance | BindingFlags::NonPublic),
              nullptr);
    EXPECT_EQ(SerializeUtility::GetDeepField(
                  more, "hidden", BindingFlags::Instance | BindingFlags::NonPublic | BindingFlags::Public),
              nullptr);

    auto object = std::make_shared<serialtest::MoreTuning>();
    object->speed = 9;
    // Selects by mark and not by visibility, so label now appears and unmarked drops out; hidden
    // stays out in spite of its mark.
    const auto found = SerializeUtility::FindFields(object, serialtest::Patch);
    std::vector<std::string> keys;
    for (const auto& [k, v] : found) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"extra", "speed", "scale", "label", "steps"}));
    // The result maps each name to the field's current value, here the 9 set above.
    EXPECT_EQ(*found.at("speed").As<int32_t>(), 9);
    EXPECT_TRUE(SerializeUtility::FindFields(object, "").empty());
}

TEST(SerializeUtility, DiffFieldsListsChangedMarkedFieldsAsPatches) {
    auto reference = std::make_shared<serialtest::Tuning>();
    auto same = std::make_shared<serialtest::Tuning>();
    same->unmarked = 5;  // not marked: no patch
    EXPECT_TRUE(SerializeUtility::DiffFields(reference, same, serialtest::Patch).empty());

    auto changed = std::make_shared<serialtest::Tuning>();
    changed->speed = 2;
    changed->steps = {1, 2};
    changed->hidden = 4;  // not serialised: no patch
    lang::LogCapture log;
    const auto patches = SerializeUtility::DiffFields(reference, changed, serialtest::Patch);
    if (framework::CustomDebug::Enable()) {
        // Each patch is logged as the field name and its new JSON value.
        EXPECT_EQ(log.Messages(), (std::vector<std::string>{"speed : 2", "steps : [1,2]"}));
    }
    // Stops the test here if the count is wrong, as the lines below index into the list.
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_EQ(patches[0].field, "speed");
    EXPECT_EQ(patches[0].jsonValue, "2");
    EXPECT_EQ(patches[1].field, "steps");
    EXPECT_EQ(patches[1].jsonValue, "[1,2]");

    // A field only the instance has is not listed.
    auto more = std::make_shared<serialtest::MoreTuning>();
    more->extra = 3;
    EXPECT_TRUE(SerializeUtility::DiffFields(reference, more, serialtest::Patch).empty());

    auto target = std::make_shared<serialtest::Tuning>();
    // Applying the patches to a fresh object must reproduce the changes to speed and steps.
    for (const SerializedField& p : patches) p.ApplyValue(target);
    EXPECT_EQ(target->speed, 2);
    EXPECT_EQ(target->steps, (std::vector<int32_t>{1, 2}));
}

TEST(SerializedField, ApplyValueReadsForTheDeclaredTypeAndSkipsWhatDoesNotFit) {
    auto t = std::make_shared<serialtest::MoreTuning>();
    struct Case {
        SerializedField patch;
        float scale;
        std::string label;
        int32_t extra;
    };
    // The rows share one target and run in order, so each expects what the earlier ones left
    // behind. Scale stays 2 after the first row and label stays "y" after the second, which shows
    // that a skipped patch leaves the old value. Moving a row means working out the expected
    // values again.
    const std::vector<Case> cases = {
        {{"scale", "2"}, 2.0f, "x", 0},      // an integer text read for a float field
        {{"label", "\"y\""}, 2.0f, "y", 0},  // non-public fields are patched too
        {{"extra", "7"}, 2.0f, "y", 7},      // a field of the runtime type
        {{"label", "3"}, 2.0f, "y", 7},      // wrong type: skipped
        {{"missing", "3"}, 2.0f, "y", 7},    // no such field
        {{"hidden", "3"}, 2.0f, "y", 7},     // not serialised
        {{"scale", "null"}, 2.0f, "y", 7},   // null: skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patch.field + " = " + c.patch.jsonValue);
        // A patch that does not fit must return without throwing, or the remaining rows would not
        // run.
        c.patch.ApplyValue(t);
        EXPECT_EQ(t->scale, c.scale);
        EXPECT_EQ(t->label, c.label);
        EXPECT_EQ(t->extra, c.extra);
    }
    // The patch that names hidden carries 3, so a 0 here shows it was not applied.
    EXPECT_EQ(t->hidden, 0);
    // A missing target is accepted and nothing is done.
    EXPECT_NO_THROW(SerializedField({"scale", "1"}).ApplyValue(nullptr));
}
