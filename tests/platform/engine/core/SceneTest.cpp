/*
 * Checks how scenes are loaded, added, unloaded and kept apart from persistent objects. SetUp
 * registers two builders that make probes, and subscribes to the load and unload events. Events
 * and probe callbacks go into one journal, so a single list shows the order of teardown, building,
 * waking and notification. A load asked for between frames is complete when LoadScene returns,
 * while one asked for inside a frame waits for the end of that frame.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/engine/time/Routine.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/Probe.h"

using enginetest::Journal;
using enginetest::MakeProbe;
using enginetest::Probe;
using Frames = std::vector<int>;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;

namespace {

class SceneTest : public ::testing::Test,
                  protected enginetest::JournalHolder,
                  protected engine::testing::EngineFixture {
  protected:
    // Registering only stores the builders; they run at LoadScene, so the journal is still empty
    // when a test body begins.
    void SetUp() override {
        // "Menu" builds two objects; the first looks for the second when it wakes.
        SceneManager::RegisterScene("Menu", [this] {
            MakeProbe("Title", journal, true, [this](Probe& p) {
                p.onAwake = [this](Probe&) {
                    // Button is made after Title, so Title can find it only if waking waits for
                    // the whole builder. "Title alone" would mean that Title woke as soon as it
                    // was made.
                    journal.push_back(GameObject::Find("Button") ? "Title sees Button" : "Title alone");
                };
            });
            MakeProbe("Button", journal);
        });
        SceneManager::RegisterScene("Arena", [this] { MakeProbe("Field", journal); });
        loaded = SceneManager::SceneLoaded().Subscribe(
            [this](engine::Scene s, LoadSceneMode) { journal.push_back("loaded " + s.Name()); });
        unloaded =
            SceneManager::SceneUnloaded().Subscribe([this](engine::Scene) { journal.push_back("unloaded"); });
    }

    // Members are destroyed before base classes, so the subscriptions go before the engine fixture
    // and the journal their handlers write to.
    lang::Subscription loaded, unloaded;
};

TEST_F(SceneTest, SceneWakesAfterItIsBuiltAndStartsInTheNextFrame) {
    SceneManager::LoadScene("Menu");
    // "unloaded" comes first because the scene that was active before Menu is dropped before the
    // new one wakes; "loaded Menu" comes after all objects are awake and enabled.
    EXPECT_EQ(journal, (Journal{"unloaded", "Title.Awake", "Title sees Button", "Title.OnEnable",
                                "Button.Awake", "Button.OnEnable", "loaded Menu"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    EXPECT_EQ(GameObject::Find("Title")->GetScene(), SceneManager::GetActiveScene());
    journal.clear();
    StepFrame();
    // The filter keeps Title's Start and drops its per-frame lines.
    EXPECT_EQ(enginetest::Only(journal, "Title.S"), (Journal{"Title.Start"}));
}

TEST_F(SceneTest, LoadingAloneReplacesScenesButKeepsPersistentObjects) {
    SceneManager::LoadScene("Menu");
    Probe* keeper = MakeProbe("Keeper", journal);
    // Given a component, the call keeps its whole game object, which moves to a scene named
    // "DontDestroyOnLoad".
    engine::Object::DontDestroyOnLoad(keeper);
    Frames ticks;
    // The routine runs up to its first co_yield inside StartCoroutine, so it records 0 before any
    // frame has run; the two steps after the load add 1 and 2. The vector is a parameter, not a
    // capture, because the closure dies before the routine resumes.
    keeper->StartCoroutine([](Frames& f) -> engine::Routine {
        for (;;) {
            f.push_back(engine::Time::FrameCount());
            co_yield nullptr;
        }
    }(ticks));
    engine::Ref<Probe> title(GameObject::Find("Title")->GetComponent<Probe>());
    journal.clear();
    SceneManager::LoadScene("Arena");
    // Each root object is disabled and destroyed before the next one is touched, and the new scene
    // wakes only after the old one is gone.
    EXPECT_EQ(journal, (Journal{"Title.OnDisable", "Title.OnDestroy", "Button.OnDisable", "Button.OnDestroy",
                                "unloaded", "Field.Awake", "Field.OnEnable", "loaded Arena"}));
    EXPECT_TRUE(title == nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper->GetGameObject());
    EXPECT_EQ(keeper->GetGameObject()->GetScene().Name(), "DontDestroyOnLoad");
    // Only Arena is counted; the scene that holds persistent objects is not.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    StepFrames(2);
    EXPECT_EQ(ticks, (Frames{0, 1, 2}));  // its routine ran on through the change
}

TEST_F(SceneTest, LoadAskedForDuringAFrameHappensAtItsEnd) {
    SceneManager::LoadScene("Menu");
    Probe* loader = MakeProbe("Loader", journal, true, [](Probe& p) {
        p.onUpdate = [](Probe& self) {
            SceneManager::LoadScene("Arena");
            // Loader is persistent, so the load would spare it. Its OnDisable and OnDestroy can
            // therefore come only from this call, which makes the order of destroys and load
            // visible.
            engine::Object::Destroy(self.GetGameObject());
        };
    });
    engine::Object::DontDestroyOnLoad(loader);
    journal.clear();
    StepFrame();
    // The frame finishes on the old scene; its deferred destroys come before the load.
    ASSERT_GE(journal.size(), 12u);
    // Only the last twelve entries matter, as the frame also records starts and updates. The size
    // check above must come first, since stepping back past the beginning of a vector is
    // undefined.
    Journal tail(journal.end() - 12, journal.end());
    EXPECT_EQ(tail, (Journal{"Title.LateUpdate", "Button.LateUpdate", "Loader.OnDisable", "Loader.OnDestroy",
                             "Title.OnDisable", "Title.OnDestroy", "Button.OnDisable", "Button.OnDestroy",
                             "unloaded", "Field.Awake", "Field.OnEnable", "loaded Arena"}));
}

TEST_F(SceneTest, AdditiveScenesAddAndUnloadOnTheirOwn) {
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Arena", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // An additive load leaves the active scene as it was; Arena only takes the next index, 1.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    EXPECT_EQ(SceneManager::GetSceneAt(1).Name(), "Arena");
    // The handle is kept beyond the unload to show that it can still be asked: it stays valid, but
    // is not loaded and has no roots.
    engine::Scene arena = SceneManager::GetSceneByName("Arena");
    EXPECT_EQ(arena.RootCount(), 1);
    journal.clear();
    EXPECT_TRUE(SceneManager::UnloadScene("Arena"));
    EXPECT_EQ(journal, (Journal{"Field.OnDisable", "Field.OnDestroy", "unloaded"}));
    EXPECT_FALSE(arena.IsLoaded());
    EXPECT_TRUE(arena.IsValid());
    EXPECT_EQ(arena.RootCount(), 0);
    // Unloading a scene that is no longer loaded is answered with false, not with an exception.
    EXPECT_FALSE(SceneManager::UnloadScene("Arena"));
    EXPECT_NE(GameObject::Find("Title"), nullptr);
}

TEST_F(SceneTest, NewObjectsGoToTheActiveScene) {
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Arena", LoadSceneMode::Additive);
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Arena")));
    EXPECT_EQ(GameObject::Create("New")->GetScene().Name(), "Arena");
    // A default-made Scene is refused with false, and no exception is thrown.
    EXPECT_FALSE(SceneManager::SetActiveScene(engine::Scene()));
}

// The duplicate-name case relies on SetUp having registered "Menu" already.
TEST_F(SceneTest, RegistrationMistakesAreReported) {
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    for (const Case& c : {
             Case{[] { SceneManager::LoadScene("Nowhere"); },
                  "SceneManager: no scene named 'Nowhere' is registered. (Parameter 'name')"},
             Case{[] { SceneManager::RegisterScene("Menu", [] {}); },
                  "SceneManager: a scene named 'Menu' is registered already. (Parameter 'name')"},
             Case{[] { SceneManager::RegisterScene("", [] {}); },
                  "SceneManager: a scene needs a name. (Parameter 'name')"},
         }) {
        SCOPED_TRACE(c.message);
        try {
            c.call();
            // ADD_FAILURE does not leave the test as FAIL would, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const lang::ArgumentException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(SceneTest, OnlyRootsCanBePersistent) {
    lang::LogCapture log;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->GetTransform()->SetParent(parent->GetTransform());
    // A child is refused with a log message and stays where it is; no exception is thrown.
    engine::Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains(
        "DontDestroyOnLoad: 'Child' has a parent; only root objects are kept across scene loads."));
    engine::Object::DontDestroyOnLoad(parent);
    SceneManager::LoadScene("Arena");
    // Comparing with the old pointer shows that the same object survived, not merely one of the
    // same name.
    EXPECT_EQ(GameObject::Find("Parent/Child"), child);  // kept with its root
}

// The builder's exception is caught and logged, so LoadScene returns normally. What was built
// before the throw is kept, and the scene becomes active.
TEST_F(SceneTest, BuilderFailureIsLoggedAndTheSceneStays) {
    lang::LogCapture log;
    SceneManager::RegisterScene("Broken", [this] {
        MakeProbe("Half", journal);
        throw lang::IOException("template missing");
    });
    SceneManager::LoadScene("Broken");
    EXPECT_TRUE(log.Contains("Building scene 'Broken' threw IOException: template missing"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Broken");
    EXPECT_NE(GameObject::Find("Half"), nullptr);
}

}  // namespace
