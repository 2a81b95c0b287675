// The application host as an application runs it: built, run over a headless engine, paused and resumed
// through the engine, and quit.

#include <gtest/gtest.h>

#include <thread>

#include "host/ServiceContainer.h"
#include "host/events/EventAggregator.h"
#include "host/events/IEvent.h"
#include "host/hosting/AppHostBuilderExtension.h"
#include "host/hosting/CommonAppHost.h"
#include "host/hosting/CommonAppHostAndroid.h"
#include "host/hosting/CommonAppHostBuilder.h"
#include "host/hosting/CommonAppHostComponent.h"
#include "platform/android/JavaException.h"
#include "platform/android/JavaRuntime.h"
#include "platform/engine/core/GameObject.h"
#include "platform/lang/Log.h"
#include "tests/host/hosting/HostingTestSupport.h"

namespace host_test {
namespace {

// The event that BuilderRefusesToSwapWhatIsInUse subscribes to. DescribeType is a friend defined
// inside the class, so it is found by argument lookup through TypeBuilder<Ping>.
struct Ping : host::IEvent {
    friend void DescribeType(lang::TypeBuilder<Ping>& t) {
        t.Named("Tests.Host.Ping").Interface<host::IEvent>();
    }
};

// Tests register plugins and handlers on builder_, build or run a host, and read the order of
// calls from the journal. The journal lives in a base class set up before the engine, so handlers
// can still write to it when the base destructor shuts the engine down, after the members here are
// gone.
class AppHostTest : public HostFixture {
  protected:
    /// A handler at (layer, order) of the builder's dispatcher.
    std::shared_ptr<JournalHandler> AddHandler(const std::string& name, int layer = 0, int order = 0) {
        auto handler = std::make_shared<JournalHandler>(journal_, name);
        host::Add(builder_.AppLifecycleDispatcher(), handler, Layer(layer), order);
        return handler;
    }
    /// Builds a host whose events are written to the journal as "event <pass>".
    std::shared_ptr<host::CommonAppHost> Build() {
        // Events and handlers write to the same journal, which lets a test check their order
        // against each other. Subscribing before the host runs is what catches the launch event.
        auto appHost = std::dynamic_pointer_cast<host::CommonAppHost>(builder_.Build());
        subscriptions_.Add(appHost->AppLaunch().Subscribe([this] { journal_.push_back("event launch"); }));
        subscriptions_.Add(appHost->AppResume().Subscribe([this] { journal_.push_back("event resume"); }));
        subscriptions_.Add(appHost->AppPause().Subscribe([this] { journal_.push_back("event pause"); }));
        subscriptions_.Add(appHost->AppQuit().Subscribe([this] { journal_.push_back("event quit"); }));
        return appHost;
    }
    /// Builds and runs a host that must start at once.
    std::shared_ptr<host::CommonAppHost> Run() {
        auto appHost = Build();
        lang::Task<void> run = appHost->RunAsync();
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        // Drops the launch and first resume lines, so callers compare only what happens after
        // startup.
        journal_.clear();
        return appHost;
    }

    host::CommonAppHostBuilder builder_;
    lang::SubscriptionSet subscriptions_;
};

TEST_F(AppHostTest, PluginsAreConfiguredAndRunLayerByLayerThenLaunchThenResume) {
    auto a = std::make_shared<PluginA>(journal_, Layer(0));
    auto b = std::make_shared<PluginB>(journal_, Layer(100));
    auto c = std::make_shared<PluginC>(journal_, Layer(10));
    auto d = std::make_shared<PluginD>(journal_, Layer(90));
    auto e = std::make_shared<PluginE>(journal_, Layer(100));
    for (const auto& p : std::vector<std::shared_ptr<host::IAppHostPlugin>>{a, b, c, d, e})
        builder_.AddPlugin(p);
    // An unfinished source holds PluginB's configuration open and freezes the run at a point the
    // test can inspect.
    b->configure = std::make_shared<lang::TaskCompletionSource<>>();
    AddHandler("handler");
    auto appHost = Build();
    // AddPlugin calls Setup, so lines such as "PluginA setup" are already in the journal and would
    // spoil the comparisons below.
    journal_.clear();

    lang::Task<void> run = appHost->RunAsync();
    // PluginE shares layer 100 but is not configured yet: plugins of one layer are configured one
    // after the other, not side by side.
    EXPECT_EQ(journal_, (Journal{"PluginB configure"})) << "waits for the first plugin's configuration";
    EXPECT_EQ(host::AppHost::Instance(), appHost) << "attached before anything else";

    // Completed on a worker, the wait still goes on on the main thread.
    std::thread worker([&] { b->configure->SetResult(); });
    worker.join();
    // The worker has finished, yet nothing was added: the rest of the run was posted to the
    // main-thread context and waits for Pump. Had it gone on inside SetResult, the plugins would
    // have been called on the worker.
    EXPECT_EQ(journal_.size(), 1u);
    Pump();

    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // Layer 100 configures B and E, then runs B and E, and only then does layer 90 begin, followed
    // by 10 and 0. B comes before E because it was added first. A plugin can therefore rely on
    // higher layers having run before its own configuration starts.
    EXPECT_EQ(journal_, (Journal{"PluginB configure", "PluginE configure", "PluginB run", "PluginE run",
                                 "PluginD configure", "PluginD run", "PluginC configure", "PluginC run",
                                 "PluginA configure", "PluginA run", "handler launch", "event launch",
                                 "handler resume", "event resume"}));
    auto* object = engine::GameObject::Find("BrakkenAppHost");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<host::CommonAppHostComponent>()->AppHost(), appHost);
    EXPECT_EQ(builder_.ServiceContainer().GetService<host::IAppHost>().get(),
              static_cast<host::IAppHost*>(appHost.get()));
}

TEST_F(AppHostTest, EnginePauseAndResumeReachTheHandlersOnlyAfterLaunch) {
    AddHandler("low", 0);
    AddHandler("high", 100);
    auto appHost = Build();
    // The host is built but not launched, so neither the engine's signals nor the direct call
    // below may reach a handler.
    GetEngine().SetApplicationPause(true);
    GetEngine().SetApplicationPause(false);
    appHost->ProcessAppPause();
    EXPECT_TRUE(journal_.empty()) << "nothing before launch";

    lang::Task<void> run = appHost->RunAsync();
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // Layer 100 goes before layer 0, and the event follows the handlers in both passes.
    EXPECT_EQ(journal_, (Journal{"high launch", "low launch", "event launch", "high resume", "low resume",
                                 "event resume"}))
        << "the first resume is the one that ends the launch";
    journal_.clear();

    // The engine call already pauses the host, so the direct call after it must add no second set
    // of lines. The resume pair below checks the same in the other direction.
    GetEngine().SetApplicationPause(true);
    appHost->ProcessAppPause();
    GetEngine().SetApplicationPause(false);
    appHost->ProcessAppResume();
    // Pause mirrors resume: the event comes first, then the handlers from the lowest layer up, so
    // what was resumed last is paused first.
    EXPECT_EQ(journal_, (Journal{"event pause", "low pause", "high pause", "high resume", "low resume",
                                 "event resume"}));
}

TEST_F(AppHostTest, QuitCollectsEveryFailureInOrderAndDetaches) {
    AddHandler("low", 0)->failOn = "quit";
    AddHandler("middle", 10);
    AddHandler("high", 100)->failOn = "quit";
    auto appHost = Run();
    // Added after the subscriber from Build, so "event quit" is still written before this one
    // throws.
    subscriptions_.Add(
        appHost->AppQuit().Subscribe([] { throw lang::InvalidOperationException("event quit failed"); }));

    try {
        appHost->ProcessAppQuit();
        ADD_FAILURE() << "expected an aggregate error";
    } catch (const lang::AggregateException& e) {
        std::vector<std::string> messages;
        for (const auto& inner : e.InnerExceptions()) messages.push_back(lang::ExceptionMessage(inner));
        // Failures are kept in the order of the pass: the event, then layer 0, then layer 100. The
        // handler "middle" does not fail and adds no message, but its line in the journal shows
        // that the pass went on after "low" threw.
        EXPECT_EQ(messages, (std::vector<std::string>{"event quit failed", "low quit", "high quit"}));
    }
    // The host was still resumed when it was told to quit, so a full pause pass comes before the
    // quit pass.
    EXPECT_EQ(journal_, (Journal{"event pause", "low pause", "middle pause", "high pause", "event quit",
                                 "low quit", "middle quit", "high quit"}));
    EXPECT_FALSE(appHost->IsLaunched());
    EXPECT_EQ(host::AppHost::Instance(), nullptr);

    journal_.clear();
    GetEngine().SetApplicationPause(true);
    appHost->ProcessAppResume();
    appHost->ProcessAppQuit();
    EXPECT_TRUE(journal_.empty()) << "a quit host hears nothing more";
}

TEST_F(AppHostTest, QuitAfterPauseRunsNoSecondPauseAndANeverLaunchedHostStaysAttached) {
    AddHandler("handler");
    auto appHost = Run();
    // Already paused when it quits, the host goes straight to the quit pass, unlike in the test
    // above.
    appHost->ProcessAppPause();
    appHost->ProcessAppQuit();
    EXPECT_EQ(journal_, (Journal{"event pause", "handler pause", "event quit", "handler quit"}));

    host::CommonAppHostBuilder other;
    auto idle = std::dynamic_pointer_cast<host::CommonAppHost>(other.Build());
    // The first host detached itself by quitting, so the place is free for this one. It is
    // attached by hand because it never runs; as it was not launched, ProcessAppQuit leaves it in
    // place.
    host::AppHost::AttachAppHost(idle);
    idle->ProcessAppQuit();
    EXPECT_EQ(host::AppHost::Instance(), idle);
}

// Regression: a failing pause before quitting escaped the quit pass, so the host was never detached.
TEST_F(AppHostTest, FailingPauseBeforeQuitIsCollectedAndTheHostStillDetaches) {
    AddHandler("handler")->failOn = "pause";
    auto appHost = Run();
    EXPECT_THROW(appHost->ProcessAppQuit(), lang::AggregateException);
    // The handler writes its line before it throws, so "handler pause" is present, and the quit
    // lines after it show that the failure did not cut the sequence short.
    EXPECT_EQ(journal_, (Journal{"event pause", "handler pause", "event quit", "handler quit"}));
    EXPECT_EQ(host::AppHost::Instance(), nullptr);
}

TEST_F(AppHostTest, DestroyingTheHostObjectQuitsAndTheEngineLogsFailures) {
    AddHandler("handler")->failOn = "quit";
    auto appHost = Run();
    lang::LogCapture log;
    // Nothing here calls ProcessAppQuit: removing the scene object has to set off the pause and
    // quit passes. The handler's error must end in the log, since an exception out of the frame
    // step would fail the test.
    engine::Object::Destroy(engine::GameObject::Find("BrakkenAppHost"));
    StepFrame();
    EXPECT_EQ(journal_, (Journal{"event pause", "handler pause", "event quit", "handler quit"}));
    EXPECT_TRUE(log.Contains("handler quit"));
    EXPECT_EQ(host::AppHost::Instance(), nullptr);
}

TEST_F(AppHostTest, FailureInTheRunSequenceStopsItWhereItIs) {
    auto b = std::make_shared<PluginB>(journal_, Layer(100));
    // The plugin throws before it hands back a task, so this covers an exception straight out of
    // its RunAsync. The host must turn it into a faulted run and not throw at the caller.
    b->failRun = true;
    builder_.AddPlugin(b);
    // Sits on layer 0, below PluginB, so its configuration would follow PluginB's run; its absence
    // from the journal shows that the sequence stopped.
    builder_.AddPlugin(std::make_shared<PluginA>(journal_, Layer(0)));
    AddHandler("handler");
    auto appHost = Build();
    journal_.clear();

    lang::Task<void> run = appHost->RunAsync();
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(lang::ExceptionMessage(run.Exception()->InnerExceptions()[0]), "PluginB failed");
    EXPECT_EQ(journal_, (Journal{"PluginB configure", "PluginB run"})) << "no further plugin, no launch";
    EXPECT_EQ(host::AppHost::Instance(), appHost) << "stays attached";
    EXPECT_FALSE(appHost->IsLaunched());
}

TEST_F(AppHostTest, PluginThatHandsBackNoTaskFailsTheRun) {
    // The plugin hands back an empty task, which has nothing to wait for. The error names the
    // plugin's type and the method, so the culprit can be found.
    builder_.AddPlugin(std::make_shared<NoTaskPlugin>());
    lang::Task<void> run = builder_.Build()->RunAsync();
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(lang::ExceptionMessage(run.Exception()->InnerExceptions()[0]),
              "The plugin 'host_test::NoTaskPlugin' returned no task from ConfigureAsync.");
    EXPECT_NE(engine::GameObject::Find("BrakkenAppHost"), nullptr) << "its scene object stays";
}

TEST_F(AppHostTest, BuilderRefusesToSwapWhatIsInUse) {
    host::CommonAppHostBuilder fresh;
    fresh.SetServiceContainer(std::make_shared<host::ServiceContainer>());  // nothing registered yet: allowed
    // Building registers the host in the container, which counts as in use from then on. Both the
    // later swap and the second Build are refused for that reason.
    fresh.Build();
    try {
        fresh.SetServiceContainer(std::make_shared<host::ServiceContainer>());
        ADD_FAILURE() << "expected an error";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(
            e.what(),
            "Failed to change a ServiceContainer implementation because current implementation is already "
            "in use. To avoid this issue you should call SetServiceContainer on top before any other "
            "methods of IAppHostBuilder.");
    }
    EXPECT_THROW(fresh.Build(), lang::InvalidOperationException) << "the container holds its one host";

    // One subscriber is enough to make the aggregator count as in use; a swap would leave that
    // subscriber behind in the old one.
    fresh.EventAggregator().AddSubscriber<Ping>(
        [](const std::shared_ptr<Ping>&) { return lang::Task<>::CompletedTask(); });
    try {
        fresh.SetEventAggregator(std::make_shared<host::EventAggregator>());
        ADD_FAILURE() << "expected an error";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(
            e.what(),
            "Failed to change a EventAggregator implementation because current implementation is already "
            "in use. To avoid this issue you should call SetEventAggregator on top before any other methods "
            "of IAppHostBuilder.");
    }
}

TEST_F(AppHostTest, SetupFindsThePluginItWasAddedAs) {
    struct SelfFinding final : host::IAppHostPlugin {
        host::AppHostLayer Layer() const override { return host::AppHostLayer::Application; }
        void Setup(host::IAppHostBuilder& builder) override {
            // Runs while AddPlugin is still in progress, so the plugin must be registered under
            // its own class before Setup is called. With the order reversed, this lookup could not
            // find it.
            found = builder.GetPlugin<SelfFinding>().get();
        }
        lang::Task<void> ConfigureAsync(host::IAppHost&) override { return lang::Task<>::CompletedTask(); }
        lang::Task<void> RunAsync(host::IAppHost&) override { return lang::Task<>::CompletedTask(); }
        SelfFinding* found = nullptr;
    };
    auto plugin = std::make_shared<SelfFinding>();
    builder_.AddPlugin(plugin);
    EXPECT_EQ(plugin->found, plugin.get());
}

TEST_F(AppHostTest, SecondHostCannotRunWhileOneIsActive) {
    auto first = Run();
    // A separate builder is needed because a second Build on builder_ would already throw; here it
    // is RunAsync that has to refuse.
    host::CommonAppHostBuilder other;
    lang::Task<void> second = other.Build()->RunAsync();
    ASSERT_TRUE(second.IsFaulted());
    EXPECT_EQ(lang::ExceptionMessage(second.Exception()->InnerExceptions()[0]),
              "Another application host is already active.");
    EXPECT_EQ(host::AppHost::Instance(), first);

    lang::LogCapture log;
    host::CommonAppHostBuilder third;
    // Detaching a host other than the attached one is logged, not thrown, and must leave the first
    // host active.
    host::AppHost::DetachAppHost(third.Build().get());
    EXPECT_TRUE(log.Contains("Failed to detach application host because it is not attached."));
    EXPECT_EQ(host::AppHost::Instance(), first);
}

TEST_F(AppHostTest, BuildAndRunLogsTheFailureAndCompletes) {
    auto handler = std::make_shared<JournalHandler>(journal_, "handler");
    handler->failOn = "launch";
    lang::LogCapture log;
    lang::Task<void> logged = host::BuildAndRunAsync(builder_, handler);
    // The launch has failed, but the task stays open until Pump lets the logger run. It then
    // completes successfully, because the failure goes to the log and not to the caller.
    EXPECT_FALSE(logged.IsCompleted()) << "the logger runs on the main thread's context";
    Pump();
    EXPECT_TRUE(logged.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("Thread Id = "));
    EXPECT_TRUE(log.Contains("handler launch"));
}

TEST_F(AppHostTest, AndroidHostStartsTheJavaSide) {
    android::JavaRuntime runtime;
    int runs = 0;
    // In JNI notation "()V" is a method without arguments that returns void, hence the empty
    // JavaValue as its result.
    runtime.DefineClass(host::CommonAppHostAndroid::AppHostClassName)
        .DefineStatic("run", "()V", [&](const android::JavaArgs&) {
            ++runs;
            return android::JavaValue();
        });
    // The host gets its parts directly, with no plugins or handlers in them, so the run has
    // nothing to wait for and completes at once.
    auto appHost = host::CommonAppHostAndroid::Create(
        std::make_shared<host::ServiceContainer>(), std::make_shared<host::EventAggregator>(),
        std::make_shared<host::AppLifecycleDispatcher>(), std::make_shared<host::AppHostPluginsHub>());
    EXPECT_TRUE(appHost->RunAsync().IsCompletedSuccessfully());
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace host_test
