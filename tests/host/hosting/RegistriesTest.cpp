// The plugins hub and the lifecycle dispatcher on their own.

#include <gtest/gtest.h>

#include "host/hosting/AppHostPluginsHub.h"
#include "host/hosting/AppLifecycleDispatcher.h"
#include "host/hosting/ConfigurationQueue.h"
#include "tests/host/hosting/HostingTestSupport.h"

namespace host_test {
namespace {

// Keeps the order in which the hub walks its chunks, so a test can compare that order as plain
// numbers.
std::vector<int> Layers(host::AppHostPluginsHub& hub) {
    std::vector<int> layers;
    for (const auto& chunk : hub.Chunks()) layers.push_back(static_cast<int>(chunk->Layer()));
    return layers;
}

// Uses the hub without a host or an engine, so no plugin step is run here; the journal is there
// because the plugin constructors need one.
class PluginsHubTest : public ::testing::Test {
  protected:
    Journal journal_;
    host::AppHostPluginsHub hub_;
};

TEST_F(PluginsHubTest, ChunksAreWalkedFromTheHighestLayerAndKeepTheOrderOfAddition) {
    auto a = std::make_shared<PluginA>(journal_, Layer(0));
    auto b = std::make_shared<PluginB>(journal_, Layer(100));
    auto c = std::make_shared<PluginC>(journal_, Layer(10));
    auto d = std::make_shared<PluginD>(journal_, Layer(90));
    auto e = std::make_shared<PluginE>(journal_, Layer(100));
    for (const auto& p : std::vector<std::shared_ptr<host::IAppHostPlugin>>{a, b, c, d, e}) hub_.AddPlugin(p);

    // Five plugins give four chunks: b and e share layer 100. They were added as 0, 100, 10, 90,
    // 100, so the result shows sorting by layer and not by time of addition.
    EXPECT_EQ(Layers(hub_), (std::vector<int>{100, 90, 10, 0}));
    EXPECT_EQ(hub_.GetChunk(Layer(100))->Plugins(),
              (std::vector<std::shared_ptr<host::IAppHostPlugin>>{b, e}));
    EXPECT_EQ(hub_.GetPlugin<PluginD>(), d);
}

TEST_F(PluginsHubTest, SecondPluginOfAClassFailsWhateverItsLayer) {
    hub_.AddPlugin(std::make_shared<PluginA>(journal_, Layer(0)));
    try {
        // Classes are unique across the whole hub, not per layer, so layer 100 does not make this
        // second PluginA acceptable.
        hub_.AddPlugin(std::make_shared<PluginA>(journal_, Layer(100)));
        ADD_FAILURE() << "expected an error";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "Failed to add plugin of type 'host_test::PluginA' because it already exists.");
    }
    // The refusal has to come before a chunk is made for the new layer, or an empty chunk would
    // stay in the walk.
    EXPECT_FALSE(hub_.ContainsChunk(Layer(100))) << "the refused plugin left no chunk";
}

TEST_F(PluginsHubTest, EmptiedChunkGoesAndANewOneIsSortedIntoPlace) {
    auto a = std::make_shared<PluginA>(journal_, Layer(10));
    hub_.AddPlugin(a);
    hub_.AddPlugin(std::make_shared<PluginB>(journal_, Layer(0)));
    // PluginA was alone on layer 10, so its chunk goes with it. PluginC then needs a new chunk,
    // which must land before layer 0 although it is created later.
    EXPECT_TRUE(hub_.RemovePlugin(a));
    EXPECT_FALSE(hub_.ContainsChunk(Layer(10)));
    hub_.AddPlugin(std::make_shared<PluginC>(journal_, Layer(10)));
    EXPECT_EQ(Layers(hub_), (std::vector<int>{10, 0}));
}

// Regression: removing by an object that is not the registered one took the class's entry away, so the
// registered plugin could no longer be found although it stayed in its chunk.
TEST_F(PluginsHubTest, OnlyTheRegisteredObjectRemovesItsClass) {
    auto registered = std::make_shared<PluginA>(journal_, Layer(0));
    auto stranger = std::make_shared<PluginA>(journal_, Layer(0));
    hub_.AddPlugin(registered);

    // Class and layer match, but it is a different object: lookups by object compare identity,
    // while the template forms below go by class.
    EXPECT_FALSE(hub_.ContainsPlugin(*stranger));
    EXPECT_FALSE(hub_.RemovePlugin(stranger));
    EXPECT_TRUE(hub_.ContainsPlugin<PluginA>());
    EXPECT_EQ(hub_.GetPlugin<PluginA>(), registered);
    // The chunk and the class lookup are checked separately, since the two have to agree after a
    // refused removal.
    EXPECT_EQ(hub_.GetChunk(Layer(0))->Count(), 1u);

    EXPECT_FALSE(hub_.ContainsPlugin(*std::make_shared<PluginB>(journal_, Layer(0))));
    EXPECT_FALSE(hub_.RemovePlugin<PluginB>());
    EXPECT_TRUE(hub_.RemovePlugin<PluginA>());
    EXPECT_FALSE(hub_.ContainsChunk(Layer(0)));
    // GetPlugin throws for a class that is not registered, so callers that are unsure have to ask
    // ContainsPlugin first.
    EXPECT_THROW(hub_.GetPlugin<PluginA>(), lang::KeyNotFoundException);
}

// ============================================================================================ dispatcher

class DispatcherTest : public ::testing::Test {
  protected:
    std::shared_ptr<JournalHandler> Handler(const std::string& name) {
        return std::make_shared<JournalHandler>(journal_, name);
    }
    // Launch stands for the forward passes and quit for the backward ones, so a journal line also
    // tells which direction wrote it.
    void Forward() {
        dispatcher_.EnumerateForward([](host::IAppLifecycleHandler& h) { h.OnAppLaunch(); });
    }
    void Backward() {
        dispatcher_.EnumerateBackward([](host::IAppLifecycleHandler& h) { h.OnAppQuit(); });
    }

    Journal journal_;
    host::AppLifecycleDispatcher dispatcher_;
};

TEST_F(DispatcherTest, ForwardIsHigherLayerThenLowerOrderAndBackwardTheReverse) {
    struct Entry {
        const char* name;
        int layer;
        int order;
    };
    // The names spell layer/order. On layer 100 order -1 goes before order 5, so a higher layer
    // comes earlier but a higher order comes later.
    for (const Entry& e :
         {Entry{"100/5", 100, 5}, Entry{"100/-1", 100, -1}, Entry{"0/0", 0, 0}, Entry{"90/0", 90, 0}})
        host::Add(dispatcher_, Handler(e.name), Layer(e.layer), e.order);

    Forward();
    Backward();
    EXPECT_EQ(journal_, (Journal{"100/-1 launch", "100/5 launch", "90/0 launch", "0/0 launch", "0/0 quit",
                                 "90/0 quit", "100/5 quit", "100/-1 quit"}));
}

TEST_F(DispatcherTest, SameHandlerTwiceKeepsTheFirstDescriptor) {
    auto handler = Handler("h");
    auto first = host::Add(dispatcher_, handler, Layer(0), 0);
    // The second Add is ignored, not merged: the handler stays at layer 0 with order 0, and the
    // descriptor found below is the one from the first call.
    host::Add(dispatcher_, handler, Layer(100), 7);
    EXPECT_EQ(dispatcher_.Count(), 1u);
    std::shared_ptr<host::IAppLifecycleHandlerDescriptor> found;
    ASSERT_TRUE(dispatcher_.TryGetDescriptor(*handler, found));
    EXPECT_EQ(found, first);
}

TEST_F(DispatcherTest, ChangesDuringAPassApplyAfterIt) {
    auto remover = Handler("remover");
    auto removed = Handler("removed");
    auto added = Handler("added");
    host::Add(dispatcher_, remover, Layer(100), 0);
    host::Add(dispatcher_, removed, Layer(0), 0);
    size_t countDuring = 0;
    // Starts as true so that the later check for false proves the lookup really ran inside the
    // pass.
    bool containsAddedDuring = true;
    bool changed = false;
    remover->during = [&](const std::string&) {
        // The callback runs again in the second Forward; without this guard it would repeat the
        // removal and the addition there.
        if (std::exchange(changed, true)) return;  // only in the first pass
        dispatcher_.Remove(*removed);
        host::Add(dispatcher_, added, Layer(50), 0);
        countDuring = dispatcher_.Count();
        containsAddedDuring = dispatcher_.Contains(*added);
    };

    Forward();
    EXPECT_EQ(journal_, (Journal{"remover launch", "removed launch"}))
        << "removed is still called in this pass";
    // Count still covers the remover and the removed handler, since both changes are queued until
    // the pass ends.
    EXPECT_EQ(countDuring, 2u);
    EXPECT_FALSE(containsAddedDuring);

    journal_.clear();
    Forward();
    // The queued changes are now in force: layer 100 is followed by the new handler on layer 50,
    // and the removed one is gone.
    EXPECT_EQ(journal_, (Journal{"remover launch", "added launch"}));
}

// Regression: a failing handler left the dispatcher marked in progress, so every later change stayed queued
// and never took effect.
TEST_F(DispatcherTest, FailingPassStillEndsAndAppliesQueuedChanges) {
    auto failing = Handler("failing");
    failing->failOn = "launch";
    auto late = Handler("late");
    // JournalHandler calls this before it throws, so the addition is already queued when the pass
    // fails.
    failing->during = [&](const std::string&) { host::Add(dispatcher_, late, Layer(0), 0); };
    host::Add(dispatcher_, failing, Layer(10), 0);

    EXPECT_THROW(Forward(), lang::InvalidOperationException);
    // The progress mark has to be cleared on the way out of a throwing pass as well; otherwise
    // later changes would be queued with no pass left to apply them.
    EXPECT_FALSE(dispatcher_.IsInProgress());
    EXPECT_TRUE(dispatcher_.Contains(*late));

    auto afterwards = Handler("afterwards");
    host::Add(dispatcher_, afterwards, Layer(0), 1);
    EXPECT_TRUE(dispatcher_.Contains(*afterwards)) << "added at once, not queued";
}

TEST_F(DispatcherTest, SafeBackwardPassCollectsEveryFailureAndCallsEveryHandler) {
    auto low = Handler("low");
    auto high = Handler("high");
    low->failOn = high->failOn = "quit";
    host::Add(dispatcher_, high, Layer(100), 0);
    host::Add(dispatcher_, low, Layer(0), 0);
    std::vector<std::exception_ptr> errors;
    // Unlike Forward above, a throwing handler does not end this pass: its error goes into the
    // list and the next handler is called. Backward means layer 0 first, so "low quit" precedes
    // "high quit".
    dispatcher_.EnumerateBackwardSafely([](host::IAppLifecycleHandler& h) { h.OnAppQuit(); }, errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(lang::ExceptionMessage(errors[0]), "low quit");
    EXPECT_EQ(lang::ExceptionMessage(errors[1]), "high quit");
}

// ============================================================================================ configuration
// queue

TEST(ConfigurationQueueTest, StepsRunInOrderAndAFailureKeepsTheRestQueued) {
    host::ConfigurationQueue<Journal> queue;
    Journal config;
    auto pending = std::make_shared<lang::TaskCompletionSource<>>();
    // A step may return nothing, as here, or a task that the queue waits for, as the next one
    // does.
    queue.Add([](Journal& j) { j.push_back("first"); });
    queue.Add([&](Journal& j) {
        j.push_back("second");
        // Goes to the back of the queue, behind "third" and "never", so the failure of "third"
        // keeps it from running.
        queue.Add([](Journal& k) { k.push_back("added while running"); });
        return pending->Task();
    });
    queue.Add([](Journal& j) -> lang::Task<void> {
        j.push_back("third");
        throw lang::InvalidOperationException("third failed");
    });
    queue.Add([](Journal& j) { j.push_back("never"); });

    lang::Task<void> run = queue.Process(config);
    EXPECT_FALSE(run.IsCompleted());
    // Lets "second" finish; "third" then runs and fails within this call, as the checks below need
    // no further waiting.
    pending->SetResult();
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(lang::ExceptionMessage(run.Exception()->InnerExceptions()[0]), "third failed");
    EXPECT_EQ(config, (Journal{"first", "second", "third"}));
    // "third" itself was taken out although it failed, so two of the five steps remain.
    EXPECT_EQ(queue.Count(), 2u) << "the added step and the one after the failure wait";
}

}  // namespace
}  // namespace host_test
