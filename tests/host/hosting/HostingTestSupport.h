#pragma once
// Plugins and lifecycle handlers that write what happens to them into one shared journal, and a fixture
// with a headless engine and a main-thread context, so a host can run as an application runs it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/hosting/AppHost.h"
#include "host/hosting/IAppHost.h"
#include "host/hosting/IAppHostPlugin.h"
#include "host/hosting/IAppLifecycleHandler.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/MainThreadContext.h"
#include "platform/lang/TaskCompletionSource.h"

namespace host_test {

using Journal = std::vector<std::string>;

class JournalHandler : public host::IAppLifecycleHandler {
  public:
    JournalHandler(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void OnAppLaunch() override { Note("launch"); }
    void OnAppResume() override { Note("resume"); }
    void OnAppPause() override { Note("pause"); }
    void OnAppQuit() override { Note("quit"); }

    /// Throws lang::InvalidOperationException("<name> <pass>") from that pass.
    std::string failOn;
    /// Runs after the journal line of each pass.
    std::function<void(const std::string& pass)> during;

  private:
    void Note(const std::string& pass) {
        journal_.push_back(name_ + " " + pass);
        if (during) during(pass);
        if (failOn == pass) throw lang::InvalidOperationException(name_ + " " + pass);
    }

    Journal& journal_;
    std::string name_;
};

/// A plugin whose steps complete at once unless a source is set for them.
class JournalPlugin : public host::IAppHostPlugin {
  public:
    JournalPlugin(Journal& journal, std::string name, host::AppHostLayer layer)
        : journal_(journal), name_(std::move(name)), layer_(layer) {}

    host::AppHostLayer Layer() const override { return layer_; }
    void Setup(host::IAppHostBuilder&) override { journal_.push_back(name_ + " setup"); }
    lang::Task<void> ConfigureAsync(host::IAppHost&) override { return Step("configure", configure); }
    lang::Task<void> RunAsync(host::IAppHost&) override { return Step("run", run); }

    /// When set, the step's task is this source's.
    std::shared_ptr<lang::TaskCompletionSource<>> configure, run;
    /// Throws from RunAsync.
    bool failRun = false;

  private:
    lang::Task<void> Step(const char* what, const std::shared_ptr<lang::TaskCompletionSource<>>& source) {
        journal_.push_back(name_ + " " + what);
        if (failRun && std::string(what) == "run") throw lang::InvalidOperationException(name_ + " failed");
        return source ? source->Task() : lang::Task<>::CompletedTask();
    }

    Journal& journal_;
    std::string name_;
    host::AppHostLayer layer_;
};

// Distinct classes: the hub keeps one plugin per class.
#define HOST_TEST_PLUGIN(Name)                                                                     \
    class Name final : public JournalPlugin {                                                      \
      public:                                                                                      \
        Name(Journal& journal, host::AppHostLayer layer) : JournalPlugin(journal, #Name, layer) {} \
    }
HOST_TEST_PLUGIN(PluginA);
HOST_TEST_PLUGIN(PluginB);
HOST_TEST_PLUGIN(PluginC);
HOST_TEST_PLUGIN(PluginD);
HOST_TEST_PLUGIN(PluginE);
#undef HOST_TEST_PLUGIN

/// Hands back an empty task from ConfigureAsync.
class NoTaskPlugin final : public host::IAppHostPlugin {
  public:
    host::AppHostLayer Layer() const override { return host::AppHostLayer::Internal; }
    void Setup(host::IAppHostBuilder&) override {}
    lang::Task<void> ConfigureAsync(host::IAppHost&) override { return {}; }
    lang::Task<void> RunAsync(host::IAppHost&) override { return lang::Task<>::CompletedTask(); }
};

inline host::AppHostLayer Layer(int value) {
    return static_cast<host::AppHostLayer>(value);
}

/// Outlives the engine, whose shutdown still runs the hosts' quit passes.
struct JournalHolder {
    Journal journal_;
};

/// A headless engine and a main-thread context; no host is active before or after a test.
class HostFixture : public ::testing::Test,
                    protected JournalHolder,
                    protected engine::testing::EngineFixture {
  protected:
    HostFixture() : contextScope_(&context_) { host::AppHost::SetInstance(nullptr); }
    ~HostFixture() override {
        GetEngine().Shutdown();  // quits the running hosts while they are still attached
        host::AppHost::SetInstance(nullptr);
    }

    /// Runs what was posted to the main thread.
    void Pump() { context_.Pump(); }

  private:
    lang::MainThreadContext context_;
    lang::SynchronizationContextScope contextScope_;
};

}  // namespace host_test
