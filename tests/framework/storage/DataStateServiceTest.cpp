// The data state service: paths mirrored to preference keys, read lazily, surviving a restart; the type
// check before the store is written; the start-up step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/storage/DataStateService.h"
#include "host/ServiceContainer.h"
#include "host/ServiceDescriptorExtensions.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/DateTime.h"
#include "tests/framework/storage/PrefsFixture.h"

using engine::PlayerPrefs;
using framework::DataState;
using framework::DataStateService;

namespace servicetest {

// A small record for the tests that store a described type rather than a number or text. Its
// product starts as "none", so a default-made record can be told from one with empty text.
struct Purchase {
    std::string product = "none";
    int32_t count = 0;
};
void DescribeType(lang::TypeBuilder<Purchase>& t);
// Kept in the namespace of Purchase so that an unqualified call can find it by argument-dependent
// lookup.
inline void DescribeType(lang::TypeBuilder<Purchase>& t) {
    // The field names and their order become the stored JSON, as in {"product":"gems","count":3},
    // so a change here breaks the exact texts expected below.
    t.Named("Test.Purchase").Field("product", &Purchase::product).Field("count", &Purchase::count);
}

}  // namespace servicetest

namespace {

// The store is a member of the base class, so it is open before service_ is made and closes only
// after service_ is gone. The destructor body runs before either goes, which drops the shared
// instance while the store is still open and keeps it from reaching the next test.
class DataStateServiceTest : public PrefsTest {
  protected:
    ~DataStateServiceTest() override { DataStateService::ResetInstance(); }
    std::shared_ptr<DataStateService> service_ = std::make_shared<DataStateService>();
};

}  // namespace

TEST_F(DataStateServiceTest, FreshInstallGivesTheDefaultWithoutWritingIt) {
    const std::string placement = service_->Get<std::string>(
        DataStateService::PlacementPath, std::string(DataStateService::NoPlacementSpecified));
    EXPECT_EQ(placement, "no_placement_specified");
    std::string held;
    // TryGet finds the default because the Get before it put that value into the tree; the store
    // itself stays without the key.
    EXPECT_TRUE(service_->TryGet("placement", held));
    EXPECT_EQ(held, "no_placement_specified");
    EXPECT_FALSE(PlayerPrefs::HasKey("placement"));
}

TEST_F(DataStateServiceTest, AValueSetWithWriteThroughSurvivesARestart) {
    service_->Set<std::string>("placement", "shop");
    service_->Set<int32_t>("stats.level", 12);
    service_->Set<float>("stats.ratio", 0.25f);
    service_->Set<bool>("flags.seen", true);
    // The expected text for this date is one 64-bit number: 637135310450000000 ticks plus 2^62,
    // the mark for Utc, gives 5248821328877387904. That is how the kind survives along with the
    // time.
    service_->Set<lang::DateTime>("when", lang::DateTime(2020, 1, 2, 3, 4, 5, lang::DateTimeKind::Utc));
    service_->Set<servicetest::Purchase>("last", servicetest::Purchase{"gems", 3});
    // The last argument turns write-through off, so the value lives in the tree of this service
    // alone and a new service gets the caller's default.
    service_->Set<std::string>("memory.only", "kept here", false);

    // One key per path, named by the whole path.
    EXPECT_EQ(PlayerPrefs::GetString("placement"), "shop");
    EXPECT_EQ(PlayerPrefs::GetInt("stats.level"), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat("stats.ratio"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("flags.seen"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("when"), "5248821328877387904");
    EXPECT_EQ(PlayerPrefs::GetString("last"), "{\"product\":\"gems\",\"count\":3}");
    EXPECT_FALSE(PlayerPrefs::HasKey("memory.only"));
    EXPECT_EQ(service_->Get<std::string>("memory.only"), "kept here");

    // Both steps are needed: reopening shows that the values reached the files, and a new service
    // starts with an empty tree, so each Get has to go to the store.
    store_.Restart();
    auto next = std::make_shared<DataStateService>();
    std::string text;
    EXPECT_FALSE(next->TryGet("placement", text));  // nothing is read before it is asked for
    EXPECT_EQ(next->Get<std::string>("placement", "no_placement_specified"), "shop");
    EXPECT_EQ(next->Get<int32_t>("stats.level", -1), 12);
    EXPECT_EQ(next->Get<float>("stats.ratio", -1.0f), 0.25f);
    EXPECT_TRUE(next->Get<bool>("flags.seen", false));
    const auto when = next->Get<lang::DateTime>("when");
    // The kind is checked by itself because the date expected on the next line is built without
    // one.
    EXPECT_EQ(when.Kind(), lang::DateTimeKind::Utc);
    EXPECT_EQ(when, lang::DateTime(2020, 1, 2, 3, 4, 5));
    const auto last = next->Get<servicetest::Purchase>("last");
    EXPECT_EQ(last.product, "gems");
    EXPECT_EQ(last.count, 3);
    EXPECT_EQ(next->Get<std::string>("memory.only", "gone"), "gone");
}

TEST_F(DataStateServiceTest, BooleansAreOneAndZeroAndMissingKeysGiveTheDefault) {
    PlayerPrefs::SetInt("two", 2);
    PlayerPrefs::SetInt("one", 1);
    // Only a missing key gives the default. A stored 2 is present but is not 1, so it reads as
    // false even though the default is true.
    EXPECT_FALSE(service_->Get<bool>("two", true));
    EXPECT_TRUE(service_->Get<bool>("one", false));
    EXPECT_TRUE(service_->Get<bool>("absent", true));
    service_->Set<bool>("off", false);
    // The default of -1 tells a written 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("off", -1), 0);
}

TEST_F(DataStateServiceTest, RemoveDropsKeyAndValue) {
    service_->Set<int32_t>("a", 1);
    service_->Set<int32_t>("a.b", 2);
    // In the tree, "a" is both a value and the node that holds "b", and both go. In the store, "a"
    // and "a.b" are unrelated keys, so just the one named exactly is deleted.
    service_->Remove("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    int32_t v = 0;
    EXPECT_FALSE(service_->TryGet("a.b", v));  // the node of the same name went with it
    EXPECT_EQ(service_->Get<int32_t>("a", 77), 77);
    EXPECT_TRUE(PlayerPrefs::HasKey("a.b"));  // other keys stay
}

TEST_F(DataStateServiceTest, ListenersHearTheFirstReadAndEverySet) {
    std::vector<std::string> seen;
    // The casts rely on both arguments holding an int32_t, also on the first read, where the old
    // value is the type's zero and not null.
    service_->AddListener("coins", [&](const lang::ObjectPtr& o, const lang::ObjectPtr& n) {
        seen.push_back(std::to_string(*o.As<int32_t>()) + "->" + std::to_string(*n.As<int32_t>()));
    });
    PlayerPrefs::SetInt("coins", 40);
    EXPECT_EQ(service_->Get<int32_t>("coins"), 40);
    EXPECT_EQ(service_->Get<int32_t>("coins"), 40);  // now from the tree: no second call
    service_->Set<int32_t>("coins", 50);
    // Changes the store behind the service's back. The tree still holds 50, so finding 50 in the
    // store at the end proves that the equal Set wrote again.
    PlayerPrefs::SetInt("coins", 0);
    service_->Set<int32_t>("coins", 50);  // the same value again: told again, written again
    EXPECT_EQ(seen, (std::vector<std::string>{"0->40", "40->50", "50->50"}));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 50);
    service_->RemoveListener("coins");
    service_->Set<int32_t>("coins", 1);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(DataStateServiceTest, AValueOfAnotherTypeIsRefusedBeforeTheStoreIsWritten) {
    service_->Set<int32_t>("level", 3);
    // The tree holds an int32_t under this path, so the Set throws before it writes, and tree and
    // store both keep 3.
    EXPECT_THROW(service_->Set<std::string>("level", "three"), lang::InvalidCastException);
    EXPECT_EQ(PlayerPrefs::GetInt("level", -1), 3);
    EXPECT_EQ(service_->Get<int32_t>("level"), 3);
    // A number is not converted on reading: asking for an int32_t as a float throws.
    EXPECT_THROW(service_->Get<float>("level"), lang::InvalidCastException);
}

// Three ways to fail: text that is no number where a date is expected, a field of the wrong type,
// and JSON that is cut short. All surface as FormatException, and the default is not used in their
// place.
TEST_F(DataStateServiceTest, StoredTextThatDoesNotReadFailsTheGet) {
    PlayerPrefs::SetString("date", "tomorrow");
    PlayerPrefs::SetString("record", "{\"count\":\"many\"}");
    PlayerPrefs::SetString("broken", "{\"count\":");
    EXPECT_THROW(service_->Get<lang::DateTime>("date"), lang::FormatException);
    EXPECT_THROW(service_->Get<servicetest::Purchase>("record"), lang::FormatException);
    EXPECT_THROW(service_->Get<servicetest::Purchase>("broken"), lang::FormatException);
    lang::DateTime d;
    // The failed Get left nothing in the tree, and TryGet does not go to the store, so it returns
    // false without throwing.
    EXPECT_FALSE(service_->TryGet("date", d));
    // Empty text is no value: the default.
    PlayerPrefs::SetString("empty", "");
    EXPECT_EQ(service_->Get<servicetest::Purchase>("empty", servicetest::Purchase{"dflt", 1}).product,
              "dflt");
}

TEST_F(DataStateServiceTest, ReferencesAreStoredAsJsonAndNullAsNull) {
    service_->Set<std::shared_ptr<servicetest::Purchase>>("ref", std::make_shared<servicetest::Purchase>());
    // A null reference is still written, as the text "null", so its key exists, unlike that of a
    // removed value.
    service_->Set<std::shared_ptr<servicetest::Purchase>>("none", nullptr);
    EXPECT_EQ(PlayerPrefs::GetString("ref"), "{\"product\":\"none\",\"count\":0}");
    EXPECT_EQ(PlayerPrefs::GetString("none"), "null");
    store_.Restart();
    DataStateService next;
    EXPECT_EQ(next.Get<std::shared_ptr<servicetest::Purchase>>("ref")->product, "none");
    EXPECT_EQ(next.Get<std::shared_ptr<servicetest::Purchase>>("none"), nullptr);
}

TEST_F(DataStateServiceTest, StartUpMakesTheQueuedServiceTheSharedOneUnlessOneExists) {
    host::ServiceContainer container;
    int completed = 0;
    service_->InitializeService(
        container, [&] { ++completed; }, nullptr);
    // The callback has run by the time InitializeService returns; nothing has to be waited for.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(DataStateService::Instance(), service_);

    // A container that already serves the abstraction leaves the shared service alone.
    DataStateService::ResetInstance();
    host::ServiceContainer serving;
    auto registered = std::make_shared<DataStateService>();
    // Registered under the interface, which is what the start-up step looks for in the container.
    host::AddSingletonService<DataStateService, framework::IDataStateService>(serving, registered);
    auto queued = std::make_shared<DataStateService>();
    // The completion callback may be null.
    queued->InitializeService(serving, nullptr, nullptr);
    const auto shared = DataStateService::Instance();
    // The queued service was not made the shared one, so Instance() supplies another. Holding
    // queued until here also means its address cannot be reused by that other object.
    EXPECT_NE(shared, queued);
    EXPECT_EQ(DataStateService::Instance(), shared);  // made once, then kept
}
