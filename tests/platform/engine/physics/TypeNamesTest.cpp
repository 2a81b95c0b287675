// Templates make components and read keys by name: the engine's physics and input types are found by their
// names from the start, with the fields data sets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/TypeRegistry.h"

namespace {

struct NamedType {
    const char* name;
    const char* base;
    std::vector<std::string> fields;  ///< all fields: its own, then its bases' (the registry's order)
};

class TypeNamesTest : public ::testing::TestWithParam<NamedType> {};

// The base's own name is checked as well as the field list, so a type hung under the wrong parent
// fails even when its fields match. The base is asserted non-null before it is dereferenced.
TEST_P(TypeNamesTest, FoundByNameWithTheirFields) {
    engine::testing::EngineFixture engine;
    const NamedType& c = GetParam();
    const lang::Type* type = lang::TypeRegistry::Find(c.name);
    ASSERT_NE(type, nullptr);
    ASSERT_NE(type->BaseType(), nullptr);
    EXPECT_EQ(type->BaseType()->FullName(), c.base);
    std::vector<std::string> fields;
    for (const lang::Field& f : type->Fields()) fields.push_back(f.Name());
    // Comparing whole vectors makes a missing, extra or reordered field fail, not only a misspelt
    // one.
    EXPECT_EQ(fields, c.fields);
}

// Inherited fields are repeated in each row: BoxCollider2D lists its own "size" first, then
// "isTrigger" and "offset" as the other colliders do.
const NamedType kTypes[] = {
    {"Engine.Rigidbody2D", "Engine.Component", {"bodyType", "mass", "drag", "angularDrag", "gravityScale"}},
    {"Engine.BoxCollider2D", "Engine.Collider2D", {"size", "isTrigger", "offset"}},
    {"Engine.CircleCollider2D", "Engine.Collider2D", {"radius", "isTrigger", "offset"}},
    {"Engine.PolygonCollider2D", "Engine.Collider2D", {"points", "isTrigger", "offset"}},
    {"Engine.EdgeCollider2D", "Engine.Collider2D", {"points", "isTrigger", "offset"}},
    {"Engine.HingeJoint2D",
     "Engine.AnchoredJoint2D",
     {"anchor", "connectedAnchor", "autoConfigureConnectedAnchor", "enableCollision"}},
    {"Engine.SpringJoint2D",
     "Engine.AnchoredJoint2D",
     {"distance", "autoConfigureDistance", "frequency", "dampingRatio", "anchor", "connectedAnchor",
      "autoConfigureConnectedAnchor", "enableCollision"}},
};

// GoogleTest allows no dot in a case name, so the part up to it is cut off: in
// "Engine.Rigidbody2D" the dot is at 6, and substr(7) leaves "Rigidbody2D".
INSTANTIATE_TEST_SUITE_P(Cases, TypeNamesTest, ::testing::ValuesIn(kTypes), [](const auto& info) {
    std::string name = info.param.name;
    return name.substr(name.find('.') + 1);
});

TEST(TypeNamesTest, KeysAndBodyTypesByName) {
    engine::testing::EngineFixture engine;
    const lang::Type* key = lang::TypeRegistry::Find("Engine.KeyCode");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->Enum()->ValueOf("Escape"), 27);
    // The letter key has the code of the lower-case 'z' (122), not of 'Z' (90).
    EXPECT_EQ(key->Enum()->ValueOf("Z"), 122);
    const lang::Type* bodyType = lang::TypeRegistry::Find("Engine.RigidbodyType2D");
    ASSERT_NE(bodyType, nullptr);
    EXPECT_EQ(bodyType->Enum()->ValueOf("Kinematic"), 1);
}

}  // namespace
