// The desktop program: a window by default, or headless with --headless.
//   --frames N      stop after N frames (headless default: 600)
//   --screenshot F  write the last frame as a PNG file F when the run ends (headless runs then draw
//                   into an offscreen image)
//   --assets DIR    the resources root
//   --data-dir DIR  the user data directory (default: $XDG_DATA_HOME/arena-shooter,
//                   else ~/.local/share/arena-shooter)
//   --accept-consent  the consent window of a first start is answered with its accept button when it
//                   shows (headless runs); without it the window waits for a press

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AnalyticsStartup.h"
#include "app/ArenaPlay.h"
#include "app/EngineTestContent.h"
#include "app/FrameworkStartup.h"
#include "app/StoreStartup.h"
#include "framework/android/DesktopPopupPresenter.h"
#include "framework/android/WindowVisibility.h"
#include "legacy_ui/Registration.h"
#include "platform/android/Device.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Log.h"
#include "platform/sdk/Registration.h"
#include "platform/sdk/mediation/MaxAdOverlay.h"
#include "services/consent/GDPRWindowController.h"

namespace {

struct Options {
    bool headless = false;
    long frames = -1;
    std::string assets = "assets";
    std::string dataDir;
    std::string screenshot;
    bool acceptConsent = false;
};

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
        if (a == "--headless")
            o.headless = true;
        else if (a == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.frames = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || o.frames < 0) {
                std::fprintf(stderr, "--frames takes a whole number, not '%s'\n", v.c_str());
                return false;
            }
        } else if (a == "--assets") {
            if (!value(o.assets)) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--accept-consent") {
            o.acceptConsent = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else {
            std::fprintf(stderr, "unknown option '%s'\n", a.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) return 2;

    engine::EngineSettings settings;
    settings.headless = o.headless;
    settings.windowTitle = "Arena";
    settings.frames = o.headless && o.frames < 0 ? 600 : o.frames;
    settings.assetsPath = o.assets;
    if (!o.dataDir.empty()) engine::UserDataDirectory::Set(o.dataDir);
    settings.dataPath = engine::UserDataDirectory::Get().string();
    settings.render.sortingLayers = {"Background", "Default", "Foreground", "UI"};
    settings.render.offscreen = o.headless && !o.screenshot.empty();

    android::Device device;  // before anything calls Java; outlives the engine
    engine::Engine engine(settings);
    lang::SubscriptionSet windowVisibility = framework::WindowVisibility::Connect(engine, device);
    // The device's toasts and pop-ups appear in the window from the first frame, start-up's included.
    framework::DesktopPopupPresenter::Create(device.Activity());
    // The mediation SDK's advertisements and debugger are drawn over the game.
    sdk::MaxAdOverlay::Create();
    services::GDPRWindowController::SetAnswerOnShow(o.acceptConsent);
    // Assets and templates name the add-ons' and the toolkit's types; the toolkit's tweens read the display
    // through the seam.
    sdk::RegisterTypes();
    legacy_ui::RegisterTypes();
    legacy_ui::InstallToolkitDisplay();
    app::AnalyticsStartup::RegisterServices();
    app::StoreStartup::RegisterServices();
    app::FrameworkStartup::Run();
    app::AnalyticsStartup::CreateReporter();
    // Until the game's shell exists, the arena plays level after level.
    if (!app::ArenaPlay::Start()) app::BuildEngineTestContent();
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
