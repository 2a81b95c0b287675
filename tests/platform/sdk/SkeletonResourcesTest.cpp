/*
 * Loads skeletons, and object templates that use them, as JSON assets from a temporary folder, and
 * checks both the objects that come out and the messages logged for bad files. Each test writes
 * its files first, then loads them through Resources by a path without the extension. Templates
 * are instantiated and their components compared with what the JSON asked for. The fixture
 * registers the SDK's types before anything is loaded, since the files name their types as text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Log.h"
#include "platform/sdk/Registration.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/skeletal/SkeletonData.h"
#include "platform/sdk/skeletal/SkeletonGraphic.h"
#include "platform/sdk/skeletal/SkeletonRenderer.h"
#include "tests/platform/engine/AssetsFolder.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace {

// The "$type" line is what lets Resources load this text; the same kind of file without it is
// refused further down. The first rotate key gives no angle and counts as 0, so the pole turns
// evenly from 0 to 20 degrees in one second.
constexpr const char* kFlag = R"({
  "$type": "Sdk.SkeletonData",
  "bones": [ { "name": "root" }, { "name": "pole", "parent": "root", "y": 1 } ],
  "slots": [ { "name": "cloth", "bone": "pole", "attachment": "cloth" } ],
  "skins": { "default": { "cloth": { "cloth": { "sprite": "Flag/cloth" } } } },
  "animations": { "wave": { "duration": 1,
                            "bones": { "pole": { "rotate": [ { "time": 0 }, { "time": 1, "angle": 20 } ] } } } }
})";

// Bases are built in the order they are listed and destroyed in reverse, so the folder exists
// before the engine starts and is removed after the engine has gone.
class SkeletonResourcesTest : public ::testing::Test,
                              protected engine::test::AssetsFolder,
                              protected engine::testing::EngineFixture {
  protected:
    SkeletonResourcesTest() : EngineFixture(Settings()) {
        sdk::RegisterTypes();
        std::filesystem::create_directories(assets / "Skeletons");
    }
    void Write(const std::string& path, const std::string& text) {
        engine::test::WriteFileBytes(assets / path, text);
    }
};

TEST_F(SkeletonResourcesTest, SkeletonDataLoadsByPathForCodeAndTemplates) {
    Write("Skeletons/Flag.json", kFlag);
    Write("Flagpole.json", R"({"$type": "Engine.GameObject", "components": [
        {"$type": "Sdk.SkeletonAnimation", "skeletonData": "Skeletons/Flag", "animationName": "wave", "loop": true},
        {"$type": "Sdk.SkeletonRenderer", "sortingLayerName": "Default", "sortingOrder": 4}]})");

    auto data = engine::Resources::Load<sdk::SkeletonData>("Skeletons/Flag");
    ASSERT_TRUE(data);
    // The name is the last part of the path, while ResourcePath keeps the whole of it.
    EXPECT_EQ(data->Name(), "Flag");
    EXPECT_EQ(data->ResourcePath(), "Skeletons/Flag");
    ASSERT_NE(data->FindBone("pole"), nullptr);
    EXPECT_EQ(engine::Resources::Load<sdk::SkeletonData>("Skeletons/Flag"), data) << "one data per path";

    auto flagpole = engine::Resources::Load<engine::Template>("Flagpole");
    ASSERT_TRUE(flagpole);
    engine::GameObject* copy = engine::Object::Instantiate(flagpole.get());
    ASSERT_NE(copy, nullptr);
    auto* animation = copy->GetComponent<sdk::SkeletonAnimation>();
    ASSERT_NE(animation, nullptr);
    // The template's text path resolves to the very object loaded above, so code and templates
    // share one skeleton data.
    EXPECT_EQ(animation->skeletonData, data);
    // Nothing here calls Initialize: instantiating the template has to build the skeleton and
    // start "wave" from the fields in the JSON.
    ASSERT_TRUE(animation->IsValid()) << "Awake built the skeleton from the data";
    ASSERT_NE(animation->GetAnimationState().GetCurrent(0), nullptr);
    EXPECT_EQ(animation->GetAnimationState().GetCurrent(0)->GetAnimation().Name(), "wave");
    // Two steps of 0.25 s reach 0.5 s, half way from 0 to 20 degrees, so the pole stands at 10.
    StepFrames(2, 0.25f);
    EXPECT_NEAR(animation->GetSkeleton()->FindBone("pole")->rotation, 10.0f, 1e-4f);
    auto* renderer = copy->GetComponent<sdk::SkeletonRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SortingOrder(), 4);
    // The renderer's JSON does not mention the animation; the renderer finds it on its own object.
    EXPECT_EQ(renderer->Animation(), animation);
}

TEST_F(SkeletonResourcesTest, AUiSkeletonComesFromATemplate) {
    Write("Skeletons/Flag.json", kFlag);
    Write("Banner.json", R"({"$type": "Engine.GameObject", "components": [
        {"$type": "Sdk.SkeletonAnimation", "skeletonData": "Skeletons/Flag", "animationName": "wave",
         "unscaledTime": true},
        {"$type": "Sdk.SkeletonGraphic", "referenceScale": 0.5, "color": {"r": 1, "g": 0, "b": 0, "a": 1}, "raycastTarget": false}]})");
    auto banner = engine::Resources::Load<engine::Template>("Banner");
    ASSERT_TRUE(banner);
    engine::GameObject* copy = engine::Object::Instantiate(banner.get());
    ASSERT_NE(copy, nullptr);
    auto* graphic = copy->GetComponent<sdk::SkeletonGraphic>();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->ReferenceScale(), 0.5f);
    EXPECT_EQ(graphic->GetColor(), engine::Color::red);
    EXPECT_FALSE(graphic->RaycastTarget());
    // The template lists no rect transform, yet the graphic has one after instantiation.
    EXPECT_NE(graphic->GetRectTransform(), nullptr);
    // This has to hold before the next two lines, which go through the pointer.
    ASSERT_EQ(graphic->Animation(), copy->GetComponent<sdk::SkeletonAnimation>());
    EXPECT_TRUE(graphic->Animation()->IsValid());
    EXPECT_TRUE(graphic->Animation()->unscaledTime);
}

TEST_F(SkeletonResourcesTest, BadSkeletonFilesAreReportedWithTheFileAndTheReason) {
    // The bone is its own parent. The rule that a parent must come earlier in the list refuses
    // this, and with it any longer cycle.
    Write("Skeletons/Loop.json", R"({"$type": "Sdk.SkeletonData", "bones": [{"name": "a", "parent": "a"}]})");
    Write("Skeletons/Text.json", R"({"$type": "Sdk.SkeletonData", "bones": )");
    Write("Skeletons/Untyped.json", R"({"bones": [{"name": "root"}]})");
    Write("Ghost.json", R"({"$type": "Engine.GameObject", "components": [
        {"$type": "Sdk.SkeletonAnimation", "skeletonData": "Skeletons/None"}]})");
    // The messages carry the full path of the file, and the temporary folder's path is known only
    // at run time.
    const std::string root = assets.Path().string();
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"Skeletons/Loop", "Cannot load skeleton 'Skeletons/Loop': " + root +
                               "/Skeletons/Loop.json: bone 'a': its parent 'a' must come before it."},
        {"Skeletons/Text", root + "/Skeletons/Text.json: not valid JSON"},
        {"Skeletons/Untyped", root + "/Skeletons/Untyped.json: has no \"$type\" naming its asset type"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        // A fresh capture for each path makes the counts start from zero, so a message from one
        // file cannot satisfy the check for the next.
        lang::LogCapture log;
        EXPECT_EQ(engine::Resources::Load<sdk::SkeletonData>(path), nullptr);
        // The second load fails too but adds no record: a broken file is reported once, however
        // often it is asked for.
        EXPECT_EQ(engine::Resources::Load<sdk::SkeletonData>(path), nullptr);
        EXPECT_EQ(log.Count(message), 1u) << "reported once, with the file";
        EXPECT_EQ(log.Records().size(), 1u);
    }
    {
        // Regression: a missing skeleton loaded as nothing with no log.
        lang::LogCapture missing;
        EXPECT_EQ(engine::Resources::Load<sdk::SkeletonData>("Skeletons/None"), nullptr);
        EXPECT_EQ(engine::Resources::Load<sdk::SkeletonData>("Skeletons/None"), nullptr);
        // Comparing the whole list checks the full text and also that the second load stayed
        // silent.
        EXPECT_EQ(missing.Messages(),
                  std::vector<std::string>{root + "/Skeletons/None.json: no such file: the Sdk.SkeletonData "
                                                  "'Skeletons/None' is missing"});
    }
    lang::LogCapture log;
    // Without its skeleton the template is refused as a whole, not loaded with an empty field. The
    // single record is the template's own, naming object, component and field; the missing file,
    // already reported above, is not reported again.
    EXPECT_EQ(engine::Resources::Load<engine::Template>("Ghost"), nullptr);
    EXPECT_EQ(log.Records().size(), 1u) << "the template reports the skeleton it names";
    EXPECT_EQ(
        log.Count(
            "Ghost.json: object 'Ghost', component Sdk.SkeletonAnimation, field 'skeletonData': no asset "
            "at 'Skeletons/None' for Sdk.SkeletonData"),
        1u)
        << "a template naming a missing skeleton";
}

}  // namespace
