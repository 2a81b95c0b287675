/*
 * Exercises runtime type descriptions: how C++ types are declared to a registry, looked up, named,
 * walked, cast and constructed. A DescribeType overload beside each test type fills a TypeBuilder,
 * and TypeOf runs the registration on first use, then gives back the same descriptor, which is why
 * many checks compare addresses. A small JSON reader and writer drives the descriptors with
 * untyped pointers to show that they suffice for serialization. The registry is shared by the
 * tests in the process, so declared names must not clash by accident, and some types are reserved
 * for a single test that needs their first use.
 */
#include "platform/lang/Type.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/lang/TypeRegistry.h"

namespace {

using lang::Type;
using lang::TypeKind;
using lang::TypeOf;

// ---------------------------------------------------------------------------------------------- test types

enum class Rarity : int32_t { Common = 0, Rare = 1, Epic = 2 };
// Each overload sits in the namespace of the type it describes, where argument-dependent lookup on
// TypeBuilder<T> can find it.
void DescribeType(lang::TypeBuilder<Rarity>& t) {
    t.Named("Tests.Lang.Rarity")
        .Value("Common", Rarity::Common)
        .Value("Rare", Rarity::Rare)
        .Value("Epic", Rarity::Epic);
}

// The nonzero values are single bits, so a combined value can be split back into names: 5 is 4 +
// 1, Banner and RewardedVideo.
enum class AdSlots : int32_t { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };
void DescribeType(lang::TypeBuilder<AdSlots>& t) {
    t.Named("Tests.Lang.AdSlots")
        .Flags()
        .Value("None", AdSlots::None)
        .Value("RewardedVideo", AdSlots::RewardedVideo)
        .Value("Interstitial", AdSlots::Interstitial)
        .Value("Banner", AdSlots::Banner);
}

// 250 does not fit a signed byte and would read as -6 there, so this type shows whether the
// unsigned underlying type is respected.
enum class Tier : uint8_t { Low = 1, High = 250 };
void DescribeType(lang::TypeBuilder<Tier>& t) {
    t.Named("Tests.Lang.Tier").Value("Low", Tier::Low).Value("High", Tier::High);
}

struct IShape {
    virtual ~IShape() = default;
    virtual double Area() const = 0;
};
// AsInterface makes the type abstract and has it listed among Interfaces() of its implementers
// instead of as their BaseType().
void DescribeType(lang::TypeBuilder<IShape>& t) {
    t.Named("Tests.Lang.IShape").AsInterface();
}

struct Circle final : IShape {
    double radius = 0;
    // The factor 3 keeps areas exact: radius 2 gives 12.
    double Area() const override { return 3 * radius * radius; }
};
void DescribeType(lang::TypeBuilder<Circle>& t) {
    t.Named("Tests.Lang.Circle").Interface<IShape>().Field("radius", &Circle::radius);
}

struct Square final : IShape {
    double side = 0;
    double Area() const override { return side * side; }
};
void DescribeType(lang::TypeBuilder<Square>& t) {
    t.Named("Tests.Lang.Square").Interface<IShape>().Field("side", &Square::side);
}

// Has no virtual functions, so nothing about its dynamic type can be asked at run time; it is
// stored by value in Loadout.
struct Upgrade {
    std::string id;
    int32_t level = 0;
};
void DescribeType(lang::TypeBuilder<Upgrade>& t) {
    t.Named("Tests.Lang.Upgrade").Field("id", &Upgrade::id).Field("level", &Upgrade::level);
}

// Combines enum, scalar, sequence, map, optional and handle fields, plus a nested sequence and a
// sequence of handles, so that one round trip passes through the branches of Read and Write.
struct Loadout {
    std::string name;
    Rarity rarity = Rarity::Common;
    bool unlocked = false;
    float speed = 0;
    std::vector<int32_t> ammo;
    std::vector<Upgrade> upgrades;
    std::map<std::string, double> prices;
    std::optional<int32_t> bonus;
    std::vector<std::vector<std::string>> tags;
    std::shared_ptr<IShape> hitbox;
    std::vector<std::shared_ptr<IShape>> decals;
};
// The order of the Field calls is the order Fields() returns and Write emits. Moving one changes
// the JSON text that the round-trip test compares.
void DescribeType(lang::TypeBuilder<Loadout>& t) {
    t.Named("Tests.Lang.Loadout")
        .Field("name", &Loadout::name)
        .Field("rarity", &Loadout::rarity)
        .Field("unlocked", &Loadout::unlocked)
        .Field("speed", &Loadout::speed)
        .Field("ammo", &Loadout::ammo)
        .Field("upgrades", &Loadout::upgrades)
        .Field("prices", &Loadout::prices)
        .Field("bonus", &Loadout::bonus)
        .Field("tags", &Loadout::tags)
        .Field("hitbox", &Loadout::hitbox)
        .Field("decals", &Loadout::decals);
}

// Multiple inheritance: Body sits after IShape, so every cast moves the pointer.
struct INamed {
    virtual ~INamed() = default;
    virtual std::string Label() const = 0;
};
void DescribeType(lang::TypeBuilder<INamed>& t) {
    t.Named("Tests.Lang.INamed").AsInterface();
}

// The nonzero default for mass lets a test notice a pointer that was cast without the right
// offset.
struct Body {
    virtual ~Body() = default;
    int32_t mass = 7;
};
void DescribeType(lang::TypeBuilder<Body>& t) {
    t.Named("Tests.Lang.Body").Field("mass", &Body::mass);
}

struct Crate : IShape, Body, INamed {
    std::string label = "crate";
    double Area() const override { return 4; }
    std::string Label() const override { return label; }
};
// Base and Interface record the upcasts as well as the relations. The interfaces are later
// expected in the order they are declared here, IShape before INamed.
void DescribeType(lang::TypeBuilder<Crate>& t) {
    t.Named("Tests.Lang.Crate")
        .Interface<IShape>()
        .Base<Body>()
        .Interface<INamed>()
        .Field("label", &Crate::label);
}

struct SteelCrate final : Crate {
    int32_t rivets = 12;
};
// Names just its direct base. The fields of Crate and Body and both interfaces must be reached
// through that link.
void DescribeType(lang::TypeBuilder<SteelCrate>& t) {
    t.Named("Tests.Lang.SteelCrate").Base<Crate>().Field("rivets", &SteelCrate::rivets);
}

struct Outer {
    struct Inner {};
};
void DescribeType(lang::TypeBuilder<Outer::Inner>& t) {
    t.Named("Tests.Lang.Outer+Inner");
}

// Covers generic naming: a generic type, a plain type nested in it, and a generic nested in a
// generic.
template <class T>
struct Box {
    T content{};
    struct Lid {};
    template <class U>
    struct Pair {};
};
// Describes Box for any T. The name is the open one, with `1 for one parameter, and the closed
// name is built from it and the arguments. The template keyword is required because t depends on
// T.
template <class T>
void DescribeType(lang::TypeBuilder<Box<T>>& t) {
    t.template Generic<T>("Tests.Lang.Box`1").Field("content", &Box<T>::content);
}
// T cannot be deduced from Box<T>::Lid, so this overload is written for one concrete Box. Lid has
// no parameters of its own but still passes the argument of the enclosing Box.
void DescribeType(lang::TypeBuilder<Box<int32_t>::Lid>& t) {
    t.Generic<int32_t>("Tests.Lang.Box`1+Lid");
}
// Arguments run from the outer type to the inner one. The `1 in each part of the name tells how
// many belong to it, which gives Box<int>+Pair<string>.
void DescribeType(lang::TypeBuilder<Box<int32_t>::Pair<std::string>>& t) {
    t.Generic<int32_t, std::string>("Tests.Lang.Box`1+Pair`1");
}

// ---------------------------------------------------------------------------------------------- a generic
// walker

// Reads and writes any registered type through the registry alone, the way a JSON layer would.
using Json = nlohmann::ordered_json;

Json Write(const Type& type, const void* value);

// Picks the C++ type by comparing descriptors, since the void pointer carries none; the cast is
// valid because the descriptor and the pointer always travel together. A type not listed fails the
// test and writes null, so the walk goes on.
Json WriteScalar(const Type& type, const void* value) {
    if (type == TypeOf<bool>()) return *static_cast<const bool*>(value);
    if (type == TypeOf<int32_t>()) return *static_cast<const int32_t*>(value);
    if (type == TypeOf<float>()) return *static_cast<const float*>(value);
    if (type == TypeOf<double>()) return *static_cast<const double*>(value);
    if (type == TypeOf<std::string>()) return *static_cast<const std::string*>(value);
    ADD_FAILURE() << "no scalar " << type.DisplayName();
    return nullptr;
}

// Recurses over the kind of the type. The value must point to a live object of exactly the
// described type. Scalars, bool included, fall through to WriteScalar.
Json Write(const Type& type, const void* value) {
    switch (type.Kind()) {
        case TypeKind::Enum:
            return type.Enum()->Format(type.Enum()->Get(value));
        case TypeKind::Sequence: {
            Json array = Json::array();
            const auto& seq = *type.Sequence();
            for (size_t i = 0; i < seq.Size(value); ++i)
                array.push_back(Write(seq.ElementType(), seq.At(value, i)));
            return array;
        }
        case TypeKind::Map: {
            Json object = Json::object();
            const auto& map = *type.Map();
            // Keys arrive as untyped pointers and are read as strings, so a map walked here must
            // have string keys.
            map.ForEach(value, [&](const void* key, const void* v) {
                object[*static_cast<const std::string*>(key)] = Write(map.ValueType(), v);
            });
            return object;
        }
        case TypeKind::Optional: {
            // Value returns null for an empty optional, which becomes a JSON null.
            const void* content = type.Optional()->Value(value);
            return content ? Write(type.Optional()->ElementType(), content) : Json(nullptr);
        }
        case TypeKind::Handle: {
            // The handle may be declared as an interface without fields, so the object is first
            // converted to its concrete type. Without this step a Circle held as IShape would lose
            // its radius.
            lang::ObjectPtr object = type.Handle()->Get(value).ToRuntimeType();
            if (!object) return nullptr;
            // The type name is stored first and the fields are merged in after it, so "__type"
            // leads the object, as in the test text.
            Json record = {{"__type", object.PointerType()->FullName()}};
            record.update(Write(*object.PointerType(), object.Get()));
            return record;
        }
        case TypeKind::Record: {
            Json record = Json::object();
            for (const auto& field : type.Fields())
                record[field.Name()] = Write(field.FieldType(), field.Get(value));
            return record;
        }
        default:
            return WriteScalar(type, value);
    }
}

// The inverse of Write: fills an existing object in place, so the caller must supply a constructed
// value of the described type. It returns void, which the ASSERT macro below requires.
void Read(const Type& type, void* value, const Json& json) {
    switch (type.Kind()) {
        case TypeKind::Boolean:
            *static_cast<bool*>(value) = json.get<bool>();
            return;
        case TypeKind::Enum:
            // ValueOf gives an empty optional for an unknown name, and value() then throws
            // std::bad_optional_access.
            type.Enum()->Set(value, type.Enum()->ValueOf(json.get<std::string>()).value());
            return;
        case TypeKind::Sequence: {
            const auto& seq = *type.Sequence();
            // Clearing first makes the result replace the old content instead of adding to it.
            seq.Clear(value);
            // Append returns the address of the new element. That element is filled completely
            // before the next Append, which may move the storage and make the address stale.
            for (const auto& element : json) Read(seq.ElementType(), seq.Append(value), element);
            return;
        }
        case TypeKind::Map: {
            const auto& map = *type.Map();
            map.Clear(value);
            for (const auto& item : json.items()) {
                const std::string& key =
                    item.key();  // a plain name: clang 14 captures no structured bindings
                // The callback writes the key into storage supplied by the adapter, and Emplace
                // returns the slot of the mapped value, which is then read recursively.
                void* slot = map.Emplace(value, [&](void* k) { *static_cast<std::string*>(k) = key; });
                Read(map.ValueType(), slot, item.value());
            }
            return;
        }
        case TypeKind::Optional:
            // A value needs somewhere to go, so Emplace creates the content first and Read fills
            // it afterwards.
            if (json.is_null())
                type.Optional()->Reset(value);
            else
                Read(type.Optional()->ElementType(), type.Optional()->Emplace(value), json);
            return;
        case TypeKind::Handle: {
            if (json.is_null()) return type.Handle()->Set(value, nullptr);
            // The name is matched against registered types. Describing Loadout brings in IShape
            // but not its implementers, so a test must register the concrete types before reading.
            const Type* concrete = lang::TypeRegistry::Find(json.at("__type").get<std::string>());
            ASSERT_NE(concrete, nullptr);
            lang::ObjectPtr object = concrete->CreateInstance();
            // The whole JSON object is passed on, "__type" included; that key matches no field and
            // is skipped by the record branch.
            Read(*concrete, object.Get(), json);
            // Set converts the concrete object to the handle's element type, so the stored pointer
            // is adjusted to the right base.
            type.Handle()->Set(value, object);
            return;
        }
        case TypeKind::Record:
            // The JSON decides which fields are set: a key without a matching field is ignored,
            // and a field without a key keeps its value.
            for (const auto& [key, v] : json.items())
                if (const lang::Field* field = type.FindField(key))
                    Read(field->FieldType(), field->Get(value), v);
            return;
        default:
            // At most one of these tests matches. For another scalar type the value stays as it
            // was.
            if (type == TypeOf<int32_t>()) *static_cast<int32_t*>(value) = json.get<int32_t>();
            if (type == TypeOf<float>()) *static_cast<float*>(value) = json.get<float>();
            if (type == TypeOf<double>()) *static_cast<double*>(value) = json.get<double>();
            if (type == TypeOf<std::string>()) *static_cast<std::string*>(value) = json.get<std::string>();
    }
}

// ---------------------------------------------------------------------------------------------- records

TEST(TypeRecordTest, GenericWalkSetsEveryFieldByNameAndWritesItBackInDeclarationOrder) {
    // Loadout mentions just IShape, so the two shapes must be registered here or Read could not
    // find them by name.
    lang::TypeRegistry::Register<Circle, Square>();
    // Keys follow the order of the Field calls and map keys are sorted, since std::map writes them
    // that way. The fractions are exact in binary, so the text can survive a round trip unchanged.
    const std::string text =
        R"({"name":"blaster","rarity":"Epic","unlocked":true,"speed":2.5,"ammo":[3,1,4],)"
        R"("upgrades":[{"id":"barrel","level":2},{"id":"scope","level":1}],"prices":{"coin":10.5,"gem":2.0},)"
        R"("bonus":7,"tags":[["a","b"],[],["c"]],"hitbox":{"__type":"Tests.Lang.Circle","radius":2.0},)"
        R"("decals":[{"__type":"Tests.Lang.Square","side":3.0},null]})";

    Loadout loadout;
    Read(TypeOf<Loadout>(), &loadout, Json::parse(text));

    EXPECT_EQ(loadout.name, "blaster");
    EXPECT_EQ(loadout.rarity, Rarity::Epic);
    EXPECT_TRUE(loadout.unlocked);
    EXPECT_FLOAT_EQ(loadout.speed, 2.5F);
    EXPECT_EQ(loadout.ammo, (std::vector<int32_t>{3, 1, 4}));
    ASSERT_EQ(loadout.upgrades.size(), 2U);
    EXPECT_EQ(loadout.upgrades[1].id, "scope");
    EXPECT_EQ(loadout.upgrades[1].level, 1);
    EXPECT_EQ(loadout.prices, (std::map<std::string, double>{{"coin", 10.5}, {"gem", 2.0}}));
    EXPECT_EQ(loadout.bonus, 7);
    EXPECT_EQ(loadout.tags, (std::vector<std::vector<std::string>>{{"a", "b"}, {}, {"c"}}));
    // The cast proves that "__type" chose the class; the area below, 3 * 2 * 2, proves that the
    // radius was set on it.
    ASSERT_NE(dynamic_cast<Circle*>(loadout.hitbox.get()), nullptr);
    EXPECT_DOUBLE_EQ(loadout.hitbox->Area(), 12.0);
    ASSERT_EQ(loadout.decals.size(), 2U);
    EXPECT_DOUBLE_EQ(loadout.decals[0]->Area(), 9.0);
    EXPECT_EQ(loadout.decals[1], nullptr);

    // Comparing the dumped text checks order as well as values, because ordered_json keeps keys in
    // insertion order.
    EXPECT_EQ(Write(TypeOf<Loadout>(), &loadout).dump(), text);
}

TEST(TypeRecordTest, FieldsListTheirTypesAndReachMembersThroughBaseCasts) {
    const Type& steel = TypeOf<SteelCrate>();
    std::vector<std::string> names;
    for (const auto& f : steel.Fields()) names.push_back(f.Name());
    // Own fields first, then each base level's, as a record writer lists them.
    EXPECT_EQ(names, (std::vector<std::string>{"rivets", "label", "mass"}));
    // DeclaredFields leaves out what the bases contribute, so one of the three names remains.
    EXPECT_EQ(steel.DeclaredFields().size(), 1U);

    SteelCrate crate;
    EXPECT_EQ(steel.FindField("mass")->Get(&crate), &crate.mass);  // Body is not at offset 0
    EXPECT_EQ(steel.FindField("label")->Get(&crate), &crate.label);
    // An inherited field keeps the type that declared it, even when found through a derived one.
    EXPECT_EQ(&steel.FindField("mass")->DeclaringType(), &TypeOf<Body>());
    EXPECT_EQ(steel.FindField("missing"), nullptr);

    const Type& loadout = TypeOf<Loadout>();
    struct Case {
        const char* field;
        const Type& type;
        TypeKind kind;
    };
    const Case cases[] = {
        {"rarity", TypeOf<Rarity>(), TypeKind::Enum},
        {"ammo", TypeOf<std::vector<int32_t>>(), TypeKind::Sequence},
        {"prices", TypeOf<std::map<std::string, double>>(), TypeKind::Map},
        {"bonus", TypeOf<std::optional<int32_t>>(), TypeKind::Optional},
        {"hitbox", TypeOf<std::shared_ptr<IShape>>(), TypeKind::Handle},
        {"upgrades", TypeOf<std::vector<Upgrade>>(), TypeKind::Sequence},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_NE(loadout.FindField(c.field), nullptr);
        // Compares addresses: asking for the same C++ type in two places must give one descriptor,
        // not two equal ones.
        EXPECT_EQ(&loadout.FindField(c.field)->FieldType(), &c.type);
        EXPECT_EQ(c.type.Kind(), c.kind);
    }
    // A handle describes what it points to, here the interface and not an implementer.
    EXPECT_EQ(&TypeOf<std::shared_ptr<IShape>>().Handle()->ElementType(), &TypeOf<IShape>());
    using Prices = std::map<std::string, double>;
    EXPECT_EQ(&TypeOf<Prices>().Map()->KeyType(), &TypeOf<std::string>());
}

TEST(TypeRecordTest, AdaptersReportMisuse) {
    std::vector<int32_t> numbers{1};
    // The vector has one element, so index 1 is the first invalid one.
    EXPECT_THROW(TypeOf<std::vector<int32_t>>().Sequence()->At(&numbers, 1),
                 lang::ArgumentOutOfRangeException);

    std::shared_ptr<IShape> handle = std::make_shared<Circle>();
    auto square = std::make_shared<Square>();
    // A Body is not a shape: the handle refuses it and keeps what it had.
    EXPECT_THROW(
        TypeOf<std::shared_ptr<IShape>>().Handle()->Set(&handle, lang::ObjectPtr(std::make_shared<Body>())),
        lang::InvalidCastException);
    EXPECT_NE(dynamic_cast<Circle*>(handle.get()), nullptr);
    // Square implements the interface, so the same handle now accepts it. The address check shows
    // that the object itself was stored and not a copy.
    TypeOf<std::shared_ptr<IShape>>().Handle()->Set(&handle, lang::ObjectPtr(square));
    EXPECT_EQ(handle.get(), square.get());
}

// Two records that refer to each other are described in one registration and both come out complete.
struct Team;
// Team is just declared at this point, which is enough for a shared_ptr member. The DescribeType
// functions come after both definitions.
struct Member {
    std::shared_ptr<Team> team;
};
struct Team {
    std::vector<Member> members;
};
void DescribeType(lang::TypeBuilder<Member>& t) {
    t.Named("Tests.Lang.Member").Field("team", &Member::team);
}
void DescribeType(lang::TypeBuilder<Team>& t) {
    t.Named("Tests.Lang.Team").Field("members", &Team::members);
}

// Describing Team leads to List<Member>, to Member, and through its handle back to Team while Team
// is still being registered. The test follows that circle and must arrive at the descriptor it
// started from.
TEST(TypeRecordTest, RecordsThatReferToEachOtherRegisterTogether) {
    const Type& team = TypeOf<Team>();
    const Type& members = team.Fields().at(0).FieldType();
    EXPECT_EQ(members.DisplayName(), "System.Collections.Generic.List<Tests.Lang.Member>");
    const Type& member = members.Sequence()->ElementType();
    // A shared_ptr shows the name of its element, so the handle to Team reads as Team itself.
    EXPECT_EQ(member.Fields().at(0).FieldType().DisplayName(), "Tests.Lang.Team");
    EXPECT_EQ(&member.Fields().at(0).FieldType().Handle()->ElementType(), &team);
}

// ---------------------------------------------------------------------------------------------- names

TEST(TypeNameTest, DisplayNames) {
    struct Case {
        const Type& type;
        const char* display;
    };
    // The closed Dictionary<int, int> serves just to reach its open form, which shows its two
    // parameters as an empty list with a comma.
    const Type& openDictionary = *TypeOf<std::unordered_map<int32_t, int32_t>>().GenericTypeDefinition();
    // References, const and shared_ptr leave no trace in the name. Array brackets read from the
    // outside in: a one-dimensional array of int[,] is int[][,], with the outer rank first.
    const Case cases[] = {
        {TypeOf<int32_t>(), "int"},
        {TypeOf<bool>(), "bool"},
        {TypeOf<std::string>(), "string"},
        {TypeOf<void>(), "void"},
        {TypeOf<uint8_t>(), "byte"},
        {TypeOf<int8_t>(), "sbyte"},
        {TypeOf<int16_t>(), "short"},
        {TypeOf<uint16_t>(), "ushort"},
        {TypeOf<uint32_t>(), "uint"},
        {TypeOf<int64_t>(), "long"},
        {TypeOf<uint64_t>(), "ulong"},
        {TypeOf<float>(), "float"},
        {TypeOf<double>(), "double"},
        {TypeOf<char16_t>(), "char"},
        {TypeOf<lang::IDisposable>(), "System.IDisposable"},
        {TypeOf<Loadout>(), "Tests.Lang.Loadout"},
        {TypeOf<const Loadout&>(), "Tests.Lang.Loadout"},
        {TypeOf<std::shared_ptr<Loadout>>(), "Tests.Lang.Loadout"},
        {TypeOf<Outer::Inner>(), "Tests.Lang.Outer+Inner"},
        {TypeOf<std::vector<int32_t>>(), "System.Collections.Generic.List<int>"},
        {TypeOf<std::unordered_map<std::string, std::vector<int32_t>>>(),
         "System.Collections.Generic.Dictionary<string, System.Collections.Generic.List<int>>"},
        {TypeOf<std::map<int32_t, Rarity>>(),
         "System.Collections.Generic.SortedDictionary<int, Tests.Lang.Rarity>"},
        {TypeOf<std::optional<double>>(), "System.Nullable<double>"},
        {TypeOf<std::vector<std::shared_ptr<IShape>>>(),
         "System.Collections.Generic.List<Tests.Lang.IShape>"},
        {openDictionary, "System.Collections.Generic.Dictionary<,>"},
        {*TypeOf<std::vector<int32_t>>().GenericTypeDefinition(), "System.Collections.Generic.List<>"},
        {TypeOf<Box<std::string>>(), "Tests.Lang.Box<string>"},
        {TypeOf<Box<int32_t>::Lid>(), "Tests.Lang.Box<int>+Lid"},
        {TypeOf<Box<int32_t>::Pair<std::string>>(), "Tests.Lang.Box<int>+Pair<string>"},
        {lang::TypeRegistry::ArrayType(TypeOf<int32_t>()), "int[]"},
        {lang::TypeRegistry::ArrayType(TypeOf<int32_t>(), 2), "int[,]"},
        {lang::TypeRegistry::ArrayType(lang::TypeRegistry::ArrayType(TypeOf<int32_t>(), 2)), "int[][,]"},
        {lang::TypeRegistry::ArrayType(TypeOf<std::vector<std::string>>(), 3),
         "System.Collections.Generic.List<string>[,,]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        EXPECT_EQ(c.type.DisplayName(), c.display);
    }
}

TEST(TypeNameTest, FullShortAndNamespaceNames) {
    struct Case {
        const Type& type;
        const char* full;
        const char* name;
        const char* ns;
    };
    // Full names keep the `n arity and put the arguments in double brackets, while the short name
    // drops namespace, enclosing type and arguments. The namespace must end before the nested type
    // and must not be misled by the dots inside the brackets.
    const Case cases[] = {
        {TypeOf<int32_t>(), "System.Int32", "Int32", "System"},
        {TypeOf<Outer::Inner>(), "Tests.Lang.Outer+Inner", "Inner", "Tests.Lang"},
        {TypeOf<std::vector<int32_t>>(), "System.Collections.Generic.List`1[[System.Int32]]", "List`1",
         "System.Collections.Generic"},
        {TypeOf<std::unordered_map<std::string, Rarity>>(),
         "System.Collections.Generic.Dictionary`2[[System.String],[Tests.Lang.Rarity]]", "Dictionary`2",
         "System.Collections.Generic"},
        {TypeOf<Box<int32_t>::Lid>(), "Tests.Lang.Box`1+Lid[[System.Int32]]", "Lid", "Tests.Lang"},
        {lang::TypeRegistry::ArrayType(TypeOf<int32_t>(), 2), "System.Int32[,]", "Int32[,]", "System"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        EXPECT_EQ(c.type.FullName(), c.full);
        EXPECT_EQ(c.type.Name(), c.name);
        EXPECT_EQ(c.type.Namespace(), c.ns);
    }
}

namespace a {
// Shares its C++ name and its short name with the Widget in namespace b; the full names differ, so
// both can be registered.
struct Widget {};
void DescribeType(lang::TypeBuilder<Widget>& t) {
    t.Named("Tests.Lang.A.Widget");
}
}  // namespace a
namespace b {
struct Widget {};
void DescribeType(lang::TypeBuilder<Widget>& t) {
    t.Named("Tests.Lang.B.Widget");
}
}  // namespace b
// Reserved for one test that needs it unregistered at the start. Any earlier use through TypeOf
// would make that test fail.
struct NeverTouched {};
void DescribeType(lang::TypeBuilder<NeverTouched>& t) {
    t.Named("Tests.Lang.NeverTouched");
}

TEST(TypeLookupTest, ByFullNameShortNameAndCppType) {
    // Both Widgets must be present before the lookups, since one alone would be an unambiguous
    // match.
    lang::TypeRegistry::Register<Loadout, a::Widget, b::Widget>();
    EXPECT_EQ(lang::TypeRegistry::Find("Tests.Lang.Loadout"), &TypeOf<Loadout>());
    EXPECT_EQ(lang::TypeRegistry::Find("Tests.Lang.Outer+Inner"), &TypeOf<Outer::Inner>());
    EXPECT_EQ(lang::TypeRegistry::Find("System.Int32"), &TypeOf<int32_t>());
    EXPECT_EQ(lang::TypeRegistry::FindByShortName("Loadout"), &TypeOf<Loadout>());
    EXPECT_EQ(lang::TypeRegistry::Find(typeid(Loadout)), &TypeOf<Loadout>());

    // Two types share the short name: a lookup by it cannot choose.
    EXPECT_EQ(lang::TypeRegistry::FindByShortName("Widget"), nullptr);
    // The vector comparison also fixes the order, which here is the one in the Register call.
    EXPECT_EQ(lang::TypeRegistry::FindAllByShortName("Widget"),
              (std::vector<const Type*>{&TypeOf<a::Widget>(), &TypeOf<b::Widget>()}));

    // Open generics are named; closed ones repeat across C++ types and are not.
    TypeOf<std::vector<int32_t>>();
    EXPECT_EQ(lang::TypeRegistry::Find("System.Collections.Generic.List`1"),
              TypeOf<std::vector<int32_t>>().GenericTypeDefinition());
    // The closed list was registered just above, yet its full name finds nothing; it is reached
    // through TypeOf.
    EXPECT_EQ(lang::TypeRegistry::Find("System.Collections.Generic.List`1[[System.Int32]]"), nullptr);
    EXPECT_EQ(lang::TypeRegistry::Find("Tests.Lang.Nothing"), nullptr);
}

TEST(TypeLookupTest, ATypeIsFoundByNameOnlyOnceRegistered) {
    EXPECT_EQ(lang::TypeRegistry::Find("Tests.Lang.NeverTouched"), nullptr);
    lang::TypeRegistry::Register<NeverTouched>();
    EXPECT_EQ(lang::TypeRegistry::Find("Tests.Lang.NeverTouched"), &TypeOf<NeverTouched>());
}

// Claims the full name that Loadout already has, to provoke the clash.
struct Impostor {};
void DescribeType(lang::TypeBuilder<Impostor>& t) {
    t.Named("Tests.Lang.Loadout");
}
// Its DescribeType never calls Named, which must be rejected as well.
struct Nameless {};
void DescribeType(lang::TypeBuilder<Nameless>&) {}

// The second pass matters: a half-registered type left behind by the first failure could be
// returned as if it were valid.
TEST(TypeLookupTest, BadDeclarationsFailEveryTimeAndLeaveTheTablesAlone) {
    // Loadout has to own the name first. Otherwise, when this test runs alone, Impostor would
    // register and Loadout would be the one refused.
    TypeOf<Loadout>();
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            TypeOf<Impostor>();
            FAIL() << "a second type took the name";
        } catch (const lang::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Two types are declared with the name 'Tests.Lang.Loadout'.");
        }
        EXPECT_THROW(TypeOf<Nameless>(), lang::InvalidOperationException);
    }
    // The failed attempts must not have taken over the name entry.
    EXPECT_EQ(lang::TypeRegistry::Find("Tests.Lang.Loadout"), &TypeOf<Loadout>());
}

// Fails its first registration, as a declaration naming a bad type would.
std::atomic<int> flakyAttempts{0};
struct Flaky {
    int32_t value = 0;
};
void DescribeType(lang::TypeBuilder<Flaky>& t) {
    t.Named("Tests.Lang.Flaky").Field("value", &Flaky::value);
    // Throws after the name and field have been given, so a partly built description exists and
    // has to be thrown away. The counter is 0 on the first call alone, so later calls go through.
    if (flakyAttempts++ == 0) throw lang::InvalidOperationException("first time");
}

TEST(TypeLookupTest, AFailedRegistrationIsRetriedFromScratch) {
    EXPECT_THROW(TypeOf<Flaky>(), lang::InvalidOperationException);
    // The name must not stay behind after the failure.
    EXPECT_EQ(lang::TypeRegistry::Find("Tests.Lang.Flaky"), nullptr);
    const Type& flaky = TypeOf<Flaky>();
    // Exactly one field: had the first attempt left its field in place, the retry would list it
    // twice. The constructor count below guards against the same.
    EXPECT_EQ(flaky.Fields().size(), 1U);
    EXPECT_EQ(flaky.Constructors().size(), 1U);
    EXPECT_EQ(lang::TypeRegistry::Find("Tests.Lang.Flaky"), &flaky);
}

// Used by the concurrency test alone, so that the threads there really meet its first
// registration.
struct Contended {
    std::vector<Upgrade> upgrades;
    std::string note;
};
void DescribeType(lang::TypeBuilder<Contended>& t) {
    t.Named("Tests.Lang.Contended").Field("upgrades", &Contended::upgrades).Field("note", &Contended::note);
}

TEST(TypeLookupTest, ConcurrentFirstUsesAllSeeOneCompleteType) {
    constexpr int kThreads = 8;
    // Holds the threads until all eight have arrived, so their first calls to TypeOf overlap as
    // closely as possible.
    std::barrier start(kThreads);
    // The result vectors get their full size up front, and each thread writes just its own index,
    // so no lock is needed and no element moves.
    std::vector<const Type*> seen(kThreads);
    std::vector<size_t> fieldCounts(kThreads);
    std::vector<std::string> displays(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // i is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            const Type& t = TypeOf<Contended>();
            seen[i] = &t;
            fieldCounts[i] = t.Fields().size();
            // Goes one step beyond the type itself: a thread must not see Contended while the
            // types of its fields are still unfinished.
            displays[i] = t.Fields().front().FieldType().DisplayName();
        });
    }
    // Joining makes the writes of the threads visible here, so the results may be read without
    // further synchronization.
    for (auto& t : threads) t.join();
    for (int i = 0; i < kThreads; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_EQ(fieldCounts[i], 2U);
        EXPECT_EQ(displays[i], "System.Collections.Generic.List<Tests.Lang.Upgrade>");
    }
}

// ---------------------------------------------------------------------------------------------- hierarchy

TEST(TypeHierarchyTest, BaseChainInterfacesAndAssignability) {
    const Type& steel = TypeOf<SteelCrate>();
    EXPECT_EQ(steel.BaseType(), &TypeOf<Crate>());
    // Body is the base of Crate although IShape comes first in the C++ base list; interfaces do
    // not count in the base chain.
    EXPECT_EQ(steel.BaseType()->BaseType(), &TypeOf<Body>());
    EXPECT_EQ(TypeOf<Body>().BaseType(), nullptr);
    // SteelCrate declares no interface itself, so both come from Crate, in the order declared
    // there.
    EXPECT_EQ(steel.Interfaces(), (std::vector<const Type*>{&TypeOf<IShape>(), &TypeOf<INamed>()}));
    EXPECT_TRUE(TypeOf<IShape>().IsInterface());
    EXPECT_TRUE(TypeOf<IShape>().IsAbstract());
    EXPECT_FALSE(TypeOf<Crate>().IsAbstract());

    struct Case {
        const Type& from;
        const Type& to;
        bool assignable;
    };
    // Assignability runs upwards only. Body to IShape is false even though Crate has both as
    // bases, since neither derives from the other.
    const Case cases[] = {
        {steel, steel, true},
        {steel, TypeOf<Crate>(), true},
        {steel, TypeOf<Body>(), true},
        {steel, TypeOf<IShape>(), true},
        {steel, TypeOf<INamed>(), true},
        {TypeOf<Crate>(), steel, false},
        {TypeOf<Body>(), TypeOf<IShape>(), false},
        {TypeOf<Circle>(), TypeOf<INamed>(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.Name() + " -> " + c.to.Name());
        EXPECT_EQ(c.from.IsAssignableTo(c.to), c.assignable);
    }
}

TEST(TypeHierarchyTest, UpcastsGiveTheSubobjectsMultipleInheritanceLaysOut) {
    auto crate = std::make_shared<SteelCrate>();
    lang::ObjectPtr object(crate);
    // static_cast yields the address the compiler computes for each base, and the registry's casts
    // must produce the same one.
    EXPECT_EQ(object.CastTo(TypeOf<IShape>()).Get(), static_cast<IShape*>(crate.get()));
    EXPECT_EQ(object.CastTo(TypeOf<Body>()).Get(), static_cast<Body*>(crate.get()));
    EXPECT_EQ(object.CastTo(TypeOf<INamed>()).Get(), static_cast<INamed*>(crate.get()));
    // INamed lies after the other bases, so its address differs from that of the whole object.
    // This proves that the check above would catch a cast that returns the pointer unchanged.
    EXPECT_NE(object.CastTo(TypeOf<INamed>()).Get(), static_cast<void*>(crate.get()));
    EXPECT_EQ(object.As<INamed>()->Label(), "crate");
    EXPECT_EQ(object.As<Body>()->mass, 7);
    // A cast to an unrelated type gives an empty pointer and does not throw.
    EXPECT_FALSE(object.CastTo(TypeOf<Circle>()));
    EXPECT_EQ(object.As<Square>(), nullptr);

    // The casts share ownership with the original.
    std::shared_ptr<INamed> named = object.As<INamed>();
    // Once both the ObjectPtr and the original shared_ptr are gone, just the cast pointer remains,
    // so the object lives on only if ownership was shared.
    object = nullptr;
    crate.reset();
    EXPECT_EQ(named->Label(), "crate");
}

TEST(TypeHierarchyTest, AnObjectSeenThroughOneInterfaceReachesItsOthersByItsRuntimeType) {
    auto crate = std::make_shared<SteelCrate>();
    // Starts from an interface pointer, so the static type knows nothing of the class or its other
    // bases.
    lang::ObjectPtr named{std::shared_ptr<INamed>(crate)};
    EXPECT_EQ(named.PointerType(), &TypeOf<INamed>());
    EXPECT_EQ(named.RuntimeType(), &TypeOf<SteelCrate>());
    // Leads from the INamed part back to the start of the complete object, from which the upcasts
    // are taken.
    EXPECT_EQ(named.ToRuntimeType().Get(), static_cast<void*>(crate.get()));
    // INamed and IShape are unrelated, so this goes down to SteelCrate first and then up to the
    // other interface.
    EXPECT_EQ(named.As<IShape>().get(), static_cast<IShape*>(crate.get()));
    EXPECT_EQ(named.As<Body>()->mass, 7);
    EXPECT_EQ(named.As<Circle>(), nullptr);
}

TEST(TypeHierarchyTest, DisposalHookFollowsTheRuntimeType) {
    // Has no DescribeType of its own. The lookup starts from IShape and must find the IDisposable
    // part by the object's dynamic type.
    struct Lamp : IShape, lang::IDisposable {
        double Area() const override { return 1; }
        void Dispose() override {}
    };
    Lamp lamp;
    IShape* shape = &lamp;
    // IDisposable is the second base, so the result must be a different address from shape, not
    // the same pointer reinterpreted.
    EXPECT_EQ(TypeOf<IShape>().AsDisposable(shape), static_cast<lang::IDisposable*>(&lamp));
    Circle circle;
    EXPECT_EQ(TypeOf<Circle>().AsDisposable(&circle), nullptr);
    Upgrade plain;
    // Upgrade is not polymorphic, and the answer must still be null.
    EXPECT_EQ(TypeOf<Upgrade>().AsDisposable(&plain), nullptr);
}

// ---------------------------------------------------------------------------------------------- constructors

struct Turret {
    Turret() = default;
    Turret(std::shared_ptr<IShape> s, int32_t b, std::string n)
        : shape(std::move(s)), barrels(b), name(std::move(n)) {}
    std::shared_ptr<IShape> shape;
    int32_t barrels = 1;
    std::string name = "default";
};
void DescribeType(lang::TypeBuilder<Turret>& t) {
    // Declares just the constructor with parameters; the parameterless one is listed without being
    // named here.
    t.Named("Tests.Lang.Turret").Constructor<std::shared_ptr<IShape>, int32_t, std::string>();
}

// Having a constructor with a parameter removes the implicit default one, so the type cannot be
// created without arguments.
struct Fuse {
    explicit Fuse(int32_t seconds) {
        if (seconds < 0) throw lang::ArgumentOutOfRangeException("seconds");
    }
};
void DescribeType(lang::TypeBuilder<Fuse>& t) {
    t.Named("Tests.Lang.Fuse").Constructor<int32_t>();
}

TEST(TypeConstructorTest, ConstructorsAreListedAndInvokedWithResolvedArguments) {
    const Type& turret = TypeOf<Turret>();
    // The parameterless constructor comes first and the declared one second; the indexes used in
    // these tests depend on that order.
    ASSERT_EQ(turret.Constructors().size(), 2U);
    EXPECT_TRUE(turret.Constructors()[0].ParameterTypes().empty());
    const lang::Constructor& full = turret.Constructors()[1];
    EXPECT_EQ(full.ParameterTypes(), (std::vector<const Type*>{&TypeOf<std::shared_ptr<IShape>>(),
                                                               &TypeOf<int32_t>(), &TypeOf<std::string>()}));
    EXPECT_EQ(full.Signature(), "Void .ctor(Tests.Lang.IShape, int, string)");

    auto circle = std::make_shared<Circle>();
    // Scalars and strings are passed in shared_ptr boxes. The Circle is given as itself, and
    // Invoke converts it to the IShape handle the parameter asks for.
    std::vector<lang::ObjectPtr> args{lang::ObjectPtr(circle), lang::ObjectPtr(std::make_shared<int32_t>(3)),
                                      lang::ObjectPtr(std::make_shared<std::string>("twin"))};
    lang::ObjectPtr made = full.Invoke(args);
    ASSERT_EQ(made.PointerType(), &turret);
    auto t = made.As<Turret>();
    EXPECT_EQ(t->shape.get(), circle.get());
    EXPECT_EQ(t->barrels, 3);
    EXPECT_EQ(t->name, "twin");

    // Empty arguments pass null and default values.
    std::vector<lang::ObjectPtr> empty(3);
    auto defaults = full.Invoke(empty).As<Turret>();
    EXPECT_EQ(defaults->shape, nullptr);
    EXPECT_EQ(defaults->barrels, 0);
    EXPECT_EQ(defaults->name, "");

    // Runs the parameterless constructor, so the member default shows instead of the empty string
    // above.
    EXPECT_EQ(turret.CreateInstance().As<Turret>()->name, "default");
}

TEST(TypeConstructorTest, InvocationErrors) {
    const lang::Constructor& full = TypeOf<Turret>().Constructors()[1];
    std::vector<lang::ObjectPtr> two(2);
    try {
        full.Invoke(two);
        FAIL();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Parameter count mismatch.");
    }
    // Empty arguments are accepted, as the previous test shows, so the Body in first place is the
    // sole cause of the error.
    std::vector<lang::ObjectPtr> wrong{lang::ObjectPtr(std::make_shared<Body>()), nullptr, nullptr};
    try {
        full.Invoke(wrong);
        FAIL();
    } catch (const lang::InvalidCastException& e) {
        EXPECT_STREQ(e.what(),
                     "Object of type 'Tests.Lang.Body' cannot be converted to type 'Tests.Lang.IShape'.");
    }

    const Type& fuse = TypeOf<Fuse>();
    // DefaultConstructor reports absence with null, whereas CreateInstance throws for the same
    // type.
    EXPECT_EQ(fuse.DefaultConstructor(), nullptr);
    try {
        fuse.CreateInstance();
        FAIL();
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No parameterless constructor defined for type 'Tests.Lang.Fuse'.");
    }
    std::vector<lang::ObjectPtr> negative{lang::ObjectPtr(std::make_shared<int32_t>(-1))};
    // The constructor's own exception comes out of Invoke with its type intact.
    EXPECT_THROW(fuse.Constructors()[0].Invoke(negative), lang::ArgumentOutOfRangeException);
    EXPECT_TRUE(TypeOf<IShape>().Constructors().empty());
}

// ---------------------------------------------------------------------------------------------- enums,
// attributes

TEST(TypeEnumTest, NamesValuesAndFlags) {
    const lang::EnumInfo& rarity = *TypeOf<Rarity>().Enum();
    EXPECT_EQ(&rarity.UnderlyingType(), &TypeOf<int32_t>());
    EXPECT_EQ(rarity.Members().size(), 3U);
    EXPECT_EQ(*rarity.NameOf(1), "Rare");
    EXPECT_EQ(rarity.NameOf(9), nullptr);
    EXPECT_EQ(rarity.ValueOf("Epic"), 2);
    // Matching is case-sensitive, and an unknown name gives an empty result instead of an
    // exception.
    EXPECT_EQ(rarity.ValueOf("epic"), std::nullopt);
    EXPECT_FALSE(rarity.IsFlags());

    Rarity value = Rarity::Common;
    // Set writes through an untyped pointer, so it has to store exactly the width of the
    // underlying type.
    rarity.Set(&value, 2);
    EXPECT_EQ(value, Rarity::Epic);
    EXPECT_EQ(rarity.Get(&value), 2);

    struct Case {
        const lang::EnumInfo& info;
        int64_t value;
        const char* text;
    };
    const lang::EnumInfo& slots = *TypeOf<AdSlots>().Enum();
    const lang::EnumInfo& tier = *TypeOf<Tier>().Enum();
    // Flags are split just when each bit has a name: 5 becomes two names, while 9 is 8 + 1 and,
    // with 8 undeclared, stays a number as a whole. Rarity is not a flags enum, so 3 stays "3"
    // although it equals Rare | Epic.
    const Case cases[] = {
        {rarity, 1, "Rare"},
        {rarity, 3, "3"},
        {slots, 0, "None"},
        {slots, 4, "Banner"},
        {slots, 5, "RewardedVideo, Banner"},
        {slots, 7, "RewardedVideo, Interstitial, Banner"},
        {slots, 8, "8"},
        {slots, 9, "9"},
        {tier, 250, "High"},
        {tier, 200, "200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.info.Format(c.value), c.text);
    }
    Tier high = Tier::High;
    // Reading the byte as signed would give -6.
    EXPECT_EQ(tier.Get(&high), 250);
}

struct QueuedService {};
// Attribute values keep their own type: an int, a type descriptor and a string literal that is
// later read back as std::string.
void DescribeType(lang::TypeBuilder<QueuedService>& t) {
    t.Named("Tests.Lang.QueuedService")
        .Attribute("order", -5000)
        .Attribute("bindTo", TypeOf<IShape>())
        .Attribute("label", "store");
}
struct Marked {
    int32_t hidden = 0;
    int32_t shown = 0;
};
// FieldAttribute applies to the field added just before it, so its place in the chain decides
// which field is marked.
void DescribeType(lang::TypeBuilder<Marked>& t) {
    t.Named("Tests.Lang.Marked")
        .Field("hidden", &Marked::hidden)
        .FieldAttribute("NonSerialized", true)
        .Field("shown", &Marked::shown);
}

TEST(TypeAttributeTest, TypedValuesByKey) {
    const lang::AttributeSet& attributes = TypeOf<QueuedService>().Attributes();
    ASSERT_NE(attributes.Find<int>("order"), nullptr);
    EXPECT_EQ(*attributes.Find<int>("order"), -5000);
    EXPECT_EQ(attributes.FindType("bindTo"), &TypeOf<IShape>());
    EXPECT_EQ(*attributes.Find<std::string>("label"), "store");
    // A missing key gives null, while a key that exists with another type throws, so the two cases
    // can be told apart.
    EXPECT_EQ(attributes.Find<int>("missing"), nullptr);
    EXPECT_FALSE(attributes.Has("missing"));
    // The stored int is not converted to double; the requested type must match the stored one.
    EXPECT_THROW(attributes.Find<double>("order"), lang::InvalidCastException);
    EXPECT_THROW(attributes.FindType("order"), lang::InvalidCastException);

    const Type& marked = TypeOf<Marked>();
    EXPECT_TRUE(marked.FindField("hidden")->Attributes().Has("NonSerialized"));
    // Confirms that the attribute did not spread to the field declared after it.
    EXPECT_FALSE(marked.FindField("shown")->Attributes().Has("NonSerialized"));
}

}  // namespace
