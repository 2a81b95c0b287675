/*
 * Drives the start-up queue with small scripted services and checks creation, start order,
 * container bindings and the completion or error reports. A case first sets reactions by service
 * name in the shared Script, then adds services and calls Apply; the services write "create X" and
 * "start X" lines to a journal that the case compares with the expected list. A held service
 * leaves its callbacks in the Script, so the case can finish it later and look at the queue in
 * between. The Script is one object for the whole process, so a case that loops over several
 * queues resets it itself before each pass that reads the journal.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/scheduling/Scheduler.h"
#include "framework/services/InitializationQueue.h"
#include "framework/services/Services.h"
#include "framework/storage/DataStateService.h"
#include "framework/storage/StatisticsManager.h"
#include "host/ServiceContainer.h"
#include "host/ServiceDescriptorExtensions.h"
#include "platform/android/Device.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/lang/Log.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/services/QueueTestServices.h"

namespace framework {
namespace {

using queuetest::Script;
using Strings = std::vector<std::string>;

// Pairs one container with one queue and counts what the queue reports. Cases that build a local
// queue named q get none of these hooks and keep their own done counter.
class InitializationQueueTest : public testing::EngineFrameworkTest {
  protected:
    // googletest builds a new fixture for each test, so the Script starts empty every time. The
    // members are already built when this body runs, so the hooks can be attached to the queue.
    InitializationQueueTest() {
        queuetest::RegisterQueueTestTypes();
        Script::Get().Reset();
        queue.SetOnComplete([this] { ++completions; });
        // Keeps the reporting service next to its status, so a case can check who reported as well
        // as what.
        queue.SetOnError([this](const lang::ObjectPtr& service, InitializationStatus status) {
            errors.push_back({service, status});
        });
        queue.OnServicePreInit().Add([this](lang::ObjectPtr) { ++preInits; });
        queue.OnServicePostInit().Add([this] { ++postInits; });
    }
    // Held callbacks sit in a static object and would outlive this test. The destructor body runs
    // before the members are destroyed, so they are dropped while the queue and container still
    // exist.
    ~InitializationQueueTest() override { Script::Get().Reset(); }

    Strings& Journal() { return Script::Get().journal; }
    // Keeps only the start lines and cuts the prefix of six characters: "start -5" gives "-5",
    // while "create 10" is dropped. Searching with rfind from position 0 can match only at the
    // front of the line.
    static Strings Starts(const Strings& journal) {
        Strings starts;
        for (const auto& line : journal)
            if (line.rfind("start ", 0) == 0) starts.push_back(line.substr(6));
        return starts;
    }
    // Must come before Apply, because a service reads its reaction at the moment it is started.
    void Hold(std::initializer_list<const char*> names) {
        for (const char* n : names) Script::Get().reactions[n] = Script::Reaction::Hold;
    }
    // Sets both maps: the reaction selects the error callback and the status is what that callback
    // is given.
    void Fail(const char* name, InitializationStatus status) {
        Script::Get().reactions[name] = Script::Reaction::Error;
        Script::Get().statuses[name] = status;
    }
    // Throws std::out_of_range when the service has not started yet or was not scripted to hold,
    // so a wrong start order shows up here too.
    Script::Held& Held(const char* name) { return Script::Get().held.at(name); }

    // Declared before the queue, which is built over it and is destroyed first.
    host::ServiceContainer container;
    InitializationQueue queue{container};
    int completions = 0;
    int preInits = 0;
    int postInits = 0;
    std::vector<std::pair<lang::ObjectPtr, InitializationStatus>> errors;
};

// ---------------------------------------------------------------------------------------------- order

TEST_F(InitializationQueueTest, CreatesEveryServiceThenStartsThemByAscendingOrderBindingEachOnCompletion) {
    // With every service held, the chain pauses after each start and the state between two
    // services can be checked.
    Hold({"10", "1", "-5"});
    queue.AddService<queuetest::Ten>()
        .AddService<queuetest::One>()
        .AddService<queuetest::MinusFive>()
        .Apply();
    // Creation follows the order of the AddService calls (10, 1, -5), while starting follows the
    // declared order, so -5 goes first and the others wait for it.
    EXPECT_EQ(Journal(), (Strings{"create 10", "create 1", "create -5", "start -5"}));
    EXPECT_EQ(container.GetService<queuetest::IFirst>(), nullptr);  // not bound before it completes

    // Completing binds the service and starts the next one before the call returns, so the checks
    // below need no waiting.
    Held("-5").complete();
    auto first = container.GetService<queuetest::IFirst>();
    ASSERT_NE(first, nullptr);
    // The container hands out an IFirst, which is unrelated to ScriptedService except through the
    // concrete class, so a cross-cast is needed before the two addresses can be compared.
    EXPECT_EQ(dynamic_cast<queuetest::ScriptedService*>(first.get()), Held("-5").service);
    EXPECT_EQ(Starts(Journal()), (Strings{"-5", "1"}));
    EXPECT_EQ(container.GetService<queuetest::ISecond>(), nullptr);

    Held("1").complete();
    EXPECT_NE(container.GetService<queuetest::ISecond>(), nullptr);
    EXPECT_EQ(completions, 0);
    Held("10").complete();
    EXPECT_NE(container.GetService<queuetest::IThird>(), nullptr);
    EXPECT_EQ(Starts(Journal()), (Strings{"-5", "1", "10"}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(preInits, 3);
    EXPECT_EQ(postInits, 3);
    EXPECT_TRUE(queue.IsCompleted());
}

// EqualA and EqualB both declare order 7. Trying both sequences means that a sort breaking ties by
// name would fail one of the passes.
TEST_F(InitializationQueueTest, EqualOrdersKeepTheirDeclarationOrder) {
    for (bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst ? "A then B" : "B then A");
        // The fixture cleared the Script only once; without this the second pass would also see
        // the journal of the first.
        Script::Get().Reset();
        host::ServiceContainer own;
        InitializationQueue q(own);
        if (aFirst)
            q.AddService<queuetest::EqualA>().AddService<queuetest::Ten>().AddService<queuetest::EqualB>();
        else
            q.AddService<queuetest::EqualB>().AddService<queuetest::Ten>().AddService<queuetest::EqualA>();
        q.Apply();
        // Ten was added between the two but declares 10, so it moves behind both sevens and their
        // own sequence stays as added.
        EXPECT_EQ(Starts(Journal()), aFirst ? (Strings{"A", "B", "10"}) : (Strings{"B", "A", "10"}));
    }
}

// ---------------------------------------------------------------------------------------------- errors

struct StatusCase {
    InitializationStatus status;
    // True when the queue binds the reporting service and carries on, false when it stops there.
    bool goesOn;
};

// Adds the parameter to the common fixture, so these cases can use the same queue, hooks and
// helpers.
class QueueErrorTest : public InitializationQueueTest, public ::testing::WithParamInterface<StatusCase> {};

// Ten is added second but starts third, after -5 and 1. That leaves two services behind it, 20 and
// 30, to show whether the queue goes on.
TEST_P(QueueErrorTest, TheThirdOfFiveReportsAStatus) {
    const StatusCase& c = GetParam();
    Fail("10", c.status);
    queue.AddService<queuetest::Thirty>()
        .AddService<queuetest::Ten>()
        .AddService<queuetest::One>()
        .AddService<queuetest::Twenty>()
        .AddService<queuetest::MinusFive>()
        .Apply();
    // Every service is created before any starts.
    EXPECT_EQ(Journal().size() - Starts(Journal()).size(), 5u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].second, c.status);
    EXPECT_NE(errors[0].first.As<queuetest::IThird>(), nullptr);  // the service that reported
    // Of the four statuses only Warning counts as finished: the service is bound and 20 and 30
    // follow. The others leave it unbound and end the queue without a completion call. That
    // includes None and Success, because here they arrive through the error callback.
    if (c.goesOn) {
        EXPECT_EQ(Starts(Journal()), (Strings{"-5", "1", "10", "20", "30"}));
        EXPECT_EQ(container.GetService<queuetest::IThird>(), errors[0].first.As<queuetest::IThird>());
        EXPECT_EQ(completions, 1);
    } else {
        EXPECT_EQ(Starts(Journal()), (Strings{"-5", "1", "10"}));
        EXPECT_EQ(container.GetService<queuetest::IThird>(), nullptr);
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(queue.IsStopped());
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, QueueErrorTest,
                         ::testing::Values(StatusCase{InitializationStatus::Warning, true},
                                           StatusCase{InitializationStatus::Failed, false},
                                           StatusCase{InitializationStatus::None, false},
                                           StatusCase{InitializationStatus::Success, false}),
                         [](const ::testing::TestParamInfo<StatusCase>& info) {
                             // The status name becomes part of the test name, so it must be unique
                             // in the list and use only characters googletest accepts there.
                             return InitializationStatusName(info.param.status);
                         });

// A failure is final. If the late completion still counted, One would be bound and "start 10"
// would appear in the journal.
TEST_F(InitializationQueueTest, AStoppedQueueStaysStoppedWhateverTheServiceReportsLater) {
    Hold({"1"});
    queue.AddService<queuetest::One>().AddService<queuetest::Ten>().Apply();
    // The held service is a raw pointer, so this call relies on the service object still being
    // alive.
    Held("1").error(*Held("1").service, InitializationStatus::Failed);
    Held("1").complete();  // too late: the queue stopped for good
    EXPECT_EQ(Starts(Journal()), (Strings{"1"}));
    EXPECT_EQ(container.GetService<queuetest::ISecond>(), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(completions, 0);
}

// Regression: each report bound the service again (the container then refused the duplicate) and started
// the next service again.
TEST_F(InitializationQueueTest, AServiceThatReportsTwiceCountsOnce) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to a plain function pointer, which lets the table hold
        // them directly.
        void (*reportTwice)(Script::Held&);
    };
    const Case cases[] = {
        {"complete, complete",
         [](Script::Held& h) {
             h.complete();
             h.complete();
         }},
        {"complete, warning",
         [](Script::Held& h) {
             h.complete();
             h.error(*h.service, InitializationStatus::Warning);
         }},
        {"warning, complete",
         [](Script::Held& h) {
             h.error(*h.service, InitializationStatus::Warning);
             h.complete();
         }},
        {"complete, failed",
         [](Script::Held& h) {
             h.complete();
             h.error(*h.service, InitializationStatus::Failed);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script::Get().Reset();
        // Has to follow the reset, which clears the reactions as well as the journal.
        Hold({"1"});
        host::ServiceContainer own;
        InitializationQueue q(own);
        int done = 0;
        q.SetOnComplete([&] { ++done; });
        q.AddService<queuetest::One>().AddService<queuetest::Ten>().Apply();
        // Taken after Apply but while One is still held, so neither One nor Ten is included. Both
        // must then show up as exactly two more.
        size_t registered = own.Count();
        // Ten is not held, so it starts and completes inside the first report. The second report
        // therefore reaches a queue that has already finished, and even Failed must change
        // nothing.
        ASSERT_NO_THROW(c.reportTwice(Held("1")));
        EXPECT_EQ(own.Count(), registered + 2);  // One and Ten, once each
        EXPECT_EQ(Starts(Journal()), (Strings{"1", "10"}));
        EXPECT_EQ(done, 1);
    }
}

// ---------------------------------------------------------------------------------------------- kinds

TEST_F(InitializationQueueTest, ObjectsWithoutTheContractCompleteAtOnceAndUnboundServicesBindNothing) {
    // Only the difference matters, so the test does not depend on what a new container already
    // holds.
    size_t before = container.Count();
    queue.AddService<queuetest::Plain>()
        .AddService<queuetest::Unbound>()
        .AddService<queuetest::Ten>()
        .Apply();
    // Plain (order 0) has no InitializeService and so leaves no start line, yet it is bound and
    // counted in postInits. Unbound (order 2) does start but declares no interface to be bound
    // under.
    EXPECT_EQ(Journal(),
              (Strings{"create plain", "create unbound", "create 10", "start unbound", "start 10"}));
    EXPECT_NE(container.GetService<queuetest::IPlain>(), nullptr);
    EXPECT_EQ(container.Count(), before + 2);  // Plain and Ten; Unbound is never bound
    EXPECT_EQ(postInits, 3);
    EXPECT_EQ(completions, 1);
}

// Completion is reported from within Apply even with no services, so callers waiting for it are
// not left hanging. No pre-init event is raised.
TEST_F(InitializationQueueTest, NothingToStartCompletesAtOnce) {
    queue.Apply();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(preInits, 0);
}

// Decision: a service whose class is registered already (made early by its own getter) keeps that
// registration, and start-up goes on.
TEST_F(InitializationQueueTest, AClassRegisteredEarlyKeepsItsRegistration) {
    auto early = std::make_shared<queuetest::One>();
    // Uses ISecond, the same interface that One declares for the queue, so the two registrations
    // would collide.
    host::AddSingletonService<queuetest::One, queuetest::ISecond>(container, early);
    queue.AddService<queuetest::One>().AddService<queuetest::Ten>().Apply();
    // The same pointer comes back, so the queue did not replace the early object. Ten being bound
    // as well shows that the existing registration did not stop the chain.
    EXPECT_EQ(container.GetService<queuetest::ISecond>(), early);
    EXPECT_NE(container.GetService<queuetest::IThird>(), nullptr);
    EXPECT_EQ(completions, 1);
}

// The container returns the very pointer passed in, not a copy. AssetService has no start-up
// contract, so it needs no callback to complete.
TEST_F(InitializationQueueTest, AGivenSettingsAssetIsTheServiceItself) {
    auto asset = std::make_shared<queuetest::AssetService>();
    queue.AddService<queuetest::AssetService>(asset).Apply();
    EXPECT_EQ(container.GetService<queuetest::IAssetService>(), asset);
}

TEST_F(InitializationQueueTest, TemplateServicesAreComponentsOfAPersistentCopy) {
    // Regression: without a loader set by hand (none was, outside tests) a template service was never
    // created, and the entry was skipped without a word.
    Assets().Write("Templates/Service.json",
                   R"({"$type": "Engine.GameObject", "name": "Service copy", "components": [)"
                   R"({"$type": "Tests.Queue.ComponentService"}]})");
    Assets().Write("Templates/Empty.json", R"({"$type": "Engine.GameObject", "name": "Empty copy"})");
    struct Case {
        const char* name;
        const char* path;
        // Also selects the branch below: a text means the entry must be skipped with that message.
        const char* log;  ///< null: created
    };
    const Case cases[] = {
        {"component on the copy", "Templates/Service", nullptr},
        {"copy without it", "Templates/Empty",
         "The service Tests.Queue.ComponentService is skipped: the copy of the template 'Templates/Empty' "
         "has no "
         "ComponentService component"},
        {"no such template", "Templates/Missing",
         "The service Tests.Queue.ComponentService is skipped: the template 'Templates/Missing' gave no "
         "copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ServiceContainer own;
        InitializationQueue q(own);
        int done = 0;
        q.SetOnComplete([&] { ++done; });
        // Opened before the service is added, so a message from either AddService or Apply is
        // captured.
        lang::LogCapture log;
        q.AddService<queuetest::ComponentService>(c.path).Apply();
        EXPECT_EQ(done, 1);  // a skipped entry does not hold start-up
        auto bound = own.GetService<queuetest::IComponentService>();
        if (c.log) {
            EXPECT_EQ(bound, nullptr);
            EXPECT_EQ(log.Count(c.log), 1u);
            continue;
        }
        // The container knows only the interface; the concrete component is needed to reach the
        // object it sits on.
        auto* component = dynamic_cast<queuetest::ComponentService*>(bound.get());
        ASSERT_NE(component, nullptr);
        engine::GameObject* copy = component->GetGameObject();
        EXPECT_EQ(copy->Name(), "Service copy(Clone)");
        // An empty scene is loaded and one frame is run, so an object that was not persistent
        // would be gone by the lookup below.
        engine::SceneManager::RegisterScene("Next", [] {});
        engine::SceneManager::LoadScene("Next");
        StepFrame();
        EXPECT_EQ(engine::GameObject::Find("Service copy(Clone)"), copy);  // kept across the load
        engine::Object::DestroyImmediate(copy);
        // The registration was never removed, but a component whose object is destroyed is handed
        // out as null rather than as a dangling pointer.
        EXPECT_EQ(own.GetService<queuetest::IComponentService>(), nullptr) << "destroyed reads as none";
    }
}

// A custom loader receives the path exactly as given to AddService, and the queue binds the
// component found on the object it returns.
TEST_F(InitializationQueueTest, AnotherTemplateLoaderCanBeSet) {
    host::ServiceContainer own;
    InitializationQueue q(own);
    engine::GameObject* copy = nullptr;
    // Set before the service is added, so it is in place whichever of the two calls asks for the
    // copy.
    q.SetTemplateInstantiator([&](const std::string& path) {
        EXPECT_EQ(path, "Made/Here");
        copy = engine::GameObject::Create("Made here");
        copy->AddComponent<queuetest::ComponentService>();
        return copy;
    });
    q.AddService<queuetest::ComponentService>("Made/Here").Apply();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(own.GetService<queuetest::IComponentService>().get(),
              static_cast<queuetest::IComponentService*>(copy->GetComponent<queuetest::ComponentService>()));
}

// ----------------------------------------------------------------------------------------------
// configuration

TEST_F(InitializationQueueTest, AnUnknownClassNameIsLoggedAndSkipped) {
    lang::LogCapture log;
    InitializationQueueConfiguration configuration;
    // The unknown name stands between two known ones, so entries on both sides of it are shown to
    // survive. They still start by order, 1 before 10, although Ten is listed first.
    configuration.serviceBindings = {
        {"Tests.Queue.Ten", "", ""}, {"Tests.Queue.Missing", "", ""}, {"Tests.Queue.One", "", ""}};
    queue.Apply(configuration);
    EXPECT_EQ(
        log.Count("Type Tests.Queue.Missing doesn't exists. Check your Initialization Queue Configurator"),
        1u);
    EXPECT_EQ(Starts(Journal()), (Strings{"1", "10"}));
    EXPECT_EQ(completions, 1);
}

// Unlike an unknown name, a known class without the attribute is an error for the caller.
TEST_F(InitializationQueueTest, AClassWithoutTheDeclarationStopsTheWholeCall) {
    InitializationQueueConfiguration configuration;
    configuration.serviceBindings = {
        {"Tests.Queue.Ten", "", ""}, {"Tests.Queue.Undeclared", "", ""}, {"Tests.Queue.One", "", ""}};
    try {
        queue.Apply(configuration);
        ADD_FAILURE() << "no error";
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Type Undeclared must implement by InitQueueServiceAttribute attribute!");
    }
    // Ten comes before the faulty entry and was still not created, so the exception leaves no
    // half-started queue behind.
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(completions, 0);
    // Adding the class directly is refused in the same way, before any Apply.
    EXPECT_THROW(queue.AddService<queuetest::Undeclared>(), lang::ArgumentException);
}

TEST_F(InitializationQueueTest, ANamedSettingsAssetIsReadAndBecomesTheService) {
    Assets().Write("Settings/QueueAsset.json", R"({"label": "from data", "level": 3})");
    InitializationQueueConfiguration configuration;
    // The third value is the asset's file name without folder or extension. The expected level 3
    // differs from the field's default 0, so it can only come from the data.
    configuration.serviceBindings = {{"Tests.Queue.AssetService", "", "QueueAsset"}};
    queue.Apply(configuration);
    auto service =
        std::dynamic_pointer_cast<queuetest::AssetService>(container.GetService<queuetest::IAssetService>());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->label, "from data");
    EXPECT_EQ(service->level, 3);
}

// The shipped shape: the configuration asset read by its type name names the scheduler, a component service
// that the queue puts on a persistent object of its own and binds under IScheduler.
TEST_F(InitializationQueueTest, TheConfigurationAssetBringsUpTheScheduler) {
    Assets().Write("Settings/InitializationQueueConfiguration.json",
                   R"({"serviceBindings": [{"serviceClass": "Modules.General.Scheduler"}]})");
    // Checked first because the instance is dereferenced a few lines below.
    ASSERT_TRUE(InitializationQueueConfiguration::DoesInstanceExist());
    int done = 0;
    // Goes through the shared queue instead of the fixture's, since the result is looked up
    // through Services and Scheduler::Instance.
    InitializationQueue::Instance()
        .SetOnComplete([&] { ++done; })
        .Apply(*InitializationQueueConfiguration::Instance());
    EXPECT_EQ(done, 1);
    engine::GameObject* object = engine::GameObject::Find("Scheduler");
    ASSERT_NE(object, nullptr);
    auto bound = Services::GetService<IScheduler>();
    EXPECT_EQ(bound.get(), static_cast<IScheduler*>(object->GetComponent<Scheduler>()));
    EXPECT_EQ(Scheduler::Instance(), bound);
    int runs = 0;
    // With a delay of zero the call is due by the next frame, so a single step proves that the
    // bound component is really being updated.
    bound->CallMethodWithDelay(
        &runs, [&] { ++runs; }, 0.0f);
    StepFrame();
    EXPECT_EQ(runs, 1);
}

// The shipped asset itself, on this desktop's device: every listed service comes up in its order and is
// bound, and the data state service the callers share is the queued one.
TEST_F(InitializationQueueTest, TheShippedConfigurationBringsUpItsServicesInOrder) {
    android::Device device;
    const std::string shipped = "Settings/InitializationQueueConfiguration.json";
    std::ifstream file(std::string(GAME_PROJECT_ASSETS) + "/" + shipped, std::ios::binary);
    ASSERT_TRUE(file) << "the shipped start-up configuration is missing";
    // Copied byte for byte to the same relative path among the test's assets, so the normal lookup
    // finds the real configuration.
    Assets().Write(shipped, std::string(std::istreambuf_iterator<char>(file), {}));
    std::vector<std::string> started;
    // Pre-init is raised once per service just as its turn comes, so the collected names give the
    // start order.
    InitializationQueue::Instance().OnServicePreInit().Add(
        [&](lang::ObjectPtr service) { started.push_back(service.RuntimeType()->FullName()); });
    int done = 0;
    InitializationQueue::Instance()
        .SetOnComplete([&] { ++done; })
        .Apply(*InitializationQueueConfiguration::Instance());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(started,
              (std::vector<std::string>{
                  "Modules.Android.AdvertisingIdentifierService", "Modules.General.DataStateService",
                  "Modules.Android.SystemPopupService", "Modules.General.Scheduler",
                  "Modules.General.StatisticsManager", "Modules.General.RemoteAvailabilityService"}));
    EXPECT_NE(Services::SystemPopupService(), nullptr);
    auto dataState = Services::GetService<IDataStateService>();
    ASSERT_NE(dataState, nullptr);
    // The static accessor and the container must agree, otherwise callers would work on two
    // separate data states.
    EXPECT_EQ(DataStateService::Instance(), dataState);
    ASSERT_NE(Services::StatisticsManager(), nullptr);
    EXPECT_NE(dynamic_cast<StatisticsManager*>(Services::StatisticsManager().get()), nullptr);
}

// Used before start-up, the shared data state service is made once and registered for everyone else.
TEST_F(InitializationQueueTest, AnEarlyDataStateServiceIsRegisteredAndKept) {
    // No queue has run in this test, so this first call has to create the service and register it
    // by itself.
    auto early = DataStateService::Instance();
    EXPECT_EQ(Services::GetService<IDataStateService>(), early);
    EXPECT_EQ(DataStateService::Instance(), early);
}

}  // namespace
}  // namespace framework
