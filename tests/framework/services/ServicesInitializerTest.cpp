/*
 * Drives the services initialiser with scripted back-ends and checks the order of calls, the
 * thread they run on and the single result raised for a group. Back-ends and initialiser write to
 * a shared journal, so a test compares plain text lines. Initialize starts the back-ends, they
 * report through their event, and stepping a frame lets the main thread raise the result.
 * Asynchronous starts also need the pool drained, because they run on its worker. Tests that loop
 * over cases build a journal and an initialiser for each case, so no lines or pending back-ends
 * carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/abstractions/IPrivacyManager.h"
#include "framework/services/Services.h"
#include "framework/services/ServicesInitializer.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "tests/framework/FrameworkFixture.h"

namespace initializertest {

using framework::IInitializable;
using framework::InitializationStatus;

/// What happened, in order, across back-ends and the initialiser.
struct Journal {
    // Guards the lines, since back-ends can write from the pool's worker while the test thread
    // writes or reads.
    std::mutex mutex;
    std::vector<std::string> lines;
    void Add(std::string line) {
        std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
    }
    // Returns a copy made under the lock, so a caller can walk it while another thread goes on
    // adding.
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }
};

// A back-end steered by its public flags, which must be set before the group starts. Calls are
// journalled before anything is thrown or reported, so a start that fails still leaves its line.
// The journal is held by reference and must outlive the back-end.
class Backend final : public IInitializable {
  public:
    Backend(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

    lang::Event<IInitializable*, InitializationStatus>& OnServiceInitialized() override { return event_; }
    bool IsAsyncInitializationEnabled() const override { return async; }
    void PreInitialize() override {
        journal_.Add("pre " + name_);
        if (throwOnPre) throw std::runtime_error("boom");
    }
    void SetUserConsent(bool consent) override {
        journal_.Add("consent " + name_ + (consent ? " yes" : " no"));
    }
    void Initialize() override {
        journal_.Add("init " + name_);
        // Noted before the possible throw. When the start ran on the worker, read it only after
        // draining the pool.
        initThread = std::this_thread::get_id();
        if (throwOnInit) throw std::runtime_error("boom");
        // This report arrives while the initialiser is still inside its call to Initialize. With
        // no value set, the back-end stays pending until the test calls Report itself.
        if (reportAtOnce) Report(*reportAtOnce);
    }
    // Raises the event on the calling thread, so a test chooses the reporting thread by where it
    // calls this.
    void Report(InitializationStatus status) { event_.Raise(this, status); }

    bool async = false;
    bool throwOnPre = false;
    bool throwOnInit = false;
    std::optional<InitializationStatus> reportAtOnce;
    std::thread::id initThread;

  private:
    std::string name_;
    Journal& journal_;
    lang::Event<IInitializable*, InitializationStatus> event_;
};

// Makes the protected hooks observable: both callbacks and the result handler write to the same
// journal, which shows their order relative to each other and to the back-ends' calls.
class Initializer final : public framework::ServicesInitializer {
  public:
    Initializer(Journal& journal, lang::ThreadPool& pool) : ServicesInitializer(pool), journal_(journal) {
        // Subscribed in the constructor, so that a result raised inside the very first Initialize
        // call, as with an empty group, is recorded too.
        OnInitialized().Add([this](InitializationStatus s) {
            journal_.Add(std::string("result ") + framework::InitializationStatusName(s));
            resultThread = std::this_thread::get_id();
        });
    }
    using ServicesInitializer::AvailableServices;
    // Holds the default id, which matches no running thread, until a result has been raised.
    std::thread::id resultThread;
    std::vector<std::string> changes;

  protected:
    void BeforeInitializationCallback(InitializationStatus s) override {
        journal_.Add(std::string("before ") + framework::InitializationStatusName(s));
    }
    void AfterInitializationCallback(InitializationStatus s) override {
        journal_.Add(std::string("after ") + framework::InitializationStatusName(s));
    }
    // Any action other than Add is written as "remove".
    void AvailableServices_OnCollectionChanged(const CollectionChange& change) override {
        changes.push_back(change.action == CollectionChange::Action::Add ? "add" : "remove");
    }

  private:
    Journal& journal_;
};

// Only its presence as a registered service matters to the test that uses it; its answers are
// fixed and its callbacks are never called.
class FakePrivacy final : public framework::IPrivacyManager {
  public:
    bool IsPrivacyButtonAvailable() const override { return false; }
    bool WasPersonalDataDeleted() const override { return false; }
    void SetWasPersonalDataDeleted(bool) override {}
    void GetTermsAndPolicyURI(LinkCallback) override {}
    void GetPrivacyURI(LinkCallback) override {}
    void GetTermsURI(LinkCallback) override {}
};

void DescribeType(lang::TypeBuilder<Backend>& t) {
    t.Named("Tests.Init.Backend").Interface<IInitializable>();
}
void DescribeType(lang::TypeBuilder<FakePrivacy>& t) {
    t.Named("Tests.Init.FakePrivacy").Interface<framework::IPrivacyManager>();
}

}  // namespace initializertest

namespace framework {
namespace {

using initializertest::Backend;
using Lines = std::vector<std::string>;

class ServicesInitializerTest : public testing::EngineFrameworkTest {
  protected:
    ServicesInitializerTest() { lang::TypeRegistry::Register<Backend>(); }
    std::shared_ptr<Backend> Make(const char* name) { return std::make_shared<Backend>(name, journal); }
    /// Lines with one of the prefixes, in order.
    Lines Only(std::initializer_list<const char*> prefixes) {
        // rfind with position 0 can match only at the start of the line: from "consent a yes" and
        // "init a", the prefix "init" keeps just the second. A line that matched two of the
        // prefixes would be listed twice, so pass prefixes that do not overlap.
        Lines out;
        for (const auto& line : journal.Lines())
            for (const char* p : prefixes)
                if (line.rfind(p, 0) == 0) out.push_back(line);
        return out;
    }
    /// Waits until everything posted to the pool so far has run (the pool has one worker).
    void DrainPool() {
        std::promise<void> done;
        // The marker queues behind earlier tasks, so its value is set once they are done. With a
        // second worker it could overtake a task still running. Work that the main thread posts in
        // a later frame is not covered; step first, then drain again.
        pool.Post([&] { done.set_value(); });
        done.get_future().wait();
    }

    // The order of these members matters. The initialiser refers to the journal and the pool, so
    // it is declared last and destroyed first.
    initializertest::Journal journal;
    lang::ThreadPool pool{1};
    initializertest::Initializer initializer{journal, pool};
};

// There is nothing to wait for, so no frame is stepped: both lines must be there when Initialize
// returns.
TEST_F(ServicesInitializerTest, AnEmptyGroupReportsNoneAtOnceWithoutTheAfterCallback) {
    initializer.Initialize({});
    EXPECT_EQ(journal.Lines(), (Lines{"before None", "result None"}));
}

TEST_F(ServicesInitializerTest, OneResultPerGroupOnTheMainThreadAfterTheLastReport) {
    // Each back-end gets the report at its own index. Only Failed takes a back-end out of the
    // available ones: Success, Failed, Success gives Failed overall and 2 available, while a
    // Warning or None still counts towards 3.
    struct Case {
        const char* name;
        std::vector<InitializationStatus> reports;
        const char* overall;
        size_t available;
    };
    const Case cases[] = {
        {"success, warning, success",
         {InitializationStatus::Success, InitializationStatus::Warning, InitializationStatus::Success},
         "Success",
         3},
        {"one failed",
         {InitializationStatus::Success, InitializationStatus::Failed, InitializationStatus::Success},
         "Failed",
         2},
        {"none counts as up",
         {InitializationStatus::None, InitializationStatus::Success, InitializationStatus::Success},
         "Success",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        initializertest::Journal own;
        initializertest::Initializer group(own, pool);
        std::vector<std::shared_ptr<Backend>> backends;
        for (int i = 0; i < 3; ++i)
            backends.push_back(std::make_shared<Backend>("b" + std::to_string(i), own));
        group.Initialize({backends.begin(), backends.end()});
        std::thread reporter([&] {  // back-ends report from a thread of their own
            for (size_t i = 0; i < 3; ++i) backends[i]->Report(c.reports[i]);
        });
        // After the join all three reports have been made, so a missing result line shows that the
        // result waits for a frame and is not raised on the reporting thread.
        reporter.join();
        Lines before = own.Lines();
        EXPECT_TRUE(std::none_of(before.begin(), before.end(),
                                 [](const std::string& l) { return l.rfind("result", 0) == 0; }));
        StepFrame();
        Lines after = own.Lines();
        // Must stop the test here: with fewer than three lines, end() - 3 below would point before
        // the beginning.
        ASSERT_GE(after.size(), 3u);
        Lines tail(after.end() - 3, after.end());
        EXPECT_EQ(tail, (Lines{std::string("before ") + c.overall, std::string("result ") + c.overall,
                               std::string("after ") + c.overall}));
        EXPECT_EQ(group.resultThread, std::this_thread::get_id());
        EXPECT_EQ(group.AvailableServices().size(), c.available);
        // Further frames must not raise the result again, hence the count of exactly one.
        StepFrames(2);
        Lines later = own.Lines();
        EXPECT_EQ(std::count(later.begin(), later.end(), std::string("result ") + c.overall), 1);
    }
}

TEST_F(ServicesInitializerTest, AFailedBackEndIsLoggedByItsClassAndLeftOut) {
    lang::LogCapture log;
    auto a = Make("a"), b = Make("b");
    b->reportAtOnce = InitializationStatus::Failed;
    a->reportAtOnce = InitializationStatus::Success;
    initializer.Initialize({a, b});
    StepFrame();
    EXPECT_EQ(log.Count("Service Tests.Init.Backend initialized with status Failed"), 1u);
    EXPECT_EQ(initializer.AvailableServices(), (std::vector<std::shared_ptr<IInitializable>>{a}));
    // A single "add" and no "remove" shows that b never entered the list, as opposed to being
    // added and then taken out.
    EXPECT_EQ(initializer.changes, (std::vector<std::string>{"add"}));
}

TEST_F(ServicesInitializerTest, ConsentIsGivenOnlyWhenNoPrivacyManagerExists) {
    for (bool withPrivacy : {false, true}) {
        SCOPED_TRACE(withPrivacy ? "privacy manager" : "none");
        // Services are kept in static state. The reset gives each round a known start, with a
        // privacy manager only if the round registers one.
        StaticState::ResetAll();
        initializertest::Journal own;
        initializertest::Initializer group(own, pool);
        if (withPrivacy)
            Services::CreateServiceSingleton<IPrivacyManager, initializertest::FakePrivacy>(
                std::make_shared<initializertest::FakePrivacy>());
        auto a = std::make_shared<Backend>("a", own), b = std::make_shared<Backend>("b", own);
        group.Initialize({a, b});
        // Consent is given to each back-end just before its own start, not to the whole group up
        // front. With a privacy manager present no consent call is made at all, not even one with
        // "no".
        EXPECT_EQ(own.Lines(), withPrivacy ? (Lines{"init a", "init b"})
                                           : (Lines{"consent a yes", "init a", "consent b yes", "init b"}));
    }
}

TEST_F(ServicesInitializerTest, ABackEndStillStartingIsNotStartedAgain) {
    auto a = Make("a"), b = Make("b");
    initializer.Initialize({a});
    // a has not reported yet when it is named again, and b is named twice in one call. Four
    // mentions in all must lead to two starts.
    initializer.Initialize({a, b, b});
    EXPECT_EQ(Only({"init"}), (Lines{"init a", "init b"}));
    a->Report(InitializationStatus::Success);
    b->Report(InitializationStatus::Success);
    StepFrame();
    EXPECT_EQ(Only({"result"}), (Lines{"result Success"}));  // the two calls made one group
}

TEST_F(ServicesInitializerTest, AsynchronousBackEndsStartOnAWorkerOneAfterTheOther) {
    // c stays synchronous and comes last, which shows that it waits for its turn behind the
    // asynchronous ones.
    auto a = Make("a"), b = Make("b"), c = Make("c");
    a->async = true;
    b->async = true;
    initializer.Initialize({a, b, c});
    // Draining lets the worker finish a start; stepping lets the main thread move on to the next
    // back-end. The test alternates the two to see one start at a time.
    DrainPool();
    // a's start ran on the worker; b waits for the main thread's next pass.
    EXPECT_EQ(Only({"pre", "init"}), (Lines{"pre a", "init a"}));
    EXPECT_NE(a->initThread, std::this_thread::get_id());
    StepFrame();
    DrainPool();
    EXPECT_EQ(Only({"pre", "init"}), (Lines{"pre a", "init a", "pre b", "init b"}));
    StepFrame();
    // There is no "pre c": the preparation call is made for the asynchronous back-ends only.
    EXPECT_EQ(Only({"pre", "init"}), (Lines{"pre a", "init a", "pre b", "init b", "init c"}));
    EXPECT_EQ(c->initThread, std::this_thread::get_id());
    // No back-end reports by itself here, so the group stays pending until all three have
    // answered.
    for (auto& backend : {a, b, c}) backend->Report(InitializationStatus::Success);
    StepFrame();
    EXPECT_EQ(Only({"result"}), (Lines{"result Success"}));
}

TEST_F(ServicesInitializerTest, AStartThatThrowsCountsAsFailedAndTheGroupGoesOn) {
    struct Case {
        const char* name;
        bool async;
        bool onPre;
        bool taskNumbered;  ///< the debug line names the worker task that failed
    };
    const Case cases[] = {
        {"preparation throws", true, true, false},
        {"worker start throws", true, false, true},
        // Regression: a synchronous start that threw ended the group's start and left it pending for ever.
        {"synchronous start throws", false, false, false},
    };
    // "Task <number or nothing> Exception Message <message>with StackTrace <no trace is kept>"
    auto matches = [](const std::string& m, bool numbered) {
        // The task number is whatever stands between these two texts: "Task 7 Exception Message
        // boomwith StackTrace " leaves "7". The "boom" is the text Backend throws.
        const std::string head = "Task ", tail = " Exception Message boomwith StackTrace ";
        // The length is checked first. Otherwise head and tail could overlap in a short message,
        // and the unsigned subtractions could wrap round.
        if (m.size() < head.size() + tail.size() || m.rfind(head, 0) != 0 ||
            m.compare(m.size() - tail.size(), tail.size(), tail) != 0)
            return false;
        std::string number = m.substr(head.size(), m.size() - head.size() - tail.size());
        // all_of is true for an empty range, so emptiness needs its own check.
        bool digits = !number.empty() && std::all_of(number.begin(), number.end(), ::isdigit);
        return numbered ? digits : number.empty();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lang::LogCapture log;
        initializertest::Journal own;
        initializertest::Initializer group(own, pool);
        auto bad = std::make_shared<Backend>("bad", own), good = std::make_shared<Backend>("good", own);
        bad->async = c.async;
        (c.onPre ? bad->throwOnPre : bad->throwOnInit) = true;
        // Only the good back-end reports. The bad one never does, so the group can finish only if
        // the exception itself is counted as its answer.
        good->reportAtOnce = InitializationStatus::Success;
        group.Initialize({bad, good});
        // With an asynchronous bad back-end, the drain runs its failing start and the frames then
        // let the group reach the good one and raise the result.
        DrainPool();
        StepFrames(2);
        Lines lines = own.Lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "init good"), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "result Failed"), 1);
        Lines messages = log.Messages();
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                                [&](const std::string& m) { return matches(m, c.taskNumbered); }),
                  1);
        // The group's result is Failed, yet the back-end that did start remains usable.
        EXPECT_EQ(group.AvailableServices(), (std::vector<std::shared_ptr<IInitializable>>{good}));
    }
}

// Regression: a second report from a back-end that had answered already raised the group's result again.
TEST_F(ServicesInitializerTest, ASecondReportIsIgnored) {
    auto a = Make("a");
    initializer.Initialize({a});
    a->Report(InitializationStatus::Success);
    StepFrame();
    // The first report settled a. The late failure must neither raise a second result nor take a
    // out of the available services.
    a->Report(InitializationStatus::Failed);
    StepFrames(2);
    EXPECT_EQ(Only({"result"}), (Lines{"result Success"}));
    EXPECT_EQ(initializer.AvailableServices().size(), 1u);
}

// Regression: once any back-end had failed, every later group of the initialiser reported Failed.
TEST_F(ServicesInitializerTest, EachGroupCountsOnlyItsOwnFailures) {
    auto a = Make("a"), b = Make("b");
    a->reportAtOnce = InitializationStatus::Failed;
    b->reportAtOnce = InitializationStatus::Success;
    initializer.Initialize({a});
    // Lets the first group raise its result before b is handed over, so that the two calls form
    // two groups.
    StepFrame();
    initializer.Initialize({b});
    StepFrame();
    EXPECT_EQ(Only({"result"}), (Lines{"result Failed", "result Success"}));
}

}  // namespace
}  // namespace framework
