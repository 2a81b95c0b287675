/*
 * Builds small trees of game objects and checks how transforms combine, how siblings are ordered
 * and how objects and components are found. The engine fixture supplies the world the objects live
 * in. Several tests switch off one branch or add components out of order, so that the result shows
 * which rule a search follows. Handles are tested by destroying their object and comparing them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Exceptions.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Compares within a tolerance, since rotations and scales leave rounding errors that an exact
// comparison would reject.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Has no engine base class, so finding it through a game object shows that a lookup works for
// plain interfaces too.
struct IDamageable {
    virtual ~IDamageable() = default;
    virtual int Health() const = 0;
};

// The label records which object a marker was put on, so search results can be compared as lists
// of names.
struct Marker : engine::Behaviour {
    std::string label;
};

struct Target : engine::Behaviour, IDamageable {
    int Health() const override { return 7; }
};

class HierarchyTest : public ::testing::Test, protected engine::testing::EngineFixture {
  protected:
    // Passing false keeps the child's local values, so a new child sits at its parent's origin
    // with local scale 1 whatever the parent's own placement.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name);
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        return go;
    }
};

TEST_F(HierarchyTest, WorldValuesComposeThroughParents) {
    GameObject* parent = Make("P");
    Transform* p = parent->GetTransform();
    p->SetPosition({10, 0, 0});
    p->SetEulerAngles({0, 0, 90});
    p->SetLocalScale({2, 2, 2});
    Transform* c = Make("C", parent)->GetTransform();
    c->SetLocalPosition({1, 0, 0});
    // The local point is scaled, then turned, then moved: (1,0,0) becomes (2,0,0), then (0,2,0),
    // then (10,2,0).
    ExpectNear(c->Position(), {10, 2, 0});
    ExpectNear(c->EulerAngles(), {0, 0, 90});
    ExpectNear(c->LossyScale(), {2, 2, 2});
    c->SetPosition({10, -4, 0});
    // The way back: (10,-4,0) less the parent's position is (0,-4,0), turned back by 90 degrees
    // (-4,0,0), and halved (-2,0,0).
    ExpectNear(c->LocalPosition(), {-2, 0, 0});
    ExpectNear(c->InverseTransformPoint({10, 2, 0}), {3, 0, 0});  // one step right of the parent, c two left
    c->SetRotation(Quaternion::Euler(0, 0, 45));
    // 45 - 90 is -45 degrees, which is reported as 315.
    ExpectNear(c->LocalEulerAngles(), {0, 0, 315});
}

TEST_F(HierarchyTest, SetParentKeepsWorldPlacementOrLocalValues) {
    Transform* parent = Make("P")->GetTransform();
    parent->SetPosition({5, 5, 0});
    parent->SetEulerAngles({0, 0, 30});
    // X and y are scaled alike, so the turn about z does not skew the child and its world scale
    // stays exact.
    parent->SetLocalScale({2, 2, 4});
    for (bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "world position stays" : "local values stay");
        Transform* t = Make("T")->GetTransform();
        t->SetPosition({1, 2, 3});
        t->SetEulerAngles({0, 0, 10});
        t->SetLocalScale({1, 1, 1});
        t->SetParent(parent, stays);
        if (stays) {
            ExpectNear(t->Position(), {1, 2, 3});
            ExpectNear(t->EulerAngles(), {0, 0, 10});
            ExpectNear(t->LossyScale(), {1, 1, 1});
            // To keep a world scale of 1 under (2,2,4), the local scale becomes the inverse of
            // each part.
            ExpectNear(t->LocalScale(), {0.5f, 0.5f, 0.25f});
        } else {
            ExpectNear(t->LocalPosition(), {1, 2, 3});
            ExpectNear(t->LocalEulerAngles(), {0, 0, 10});
            // With local values kept, the angles add up: 30 + 10.
            ExpectNear(t->EulerAngles(), {0, 0, 40});
        }
    }
}

// The scale correction: local (1,1,1), read the world scale, divide.
TEST_F(HierarchyTest, GlobalScaleUnderAScaledParent) {
    Transform* parent = Make("P")->GetTransform();
    parent->SetLocalScale({2, 2, 2});
    // The child keeps its local scale of 1 here, so the world scale read next is the parent's 2
    // and the correction comes out as 0.5.
    Transform* t = Make("T", parent->GetGameObject())->GetTransform();
    Vector3 w = t->LossyScale();
    t->SetLocalScale({1 / w.x, 1 / w.y, 1 / w.z});
    ExpectNear(t->LocalScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(t->LossyScale(), {1, 1, 1});
}

TEST_F(HierarchyTest, ParentingUnderItselfOrADescendantIsRefused) {
    Transform* a = Make("A")->GetTransform();
    Transform* b = Make("B", a->GetGameObject())->GetTransform();
    // Covers both forms of a cycle: a under itself, and a under its own child b.
    for (Transform* bad : {a, b}) {
        try {
            a->SetParent(bad);
            // FAIL records the failure and leaves the test by returning, so the handler below does
            // not swallow it.
            FAIL() << "no exception";
        } catch (const lang::InvalidOperationException& e) {
            EXPECT_STREQ(
                e.what(),
                "Transform::SetParent: a transform cannot be put under itself or one of its children.");
        }
    }
    // The refused calls must leave the tree as it was.
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(a->Parent(), nullptr);
}

TEST_F(HierarchyTest, SiblingOrderAndFind) {
    GameObject* root = Make("Root");
    GameObject* a = Make("A", root);
    GameObject* b = Make("B", root);
    GameObject* c = Make("C", root);
    Make("Deep", b)->SetActive(false);
    b->GetTransform()->SetAsFirstSibling();
    // Reads the children anew on each call, so the same helper shows the order after each move.
    auto names = [&] {
        std::vector<std::string> out;
        for (Transform* t : root->GetTransform()->Children()) out.push_back(t->Name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "C"}));
    c->GetTransform()->SetSiblingIndex(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "C", "A"}));
    // A negative index is taken as the first place instead of being refused.
    a->GetTransform()->SetSiblingIndex(-5);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_EQ(root->GetTransform()->Find("B/Deep")->Name(), "Deep");  // inactive ones too
    EXPECT_EQ(root->GetTransform()->Find("Deep"), nullptr);           // children only, not grandchildren
    EXPECT_EQ(root->GetTransform()->Find("B/Nope"), nullptr);
    // A leading slash ties the path to a root object, while a bare name such as "C" is also found
    // further down.
    EXPECT_EQ(GameObject::Find("/Root/B"), b);
    EXPECT_EQ(GameObject::Find("/B"), nullptr);  // not a root
    EXPECT_EQ(GameObject::Find("C"), c);
    EXPECT_EQ(GameObject::Find("Root/B/Deep"), nullptr);  // inactive
    // There are three children, so index 3 is the first one out of range.
    EXPECT_THROW(root->GetTransform()->GetChild(3), lang::ArgumentOutOfRangeException);
}

TEST_F(HierarchyTest, ComponentSearchesFollowHierarchyOrder) {
    GameObject* root = Make("Root");
    GameObject* a = Make("A", root);
    GameObject* a1 = Make("A1", a);
    GameObject* b = Make("B", root);
    // The markers are added in an order that differs from the tree's, so a search returning them
    // in order of creation would fail.
    for (GameObject* g : {b, a1, a, root}) g->AddComponent<Marker>()->label = g->Name();
    // This makes A1 inactive in the hierarchy as well, which is why the default search below
    // returns neither of them.
    a->SetActive(false);
    auto labels = [](const std::vector<Marker*>& found) {
        std::vector<std::string> out;
        for (Marker* m : found) out.push_back(m->label);
        return out;
    };
    EXPECT_EQ(labels(root->GetComponentsInChildren<Marker>(true)),
              (std::vector<std::string>{"Root", "A", "A1", "B"}));
    EXPECT_EQ(labels(root->GetComponentsInChildren<Marker>()), (std::vector<std::string>{"Root", "B"}));
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(true)->label, "A");
    // A search towards the parents begins with the object itself.
    EXPECT_EQ(a1->GetComponentInParent<Marker>(true)->label, "A1");
    root->GetComponent<Marker>()->SetEnabled(false);  // disabled components are still found
    EXPECT_EQ(b->GetComponentInParent<Marker>()->label, "B");
    EXPECT_EQ(labels(a1->GetComponentsInParent<Marker>(true)), (std::vector<std::string>{"A1", "A", "Root"}));
    // A1 and A are left out as inactive, while Root is returned even though its marker has been
    // disabled.
    EXPECT_EQ(labels(a1->GetComponentsInParent<Marker>()), (std::vector<std::string>{"Root"}));
}

TEST_F(HierarchyTest, LookupByInterfaceAndHandlesToInterfaces) {
    GameObject* go = Make("Enemy");
    go->AddComponent<Marker>();
    Target* target = go->AddComponent<Target>();
    // Marker was added first but does not implement the interface, so the search has to go on to
    // Target.
    IDamageable* d = go->GetComponent<IDamageable>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Health(), 7);
    EXPECT_EQ(go->GetComponents<engine::Behaviour>().size(), 2u);
    engine::Ref<IDamageable> ref(d);
    // A handle to a derived type converts to one of its base type and still compares equal to
    // handles of the same component.
    engine::Ref<engine::Behaviour> asBase = engine::Ref<Target>(target);
    EXPECT_TRUE(ref == d);
    EXPECT_TRUE(asBase == engine::Ref<Target>(target));
    EXPECT_FALSE(asBase == engine::Ref<Marker>(go->GetComponent<Marker>()));
    // Destroys at once, without a frame. From here on the raw pointers go, target and d must not
    // be used; only the handles may be asked.
    engine::Object::DestroyImmediate(go);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(asBase == nullptr);
    EXPECT_TRUE(asBase == ref);  // two dead handles are both null
}

TEST_F(HierarchyTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    GameObject* on = Make("On");
    GameObject* off = Make("Off");
    on->AddComponent<Marker>()->label = "on";
    off->AddComponent<Marker>()->label = "off";
    // From here the default searches see one marker, and the second turns up only when inactive
    // objects are asked for.
    off->SetActive(false);
    EXPECT_EQ(engine::Object::FindObjectOfType<Marker>()->label, "on");
    EXPECT_EQ(engine::Object::FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(engine::Object::FindObjectOfType<Target>(), nullptr);
}

TEST_F(HierarchyTest, HasChangedIsSetForTheMovedTransformAndItsChildren) {
    GameObject* p = Make("P");
    GameObject* c = Make("C", p);
    GameObject* other = Make("O");
    // The flags are cleared after the tree is built, so those found set below come from the move
    // alone.
    for (GameObject* g : {p, c, other}) g->GetTransform()->SetHasChanged(false);
    p->GetTransform()->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(p->GetTransform()->HasChanged());
    // The child's local values did not change, but its world position did.
    EXPECT_TRUE(c->GetTransform()->HasChanged());
    EXPECT_FALSE(other->GetTransform()->HasChanged());
}

TEST_F(HierarchyTest, NewObjectsAreActiveUntaggedAtTheOrigin) {
    GameObject* go = GameObject::Create();
    EXPECT_EQ(go->Name(), "New Game Object");
    EXPECT_TRUE(go->ActiveInHierarchy());
    EXPECT_EQ(go->Tag(), "Untagged");
    EXPECT_EQ(go->GetTransform()->Position(), Vector3::zero);
    // The transform comes with the object and is the first of its components.
    EXPECT_EQ(go->GetAllComponents().front(), go->GetTransform());
    EXPECT_THROW(go->SetLayer(32), lang::ArgumentOutOfRangeException);
    // An object and its transform have separate ids, so one cannot stand in for the other.
    EXPECT_NE(go->GetInstanceID(), go->GetTransform()->GetInstanceID());
    go->SetTag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), go);
}

}  // namespace
