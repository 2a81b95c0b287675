// The stored pairs of a settings asset become a lookup table once; the last of equal keys wins there and is
// reported. Settings assets name the pairs by their fields.

#include <gtest/gtest.h>

#include <string>

#include "legacy_ui/Registration.h"
#include "legacy_ui/util/NestedTemplate.h"
#include "legacy_ui/util/SerializableDictionary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "tests/platform/engine/AssetsFolder.h"

namespace legacy_ui {

/// A concrete pair type, as users derive one.
class ScorePair : public SerializablePair<std::string, int> {
  public:
    using SerializablePair::SerializablePair;
};
// Names only the type and its base. The stored names pairKey and pairValue, which the asset
// further down uses, are not listed here, so they have to come through the base's description.
void DescribeType(lang::TypeBuilder<ScorePair>& t) {
    t.Named("Tests.ScorePair").Base<SerializablePair<std::string, int>>();
}

using ScoreTable = SerializableDictionary<std::string, int, ScorePair>;

class ScoreSettings : public engine::ScriptableObject {
  public:
    ScoreTable scores;
};
void DescribeType(lang::TypeBuilder<ScoreSettings>& t) {
    // The text "scores" is the key assets carry in JSON, so changing it here without changing the
    // stored assets would leave their table unread.
    t.Named("Tests.ScoreSettings").Base<engine::ScriptableObject>().Field("scores", &ScoreSettings::scores);
}

namespace {

/// 32 lower-case hex digits in groups 8-4-4-4-12.
bool IsGuidText(const std::string& text) {
    // 32 digits and 4 dashes make 36 characters. Checking the length first lets the loop rely on
    // fixed dash positions.
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The dashes follow groups of 8, 4, 4 and 4 digits, which puts them at 8, 8+1+4=13,
        // 13+1+4=18 and 18+1+4=23.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

TEST(SerializableDictionaryTest, TheLastOfEqualKeysWinsAndIsReportedOnce) {
    // Has to exist before the first lookup, because that lookup builds the table and writes the
    // message counted below.
    lang::LogCapture log;
    ScoreTable table;
    table.pairData = {{"gold", 1}, {"silver", 2}, {"gold", 3}};
    int value = 0;
    ASSERT_TRUE(table.TryGetValue("gold", value));
    EXPECT_EQ(value, 3);
    int index = 0;
    EXPECT_TRUE(table.TryGetIndexOfKey("gold", index));
    // The index is the winning pair's place in pairData, here the second "gold" at 2, not a place
    // among the distinct keys.
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(table.TryGetIndexOfKey("bronze", index));
    EXPECT_EQ(index, -1);
    // Count goes by stored pairs, so both "gold" entries count and the result is 3, while Keys
    // lists two distinct keys.
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"gold", "silver"}));
    EXPECT_FALSE(table.TryGetValue("bronze", value));
    EXPECT_EQ(log.Count(ScoreTable::kDuplicateKeysMessage), 1u);  // built once

    table.pairData.push_back({"bronze", 4});  // the table is not rebuilt
    EXPECT_FALSE(table.TryGetValue("bronze", value));
    // The index search sees pairData as it is now, as Count does, while the value lookup still
    // answers from the table built earlier.
    EXPECT_TRUE(table.TryGetIndexOfKey("bronze", index));
    EXPECT_EQ(table.Count(), 4);
}

// Bases are constructed in the order listed and destroyed in reverse, so the assets folder exists
// before the engine fixture starts and until it has ended.
class LegacyAssetsTest : public ::testing::Test,
                         protected engine::test::AssetsFolder,
                         protected engine::testing::EngineFixture {
  protected:
    LegacyAssetsTest() : EngineFixture(Settings()) {
        RegisterTypes();
        lang::TypeRegistry::Register<ScoreSettings>();
    }
};

TEST_F(LegacyAssetsTest, SettingsAssetsStoreTheirPairsByFieldName) {
    engine::test::WriteFileBytes(assets / "Scores.json",
                                 R"({"$type": "Tests.ScoreSettings", "scores": {"pairData": [
        {"pairKey": "gold", "pairValue": 10}, {"pairKey": "silver", "pairValue": 5}]}})");
    auto settings = engine::Resources::Load<ScoreSettings>("Scores");
    ASSERT_TRUE(settings);
    int value = 0;
    ASSERT_TRUE(settings->scores.TryGetValue("silver", value));
    EXPECT_EQ(value, 5);
}

TEST_F(LegacyAssetsTest, TemplatesKeepTheirIdentityAndNewOnesGetAFreshOne) {
    auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<NestedTemplate>();
    EXPECT_TRUE(IsGuidText(fresh->templateGuid)) << fresh->templateGuid;
    // A copy, since Reset replaces the member's text.
    const std::string before = fresh->templateGuid;
    fresh->Reset();
    EXPECT_TRUE(IsGuidText(fresh->templateGuid));
    EXPECT_NE(fresh->templateGuid, before);

    engine::test::WriteFileBytes(assets / "Nested.json", R"({"$type": "Engine.GameObject", "components": [
        {"$type": "LegacyUI.NestedTemplate", "templateGuid": "0123abcd-0000-4000-8000-00000000beef"}]})");
    auto nested = engine::Resources::Load<engine::Template>("Nested");
    ASSERT_TRUE(nested);
    engine::GameObject* copy = engine::Object::Instantiate(nested.get());
    ASSERT_NE(copy, nullptr);
    // Neither loading nor instantiating gives the component a fresh identity: the copy carries the
    // text stored in the file.
    EXPECT_EQ(copy->GetComponent<NestedTemplate>()->templateGuid, "0123abcd-0000-4000-8000-00000000beef");
}

}  // namespace
}  // namespace legacy_ui
