// The stored forms of CustomPlayerPrefs, read straight from the store, under the C locale and under a
// comma-decimal one; the save-now flags; the object fallback between the two JSON readers.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/storage/AndroidPlayerPrefsStorage.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/storage/StorageUtility.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/OverflowException.h"
#include "tests/framework/storage/PrefsFixture.h"
#include "tests/platform/lang/ProcessLocale.h"
#include "tests/platform/lang/ScopedTimeZone.h"

using engine::PlayerPrefs;
using framework::CustomPlayerPrefs;

namespace prefstest {

// The defaults of a, b and name differ from zero and empty, so a field that kept its constructor
// value can be told from one that was cleared.
struct Settings {
    int32_t a = 5;
    int32_t b = 6;
    bool on = false;
    float f = 0.0f;
    std::string name = "x";
};

void DescribeType(lang::TypeBuilder<Settings>& t);
inline void DescribeType(lang::TypeBuilder<Settings>& t) {
    // The fields are listed in the order of the struct, and the stored JSON follows it: a, b, on,
    // f, name. The names given here are the keys in saved texts, so changing one cuts off values
    // already stored.
    t.Named("Test.Settings")
        .Field("a", &Settings::a)
        .Field("b", &Settings::b)
        .Field("on", &Settings::on)
        .Field("f", &Settings::f)
        .Field("name", &Settings::name);
}

}  // namespace prefstest

namespace {

// Opens the store after the locale is in place and closes it before the locale is put back, so
// reading and writing both happen under the locale being tested.
class CustomPlayerPrefsUnderLocale : public UnderProcessLocale {
  protected:
    void SetUp() override {
        UnderProcessLocale::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // store would still be opened for a skipped test.
        if (IsSkipped()) return;
        store_ = std::make_unique<PrefsStore>();
    }
    void TearDown() override {
        // Has to come before the base TearDown. After a skip the pointer is null and reset does
        // nothing.
        store_.reset();
        UnderProcessLocale::TearDown();
    }
    std::unique_ptr<PrefsStore> store_;
};
LANG_TEST_UNDER_LOCALES(CustomPlayerPrefsUnderLocale);

}  // namespace

// Of the stored integers, 1 alone reads as true. The default counts for a missing key but not for
// an odd value: 2 reads as false even when the default is true.
TEST_P(CustomPlayerPrefsUnderLocale, BooleansAreTheIntegersOneAndZero) {
    CustomPlayerPrefs::SetBool("t", true);
    CustomPlayerPrefs::SetBool("f", false);
    PlayerPrefs::SetInt("two", 2);
    struct Case {
        const char* key;
        int32_t stored;
        bool read;
        bool readWithTrueDefault;
    };
    for (const Case& c : {Case{"t", 1, true, true}, Case{"f", 0, false, false}, Case{"two", 2, false, false},
                          Case{"absent", -1, false, true}}) {
        SCOPED_TRACE(c.key);
        // The -1 is what GetInt gives for a missing key, so the "absent" row also proves that
        // nothing was stored there.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.stored);
        EXPECT_EQ(CustomPlayerPrefs::GetBool(c.key), c.read);
        EXPECT_EQ(CustomPlayerPrefs::GetBool(c.key, true), c.readWithTrueDefault);
    }
    EXPECT_FALSE(CustomPlayerPrefs::GetBool("absent", false));
}

TEST_P(CustomPlayerPrefsUnderLocale, DoublesAreInvariantG17Text) {
    struct Case {
        double value;
        const char* text;
    };
    // Seventeen significant digits are enough to bring a double back exactly, which is why 0.1 is
    // stored as 0.10000000000000001. Values that need fewer digits stay short, as 0.5 does. The
    // last row is the smallest positive double.
    const std::vector<Case> cases = {
        {0.1, "0.10000000000000001"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {1.0 / 3.0, "0.33333333333333331"},
        {1e300, "1.0000000000000001E+300"},
        {123456789.0, "123456789"},
        {5e-324, "4.9406564584124654E-324"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CustomPlayerPrefs::SetDouble("d", c.value);
        EXPECT_EQ(PlayerPrefs::GetString("d"), c.text);
        EXPECT_EQ(CustomPlayerPrefs::GetDouble("d"), c.value);
    }
    CustomPlayerPrefs::SetDouble("nan", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(PlayerPrefs::GetString("nan"), "NaN");
    // NaN does not equal itself, so an ordinary comparison would fail even for a correct read.
    EXPECT_TRUE(std::isnan(CustomPlayerPrefs::GetDouble("nan")));

    // Spaces around the number are skipped and a comma is taken as a thousands separator, so
    // "1,000.5" gives 1000.5 under either locale. The default of -7 cannot come from one of the
    // good texts, so seeing it means that the parse failed.
    struct Stored {
        const char* text;
        double read;
    };
    // Text put there by hand: a comma-decimal locale must not turn "0.5" into 5; what does not parse is the
    // default.
    for (const Stored& s : {Stored{"0.5", 0.5}, Stored{" 2.5 ", 2.5}, Stored{"1,000.5", 1000.5},
                            Stored{"1e3", 1000.0}, Stored{"abc", -7.0}, Stored{"", -7.0}}) {
        SCOPED_TRACE(s.text);
        PlayerPrefs::SetString("text", s.text);
        EXPECT_EQ(CustomPlayerPrefs::GetDouble("text", -7.0), s.read);
    }
    EXPECT_EQ(CustomPlayerPrefs::GetDouble("absent", -7.0), -7.0);
    EXPECT_EQ(CustomPlayerPrefs::GetDouble("absent"), 0.0);
}

TEST_P(CustomPlayerPrefsUnderLocale, DatesAreTheDecimalBinaryForm) {
    const lang::DateTime utc(2020, 1, 2, 3, 4, 5, lang::DateTimeKind::Utc);
    CustomPlayerPrefs::SetDateTime("min", lang::DateTime::MinValue());
    CustomPlayerPrefs::SetDateTime("utc", utc);
    CustomPlayerPrefs::SetDateTime("unspecified", lang::DateTime(2020, 1, 2, 3, 4, 5));
    // The minimum date has zero ticks and an unspecified kind adds no bits, so the text is a plain
    // 0.
    EXPECT_EQ(PlayerPrefs::GetString("min"), "0");
    // 637135310450000000 ticks, plus 2^62 for the kind.
    EXPECT_EQ(PlayerPrefs::GetString("utc"), "5248821328877387904");
    EXPECT_EQ(PlayerPrefs::GetString("unspecified"), "637135310450000000");

    const lang::DateTime backUtc = CustomPlayerPrefs::GetDateTime("utc");
    // The kind is stored in the top bits next to the ticks, so it is checked separately from the
    // instant.
    EXPECT_EQ(backUtc.Kind(), lang::DateTimeKind::Utc);
    EXPECT_EQ(backUtc.Ticks(), utc.Ticks());
    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("unspecified").Kind(), lang::DateTimeKind::Unspecified);
    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("min"), lang::DateTime::MinValue());
    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("absent"), CustomPlayerPrefs::DEFAULT_DATE_TIME);
    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("absent", utc), utc);

    // A local time stores its UTC instant with bit 63 set: the same text in every zone, and it reads back as
    // the local time of that instant in the zone current when reading.
    for (const char* zone : {"Europe/Berlin", "America/New_York"}) {
        SCOPED_TRACE(zone);
        // The zone holds for one turn of the loop, so utc.ToLocalTime() below gives a different
        // clock time in each turn while the instant stays the same.
        ScopedTimeZone tz(zone);
        if (!tz.Installed()) GTEST_SKIP() << zone << " is not installed (tzdata)";
        CustomPlayerPrefs::SetDateTime(std::string("local.") + zone, utc.ToLocalTime());
        // 637135310450000000 ticks less 2^63, which is 9223372036854775808, gives
        // -8586236726404775808: setting bit 63 makes the signed number negative.
        EXPECT_EQ(PlayerPrefs::GetString(std::string("local.") + zone), "-8586236726404775808");
    }
    // The value written under Berlin time is now read under New York time. The loop has already
    // skipped the test if this zone is not installed.
    ScopedTimeZone newYork("America/New_York");
    const lang::DateTime back = CustomPlayerPrefs::GetDateTime("local.Europe/Berlin");
    EXPECT_EQ(back.Kind(), lang::DateTimeKind::Local);
    // New York is five hours behind UTC in January, so 03:04:05 on the 2nd becomes 22:04:05 on the
    // 1st.
    EXPECT_EQ(back, lang::DateTime(2020, 1, 1, 22, 4, 5));  // 03:04:05 UTC in New York
    EXPECT_EQ(back.ToUniversalTime(), utc);
}

// Unlike GetDouble, which falls back to its default, GetDateTime throws on text it cannot read.
// The exception tells the cases apart: not a whole number, too large for 64 bits, or a number
// whose ticks lie outside the range of dates.
TEST_P(CustomPlayerPrefsUnderLocale, BadDateTextFailsTheRead) {
    PlayerPrefs::SetString("word", "soon");
    PlayerPrefs::SetString("decimal", "1.5");
    PlayerPrefs::SetString("huge", "99999999999999999999");
    PlayerPrefs::SetString("range", "7767064994427387904");  // UTC kind, one tick past the maximum date
    EXPECT_THROW(CustomPlayerPrefs::GetDateTime("word"), lang::FormatException);
    EXPECT_THROW(CustomPlayerPrefs::GetDateTime("decimal"), lang::FormatException);
    EXPECT_THROW(CustomPlayerPrefs::GetDateTime("huge"), lang::OverflowException);
    // Taking off 2^62 for the kind leaves 3155378976000000000 ticks, and the last valid date has
    // 3155378975999999999.
    EXPECT_THROW(CustomPlayerPrefs::GetDateTime("range"), lang::ArgumentException);
    PlayerPrefs::SetString("spaced", " 0 ");
    // Spaces around the number are accepted. The default is the maximum date, so getting the
    // minimum proves that the text was really read.
    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("spaced", lang::DateTime::MaxValue()),
              lang::DateTime::MinValue());
}

TEST_P(CustomPlayerPrefsUnderLocale, ObjectsAreCompactJsonInDeclarationOrder) {
    // b is left alone and is still written, as 6: the text holds the complete object, not just
    // what was changed.
    prefstest::Settings s;
    s.a = 1;
    s.on = true;
    s.f = 0.1f;
    s.name = "\xc3\xa9";
    CustomPlayerPrefs::SetObjectValue("o", s);
    // The float is written as 0.1 and not widened to a double's digits, and the two UTF-8 bytes of
    // the accented letter go in as they are, without an escape.
    EXPECT_EQ(PlayerPrefs::GetString("o"), "{\"a\":1,\"b\":6,\"on\":true,\"f\":0.1,\"name\":\"\xc3\xa9\"}");
    const auto back = CustomPlayerPrefs::GetObjectValue<prefstest::Settings>("o");
    EXPECT_EQ(back.a, 1);
    EXPECT_EQ(back.f, 0.1f);
    EXPECT_EQ(back.name, "\xc3\xa9");

    // A null object is stored as empty text and reads back as the given default.
    CustomPlayerPrefs::SetObjectValue("null", std::shared_ptr<prefstest::Settings>());
    EXPECT_TRUE(PlayerPrefs::HasKey("null"));
    // Asking with the default "absent" separates a key stored with empty text from a key that is
    // not there.
    EXPECT_EQ(PlayerPrefs::GetString("null", "absent"), "");
    prefstest::Settings fallback;
    fallback.a = 99;
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<prefstest::Settings>("null", fallback).a, 99);
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<prefstest::Settings>("absent", fallback).a, 99);
    // An empty optional is stored like a null pointer, as empty text under an existing key.
    CustomPlayerPrefs::SetObjectValue("none", std::optional<prefstest::Settings>());
    EXPECT_EQ(PlayerPrefs::GetString("none", "absent"), "");
}

// GetObjectValue tries the outside JSON library first and turns to the framework's reader when
// that one fails. The cases show what each road gives for the same type, with 5 and 6 as the
// constructor's values of a and b.
TEST_F(PrefsTest, ObjectsFallBackToTheFrameworkReader) {
    struct Case {
        const char* name;
        const char* stored;
        int32_t a;
        int32_t b;
        float f;
    };
    const std::vector<Case> cases = {
        // Fields the text leaves out keep the constructor's values.
        {"missing fields", "{\"a\":9}", 9, 6, 0.0f},
        // Not JSON for the outside library; the framework's own reader takes these.
        {"bare NaN", "{\"a\":2,\"f\":NaN}", 2, 6, std::numeric_limits<float>::quiet_NaN()},
        {"no commas", "{\"a\":3 \"b\":4}", 3, 4, 0.0f},
        // The outside reader refuses a text for a number; the framework's drops the field.
        {"wrong kind", "{\"a\":\"7\",\"b\":1}", 5, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetString("o", c.stored);
        // For "no commas" the outside library fails and the framework's reader still finds a as 3
        // and b as 4. For "wrong kind" it passes over the text "7", so a stays 5 while b becomes
        // 1.
        const auto s = CustomPlayerPrefs::GetObjectValue<prefstest::Settings>("o");
        EXPECT_EQ(s.a, c.a);
        EXPECT_EQ(s.b, c.b);
        // The second half is for the NaN row, where the plain comparison is false even if both
        // sides are NaN.
        EXPECT_TRUE(s.f == c.f || (std::isnan(s.f) && std::isnan(c.f)));
    }
    // Neither reader: the framework reader's error reaches the caller, or its null for a nullable type.
    PlayerPrefs::SetString("o", "garbage");
    // A plain struct has no way to say "nothing", so the read throws; a shared_ptr can, so it
    // comes back null. The default that serves empty text is not used for text that cannot be
    // read.
    EXPECT_THROW(CustomPlayerPrefs::GetObjectValue<prefstest::Settings>("o"), lang::InvalidCastException);
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<std::shared_ptr<prefstest::Settings>>("o"), nullptr);
}

TEST_F(PrefsTest, SaveNowFlagsAndDeletesMakeValuesDurable) {
    struct Case {
        const char* key;
        std::function<void(bool)> set;
    };
    // Each setter writes a key of its own. A key shared with an earlier row would already be in
    // the file, and the check made before the save would fail.
    const std::vector<Case> cases = {
        {"bool", [](bool save) { CustomPlayerPrefs::SetBool("bool", true, save); }},
        {"int", [](bool save) { CustomPlayerPrefs::SetInt("int", 3, save); }},
        {"float", [](bool save) { CustomPlayerPrefs::SetFloat("float", 0.5f, save); }},
        {"double", [](bool save) { CustomPlayerPrefs::SetDouble("double", 0.5, save); }},
        {"date", [](bool save) { CustomPlayerPrefs::SetDateTime("date", lang::DateTime(2001, 1, 1), save); }},
        {"string", [](bool save) { CustomPlayerPrefs::SetString("string", "s", save); }},
        {"object",
         [](bool save) { CustomPlayerPrefs::SetObjectValue("object", prefstest::Settings{}, save); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Without the flag the value is in memory and HasKey sees it, but the file does not have
        // it yet. The same call with true puts it there.
        c.set(false);
        EXPECT_TRUE(CustomPlayerPrefs::HasKey(c.key));
        EXPECT_FALSE(store_.SavedInFile(c.key));
        c.set(true);
        EXPECT_TRUE(store_.SavedInFile(c.key));
    }
    PlayerPrefs::SetInt("deleted", 1);
    // Puts the key in the file first, or the check after DeleteKey would pass without showing
    // anything.
    PlayerPrefs::Save();
    CustomPlayerPrefs::DeleteKey("deleted");
    // No Save is called after DeleteKey or DeleteAll; both reach the file themselves. DeleteKey
    // leaves the other saved keys in place.
    EXPECT_FALSE(store_.SavedInFile("deleted"));
    EXPECT_TRUE(store_.SavedInFile("int"));
    CustomPlayerPrefs::DeleteAll();
    EXPECT_FALSE(store_.SavedInFile("int"));
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("string"));
}

// Save here keeps the text in memory until PlayerPrefs::Save runs, whereas Remove changes the file
// at once. A missing key loads as empty text, so a caller cannot tell it from a stored empty one.
TEST_F(PrefsTest, StorageUtilityKeepsTextsAndRemovingSaves) {
    framework::StorageUtility& storage = framework::StorageUtility::Instance();
    EXPECT_EQ(storage.Load("deviceIdKey"), "");
    storage.Save("deviceIdKey", "abc");
    EXPECT_EQ(storage.Load("deviceIdKey"), "abc");
    EXPECT_EQ(PlayerPrefs::GetString("deviceIdKey"), "abc");
    EXPECT_FALSE(store_.SavedInFile("deviceIdKey"));
    // The key has to be in the file before Remove, so that its absence afterwards is due to
    // Remove.
    PlayerPrefs::Save();
    storage.Remove("deviceIdKey");
    EXPECT_FALSE(store_.SavedInFile("deviceIdKey"));
    EXPECT_EQ(storage.Load("deviceIdKey"), "");
}

// The editor's storage was missing; it behaves as the device's.
TEST_F(PrefsTest, BothTextStoragesKeepTextsAndRemovingSaves) {
    framework::AndroidPlayerPrefsStorage device;
    framework::EditorStorage editor;
    for (framework::IStorage* storage :
         {static_cast<framework::IStorage*>(&device), static_cast<framework::IStorage*>(&editor)}) {
        SCOPED_TRACE(storage == &device ? "device" : "editor");
        storage->Initialize();
        // Both storages share the one PlayerPrefs store and the key k. The second turn finds it
        // empty because the first ended with Remove.
        EXPECT_EQ(storage->Load("k"), "");
        storage->Save("k", "v");
        EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
        // Save on a storage, like that of StorageUtility, does not write the file;
        // PlayerPrefs::Save on the next line does.
        EXPECT_FALSE(store_.SavedInFile("k"));
        PlayerPrefs::Save();
        storage->Remove("k");
        EXPECT_FALSE(store_.SavedInFile("k"));
        EXPECT_EQ(storage->Load("k"), "");
    }
}
