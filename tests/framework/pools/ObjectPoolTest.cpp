/*
 * Runs pooled objects through their whole life in the engine: clones are made from a template,
 * popped, returned and popped again, while a manager keeps the pool for a template. Recorder
 * components on the template and its children write their callbacks to one shared log, which the
 * tests compare as a whole to check order as well as presence. The log outlives a test, so the
 * fixture empties it, and tests clear it again where just the later part counts. A new pool starts
 * during a frame step, so tests step once before they pop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/pools/IPoolCallback.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "framework/pools/PoolManager.h"
#include "framework/pools/PoolableObjectInfo.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using engine::GameObject;
using framework::ObjectPool;
using framework::ObjectPoolHelper;
using framework::PoolableObjectInfo;
using framework::PoolManager;

// Clones have no link to the test that made them, so the recorders reach the log through this one
// static object.
std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}

// Writes "<tag>.<callback>" for each pool callback; the tag is a copied field, so clones keep it.
class PoolRecorder final : public engine::Behaviour, public framework::IPoolCallback {
  public:
    std::string tag;
    void OnCreateFromPool() override { CallLog().push_back(tag + ".create"); }
    void OnReturnToPool() override { CallLog().push_back(tag + ".return"); }
    void OnPop() override { CallLog().push_back(tag + ".pop"); }
    void OnPush() override { CallLog().push_back(tag + ".push"); }
};

// The field entry carries the tag over to a clone; without it a clone's lines would have nothing
// before the dot.
void DescribeType(lang::TypeBuilder<PoolRecorder>& t) {
    t.Named("Tests.Pools.PoolRecorder")
        .Base<engine::Behaviour>()
        .Interface<framework::IPoolCallback>()
        .Field("tag", &PoolRecorder::tag);
}

class ObjectPoolTest : public framework::testing::EngineFrameworkTest {
  protected:
    ObjectPoolTest() {
        CallLog().clear();
        lang::TypeRegistry::Register<PoolRecorder>();  // clones copy registered components only
    }

    /// A template "Shell" with recorders on itself, an active child and an inactive child.
    GameObject* MakeShellTemplate() {
        GameObject* root = GameObject::Create("Shell");
        root->AddComponent<PoolRecorder>()->tag = "root";
        GameObject* child = GameObject::Create("Trail");
        child->GetTransform()->SetParent(root->GetTransform());
        child->AddComponent<PoolRecorder>()->tag = "child";
        GameObject* hidden = GameObject::Create("Spark");
        hidden->GetTransform()->SetParent(root->GetTransform());
        hidden->AddComponent<PoolRecorder>()->tag = "hidden";
        // A recorder here catches callbacks that reach too far: no "hidden." line may turn up in
        // the log.
        hidden->SetActive(false);
        return root;
    }
};

// Idle clones form a stack: returned in the order 0, 1, 2, they come out as 2, 1, 0. The fourth
// pop finds it empty and makes a new clone, which carries the template's plain name.
TEST_F(ObjectPoolTest, TheCloneReturnedLastIsHandedOutFirst) {
    ObjectPool* pool = PoolManager::Instance()->PoolForObject(GameObject::Create("Coin"));
    StepFrame();  // the pool starts
    std::vector<GameObject*> out{pool->Pop(), pool->Pop(), pool->Pop()};
    for (GameObject* go : out) ObjectPoolHelper::ReturnToPool(go);
    // Counts the idle clones in the pool, not those handed out.
    EXPECT_EQ(pool->GetObjectsCount(), 3);

    EXPECT_EQ(pool->Pop(), out[2]);
    EXPECT_EQ(pool->Pop(), out[1]);
    EXPECT_EQ(pool->Pop(), out[0]);
    EXPECT_EQ(pool->currentCount, 0);
    GameObject* fresh = pool->Pop();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh != out[0] && fresh != out[1] && fresh != out[2]);
    EXPECT_EQ(fresh->Name(), "Coin");
}

TEST_F(ObjectPoolTest, CallbacksRunInOrderOnTheCloneAndItsActiveChildren) {
    ObjectPool* pool = PoolManager::Instance()->PoolForObject(MakeShellTemplate());
    StepFrame();

    // The function passed to Pop runs on a clone that is already active but before its callbacks,
    // so a caller can set the clone up ahead of OnCreateFromPool.
    GameObject* shell = pool->Pop([](GameObject* go) {
        CallLog().push_back(std::string("pre:") + (go->ActiveSelf() ? "active" : "inactive"));
    });
    ASSERT_NE(shell, nullptr);
    // Creation reaches the root and its active child, while the pop callback goes to the root
    // alone: the child's recorder has OnPop too, yet no "child.pop" appears. The return below
    // follows the same pattern.
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"pre:active", "root.create", "child.create", "root.pop"}));
    EXPECT_FALSE(shell->GetComponent<PoolableObjectInfo>()->inPool);

    CallLog().clear();
    // Moves the clone away first, so the position check at the end proves that the return itself
    // moved it.
    shell->GetTransform()->SetPosition(engine::Vector3{3.0f, 4.0f, 0.0f});
    ObjectPoolHelper::ReturnToPool(shell);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"root.return", "child.return", "root.push"}));
    EXPECT_FALSE(shell->ActiveSelf());
    EXPECT_TRUE(shell->GetComponent<PoolableObjectInfo>()->inPool);
    EXPECT_EQ(shell->GetTransform()->Parent(), pool->GetTransform());
    EXPECT_EQ(shell->GetTransform()->Position(), ObjectPool::GO_POOL_POSITION);
}

TEST_F(ObjectPoolTest, ASecondReturnOfTheSameCloneIsIgnored) {
    ObjectPool* pool = PoolManager::Instance()->PoolForObject(MakeShellTemplate());
    StepFrame();
    GameObject* shell = pool->Pop();
    // Drops the lines of the pop, leaving the returns as the whole log.
    CallLog().clear();

    ObjectPoolHelper::ReturnToPool(shell);
    ObjectPoolHelper::ReturnToPool(shell);
    // Two separate guards are at work: the helper stops the second return, and Push itself refuses
    // a clone that is already in the pool. A clone stored twice would be handed to two users at
    // once.
    pool->Push(shell);  // straight to the pool, past the helper's check
    EXPECT_EQ(pool->GetObjectsCount(), 1);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"root.return", "child.return", "root.push"}));

    // Pushed once, so handed out once: the next pop is a new clone, not the same one again.
    EXPECT_EQ(pool->Pop(), shell);
    GameObject* next = pool->Pop();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, shell);
}

TEST_F(ObjectPoolTest, AnObjectWithoutPoolInfoIsDestroyed) {
    // The Ref compares equal to null once its object is destroyed, so it can still be checked
    // after the step, where a raw pointer would dangle.
    engine::Ref<GameObject> loose = GameObject::Create("Loose");
    ObjectPoolHelper::ReturnToPool(loose.Get());
    StepFrame();
    EXPECT_EQ(loose, nullptr);
    // InstanceIfExist doesn't make a manager as Instance would, so the check can't create what it
    // looks for. No manager and a manager without pools are both fine.
    EXPECT_TRUE(PoolManager::InstanceIfExist() == nullptr || PoolManager::InstanceIfExist()->Pools().empty());
}

TEST_F(ObjectPoolTest, TheSameTemplateGetsTheSamePool) {
    GameObject* coin = GameObject::Create("Coin");
    GameObject* gem = GameObject::Create("Gem");
    PoolManager* manager = PoolManager::Instance();
    ObjectPool* coins = manager->PoolForObject(coin);
    EXPECT_EQ(manager->PoolForObject(coin), coins);
    // FindPool just looks and gives null for a template without a pool, while PoolForObject makes
    // the pool that is missing. The last two checks show both on a template whose pool was
    // removed.
    EXPECT_EQ(manager->FindPool(coin), coins);
    ObjectPool* gems = manager->PoolForObject(gem);
    EXPECT_NE(gems, coins);
    // The pool's object is named after its template: "Coin" gives "CoinPool".
    EXPECT_EQ(coins->GetGameObject()->Name(), "CoinPool");
    EXPECT_EQ(coins->GetTransform()->Parent(), manager->GetTransform());
    EXPECT_TRUE(coins->autoExtend);

    manager->RemoveObjectPool(coins);
    EXPECT_EQ(manager->FindPool(coin), nullptr);
    EXPECT_NE(manager->PoolForObject(coin), coins);
}

TEST_F(ObjectPoolTest, AnEmptyPoolThatMayNotGrowGivesNothing) {
    GameObject* holder = GameObject::Create("Fixed");
    // Added by hand and not through the manager, so autoExtend keeps its default, which doesn't
    // let the pool grow. The template and the count must be set before the frame step, because
    // Start reads them.
    auto* pool = holder->AddComponent<ObjectPool>();
    pool->templateObject = GameObject::Create("Coin");
    pool->preInstantiateCount = 2;
    StepFrame();  // Start makes and parks two clones
    EXPECT_EQ(pool->GetObjectsCount(), 2);

    EXPECT_NE(pool->Pop(), nullptr);
    EXPECT_NE(pool->Pop(), nullptr);
    bool ran = false;
    // With both clones out there is nothing to prepare, so Pop returns null without calling the
    // function.
    EXPECT_EQ(pool->Pop([&](GameObject*) { ran = true; }), nullptr);
    EXPECT_FALSE(ran);
}

TEST_F(ObjectPoolTest, PoolsAndIdleClonesSurviveASceneLoad) {
    // The scene is empty, so whatever is found after the load must have survived it.
    engine::SceneManager::RegisterScene("PoolsNextLevel", [] {});
    GameObject* coin = GameObject::Create("Coin");
    // The template belongs to the scene like any other object; kept alive, it can still serve as
    // the key for FindPool after the load.
    engine::Object::DontDestroyOnLoad(coin);
    ObjectPool* pool = PoolManager::Instance()->PoolForObject(coin);
    StepFrame();
    // Held in a Ref so that the test can tell after the load whether the idle clone was destroyed.
    engine::Ref<GameObject> idle = pool->Pop();
    GameObject* handedOut = pool->Pop();
    ObjectPoolHelper::ReturnToPool(idle.Get());
    (void)handedOut;  // lives in the scene, so the load destroys it

    engine::SceneManager::LoadScene("PoolsNextLevel");
    StepFrame();

    ASSERT_NE(PoolManager::InstanceIfExist(), nullptr);
    EXPECT_EQ(PoolManager::Instance()->FindPool(coin), pool);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(pool->Pop(), idle.Get());
}

TEST_F(ObjectPoolTest, AManagerInTheSceneTakesThePoolsBelowIt) {
    GameObject* coin = GameObject::Create("Coin");
    GameObject* root = GameObject::Create("Pools");
    // Inactive while it is being built, so the manager wakes when all three pools are below it and
    // have their templates.
    root->SetActive(false);
    auto add = [&](const char* name, GameObject* templateObject) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetParent(root->GetTransform());
        go->AddComponent<ObjectPool>()->templateObject = templateObject;
    };
    add("CoinPool", coin);
    add("SecondCoinPool", coin);
    add("EmptyPool", nullptr);
    root->AddComponent<PoolManager>();

    lang::LogCapture log;
    root->SetActive(true);  // wakes the manager
    EXPECT_TRUE(log.Contains("Duplicate : Coin"));
    EXPECT_TRUE(log.Contains("The template of the pool EmptyPool is missing"));
    PoolManager* manager = PoolManager::Instance();
    EXPECT_EQ(manager, root->GetComponent<PoolManager>());
    // The duplicate and the pool without a template are reported but stay in the list. Lookup by
    // template gives the first of the two coin pools.
    EXPECT_EQ(manager->Pools().size(), 3u);
    EXPECT_EQ(manager->FindPool(coin)->GetGameObject()->Name(), "CoinPool");
}

// Regression: once a manager was destroyed, Instance() stayed null for good, so every later spawn failed.
TEST_F(ObjectPoolTest, ADestroyedManagerIsMadeAgain) {
    PoolManager* first = PoolManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PoolManager::Instance(), first);
    // Destroyed at once and not at a later frame, so the next Instance call already has to cope
    // with the manager being gone.
    engine::Object::DestroyImmediate(first->GetGameObject());

    PoolManager* second = PoolManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject()->Name(), "PoolManager");
    EXPECT_EQ(PoolManager::InstanceIfExist(), second);
    EXPECT_EQ(PoolManager::Instance(), second);
    GameObject* coin = GameObject::Create("Coin");
    // The new manager must also work, not just exist: it can still make a pool.
    EXPECT_NE(second->PoolForObject(coin), nullptr);
}

}  // namespace
