/*
 * Checks the helpers that search, change and destroy objects in a scene hierarchy. Each test
 * starts from the same small tree, in which one branch is inactive, and tells components apart by
 * the label of their Marker. The searches differ in three ways: whether they go down or up,
 * whether they include the starting object, and whether they see inactive objects. The transform
 * tests reuse branch b, with b as the parent and b.child as the object under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/util/ObjectExtension.h"
#include "framework/util/SceneClassesExtension.h"
#include "framework/util/SceneObjectExtension.h"
#include "framework/util/TransformExtension.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/testing/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using framework::SceneClassesExtension;
using framework::SceneObjectExtension;
using framework::TransformExtension;

// A component that says where it sits.
class Marker : public engine::Component {
  public:
    // The label is optional so that a Marker can also be created without arguments. Its label is
    // then empty, which differs from the "none" that stands for no marker.
    explicit Marker(std::string label = {}) : label(std::move(label)) {}
    std::string label;
};

class HierarchyExtension : public ::testing::Test, protected engine::testing::EngineFixture {
  protected:
    static GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        return go;
    }
    // Turns a missing component into text, so a failed search shows up as a mismatch instead of a
    // null dereference.
    static std::string Label(const Marker* m) { return m ? m->label : "none"; }

    // root
    //   a (inactive)   Marker a1, Marker a2
    //     a.child      Marker ac
    //   b
    //     b.child      Marker bc
    GameObject* root_ = Make("root");
    // Members are initialised in the order they are declared, so each parent must stand above its
    // children. The same order puts a before b among the children of root, which the search
    // results depend on.
    GameObject* a_ = Make("a", root_);
    GameObject* aChild_ = Make("a.child", a_);
    GameObject* b_ = Make("b", root_);
    GameObject* bChild_ = Make("b.child", b_);

    void SetUp() override {
        a_->AddComponent<Marker>("a1");
        a_->AddComponent<Marker>("a2");
        aChild_->AddComponent<Marker>("ac");
        bChild_->AddComponent<Marker>("bc");
        // Only a itself is switched off. a.child keeps its own active flag but counts as inactive
        // through its parent.
        a_->SetActive(false);
    }
};

TEST_F(HierarchyExtension, ChildSearchesGoDepthFirstThroughInactiveObjects) {
    EXPECT_EQ(Label(SceneObjectExtension::FindComponentInChildren<Marker>(root_)), "a1");
    EXPECT_EQ(Label(SceneObjectExtension::FindComponentInChildren<Marker>(b_)), "bc");
    EXPECT_EQ(SceneObjectExtension::FindComponentInChildren<Marker>(nullptr), nullptr);

    std::vector<Marker*> found;
    SceneObjectExtension::FindComponentsInChildren(root_, found);
    std::vector<std::string> labels;
    for (Marker* m : found) labels.push_back(m->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"a1", "ac", "bc"}));  // one per object

    // A null root leaves the list alone: the three entries from the call above are still there.
    SceneObjectExtension::FindComponentsInChildren<Marker>(nullptr, found);
    EXPECT_EQ(found.size(), 3u);
}

TEST_F(HierarchyExtension, TryGetComponentInChildrenSeesActiveObjectsOnly) {
    Marker* found = nullptr;
    EXPECT_TRUE(SceneObjectExtension::TryGetComponentInChildren(root_, found));
    EXPECT_EQ(Label(found), "bc");
    // The whole branch under a is inactive, so nothing is found, and the out parameter is set to
    // null instead of keeping bc from the previous call.
    EXPECT_FALSE(SceneObjectExtension::TryGetComponentInChildren(a_, found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(HierarchyExtension, ParentSearches) {
    // Gives the upward searches something to find above b, which has no marker of its own.
    root_->AddComponent<Marker>("root");
    EXPECT_EQ(Label(SceneObjectExtension::FindComponentInParent<Marker>(aChild_)), "ac");  // itself first
    EXPECT_EQ(Label(SceneObjectExtension::FindComponentInParent<Marker>(b_)), "root");
    // Only ancestors, and only active ones: a.child's own marker and inactive a are passed over.
    EXPECT_EQ(Label(SceneObjectExtension::GetComponentOnlyInParent<Marker>(aChild_)), "root");
    EXPECT_EQ(Label(SceneObjectExtension::GetComponentOnlyInParent<Marker>(bChild_)), "root");
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<Marker>(root_), nullptr);
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<Marker>(nullptr), nullptr);
    // With a active the nearest ancestor wins, so the answer moves from root to the first of a's
    // two markers.
    a_->SetActive(true);
    EXPECT_EQ(Label(SceneObjectExtension::GetComponentOnlyInParent<Marker>(aChild_)), "a1");
}

TEST_F(HierarchyExtension, GetRequiredComponentAddsAtMostOne) {
    engine::Ref<Marker> cached;
    // b starts without a marker, so the first call adds one and remembers it in `cached`. The
    // second must return that same component.
    Marker* first = SceneObjectExtension::GetRequiredComponent(b_, cached);
    Marker* second = SceneObjectExtension::GetRequiredComponent(b_, cached);
    EXPECT_EQ(first, second);
    EXPECT_EQ(b_->GetComponents<Marker>().size(), 1u);
    // An existing component is taken, not doubled.
    engine::Ref<Marker> other;
    EXPECT_EQ(Label(SceneObjectExtension::GetRequiredComponent(bChild_, other)), "bc");
    EXPECT_EQ(bChild_->GetComponents<Marker>().size(), 1u);
    // A cached component that was destroyed is replaced.
    engine::Object::DestroyImmediate(first);
    // `cached` still refers to the destroyed component and must count as empty. `first` is a plain
    // pointer and must not be used from here on.
    EXPECT_NE(SceneObjectExtension::GetRequiredComponent(b_, cached), nullptr);
    EXPECT_EQ(b_->GetComponents<Marker>().size(), 1u);
    // The assignment empties `other` and yields it as an lvalue, so the call gets a null object
    // and an empty cache in one expression.
    EXPECT_THROW(SceneObjectExtension::GetRequiredComponent(nullptr, other = nullptr),
                 lang::ArgumentNullException);
}

TEST_F(HierarchyExtension, SetLayerRecursively) {
    SceneObjectExtension::SetLayerRecursively(a_, 5);
    EXPECT_EQ(a_->Layer(), 5);
    EXPECT_EQ(aChild_->Layer(), 5);
    // The layer spreads downwards only: the parent and the sibling branch keep 0.
    EXPECT_EQ(root_->Layer(), 0);
    EXPECT_EQ(b_->Layer(), 0);
    SceneObjectExtension::SetLayerRecursively(nullptr, 5);
}

TEST_F(HierarchyExtension, FullTransformName) {
    EXPECT_EQ(TransformExtension::FullTransformName(aChild_->GetTransform()), "/root/a/a.child");
    EXPECT_EQ(TransformExtension::FullTransformName(root_->GetTransform()), "/root");
    EXPECT_EQ(TransformExtension::FullTransformName(nullptr), "");
}

// Uses an absolute tolerance, since passing through a rotated or scaled parent leaves small
// rounding errors, also around 0.
void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(HierarchyExtension, SingleCoordinates) {
    Transform& parent = *b_->GetTransform();
    Transform& child = *bChild_->GetTransform();
    // The parent is neither rotated nor scaled, so a world position is simply the parent's
    // position plus the local one.
    parent.SetPosition(Vector3(10, 20, 30));
    child.SetLocalPosition(Vector3(1, 2, 3));

    TransformExtension::SetLocalPositionX(child, 7);
    ExpectVector(child.LocalPosition(), Vector3(7, 2, 3));
    TransformExtension::SetLocalPositionZ(child, -1);
    ExpectVector(child.LocalPosition(), Vector3(7, 2, -1));
    // World y 0 under a parent at y 20 needs local y -20. The other axes must stay put: 10 + 7 =
    // 17 and 30 - 1 = 29.
    TransformExtension::SetGlobalPositionY(child, 0);
    ExpectVector(child.Position(), Vector3(17, 0, 29));
    ExpectVector(child.LocalPosition(), Vector3(7, -20, -1));
    TransformExtension::SetGlobalPositionX(child, 0);
    TransformExtension::SetGlobalPositionZ(child, 0);
    ExpectVector(child.Position(), Vector3(0, 0, 0));
}

TEST_F(HierarchyExtension, GlobalScaleUnderAScaledParent) {
    Transform& parent = *b_->GetTransform();
    Transform& child = *bChild_->GetTransform();
    parent.SetLocalScale(Vector3(2, 2, 2));
    SceneClassesExtension::SetGlobalScale(child, Vector3(1, 1, 1));
    ExpectVector(child.LocalScale(), Vector3(0.5f, 0.5f, 0.5f));

    // The second call starts from a child that is already scaled by 0.5, and that old value must
    // not leak into the result. The local scale it needs is 2/4, 3/0.5 and 4/1, that is (0.5, 6,
    // 4).
    parent.SetLocalScale(Vector3(4, 0.5f, 1));
    SceneClassesExtension::SetGlobalScale(child, Vector3(2, 3, 4));
    ExpectVector(child.LossyScale(), Vector3(2, 3, 4));
}

TEST_F(HierarchyExtension, Resets) {
    Transform& parent = *b_->GetTransform();
    Transform& child = *bChild_->GetTransform();
    // The parent is moved, turned and scaled so that local and world values differ on each count.
    // A reset that mixed up the two spaces would be caught.
    parent.SetPosition(Vector3(5, 6, 7));
    parent.SetRotation(engine::Quaternion::Euler(Vector3(0, 0, 90)));
    parent.SetLocalScale(Vector3(2, 2, 2));
    child.SetLocalPosition(Vector3(1, 1, 1));
    child.SetLocalScale(Vector3(3, 3, 3));

    SceneClassesExtension::GlobalReset(child, 4);
    ExpectVector(child.Position(), Vector3(0, 0, 4));
    ExpectVector(child.EulerAngles(), Vector3(0, 0, 0));
    ExpectVector(child.LossyScale(), Vector3(1, 1, 1));

    // The number passed is the z to keep, here in local space, while GlobalReset took it as a
    // world z.
    SceneClassesExtension::LocalReset(child, -2);
    ExpectVector(child.LocalPosition(), Vector3(0, 0, -2));
    ExpectVector(child.LocalEulerAngles(), Vector3(0, 0, 0));
    ExpectVector(child.LocalScale(), Vector3(1, 1, 1));
}

TEST_F(HierarchyExtension, SafeDestroyWaitsForTheEndOfTheFrame) {
    // A Ref notices that its object is gone, whereas the raw pointer b_ would dangle after the
    // frame ends.
    engine::Ref<GameObject> ref = b_;
    SceneClassesExtension::SafeDestroy(b_);
    EXPECT_FALSE(framework::ObjectExtension::IsNull(ref));
    StepFrame();
    EXPECT_TRUE(framework::ObjectExtension::IsNull(ref));
    EXPECT_TRUE(framework::ObjectExtension::IsNull(engine::Ref<GameObject>()));
    EXPECT_TRUE(framework::ObjectExtension::IsNull(static_cast<const void*>(nullptr)));
    SceneClassesExtension::SafeDestroy(nullptr);
}

TEST_F(HierarchyExtension, RootComponentOfAScene) {
    const engine::Scene first = engine::SceneManager::GetActiveScene();
    // The inactive a.child comes first in the hierarchy, but an active marker wins.
    EXPECT_EQ(Label(SceneClassesExtension::GetRootComponent<Marker>(first)), "bc");
    // With no active marker left the search falls back to inactive ones and takes the first in
    // hierarchy order.
    bChild_->SetActive(false);
    EXPECT_EQ(Label(SceneClassesExtension::GetRootComponent<Marker>(first)), "a1");

    engine::SceneManager::RegisterScene("Second",
                                        [] { GameObject::Create("other")->AddComponent<Marker>("other"); });
    // Additive loading keeps the first scene and its objects, so both scenes can be searched side
    // by side.
    engine::SceneManager::LoadScene("Second", engine::LoadSceneMode::Additive);
    const engine::Scene second = engine::SceneManager::GetSceneByName("Second");
    EXPECT_EQ(Label(SceneClassesExtension::GetRootComponent<Marker>(second)), "other");
    EXPECT_EQ(Label(SceneClassesExtension::GetRootComponent<Marker>(first)),
              "a1");  // not the active one of Second

    engine::SceneManager::UnloadScene("Second");
    // The handle outlives its scene, and a search through it must give null.
    EXPECT_EQ(SceneClassesExtension::GetRootComponent<Marker>(second), nullptr);  // no longer loaded
}

}  // namespace
