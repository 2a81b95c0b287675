#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/reflection/MemberDeclaration.h"
#include "host/reflection/ReflectionHelper.h"
#include "platform/lang/Exceptions.h"

namespace reflectiontest {

struct IEngine {
    virtual ~IEngine() = default;
    virtual std::string Kind() const = 0;
};
void DescribeType(lang::TypeBuilder<IEngine>& t) {
    t.Named("Tests.Reflection.IEngine").AsInterface();
}

struct Jet final : IEngine {
    std::string Kind() const override { return "jet"; }
};
void DescribeType(lang::TypeBuilder<Jet>& t) {
    t.Named("Tests.Reflection.Jet").Interface<IEngine>();
}

struct Cargo {
    int32_t tons = 0;
};
void DescribeType(lang::TypeBuilder<Cargo>& t) {
    t.Named("Tests.Reflection.Cargo").Field("tons", &Cargo::tons);
}

class Vessel {
  public:
    virtual ~Vessel() = default;
    int32_t hull = 10;
    std::string Registry() const { return "R-" + std::to_string(hull); }
    int32_t Dock(int32_t bay) { return docked_ = bay; }
    int32_t Docked() const { return docked_; }

  private:
    int32_t docked_ = 0;
};
void DescribeType(lang::TypeBuilder<Vessel>& t) {
    t.Named("Tests.Reflection.Vessel").Field("hull", &Vessel::hull);
    host::MemberDeclaration<Vessel>(t)
        .Property<std::string>("Registry", &Vessel::Registry)
        .Method("Dock", &Vessel::Dock, {"bay"});
}

class Ship final : public Vessel {
  public:
    float speed = 1.5f;
    std::string name = "Kestrel";
    std::shared_ptr<IEngine> engine;
    static inline int32_t count = 3;
    static inline int32_t fleet = 0;

    int32_t Health() const { return health_; }
    void SetHealth(int32_t health) { health_ = health; }
    void SetCode(std::string code) { code_ = std::move(code); }
    const std::string& Code() const { return code_; }
    int32_t Hit(int32_t damage) { return health_ -= damage; }
    std::string Describe(const std::string& prefix, int32_t times) const {
        std::string text = prefix;
        for (int32_t i = 0; i < times; ++i) text += name;
        return text;
    }
    static int32_t Sum(int32_t a, int32_t b) { return a + b; }
    static int32_t Fleet() { return fleet; }
    static void SetFleet(int32_t value) { fleet = value; }

  private:
    int32_t Repair(int32_t amount) { return health_ += amount; }
    static std::string Motto() { return "onward"; }

    int32_t secret_ = 42;
    int32_t health_ = 100;
    std::string code_;

    friend void DescribeType(lang::TypeBuilder<Ship>& t) {
        t.Named("Tests.Reflection.Ship")
            .Base<Vessel>()
            .Field("speed", &Ship::speed)
            .Field("name", &Ship::name)
            .Field("engine", &Ship::engine)
            .Field("secret", &Ship::secret_);
        host::MemberDeclaration<Ship>(t)
            .StaticField("count", &Ship::count)
            .Property<int32_t>("Health", &Ship::Health, &Ship::SetHealth)
            .Property<std::string>("Code", nullptr, &Ship::SetCode)
            .StaticProperty<int32_t>("Fleet", &Ship::Fleet, &Ship::SetFleet)
            .Method("Hit", &Ship::Hit, {"damage"})
            .Method("Describe", &Ship::Describe, {"prefix", "times"})
            .Method("Repair", &Ship::Repair, {"amount"}, host::BindingFlags::NonPublic)
            .StaticMethod("Sum", &Ship::Sum, {"a", "b"})
            .StaticMethod("Motto", &Ship::Motto, {}, host::BindingFlags::NonPublic);
    }
};

}  // namespace reflectiontest

namespace {

using host::BindingFlags;
using host::ReflectionHelper;
using reflectiontest::Ship;

constexpr BindingFlags kInstance = BindingFlags::Instance | BindingFlags::Public;
constexpr BindingFlags kStatic = BindingFlags::Static | BindingFlags::Public;
constexpr BindingFlags kEverything =
    BindingFlags::Instance | BindingFlags::Static | BindingFlags::Public | BindingFlags::NonPublic;

class ReflectionHelperTest : public ::testing::Test {
  protected:
    const lang::Type* shipType = &lang::TypeOf<Ship>();
    std::shared_ptr<Ship> ship = std::make_shared<Ship>();
    lang::ObjectPtr obj{ship};
    void SetUp() override {
        Ship::count = 3;
        Ship::fleet = 0;
    }
};

TEST_F(ReflectionHelperTest, AnObjectFindsInstanceFieldsAndNoObjectFindsStaticOnes) {
    struct Case {
        const char* name;
        bool withObject;
        bool found;
    };
    const std::vector<Case> cases =
        {
            {"speed", true, true},     {"secret", true, true},
            {"hull", true, true},  // public, private, a base's
            {"count", true, false},    {"missing", true, false},
            {"count", false, true},    {"speed", false, false},
            {"missing", false, false},
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.withObject ? " with object" : " static"));
        auto field = ReflectionHelper::GetFieldInfo(shipType, c.withObject ? obj : lang::ObjectPtr(), c.name);
        ASSERT_EQ(field.has_value(), c.found);
        if (field) {
            EXPECT_EQ(field->Name(), c.name);
            EXPECT_EQ(field->IsStatic(), !c.withObject);
        }
    }
    EXPECT_FALSE(ReflectionHelper::GetFieldInfo(nullptr, obj, "speed"));
    EXPECT_FALSE(ReflectionHelper::GetPropertyInfo(nullptr, obj, "Health"));
}

TEST_F(ReflectionHelperTest, FieldValuesAreReadAsTheirTypes) {
    EXPECT_EQ(ReflectionHelper::GetFieldValue<float>(shipType, obj, "speed"), 1.5f);
    EXPECT_EQ(ReflectionHelper::GetFieldValue<int32_t>(shipType, obj, "secret"), 42);
    EXPECT_EQ(ReflectionHelper::GetFieldValue<int32_t>(shipType, obj, "hull"), 10);
    EXPECT_EQ(ReflectionHelper::GetFieldValue<int32_t>(shipType, {}, "count"), 3);
    // Missing fields and null values read as nothing; other types are cast errors.
    EXPECT_EQ(ReflectionHelper::GetFieldValue<int32_t>(shipType, obj, "missing"), std::nullopt);
    EXPECT_EQ(
        ReflectionHelper::GetFieldValue<std::shared_ptr<reflectiontest::IEngine>>(shipType, obj, "engine"),
        std::nullopt);
    EXPECT_THROW(ReflectionHelper::GetFieldValue<double>(shipType, obj, "speed"), lang::InvalidCastException);
    EXPECT_THROW(ReflectionHelper::GetFieldValue<std::string>(shipType, obj, "hull"),
                 lang::InvalidCastException);

    ship->engine = std::make_shared<reflectiontest::Jet>();
    auto engine =
        ReflectionHelper::GetFieldValue<std::shared_ptr<reflectiontest::IEngine>>(shipType, obj, "engine");
    ASSERT_TRUE(engine && *engine);
    EXPECT_EQ(engine->get(), ship->engine.get());
    auto jet = ReflectionHelper::GetFieldValue<std::shared_ptr<reflectiontest::Jet>>(shipType, obj, "engine");
    ASSERT_TRUE(jet && *jet);
    EXPECT_EQ((*jet)->Kind(), "jet");
    EXPECT_THROW(
        ReflectionHelper::GetFieldValue<std::shared_ptr<reflectiontest::Cargo>>(shipType, obj, "engine"),
        lang::InvalidCastException);
}

TEST_F(ReflectionHelperTest, FieldsAreSetWhenFoundAndMissingOnesAreIgnored) {
    ReflectionHelper::SetFieldValue(shipType, obj, "speed", 4.0f);
    ReflectionHelper::SetFieldValue(shipType, obj, "name", std::string("Osprey"));
    ReflectionHelper::SetFieldValue(shipType, obj, "hull", int32_t{12});
    ReflectionHelper::SetFieldValue(shipType, {}, "count", int32_t{9});
    ReflectionHelper::SetFieldValue(shipType, obj, "missing", int32_t{1});
    ReflectionHelper::SetFieldValue(shipType, obj, "count",
                                    int32_t{1});  // a static, not found with an object
    EXPECT_EQ(ship->speed, 4.0f);
    EXPECT_EQ(ship->name, "Osprey");
    EXPECT_EQ(ship->hull, 12);
    EXPECT_EQ(Ship::count, 9);

    auto jet = std::make_shared<reflectiontest::Jet>();
    ReflectionHelper::SetFieldValue(shipType, obj, "engine", jet);
    EXPECT_EQ(ship->engine.get(), jet.get());
    ReflectionHelper::SetFieldValue(shipType, obj, "engine", std::shared_ptr<reflectiontest::Jet>());
    EXPECT_EQ(ship->engine, nullptr);

    try {
        ReflectionHelper::SetFieldValue(shipType, obj, "speed", std::string("fast"));
        ADD_FAILURE() << "no error";
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Object of type 'string' cannot be converted to type 'float'.");
    }
    EXPECT_THROW(
        ReflectionHelper::SetFieldValue(shipType, obj, "engine", std::make_shared<reflectiontest::Cargo>()),
        lang::ArgumentException);
    EXPECT_EQ(ship->speed, 4.0f);
}

TEST_F(ReflectionHelperTest, AnObjectOfAnotherTypeIsRefused) {
    lang::ObjectPtr cargo(std::make_shared<reflectiontest::Cargo>());
    try {
        ReflectionHelper::GetFieldValue<float>(shipType, cargo, "speed");
        ADD_FAILURE() << "no error";
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Object does not match target type.");
    }
    EXPECT_THROW(ReflectionHelper::GetPropertyValue<int32_t>(shipType, cargo, "Health"),
                 lang::ArgumentException);
}

TEST_F(ReflectionHelperTest, PropertiesGoThroughTheirAccessors) {
    EXPECT_EQ(ReflectionHelper::GetPropertyValue<int32_t>(shipType, obj, "Health"), 100);
    ReflectionHelper::SetPropertyValue(shipType, obj, "Health", int32_t{60});
    EXPECT_EQ(ship->Health(), 60);
    EXPECT_EQ(ReflectionHelper::GetPropertyValue<std::string>(shipType, obj, "Registry"),
              "R-10");  // a base's

    ReflectionHelper::SetPropertyValue(shipType, obj, "Code", std::string("K7"));
    EXPECT_EQ(ship->Code(), "K7");
    EXPECT_THROW(ReflectionHelper::GetPropertyValue<std::string>(shipType, obj, "Code"),
                 lang::ArgumentException);
    EXPECT_THROW(ReflectionHelper::SetPropertyValue(shipType, obj, "Registry", std::string("x")),
                 lang::ArgumentException);
    EXPECT_THROW(ReflectionHelper::GetPropertyValue<float>(shipType, obj, "Health"),
                 lang::InvalidCastException);
    EXPECT_THROW(ReflectionHelper::SetPropertyValue(shipType, obj, "Health", 2.0f), lang::ArgumentException);

    EXPECT_EQ(ReflectionHelper::GetPropertyValue<int32_t>(shipType, obj, "Missing"), std::nullopt);
    ReflectionHelper::SetPropertyValue(shipType, obj, "Missing", int32_t{1});

    ReflectionHelper::SetPropertyValue(shipType, {}, "Fleet", int32_t{5});
    EXPECT_EQ(Ship::fleet, 5);
    EXPECT_EQ(ReflectionHelper::GetPropertyValue<int32_t>(shipType, {}, "Fleet"), 5);
    EXPECT_EQ(ReflectionHelper::GetPropertyValue<int32_t>(shipType, obj, "Fleet"), std::nullopt);  // static
    EXPECT_EQ(ReflectionHelper::GetPropertyValue<int32_t>(shipType, {}, "Health"), std::nullopt);  // instance
}

TEST_F(ReflectionHelperTest, PropertyDelegatesAreBoundToTheObject) {
    auto health = ReflectionHelper::CreateDelegateToPropertyGet<int32_t()>(shipType, obj, "Health", true);
    auto setHealth =
        ReflectionHelper::CreateDelegateToPropertySet<void(int32_t)>(shipType, obj, "Health", true);
    ASSERT_TRUE(health && setHealth);
    setHealth(25);
    EXPECT_EQ(ship->Health(), 25);
    std::weak_ptr<Ship> watch = ship;
    ship.reset();
    obj = nullptr;
    EXPECT_EQ(health(), 25);  // the delegate keeps its target
    health = nullptr;
    setHealth = nullptr;
    EXPECT_TRUE(watch.expired());
}

TEST_F(ReflectionHelperTest, PropertyDelegatesThatDoNotFit) {
    EXPECT_FALSE(ReflectionHelper::CreateDelegateToPropertyGet<float()>(shipType, obj, "Health", false));
    EXPECT_THROW(ReflectionHelper::CreateDelegateToPropertyGet<float()>(shipType, obj, "Health", true),
                 lang::ArgumentException);
    EXPECT_FALSE(ReflectionHelper::CreateDelegateToPropertySet<void(float)>(shipType, obj, "Health", false));
    struct Missing {
        const char* name;
        bool getter;
    };
    for (Missing m : {Missing{"Missing", true}, Missing{"Code", true}, Missing{"Registry", false}}) {
        SCOPED_TRACE(m.name);
        try {
            if (m.getter)
                ReflectionHelper::CreateDelegateToPropertyGet<std::string()>(shipType, obj, m.name, false);
            else
                ReflectionHelper::CreateDelegateToPropertySet<void(std::string)>(shipType, obj, m.name,
                                                                                 false);
            ADD_FAILURE() << "no error";
        } catch (const lang::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), "method");
        }
    }
}

TEST_F(ReflectionHelperTest, MethodsAreFoundWithTheCallersFlags) {
    auto hit =
        ReflectionHelper::CreateDelegateToMethod<int32_t(int32_t)>(shipType, "Hit", kInstance, true, obj);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit(30), 70);
    auto dock =
        ReflectionHelper::CreateDelegateToMethod<int32_t(int32_t)>(shipType, "Dock", kInstance, true, obj);
    ASSERT_TRUE(dock);  // a base's method
    dock(4);
    EXPECT_EQ(ship->Docked(), 4);
    auto describe = ReflectionHelper::CreateDelegateToMethod<std::string(const std::string&, int32_t)>(
        shipType, "Describe", kInstance, true, obj);
    ASSERT_TRUE(describe);
    EXPECT_EQ(describe("> ", 2), "> KestrelKestrel");

    // Non-public methods need NonPublic, static ones Static.
    EXPECT_THROW(
        ReflectionHelper::CreateDelegateToMethod<int32_t(int32_t)>(shipType, "Repair", kInstance, true, obj),
        lang::ArgumentNullException);
    auto repair = ReflectionHelper::CreateDelegateToMethod<int32_t(int32_t)>(
        shipType, "Repair", BindingFlags::Instance | BindingFlags::NonPublic, true, obj);
    ASSERT_TRUE(repair);
    EXPECT_EQ(repair(5), 75);
    EXPECT_THROW(ReflectionHelper::CreateDelegateToMethod<int32_t(int32_t, int32_t)>(shipType, "Sum",
                                                                                     kInstance, true, obj),
                 lang::ArgumentNullException);
    auto sum = ReflectionHelper::CreateDelegateToMethod<int32_t(int32_t, int32_t)>(shipType, "Sum", kStatic,
                                                                                   true, {});
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum(2, 3), 5);
}

TEST_F(ReflectionHelperTest, MethodDelegatesThatCannotBind) {
    EXPECT_FALSE(
        ReflectionHelper::CreateDelegateToMethod<int32_t(float)>(shipType, "Hit", kInstance, false, obj));
    try {
        ReflectionHelper::CreateDelegateToMethod<void(int32_t)>(shipType, "Hit", kInstance, true, obj);
        ADD_FAILURE() << "no error";
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot bind to the target method because its signature is not compatible with that "
                     "of the delegate type.");
    }
    // An instance method needs an instance of the type.
    EXPECT_FALSE(
        ReflectionHelper::CreateDelegateToMethod<int32_t(int32_t)>(shipType, "Hit", kInstance, false, {}));
    lang::ObjectPtr cargo(std::make_shared<reflectiontest::Cargo>());
    EXPECT_THROW(
        ReflectionHelper::CreateDelegateToMethod<int32_t(int32_t)>(shipType, "Hit", kInstance, true, cargo),
        lang::ArgumentException);
    EXPECT_THROW(ReflectionHelper::CreateDelegateToMethod<void()>(nullptr, "Hit", kInstance, true, obj),
                 lang::ArgumentNullException);
}

TEST_F(ReflectionHelperTest, AStaticMethodIsCallableWithItsOwnParameters) {
    host::MethodCallable sum = ReflectionHelper::CreateDelegateToMethod(shipType, "Sum", kStatic);
    EXPECT_EQ(sum.ParameterNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(sum.ParameterTypes(),
              (std::vector<const lang::Type*>{&lang::TypeOf<int32_t>(), &lang::TypeOf<int32_t>()}));
    EXPECT_EQ(&sum.ReturnType(), &lang::TypeOf<int32_t>());
    lang::ObjectPtr result = sum(int32_t{20}, int32_t{22});
    std::optional<int32_t> value;
    ASSERT_TRUE(host::ReflectionValues::TryUnbox(result, value));
    EXPECT_EQ(value, 42);

    EXPECT_THROW(sum(int32_t{1}), lang::ArgumentException);
    try {
        sum(int32_t{1}, std::string("2"));
        ADD_FAILURE() << "no error";
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Object of type 'string' cannot be converted to type 'int'.");
    }

    host::MethodCallable motto = ReflectionHelper::CreateDelegateToMethod(shipType, "Motto", kEverything);
    EXPECT_TRUE(motto.ParameterNames().empty());
    std::optional<std::string> text;
    ASSERT_TRUE(host::ReflectionValues::TryUnbox(motto(), text));
    EXPECT_EQ(text, "onward");

    EXPECT_THROW(ReflectionHelper::CreateDelegateToMethod(shipType, "Missing", kEverything),
                 lang::ArgumentNullException);
    EXPECT_THROW(ReflectionHelper::CreateDelegateToMethod(shipType, "Hit", kEverything),
                 lang::ArgumentException);
}

}  // namespace
