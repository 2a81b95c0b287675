/*
 * Follows a singleton component through its life: made on first demand, adopted when a scene
 * already holds one, and not made again once destroyed. The registered instance is kept per class,
 * so each test counts on starting with none. After each Destroy a frame is stepped before the
 * outcome is checked.
 */
#include <gtest/gtest.h>

#include "framework/services/SingletonComponent.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Log.h"
#include "tests/framework/FrameworkFixture.h"

namespace singletontest {

class Manager final : public framework::SingletonComponent<Manager> {
  public:
    int created = 0;

  protected:
    void OnCreate() override {
        // This override replaces the base's hook, so the base's version has to be called from
        // here.
        SingletonComponent::OnCreate();
        ++created;
    }
};

/// An instance that stays out of the bookkeeping.
class Bystander final : public framework::SingletonComponent<Bystander> {
  public:
    bool IsSingletonObject() const override { return false; }
};

void DescribeType(lang::TypeBuilder<Manager>& t) {
    t.Named("Tests.Singletons.Manager");
}
void DescribeType(lang::TypeBuilder<Bystander>& t) {
    t.Named("Tests.Singletons.Bystander");
}

}  // namespace singletontest

namespace framework {
namespace {

using singletontest::Manager;

class SingletonComponentTest : public testing::EngineFrameworkTest {};

TEST_F(SingletonComponentTest, InstanceMakesOneUnderThePersistentRootAndKeepsIt) {
    lang::LogCapture log;
    // Has to come before the first call to Instance, which would create the object.
    EXPECT_EQ(Manager::InstanceIfExist(), nullptr);  // asking does not make one
    EXPECT_EQ(engine::GameObject::Find("Manager"), nullptr);

    Manager* made = Manager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->created, 1);
    EXPECT_EQ(made->Name(), "Manager");
    engine::Transform* root = made->GetTransform()->Parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "AutoSingletons");
    EXPECT_EQ(log.Count("Create singleton : Manager"), 1u);

    EXPECT_EQ(Manager::Instance(), made);
    EXPECT_TRUE(Manager::HasFoundInstance());
    // Still one: the second call to Instance returned the existing object and logged no creation.
    EXPECT_EQ(log.Count("Create singleton : Manager"), 1u);

    engine::SceneManager::RegisterScene("Next", [] {});
    // Loading another scene would take an ordinary object away with the old one.
    engine::SceneManager::LoadScene("Next");
    StepFrame();
    EXPECT_EQ(Manager::Instance(), made);  // the root and its children persist
}

TEST_F(SingletonComponentTest, OnceDestroyedNoneIsMadeAgain) {
    Manager* made = Manager::Instance();
    engine::Object::Destroy(made->GetGameObject());
    StepFrame();
    // Null, not a fresh object, so callers of Instance must be ready for null once the singleton
    // has been destroyed.
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::InstanceIfExist(), nullptr);
    EXPECT_FALSE(Manager::HasFoundInstance());
    EXPECT_EQ(engine::GameObject::Find("Manager"), nullptr);
}

TEST_F(SingletonComponentTest, APlacedInstanceEndsTheSingletonWithItsScene) {
    engine::SceneManager::RegisterScene(
        "Level", [] { engine::GameObject::Create("Placed")->AddComponent<Manager>(); });
    engine::SceneManager::LoadScene("Level");
    // InstanceIfExist never creates, so a result here can only be the object that the scene
    // placed. Its name confirms it.
    Manager* placed = Manager::InstanceIfExist();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Name(), "Placed");
    engine::SceneManager::RegisterScene("Other", [] {});
    engine::SceneManager::LoadScene("Other");
    StepFrame();
    // The placed instance is not under the persistent root, so it went with its scene, and no
    // replacement is made.
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonComponentTest, TheFirstToWakeStaysRegisteredWhenASecondComesAndGoes) {
    lang::LogCapture log;
    Manager* first = engine::GameObject::Create("First")->AddComponent<Manager>();
    Manager* second = engine::GameObject::Create("Second")->AddComponent<Manager>();
    // The second instance is logged but not destroyed, and it does not take the first one's place.
    EXPECT_EQ(log.Count("More than one instance of singleton Manager woke"), 1u);
    EXPECT_EQ(Manager::Instance(), first);
    // The end of an unregistered instance must leave the registration alone; only the end of the
    // first one, below, finishes the singleton.
    engine::Object::Destroy(second->GetGameObject());
    StepFrame();
    EXPECT_EQ(Manager::Instance(), first);
    engine::Object::Destroy(first->GetGameObject());
    StepFrame();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonComponentTest, InstancesOutsideTheBookkeepingAreNotRegistered) {
    engine::GameObject::Create("Loose")->AddComponent<singletontest::Bystander>();
    // The component woke, yet nothing was registered, because its IsSingletonObject answers false.
    EXPECT_FALSE(singletontest::Bystander::HasFoundInstance());
}

}  // namespace
}  // namespace framework
