// A session of the game's store, as the program runs it, for tests that need a real second process:
//
//   store_session --assets DIR --data-dir DIR hold
//       starts the store, buys the medium coin pack and has the store take it but hold its delivery, prints
//       "HELD" once the purchase is kept and then waits, to be killed;
//   store_session --assets DIR --data-dir DIR start [--die]
//       starts the store, lets it deliver what it has, prints "COINS <balance>" and "KEPT <purchases kept>";
//       with --die it then kills itself instead of closing, so only what was made durable survives.
//
// The store's services start through the start-up queue with the game's own store start-up.

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "framework/android/AdvertisingIdentifierService.h"
#include "framework/android/ThreadDispatcher.h"
#include "framework/services/InitializationQueue.h"
#include "framework/services/InitializationQueueConfiguration.h"
#include "framework/services/Services.h"
#include "framework/services/TargetSettings.h"
#include "game/core/profile/Player.h"
#include "game/shell/startup/ServiceInitialization.h"
#include "game/shell/store/IAPs.h"
#include "platform/android/Device.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/lang/Clock.h"
#include "platform/sdk/Registration.h"
#include "platform/sdk/store/StoreSimulator.h"

namespace {

using sdk::purchasing::StoreSimulator;

struct Session {
    lang::ManualClock clock;
    lang::ScopedClock scope{clock};
    android::Device device;
    engine::Engine engine;

    explicit Session(engine::EngineSettings settings) : engine(WithClock(std::move(settings), clock)) {}
    static engine::EngineSettings WithClock(engine::EngineSettings settings, lang::ManualClock& clock) {
        settings.manualClock = &clock;
        return settings;
    }
    void Frame() {
        device.Runtime().Thread().WaitUntilIdle();
        clock.Advance(1.0f / 60.0f);
        engine.RunFrame();
    }
    /// Runs frames until `done`, at most `frames` of them.
    template <class F>
    bool FramesUntil(F done, int frames = 2000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
};

bool StoreStarted() {
    auto store = framework::Services::StoreManager();
    return store && store->IsInitialized();
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets;
    std::string dataDir;
    std::string mode;
    bool die = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc)
            assets = argv[++i];
        else if (a == "--data-dir" && i + 1 < argc)
            dataDir = argv[++i];
        else if (a == "--die")
            die = true;
        else
            mode = a;
    }
    if (assets.empty() || dataDir.empty() || (mode != "hold" && mode != "start")) {
        std::fprintf(stderr, "usage: store_session --assets DIR --data-dir DIR hold|start [--die]\n");
        return 2;
    }
    engine::UserDataDirectory::Set(dataDir);
    engine::EngineSettings settings;
    settings.headless = true;
    settings.assetsPath = assets;
    settings.dataPath = dataDir;
    Session session(settings);
    sdk::RegisterTypes();
    engine::Application::SetIdentifier(framework::TargetSettings::ApplicationIdentifier());
    framework::ThreadDispatcher::Initialize();
    game::ServiceInitialization::RegisterPurchaseAnalyticsParameters();
    framework::InitializationQueueConfiguration configuration;
    configuration.serviceBindings = {{"Modules.Android.AdvertisingIdentifierService", "", ""},
                                     {"Modules.AppsFlyer.PurchaseAnalyticsImplementor", "", ""},
                                     {"Modules.Store.StoreSettings", "", "StoreSettings"},
                                     {"Modules.Store.StoreManager", "", ""}};
    framework::InitializationQueue& queue = framework::InitializationQueue::Instance();
    game::ServiceInitialization::WatchQueueForTheCatalogue(queue);
    queue.Apply(configuration);
    if (!session.FramesUntil(StoreStarted)) {
        std::fprintf(stderr, "the store did not start\n");
        return 1;
    }

    if (mode == "hold") {
        StoreSimulator::ScriptPurchase(sdk::purchasing::PurchaseAnswer::Hold);
        game::IAPs::Buy(game::IAPs::Name::PackM, [](bool bought) { std::printf("ANSWERED %d\n", bought); });
        if (!session.FramesUntil(
                [] { return StoreSimulator::Purchases(sdk::purchasing::AppStore::Fake).size() == 1; }))
            return 1;
        std::printf("HELD\n");
        std::fflush(stdout);
        for (;;) ::pause();  // killed here, between the payment and its delivery
    }

    session.FramesUntil([] { return false; }, 30);  // the deliveries of the start
    std::printf("COINS %.0f\nKEPT %zu\n", game::Player::Coins(),
                StoreSimulator::Purchases(sdk::purchasing::AppStore::Fake).size());
    std::fflush(stdout);
    if (die) ::kill(::getpid(), SIGKILL);
    return 0;
}
