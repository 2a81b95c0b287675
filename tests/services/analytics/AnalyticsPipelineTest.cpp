/*
 * Drives the analytics manager and processor against two recording back-ends and compares the
 * journal they write with the expected lines. The usual path is that the manager takes sends,
 * StartProcessor brings up a processor over the chosen back-ends, BindProcessor puts it into the
 * service container, and the next send through the manager reaches the back-ends. Until that
 * binding, sends wait in the manager's caches, which are also written to the player preferences
 * and so outlive Restart. Most checks clear the journal after the start, because each back-end
 * also records its device identifier there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/InitializationQueue.h"
#include "framework/services/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsManagerSettings.h"
#include "services/analytics/AnalyticsProcessor.h"
#include "services/analytics/AnalyticsTypes.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/analytics/RecordingBackends.h"

namespace services {
namespace {

using analyticstest::BackendA;
using analyticstest::BackendB;
using framework::EventParameters;
using framework::IAnalyticsService;
using framework::InitializationStatus;
using Lines = std::vector<std::string>;

/// A sampling service that blocks the names listed for one back-end.
class BlockingSampling final : public framework::IEventsSamplingService {
  public:
    BlockingSampling(std::string module, std::vector<std::string> blocked)
        : module_(std::move(module)), blocked_(std::move(blocked)) {}
    // The name compared here is the registered type name of a back-end, so
    // "Tests.Analytics.BackendB" puts BackendB under sampling and leaves BackendA alone.
    bool IsBlockingEventsEnabledForModule(const std::string& moduleName) override {
        return moduleName == module_;
    }
    // Gives the same list whatever module is asked for, so the caller has to ask
    // IsBlockingEventsEnabledForModule first to keep the list to one back-end.
    std::vector<std::string> FindBlockedEventsListForModule(const std::string&) override { return blocked_; }

  private:
    std::string module_;
    std::vector<std::string> blocked_;
};

void DescribeType(lang::TypeBuilder<BlockingSampling>& t) {
    t.Named("Tests.Analytics.BlockingSampling").Interface<framework::IEventsSamplingService>();
}

class AnalyticsPipelineTest : public testing::ServicesTest {
  protected:
    // StartProcessor waits until one of the two fields is set. A test that expects success checks
    // completed, and one that expects a failure reads the status in error.
    struct Outcome {
        bool completed = false;
        // Empty means that the error callback did not run, which is different from its having run
        // with some status.
        std::optional<InitializationStatus> error;
    };

    AnalyticsPipelineTest() {
        lang::TypeRegistry::Register<BackendA, BackendB>();
        RegisterAnalyticsTypes();
    }

    /// Starts a processor as the queue does (with the settings in the container unless told otherwise) and
    /// waits for its answer.
    Outcome StartProcessor(std::vector<std::shared_ptr<IAnalyticsService>> backends,
                           bool withSettings = true) {
        // When this is skipped, the container holds no settings for the processor to read, and the
        // start is expected to answer with Failed.
        if (withSettings)
            framework::Services::CreateServiceSingleton<framework::IAnalyticsManagerSettings,
                                                        AnalyticsManagerSettings>(
                std::make_shared<AnalyticsManagerSettings>(std::move(backends)));
        processor = std::make_shared<AnalyticsProcessor>();
        // Shared with both callbacks instead of captured by reference, so an answer that comes
        // after this method has returned still writes to a living object.
        auto outcome = std::make_shared<Outcome>();
        processor->InitializeService(
            framework::Services::Container(), [outcome] { outcome->completed = true; },
            [outcome](framework::IInitializableService&, InitializationStatus s) { outcome->error = s; });
        // Either answer ends the wait. The caller then gets a copy, which a later callback no
        // longer changes.
        SettleUntil([outcome] { return outcome->completed || outcome->error; });
        return *outcome;
    }
    /// What the queue does once the processor completed.
    void BindProcessor() {
        // Binds the very object that StartProcessor created, so calls made directly on the
        // processor and calls through the manager end at the same back-ends.
        framework::Services::CreateServiceSingleton<framework::IAnalyticsProcessor, AnalyticsProcessor>(
            processor);
    }
    Lines Journal() { return journal.Lines(); }
    // Entries go in one by one in the order given, and a repeated name keeps its last value. The
    // first test relies on that order: z stays ahead of a both in the saved text and in the
    // journal.
    static EventParameters Params(std::initializer_list<std::pair<std::string, std::string>> entries) {
        EventParameters p;
        for (const auto& [k, v] : entries) p[k] = v;
        return p;
    }

    // Declared ahead of the back-ends because both hold a reference to it: members are built in
    // this order and destroyed in the reverse one.
    analyticstest::Journal journal;
    std::shared_ptr<BackendA> a = std::make_shared<BackendA>("A", journal);
    std::shared_ptr<BackendB> b = std::make_shared<BackendB>("B", journal);
    // Null until StartProcessor runs; a further call replaces it with a new processor.
    std::shared_ptr<AnalyticsProcessor> processor;
};

TEST_F(AnalyticsPipelineTest, EventsSentBeforeTheProcessorReachTheBackEndsInOrderJustBeforeTheNextOne) {
    AnalyticsManager manager;
    manager.SendEvent("first", Params({{"z", "1"}, {"a", "2"}}));
    manager.SendEvent(lang::TypeOf<BackendB>(), "second", std::nullopt);
    manager.SendEvent("third", EventParameters{});
    // The saved form keeps three differences that delivery depends on: a null type means all
    // back-ends, null parameters mean none were given, and {} means an empty set was given. The
    // last two come out later as "-" and "{}" in the journal.
    EXPECT_EQ(framework::CustomPlayerPrefs::GetString(AnalyticsManager::AnalyticsEventCache),
              R"([{"type":null,"eventName":"first","parameters":{"z":"1","a":"2"}},)"
              R"({"type":"Tests.Analytics.BackendB","eventName":"second","parameters":null},)"
              R"({"type":null,"eventName":"third","parameters":{}}])");

    ASSERT_TRUE(StartProcessor({a, b}).completed);
    BindProcessor();
    // Drops the device lines written during the start, so that the comparison below sees events
    // only.
    journal.Clear();
    // Binding alone delivers nothing; this send flushes the cache first and goes out last. Two
    // lines for first, one for the typed second, two for third and two for later make the seven
    // lines expected.
    manager.SendEvent("later", std::nullopt);
    EXPECT_EQ(Journal(),
              (Lines{"A event first {z=1,a=2}", "B event first {z=1,a=2}", "B event second -",
                     "A event third {}", "B event third {}", "A event later -", "B event later -"}));
    // The flush has to clear the stored copy as well as the list in memory, or the next run would
    // send the same events again.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AnalyticsManager::AnalyticsEventCache));
    EXPECT_TRUE(manager.CachedEvents().empty());
}

TEST_F(AnalyticsPipelineTest, CachedEventsAndPropertiesSurviveARestart) {
    {
        // The scope ends this manager before the restart, so the second manager can get the
        // records only from the player preferences.
        AnalyticsManager manager;
        manager.SendEvent(lang::TypeOf<BackendA>(), "one", Params({{"k", "v"}}));
        manager.SendEvent("two", std::nullopt);
        manager.SendEvent(lang::TypeOf<BackendA>(), "three", std::nullopt);
        manager.SetUserProperty(lang::TypeOf<BackendB>(), "level", "3");
    }
    Restart();
    // The stored records name their receiver by its registered type name, so the back-end types
    // are registered again before a manager reads them.
    lang::TypeRegistry::Register<BackendA, BackendB>();
    AnalyticsManager manager;
    // The property is not counted here, since it has a cache and a preferences key of its own.
    EXPECT_EQ(manager.CachedEvents().size(), 3u);
    ASSERT_TRUE(StartProcessor({a, b}).completed);
    BindProcessor();
    journal.Clear();
    // An event send flushes only the cached events, and the property send after it flushes only
    // the cached properties. That is why "B property level=3" comes after "B event now" although
    // it was cached before the restart.
    manager.SendEvent(lang::TypeOf<BackendB>(), "now", std::nullopt);
    manager.SetUserProperty("coins", "10");
    EXPECT_EQ(Journal(),
              (Lines{"A event one {k=v}", "A event two -", "B event two -", "A event three -",
                     "B event now -", "B property level=3", "A property coins=10", "B property coins=10"}));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AnalyticsManager::AnalyticsEventCache));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AnalyticsManager::AnalyticsPropertyCache));
}

// A processor that never comes (a failed start stops the queue) must not grow the store without bound.
TEST_F(AnalyticsPipelineTest, ACacheKeepsTheNewestRecordsAndSaysWhenItDropsOne) {
    lang::LogCapture log;
    AnalyticsManager manager;
    // Goes two records over the limit, so e0 and e1 are pushed out one at a time: e2 becomes the
    // front, and the drop is logged twice.
    for (size_t i = 0; i < AnalyticsManager::MaxCachedRecords + 2; ++i)
        manager.SendEvent("e" + std::to_string(i), std::nullopt);
    ASSERT_EQ(manager.CachedEvents().size(), AnalyticsManager::MaxCachedRecords);
    EXPECT_EQ(manager.CachedEvents().front().eventName, "e2");
    EXPECT_EQ(log.Count("the oldest event"), 2u);
    Restart();
    // Reading the list back in a new manager shows that the limit also holds for the stored copy,
    // not just for the one in memory.
    AnalyticsManager reread;
    EXPECT_EQ(reread.CachedEvents().size(), AnalyticsManager::MaxCachedRecords);
}

TEST_F(AnalyticsPipelineTest, UnreadableCachesStartEmptyWithAWarning) {
    // Broken in two ways: the array is never closed, and the event name is a number where text
    // belongs.
    engine::PlayerPrefs::SetString(AnalyticsManager::AnalyticsEventCache, "[{\"eventName\": 5}");
    // Capturing starts before the manager exists, so the warning is caught whether the cache is
    // read at construction or at the first access.
    lang::LogCapture log;
    AnalyticsManager manager;
    EXPECT_TRUE(manager.CachedEvents().empty());
    EXPECT_TRUE(log.Contains("The analytics cache analytics_event_cache cannot be read"));
}

TEST_F(AnalyticsPipelineTest, ATypedSendToABackEndWhoseStartFailedIsLoggedAndNotCached) {
    // Has to be set before the start, because the back-end reports whatever status it holds when
    // Initialize is called.
    b->status = InitializationStatus::Failed;
    const Outcome outcome = StartProcessor({a, b});
    EXPECT_EQ(outcome.error, InitializationStatus::Failed);
    BindProcessor();  // as if bound all the same: the send must not vanish into the cache
    AnalyticsManager manager;
    lang::LogCapture log;
    journal.Clear();
    // A processor is bound, so the manager passes the calls on instead of caching them. The
    // processor has no started BackendB to give them to, and each typed call ends as a log line;
    // the untyped event still reaches BackendA.
    manager.SendEvent(lang::TypeOf<BackendB>(), "lost", std::nullopt);
    manager.SetUserProperty(lang::TypeOf<BackendB>(), "p", "v");
    manager.SendEvent("everyone", std::nullopt);
    EXPECT_TRUE(log.Contains(
        "Can't send event to service with type Tests.Analytics.BackendB. Service is not available"));
    EXPECT_TRUE(log.Contains(
        "Can't set property in service with type Tests.Analytics.BackendB. Service is not available"));
    EXPECT_TRUE(manager.CachedEvents().empty());
    EXPECT_TRUE(manager.CachedUserProperties().empty());
    EXPECT_EQ(Journal(), Lines{"A event everyone -"});
}

// A warning counts as up, and an empty list of back-ends is a success. Missing settings or a
// single failed back-end make the whole start answer with Failed, and then completed stays false.
TEST_F(AnalyticsPipelineTest, TheProcessorsStartAnswersTheQueueByItsGroupsResult) {
    struct Case {
        const char* name;
        bool withSettings;
        std::vector<InitializationStatus> statuses;
        bool completed;
        std::optional<InitializationStatus> error;
    };
    const Case cases[] = {
        {"no settings", false, {}, false, InitializationStatus::Failed},
        {"no back-ends", true, {}, true, std::nullopt},
        {"all up, one with a warning",
         true,
         {InitializationStatus::Success, InitializationStatus::Warning},
         true,
         std::nullopt},
        {"one failed",
         true,
         {InitializationStatus::Success, InitializationStatus::Failed},
         false,
         InitializationStatus::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<IAnalyticsService>> backends;
        // Statuses are handed out by position, the first to a and the second to b. The back-ends
        // are reused from case to case, so the status is written anew each time it is needed.
        if (c.statuses.size() > 0) a->status = c.statuses[0], backends.push_back(a);
        if (c.statuses.size() > 1) b->status = c.statuses[1], backends.push_back(b);
        const Outcome outcome = StartProcessor(backends, c.withSettings);
        EXPECT_EQ(outcome.completed, c.completed);
        EXPECT_EQ(outcome.error, c.error);
        // Each case ends with a restart. The case without settings stands first, when none have
        // been put into the container yet.
        Restart();
    }
}

TEST_F(AnalyticsPipelineTest, EveryBackEndGetsTheDeviceIdentifierBeforeItStarts) {
    ASSERT_TRUE(StartProcessor({a, b}).completed);
    const Lines lines = Journal();
    // One line for each back-end: the recording back-ends write nothing for consent or for the
    // start itself.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], ::testing::MatchesRegex("A device [0-9a-f]{40}"));
    // Swaps the leading A for B and compares the rest, so both back-ends must have received the
    // very same identifier.
    EXPECT_EQ(lines[1], "B" + lines[0].substr(1));
}

TEST_F(AnalyticsPipelineTest, AnEmptyListOfTypesSendsNothingAndCachesNothing) {
    AnalyticsManager manager;
    // An empty list names no receivers, which differs from leaving the type out, where the event
    // is meant for all back-ends. It must not be cached either, or it would come out at the next
    // flush.
    manager.SendEvent(std::vector<const lang::Type*>{}, "nobody", std::nullopt);
    manager.SetUserProperty(std::vector<const lang::Type*>{}, "nobody", "x");
    EXPECT_TRUE(manager.CachedEvents().empty());
    EXPECT_TRUE(manager.CachedUserProperties().empty());
    ASSERT_TRUE(StartProcessor({a, b}).completed);
    BindProcessor();
    journal.Clear();
    // Delivery follows the order of this list and not the order in the settings, so B is written
    // ahead of A.
    manager.SendEvent({&lang::TypeOf<BackendB>(), &lang::TypeOf<BackendA>()}, "both", std::nullopt);
    EXPECT_EQ(Journal(), (Lines{"B event both -", "A event both -"}));
}

TEST_F(AnalyticsPipelineTest, SamplingKeepsABlockedNameFromItsBackEndOnly) {
    lang::TypeRegistry::Register<BlockingSampling>();
    // Bound before the processor starts, so the blocked list is there at whatever point the
    // processor looks for it.
    framework::Services::CreateServiceSingleton<framework::IEventsSamplingService, BlockingSampling>(
        std::make_shared<BlockingSampling>("Tests.Analytics.BackendB", std::vector<std::string>{"secret"}));
    ASSERT_TRUE(StartProcessor({a, b}).completed);
    journal.Clear();
    // Properties go through the same name filter as events, and naming BackendB as the receiver
    // does not get round it. Of these four calls A records three and B only the open one.
    processor->SetUserProperty("secret", "1");
    processor->SendEvent("secret", std::nullopt);
    processor->SendEvent(lang::TypeOf<BackendB>(), "secret", std::nullopt);
    processor->SendEvent("open", std::nullopt);
    EXPECT_EQ(Journal(),
              (Lines{"A property secret=1", "A event secret -", "A event open -", "B event open -"}));
}

TEST_F(AnalyticsPipelineTest, GetServiceGivesTheBackEndKeptUnderItsOwnTypeOnly) {
    ASSERT_TRUE(StartProcessor({a}).completed);
    EXPECT_EQ(processor->GetService<BackendA>(), a);
    lang::LogCapture log;
    // Asking for a type that is not kept gives null and a log line, not an exception.
    EXPECT_EQ(processor->GetService<BackendB>(), nullptr);
    EXPECT_TRUE(log.Contains("Service with type Tests.Analytics.BackendB is empty"));
}

// Two back-ends of one type would make the table ambiguous; the makers' code threw on the reporting thread.
TEST_F(AnalyticsPipelineTest, ASecondBackEndOfTheSameTypeIsLeftOutWithAnErrorAndTheFirstStays) {
    // Has the same type as a but another journal name, so a line starting with A2 would show that
    // the wrong one was kept.
    auto second = std::make_shared<BackendA>("A2", journal);
    lang::LogCapture log;
    // Leaving the duplicate out does not count as a failed start.
    ASSERT_TRUE(StartProcessor({a, second}).completed);
    EXPECT_TRUE(log.Contains("A second analytics back-end of type Tests.Analytics.BackendA is left out"));
    EXPECT_EQ(processor->GetService<BackendA>(), a);
    journal.Clear();
    processor->SendEvent("once", std::nullopt);
    EXPECT_EQ(Journal(), Lines{"A event once -"});
}

// The shipped start-up order: the manager (-999) is bound at once, the processor (1) once its back-ends are
// up, and from then on events flow through the manager.
TEST_F(AnalyticsPipelineTest, TheStartUpQueueBindsTheManagerAndTheProcessor) {
    // The settings have to be in the container before Apply, since the processor's start fails
    // without them.
    framework::Services::CreateServiceSingleton<framework::IAnalyticsManagerSettings,
                                                AnalyticsManagerSettings>(
        std::make_shared<AnalyticsManagerSettings>(std::vector<std::shared_ptr<IAnalyticsService>>{a}));
    bool completed = false;
    framework::InitializationQueue::Instance()
        .AddService<AnalyticsProcessor>()
        .AddService<AnalyticsManager>()
        .SetOnComplete([&] { completed = true; })
        .Apply();
    SettleUntil([&] { return completed; });
    ASSERT_TRUE(completed);
    ASSERT_NE(AnalyticsManager::Instance(), nullptr);
    ASSERT_NE(framework::Services::AnalyticsProcessor(), nullptr);
    journal.Clear();
    AnalyticsManager::Instance()->SendEvent("flows", std::nullopt);
    EXPECT_EQ(Journal(), Lines{"A event flows -"});
}

}  // namespace
}  // namespace services
