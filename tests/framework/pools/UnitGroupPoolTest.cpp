/*
 * Exercises object pooling through the shared PoolManager: a template is the key of a group, a
 * take hands out an idle clone or makes a new one, and a restore parks the clone for the next
 * take. MakeSpark builds the usual template, whose Resetter component counts its restores, so a
 * test can tell whether a clone was reset. Clones move between a work anchor and an idle anchor,
 * and the tests follow that move as well as the counts of idle and created objects. Destruction is
 * deferred, so tests that clear a pool step a frame before they look at their references.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/pools/general/IPoolRestorable.h"
#include "framework/pools/general/Pool.h"
#include "framework/pools/general/PoolManager.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "tests/framework/FrameworkFixture.h"

namespace unitpooltest {

// Counts its restores; the count is a copied field, so every clone starts from the template's.
class Resetter final : public engine::Behaviour, public framework::general::IPoolRestorable {
  public:
    // The templates' own count stays 0 in these tests, so the value on a clone is the number of
    // times that clone was reset.
    int32_t restores = 0;
    void Restore() override { ++restores; }
};
void DescribeType(lang::TypeBuilder<Resetter>& t) {
    t.Named("Tests.UnitPools.Resetter")
        .Base<engine::Behaviour>()
        .Interface<framework::general::IPoolRestorable>()
        .Field("restores", &Resetter::restores);
}

struct Bullet {
    int32_t damage = 5;
};
void DescribeType(lang::TypeBuilder<Bullet>& t) {
    t.Named("Tests.UnitPools.Bullet").Field("damage", &Bullet::damage);
}

}  // namespace unitpooltest

namespace {

using engine::GameObject;
using framework::general::Pool;
using framework::general::PoolManager;
using unitpooltest::Bullet;
using unitpooltest::Resetter;

class UnitGroupPoolTest : public framework::testing::EngineFrameworkTest {
  protected:
    // Member initialisers run before this body, so the pool is fetched before Resetter is
    // registered. That order is fine because registration has to come only before the first clone
    // is made.
    UnitGroupPoolTest() {
        lang::TypeRegistry::Register<Resetter>();
    }  // clones copy registered components only

    GameObject* MakeSpark() {
        GameObject* spark = GameObject::Create("Spark");
        spark->AddComponent<Resetter>();
        return spark;
    }
    // The manager's default pool, the same one that GetPool("Pool") gives.
    std::shared_ptr<Pool> pool = PoolManager::Instance().Pool();
};

TEST_F(UnitGroupPoolTest, TheLongestIdleObjectIsTakenFirst) {
    GameObject* spark = MakeSpark();
    GameObject* a = pool->TakeSceneObject(spark);
    GameObject* b = pool->TakeSceneObject(spark);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a, spark);
    // The order of these two returns decides the test: a is parked first and so has been idle
    // longest. A last-in, first-out pool would hand out b first.
    EXPECT_TRUE(pool->Restore(a));
    EXPECT_TRUE(pool->Restore(b));

    EXPECT_EQ(pool->TakeSceneObject(spark), a);
    EXPECT_EQ(pool->TakeSceneObject(spark), b);
    // Four takes but two clones, so the count is of objects made, not of objects handed out.
    EXPECT_EQ(pool->CreatedCount(), 2);
}

TEST_F(UnitGroupPoolTest, AnObjectReturnedTwiceIsParkedOnce) {
    GameObject* spark = MakeSpark();
    GameObject* a = pool->TakeSceneObject(spark);
    lang::LogCapture log;
    EXPECT_TRUE(pool->Restore(a));
    // The second return still answers true, since the object does belong to this pool, but it
    // changes nothing: one idle entry, one reset and one log line.
    EXPECT_TRUE(pool->Restore(a));
    EXPECT_EQ(pool->FindGroup(spark)->IdleCount(), 1u);
    EXPECT_EQ(a->GetComponent<Resetter>()->restores, 1);
    EXPECT_EQ(log.Count("Object Spark(Clone) is in its pool already"), 1u)
        << ::testing::PrintToString(log.Messages());

    EXPECT_EQ(pool->TakeSceneObject(spark), a);
    GameObject* next = pool->TakeSceneObject(spark);
    EXPECT_NE(next, a);  // a is handed out once only
    // Had a been parked twice, the second take would have given it out again and the count would
    // have stayed at 1.
    EXPECT_EQ(pool->CreatedCount(), 2);
}

TEST_F(UnitGroupPoolTest, WorkingAndIdleObjectsWaitUnderTheAnchors) {
    PoolManager& manager = PoolManager::Instance();
    ASSERT_TRUE(manager.WorkAnchor() && manager.IdleAnchor());
    engine::Transform* root = manager.WorkAnchor()->Parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetGameObject()->Name(), "PoolManager");
    EXPECT_EQ(manager.IdleAnchor()->Parent(), root);
    EXPECT_EQ(manager.WorkAnchor()->GetGameObject()->Name(), "Work");
    EXPECT_EQ(manager.IdleAnchor()->GetGameObject()->Name(), "Idle");
    EXPECT_FALSE(manager.IdleAnchor()->GetGameObject()->ActiveSelf());

    GameObject* a = pool->TakeSceneObject(MakeSpark());
    EXPECT_EQ(a->GetTransform()->Parent(), manager.WorkAnchor());
    EXPECT_TRUE(a->ActiveInHierarchy());
    pool->Restore(a);
    EXPECT_EQ(a->GetTransform()->Parent(), manager.IdleAnchor());
    EXPECT_TRUE(a->ActiveSelf());  // its own flag is kept; the anchor makes it inactive
    EXPECT_FALSE(a->ActiveInHierarchy());
}

TEST_F(UnitGroupPoolTest, RestorableComponentsAreResetAsTheGroupSays) {
    GameObject* spark = MakeSpark();
    GameObject* flame = MakeSpark();
    // The setting belongs to the template's group and is made before the first take, so it has to
    // be remembered for a template that has no clones yet.
    pool->SetRestoreComponentsForObject(flame, false);
    GameObject* s = pool->TakeSceneObject(spark);
    GameObject* f = pool->TakeSceneObject(flame);
    pool->Restore(s);
    pool->Restore(f);
    EXPECT_EQ(s->GetComponent<Resetter>()->restores, 1);
    EXPECT_EQ(f->GetComponent<Resetter>()->restores, 0);

    // The spark group already exists and has been resetting its clones, so the unchanged count
    // below shows that this call reaches existing groups too.
    pool->SetRestoreComponentsByDefault(false, true);
    // s is the one idle clone of spark, so this take hands out s again, and its count can be
    // compared with the earlier 1.
    pool->Restore(pool->TakeSceneObject(spark));
    EXPECT_EQ(s->GetComponent<Resetter>()->restores, 1);
}

TEST_F(UnitGroupPoolTest, ClearingKeepsGroupsThatStillWork) {
    GameObject* spark = MakeSpark();
    GameObject* flame = MakeSpark();
    // Held as Ref because a Ref compares equal to null once its object is destroyed, while a raw
    // pointer would dangle after the clear.
    engine::Ref<GameObject> idle = pool->TakeSceneObject(spark);
    engine::Ref<GameObject> working = pool->TakeSceneObject(spark);
    engine::Ref<GameObject> flameWorking = pool->TakeSceneObject(flame);
    pool->Restore(idle.Get());

    // False means that something was kept: both groups still have a clone at work. The idle clone
    // is destroyed all the same.
    EXPECT_FALSE(pool->Clear(false));
    StepFrame();  // destroys are deferred
    EXPECT_EQ(idle, nullptr);
    EXPECT_NE(working, nullptr);
    EXPECT_NE(flameWorking, nullptr);
    ASSERT_NE(pool->FindGroup(spark), nullptr);
    ASSERT_NE(pool->FindGroup(flame), nullptr);
    EXPECT_EQ(pool->FindGroup(spark)->IdleCount(), 0u);
    // Three clones were made and the idle one is gone, which leaves 2.
    EXPECT_EQ(pool->CreatedCount(), 2);
    EXPECT_FALSE(pool->Restore(idle.Get()));

    // With true the working clones are destroyed as well, so no group has a reason to stay and the
    // created count falls to 0.
    EXPECT_TRUE(pool->Clear(true));
    StepFrame();
    EXPECT_EQ(working, nullptr);
    EXPECT_EQ(flameWorking, nullptr);
    EXPECT_EQ(pool->FindGroup(spark), nullptr);
    EXPECT_EQ(pool->CreatedCount(), 0);
}

TEST_F(UnitGroupPoolTest, OnlyObjectsThePoolHandedOutAreRestored) {
    GameObject* spark = MakeSpark();
    // The template is the key of a group, not one of its clones, so it can't be parked.
    EXPECT_FALSE(pool->Restore(spark));
    EXPECT_FALSE(pool->Restore(static_cast<GameObject*>(nullptr)));
    GameObject* a = pool->TakeSceneObject(spark);
    // A pool refuses a clone that another pool made. The refusal leaves the clone at work, so its
    // own pool accepts it on the next line.
    EXPECT_FALSE(PoolManager::Instance().MakePool("Other")->Restore(a));
    EXPECT_TRUE(pool->Restore(a));
}

TEST_F(UnitGroupPoolTest, PlainObjectsAndComponentsArePooledToo) {
    // key and otherKey hold equal values, so it is their addresses that tell the two groups apart.
    Bullet key;
    Bullet* first = pool->TakeObject<Bullet>(&key);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->damage, 5);
    EXPECT_TRUE(pool->Restore(first));
    EXPECT_EQ(pool->TakeObject<Bullet>(&key), first);
    Bullet otherKey;
    EXPECT_NE(pool->TakeObject<Bullet>(&otherKey), first);  // another key, another group
    // A scene object needs an engine template.
    EXPECT_EQ(pool->TakeObject<GameObject>(&otherKey), nullptr);

    GameObject* spark = MakeSpark();
    engine::Component* component = pool->TakeObject<engine::Component>(spark->GetComponent<Resetter>());
    ASSERT_NE(component, nullptr);
    EXPECT_NE(component->GetGameObject(), spark);
    EXPECT_EQ(component->GetGameObject()->GetTransform()->Parent(), PoolManager::Instance().WorkAnchor());
    // The group is the component's; its clones are copies of the component's object.
    EXPECT_NE(pool->FindGroup(spark->GetComponent<Resetter>()), nullptr);
    // An object and its component are separate keys: taking by the component makes no group for
    // the object.
    EXPECT_EQ(pool->FindGroup(spark), nullptr);
    EXPECT_TRUE(pool->Restore(component));

    // A null template throws, unlike a null object given to Restore, which just answers false.
    EXPECT_THROW(pool->TakeSceneObject(nullptr), lang::ArgumentNullException);
}

TEST_F(UnitGroupPoolTest, NamedPoolsAreMadeOnceAndForgottenWhenCleared) {
    PoolManager& manager = PoolManager::Instance();
    EXPECT_EQ(manager.GetPool("Effects"), nullptr);
    std::shared_ptr<Pool> effects = manager.MakePool("Effects");
    EXPECT_EQ(manager.MakePool("Effects"), effects);
    EXPECT_EQ(manager.GetPool("Pool"), pool);

    GameObject* spark = MakeSpark();
    engine::Ref<GameObject> a = effects->TakeSceneObject(spark);
    manager.ClearPool("Effects", false);
    EXPECT_EQ(manager.GetPool("Effects"), effects);  // a unit still works
    // Forcing the one group destroys the clone at work, and after that even an unforced clear
    // finds nothing to keep and the manager forgets the pool.
    manager.ClearPoolGroup("Effects", spark, true);
    StepFrame();
    EXPECT_EQ(a, nullptr);
    manager.ClearPool("Effects", false);
    EXPECT_EQ(manager.GetPool("Effects"), nullptr);
    manager.ClearPool("Missing", true);  // nothing to do
}

TEST_F(UnitGroupPoolTest, PooledObjectsSurviveASceneLoad) {
    engine::SceneManager::RegisterScene("UnitPoolsNextLevel", [] {});
    GameObject* spark = MakeSpark();
    // The template is the key of its group and is used again after the load, so it has to outlive
    // the scene too.
    engine::Object::DontDestroyOnLoad(spark);
    engine::Ref<GameObject> idle = pool->TakeSceneObject(spark);
    engine::Ref<GameObject> working = pool->TakeSceneObject(spark);
    pool->Restore(idle.Get());

    engine::SceneManager::LoadScene("UnitPoolsNextLevel");
    StepFrame();

    ASSERT_NE(PoolManager::Instance().WorkAnchor(), nullptr);
    ASSERT_NE(PoolManager::Instance().IdleAnchor(), nullptr);
    EXPECT_NE(working, nullptr);
    ASSERT_NE(idle, nullptr);
    // Getting the same clone back shows that the group's idle list survived along with the
    // objects.
    EXPECT_EQ(pool->TakeSceneObject(spark), idle.Get());
}

}  // namespace
