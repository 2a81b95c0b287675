// The statistics manager's switches and counters in the preference store, and the serializable dictionary.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/json/Json.h"
#include "framework/json/PlatformJson.h"
#include "framework/storage/SerializableDictionary.h"
#include "framework/storage/StatisticsManager.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "tests/framework/storage/PrefsFixture.h"

using engine::PlayerPrefs;
using framework::StatisticsManager;

// Each test on this fixture gets its own empty store, so these are the values a manager gives when
// no key exists. The level counts from 1, while keys, stars and currency start at 0.
TEST_F(PrefsTest, FreshInstallReadsTheDefaults) {
    StatisticsManager stats;
    EXPECT_TRUE(stats.IsVibrationEnabled());
    EXPECT_TRUE(stats.IsMusicEnabled());
    EXPECT_TRUE(stats.IsSoundEnabled());
    EXPECT_EQ(stats.CurrentLevelNumber(), 1);
    EXPECT_EQ(stats.CurrentKeysCount(), 0);
    EXPECT_EQ(stats.CurrentStarsCount(), 0);
    EXPECT_EQ(stats.SoftCurrency(), 0);
    EXPECT_EQ(stats.CountryCode(), "");
    EXPECT_FALSE(stats.IsLocatedInChina());
}

// Setting a value equal to the current one shows the difference: a switch or the country code
// creates its key anyway, while a counter compares first and leaves the store alone.
TEST_F(PrefsTest, SwitchesAreWrittenOnEverySetCountersOnlyWhenTheyChange) {
    StatisticsManager stats;
    struct Case {
        const char* key;
        std::function<void()> setToCurrent;
        // Whether the key exists after the call. The value could not show this, since a missing
        // key reads as the same default.
        bool written;
    };
    // Each call passes exactly what a fresh install already reads, so these numbers must follow
    // the defaults if those change.
    const std::vector<Case> cases = {
        {"settings_vibration_state", [&] { stats.SetIsVibrationEnabled(true); }, true},
        {"settings_music_state", [&] { stats.SetIsMusicEnabled(true); }, true},
        {"settings_sound_state", [&] { stats.SetIsSoundEnabled(true); }, true},
        {"country_code", [&] { stats.SetCountryCode(""); }, true},
        {"current_level_number", [&] { stats.SetCurrentLevelNumber(1); }, false},
        {"current_keys_count", [&] { stats.SetCurrentKeysCount(0); }, false},
        {"current_stars_count", [&] { stats.SetCurrentStarsCount(0); }, false},
        {"soft_currency", [&] { stats.SetSoftCurrency(0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.setToCurrent();
        EXPECT_EQ(PlayerPrefs::HasKey(c.key), c.written);
    }
    stats.SetIsMusicEnabled(false);
    EXPECT_EQ(PlayerPrefs::GetInt("settings_music_state", -1), 0);
    stats.SetSoftCurrency(250);
    stats.SetCurrentKeysCount(2);
    stats.SetCurrentStarsCount(9);
    EXPECT_EQ(PlayerPrefs::GetInt("soft_currency"), 250);
    // A new manager sees what stats wrote, so the values do not live in the one object.
    EXPECT_EQ(StatisticsManager().CurrentKeysCount(), 2);
    EXPECT_EQ(StatisticsManager().CurrentStarsCount(), 9);
    EXPECT_FALSE(StatisticsManager().IsMusicEnabled());
}

TEST_F(PrefsTest, ALevelChangeIsStoredAndRaisedOnce) {
    StatisticsManager stats;
    // Declared before the subscription, and so destroyed after it, because the handler holds a
    // reference to this list.
    std::vector<int32_t> raised;
    lang::Subscription sub =
        stats.OnCurrentLevelChanged().Subscribe([&](int32_t level) { raised.push_back(level); });
    // 1 is already the level of a fresh install, so this is no change and raises nothing.
    stats.SetCurrentLevelNumber(1);
    EXPECT_TRUE(raised.empty());
    stats.SetCurrentLevelNumber(3);
    // The repeated 3 raises nothing, which leaves one entry in the list.
    stats.SetCurrentLevelNumber(3);
    EXPECT_EQ(raised, std::vector<int32_t>{3});
    EXPECT_EQ(PlayerPrefs::GetInt("current_level_number"), 3);
    EXPECT_EQ(stats.CurrentLevelNumber(), 3);
}

TEST_F(PrefsTest, OnlyTheExactLowerCaseCodeIsChina) {
    StatisticsManager stats;
    // The comparison neither folds case nor trims: "CH" and "ch " both fail. The closing "" shows
    // that an empty code counts as not located there.
    for (const auto& [code, china] : std::vector<std::pair<std::string, bool>>{
             {"ch", true}, {"CH", false}, {"cn", false}, {"ch ", false}, {"", false}}) {
        SCOPED_TRACE(code);
        stats.SetCountryCode(code);
        EXPECT_EQ(stats.IsLocatedInChina(), china);
    }
}

namespace {

using Dictionary = framework::SerializableDictionary<std::string, int32_t>;

}  // namespace

TEST(SerializableDictionary, LoadsFromItsParallelLists) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<int32_t> values;
        std::vector<std::pair<std::string, int32_t>> loaded;
    };
    // A repeated key keeps its last value, so k1 ends as 3 and two entries remain. With lists of
    // unequal length the surplus is dropped: k2 has no value and is left out, and values without
    // keys load nothing.
    const std::vector<Case> cases = {
        {{"k1", "k2", "k1"}, {1, 2, 3}, {{"k1", 3}, {"k2", 2}}},
        {{"k1", "k2"}, {1}, {{"k1", 1}}},
        {{}, {1, 2}, {}},
    };
    for (const Case& c : cases) {
        Dictionary d;
        d.keysList = c.keys;
        d.valuesList = c.values;
        // Filling the lists alone does not fill the dictionary; this call builds the entries from
        // them.
        d.OnAfterDeserialize();
        std::vector<std::pair<std::string, int32_t>> loaded;
        for (const auto& [k, v] : d) loaded.emplace_back(k, v);
        // Compares the entries in iteration order, not just as a set.
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(d.Count(), c.loaded.size());
    }
}

TEST(SerializableDictionary, RunTimeChangesAreNeverStored) {
    Dictionary d;
    d.keysList = {"a"};
    d.valuesList = {1};
    d.OnAfterDeserialize();
    // Add and Set change the entries but not the two lists. Add refuses a key that exists, while
    // Set replaces its value.
    d.Add("b", 2);
    EXPECT_THROW(d.Add("a", 5), lang::ArgumentException);
    d.Set("a", 7);
    EXPECT_EQ(d["a"], 7);
    // Unlike std::map, indexing a missing key throws and inserts nothing; Get with a default is
    // the way to read without throwing.
    EXPECT_THROW(d["missing"], lang::KeyNotFoundException);
    EXPECT_EQ(d.Get("missing", -1), -1);
    EXPECT_TRUE(d.ContainsValue(2));

    // Does not copy the entries back, so the JSON still has just "a" with 1, without "b" and
    // without the 7 set above.
    d.OnBeforeSerialize();
    const std::string stored = framework::PlatformJson::Serialize(d);
    EXPECT_EQ(stored, "{\"keysList\":[\"a\"],\"valuesList\":[1]}");
    auto loaded = framework::PlatformJson::Deserialize<Dictionary>(stored);
    // Deserialize restores the lists, and the entries are then built from them, so "a" is 1 again.
    loaded.OnAfterDeserialize();
    EXPECT_FALSE(loaded.ContainsKey("b"));
    EXPECT_EQ(loaded["a"], 1);
    EXPECT_TRUE(loaded.Remove("a"));
    EXPECT_FALSE(loaded.Remove("a"));
}
