// The desktop program: the game in a window by default, or headless with --headless.
//   --frames N      stop after N frames (headless default: 600; with --levels, none)
//   --screenshot F  write the last frame as a PNG file F when the run ends (headless runs then draw
//                   into an offscreen image)
//   --assets DIR    the resources root
//   --data-dir DIR  the user data directory (default: $XDG_DATA_HOME/arena-shooter,
//                   else ~/.local/share/arena-shooter)
//   --now ISO-8601  headless: the clock's start ("2026-03-01T09:00:00Z"; without a zone, UTC)
//   --seed N        every random source: the engine's, the identifiers', the automatic player's
//   --script FILE   timed presses, releases and keys (app/SessionScript.h has the format)
//   --autoplay      a plain player plays (app/Autoplay.h)
//   --levels N      with --autoplay: end the run once N level results were collected
//   --accept-consent  the consent window of a first start is answered with its accept button when it
//                   shows (headless runs); without it the window waits for a press (--autoplay presses it)
// The same options and the same data directory give the same headless session. The log names each screen
// shown and each level's result.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/AnalyticsStartup.h"
#include "app/Autoplay.h"
#include "app/FrameworkStartup.h"
#include "app/SessionScript.h"
#include "framework/android/DesktopPopupPresenter.h"
#include "framework/android/WindowVisibility.h"
#include "game/shell/startup/Game.h"
#include "game/shell/startup/ShellTypes.h"
#include "legacy_ui/Registration.h"
#include "platform/android/Device.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Clock.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Guid.h"
#include "platform/lang/Log.h"
#include "platform/sdk/Registration.h"
#include "platform/sdk/mediation/MaxAdOverlay.h"
#include "services/consent/GDPRWindowController.h"

namespace {

// The first scene: the game's root with the tutorial's fade and hint and the one event system.
constexpr const char* kRootTemplate = "Game/Game/Main";

struct Options {
    bool headless = false;
    long frames = -1;
    std::string assets = "assets";
    std::string dataDir;
    std::string screenshot;
    std::optional<int64_t> nowTicks;
    std::optional<int> seed;
    std::string script;
    bool autoplay = false;
    int levels = 0;
    bool acceptConsent = false;
};

bool ParseWhole(const std::string& option, const std::string& text, long min, long& out) {
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || out < min) {
        std::fprintf(stderr, "%s takes a whole number of at least %ld, not '%s'\n", option.c_str(), min,
                     text.c_str());
        return false;
    }
    return true;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        long number = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseWhole(a, v, 0, o.frames)) return false;
        } else if (a == "--assets") {
            if (!value(o.assets)) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--accept-consent") {
            o.acceptConsent = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--now") {
            if (!value(v)) return false;
            lang::DateTime now;
            if (!lang::DateTime::TryParse(v, now, lang::DateTimeStyles::RoundtripKind)) {
                std::fprintf(stderr, "--now takes an ISO-8601 date and time, not '%s'\n", v.c_str());
                return false;
            }
            // A text without a zone is UTC; one with a zone is converted.
            o.nowTicks =
                now.Kind() == lang::DateTimeKind::Local ? now.ToUniversalTime().Ticks() : now.Ticks();
        } else if (a == "--seed") {
            if (!value(v) || !ParseWhole(a, v, 0, number)) return false;
            o.seed = static_cast<int>(number);
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--levels") {
            if (!value(v) || !ParseWhole(a, v, 1, number)) return false;
            o.levels = static_cast<int>(number);
        } else {
            std::fprintf(stderr, "unknown option '%s'\n", a.c_str());
            return false;
        }
    }
    if (o.nowTicks && !o.headless) {
        std::fprintf(stderr, "--now needs --headless (a window runs on the machine's clock)\n");
        return false;
    }
    if (o.levels > 0 && !o.autoplay) {
        std::fprintf(stderr, "--levels needs --autoplay\n");
        return false;
    }
    return true;
}

/// The first scene's root, or null (logged) when its template cannot be made.
engine::GameObject* CreateRoot() {
    std::shared_ptr<engine::Template> root = engine::Resources::Load<engine::Template>(kRootTemplate);
    engine::GameObject* object = root ? engine::Object::Instantiate(root.get()) : nullptr;
    if (!object || !object->GetComponent<game::Game>()) {
        lang::Log::Error("app",
                         std::string("The game's first scene '") + kRootTemplate + "' could not be made");
        return nullptr;
    }
    return object;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) return 2;

    std::unique_ptr<lang::ManualClock> clock;
    std::optional<lang::ScopedClock> clockScope;
    engine::EngineSettings settings;
    settings.headless = o.headless;
    settings.windowTitle = "Arena";
    settings.frames = o.headless && o.frames < 0 && o.levels == 0 ? 600 : o.frames;
    settings.assetsPath = o.assets;
    if (!o.dataDir.empty()) engine::UserDataDirectory::Set(o.dataDir);
    settings.dataPath = engine::UserDataDirectory::Get().string();
    settings.render.sortingLayers = {"Background", "Default", "Foreground", "UI"};
    settings.render.offscreen = o.headless && (!o.screenshot.empty() || !o.script.empty());
    if (o.nowTicks) {
        // The engine steps the clock it is given; every read of "now" and of frame times goes through it.
        clock = std::make_unique<lang::ManualClock>(*o.nowTicks);
        clockScope.emplace(*clock);
        settings.manualClock = clock.get();
    }
    if (o.seed) lang::Guid::SetSeed(static_cast<uint64_t>(*o.seed));

    android::Device device;  // before anything calls Java; outlives the engine
    engine::Engine engine(settings);
    if (o.seed) engine::Random::InitState(*o.seed);
    lang::SubscriptionSet windowVisibility = framework::WindowVisibility::Connect(engine, device);
    // The device's toasts and pop-ups appear in the window from the first frame, start-up's included.
    framework::DesktopPopupPresenter::Create(device.Activity());
    // The mediation SDK's advertisements and debugger are drawn over the game.
    sdk::MaxAdOverlay::Create();
    services::GDPRWindowController::SetAnswerOnShow(o.acceptConsent);
    // Assets and templates name the add-ons', the toolkit's and the game's types; the toolkit's tweens read
    // the display through the seam.
    sdk::RegisterTypes();
    legacy_ui::RegisterTypes();
    legacy_ui::InstallToolkitDisplay();
    game::RegisterShellTypes();
    app::FrameworkStartup::Run();
    app::AnalyticsStartup::CreateReporter();
    if (!CreateRoot()) return 4;
    if (!o.script.empty() && !app::SessionScript::Start(o.script)) return 2;
    if (o.autoplay) app::Autoplay::Start({o.seed.value_or(1), o.levels});
    // The last frame is still whole while the engine quits: the objects go after this.
    bool screenshotFailed = false;
    lang::Subscription screenshot;
    if (!o.screenshot.empty())
        screenshot = engine.Quitting().Subscribe(lang::Delegate<void()>(
            [&] { screenshotFailed = !engine.Render().SaveScreenshot(o.screenshot); }));
    int code = engine.Run();
    app::AnalyticsStartup::Shutdown();
    if (code == 0 && screenshotFailed) code = 3;
    if (code == 0)
        lang::Log::Info("app", std::string(o.headless ? "headless run" : "run") + " finished after " +
                                   std::to_string(engine::Time::FrameCount()) + " frames");
    return code;
}
