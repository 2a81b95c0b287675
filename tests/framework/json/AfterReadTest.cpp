// Values that a record completes after its fields were read (a serialisable dictionary's map, a serialised
// value's live value) are complete whichever reader read them. Regression: the readers never rebuilt them,
// so a dictionary in a loaded settings asset was empty until someone called OnAfterDeserialize by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/json/JSONSerializedValue.h"
#include "framework/json/JsonConvert.h"
#include "framework/json/PlatformJson.h"
#include "framework/services/AssetSource.h"
#include "framework/storage/SerializableDictionary.h"
#include "host/serialization/JsonDataSerializer.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/lang/TypeRegistry.h"
#include "tests/framework/FrameworkFixture.h"

namespace afterread {

using Prices = framework::SerializableDictionary<std::string, int32_t>;

struct Shop {
    Prices prices;
    framework::JSONSerializedValue bonus;
};
void DescribeType(lang::TypeBuilder<Shop>& t);
inline void DescribeType(lang::TypeBuilder<Shop>& t) {
    // The names given here are the JSON keys, so they must match those in kShop.
    t.Named("Test.AfterRead.Shop").Field("prices", &Shop::prices).Field("bonus", &Shop::bonus);
}

class ShopKeeper : public engine::Behaviour {
  public:
    Prices prices;
};
void DescribeType(lang::TypeBuilder<ShopKeeper>& t);
inline void DescribeType(lang::TypeBuilder<ShopKeeper>& t) {
    t.Named("Test.AfterRead.ShopKeeper").Base<engine::Behaviour>().Field("prices", &ShopKeeper::prices);
}

}  // namespace afterread

namespace {

using afterread::Shop;

// The dictionary is stored as two parallel lists paired by index: "gun" with 30 and "hat" with 5.
// The bonus is stored as JSON text plus a type name, so "7" becomes a live int32 only after both
// fields were read.
constexpr const char* kShop =
    R"({"prices": {"keysList": ["gun", "hat"], "valuesList": [30, 5]}, "bonus": {"json": "7", "type": "System.Int32"}})";

// The count is checked first because an unbuilt map shows up there as 0. A failed ASSERT stops
// this helper, not the loop that calls it.
void ExpectComplete(const Shop& shop) {
    ASSERT_EQ(shop.prices.Count(), 2u);
    EXPECT_EQ(shop.prices["gun"], 30);
    EXPECT_EQ(shop.prices["hat"], 5);
    ASSERT_TRUE(shop.bonus.Value());
    EXPECT_EQ(*shop.bonus.Value().As<int32_t>(), 7);
}

class AfterReadTest : public framework::testing::EngineFrameworkTest {
  protected:
    // Registration happens in the constructor, so both types are known before a test body reads or
    // copies them.
    AfterReadTest() { lang::TypeRegistry::Register<Shop, afterread::ShopKeeper>(); }
};

TEST_F(AfterReadTest, EveryReaderCompletesTheRecord) {
    // Needed by the settings reader alone, which finds the record by the name "Shop"; the others
    // take the text directly.
    Assets().Write("Settings/Shop.json", kShop);
    struct Case {
        const char* reader;
        // A plain function pointer suffices because the lambdas capture nothing; kShop is a
        // constant at namespace scope, so they can use it without a capture.
        std::shared_ptr<Shop> (*read)();
    };
    // The readers return different things, a typed object pointer or a plain value, so each lambda
    // turns its result into a shared_ptr<Shop> and one check serves them.
    const Case cases[] = {
        {"settings asset",
         [] { return framework::AssetSource::LoadSettings(lang::TypeOf<Shop>(), "Shop").As<Shop>(); }},
        {"platform JSON",
         [] { return std::make_shared<Shop>(framework::PlatformJson::Deserialize<Shop>(kShop)); }},
        {"framework JSON",
         [] {
             return framework::Tarnel::JsonConvert::DeserializeObject(kShop, lang::TypeOf<Shop>()).As<Shop>();
         }},
        {"storage JSON",
         [] {
             return host::JsonDataSerializer()
                 .Deserialize(std::string(kShop), lang::TypeOf<Shop>())
                 .As<Shop>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        std::shared_ptr<Shop> shop = c.read();
        ASSERT_NE(shop, nullptr);
        ExpectComplete(*shop);
    }
}

TEST_F(AfterReadTest, ACopyOfAnObjectRebuildsItsDictionary) {
    auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<afterread::ShopKeeper>();
    keeper->prices.keysList = {"gun"};
    keeper->prices.valuesList = {30};
    // Filling the lists by hand does not touch the map; this call builds it in the source object,
    // as a reader would do after its fields.
    keeper->prices.OnAfterDeserialize();
    auto* copy = engine::Object::Instantiate(keeper);
    ASSERT_NE(copy, nullptr);
    // The fallback 0 differs from the stored 30, so a copy whose lists arrived but whose map was
    // not rebuilt fails here.
    EXPECT_EQ(copy->prices.Get("gun", 0), 30);
}

}  // namespace
