/*
 * Builds the engine's parts, drives the frames and tears everything down in a fixed order. Run
 * alternates between pumping window events, pacing and RunFrame; the window's events come back
 * through the listener methods, which record focus, pause, minimising or a quit request for the
 * loop to read. RunFrame leads the world through its passes and raises the hooks between them,
 * sending exceptions to World::ReportFailure so that later steps still run. Run and the destructor
 * share Shutdown, which does its work once.
 */
#include "platform/engine/core/Engine.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/EngineModule.h"
#include "platform/engine/core/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/null/NullHostWindow.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/sdl/SdlHostWindow.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/time/TimeState.h"
#include "platform/engine/ui/CanvasSystem.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/TaskDelay.h"

namespace engine {
namespace {

Engine* g_engine = nullptr;

// Fixed steps are taken when the accumulator is within this of a full step, so frames of exactly the
// fixed delta never skip one to rounding.
constexpr double kStepSlack = 1e-7;
// How long a parked loop waits for a window event before it looks at the quit request again.
constexpr double kParkedWaitSeconds = 0.1;

}  // namespace

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)) {
    // Checked before the screen, clock or time is touched, so a refused second engine leaves the
    // running one as it was.
    if (g_engine)
        throw lang::InvalidOperationException(
            "Engine: another engine is running; destroy it before creating one.");
    Screen::Configure(settings_.screen);
    // Run advances settings_.manualClock without a null check when headless, so the pointer must
    // be filled in here. The clock also has to be in place before Time::Reset below reads
    // lang::Clock.
    if (settings_.headless && !settings_.manualClock) {
        ownClock_ = std::make_unique<lang::ManualClock>(lang::SystemClock().UtcNowTicks());
        ownClockScope_.emplace(*ownClock_);
        settings_.manualClock = ownClock_.get();
    }
    if (settings_.window)
        window_ = settings_.window;
    else if (settings_.headless)
        window_ = std::make_shared<NullHostWindow>();
    else
        window_ = std::make_shared<SdlHostWindow>();
    render_ = std::make_unique<RenderSystem>(settings_.render, settings_.headless, settings_.assetsPath);
    Time::Get().Reset(lang::Clock::MonotonicSeconds());
    world_ = std::make_unique<World>();
    // Set before Require, which looks the engine up through Current() and throws on null, and
    // after the window, renderer and world exist, because a module's constructor receives this
    // engine.
    g_engine = this;
    EngineModule<InputSystem>::Require("Engine");  // from the start, so that no window event is missed
    Physics2D::RegisterTypes();
    Input::RegisterTypes();
    AudioSystem::RegisterTypes();
    CanvasSystem::RegisterTypes();
}

Engine::~Engine() {
    // Comes first because it still uses the world, renderer and window. Current() goes on
    // answering this engine until all three have been released.
    Shutdown();
    world_.reset();
    render_.reset();
    window_.reset();
    g_engine = nullptr;
}

Engine* Engine::Current() {
    return g_engine;
}

bool Engine::Open() {
    // A failed attempt leaves opened_ false, so a later call tries again.
    if (opened_) return true;
    WindowSettings w;
    w.title = settings_.windowTitle;
    w.height = settings_.windowHeight;
    // A 1080 by 1920 screen with a height of 720 gives 720 * 1080 / 1920 = 405. The cast keeps the
    // whole product in floating point, so the division loses nothing before rounding.
    w.width = static_cast<int>(std::lround(static_cast<double>(settings_.windowHeight) *
                                           settings_.screen.width / settings_.screen.height));
    opened_ = window_->Open(w);
    if (opened_) render_->AttachWindow(*window_);
    return opened_;
}

double Engine::FrameInterval() const {
    // Zero or a negative rate falls back to 60, which also keeps the division away from zero.
    int rate = Time::TargetFrameRate();
    return 1.0 / (rate > 0 ? rate : 60);
}

int Engine::Run() {
    if (!Open()) {
        Shutdown();
        return 1;
    }
    double next = lang::Clock::MonotonicSeconds();
    for (long frame = 0; !quitRequested_ && (settings_.frames < 0 || frame < settings_.frames); ++frame) {
        window_->PumpEvents(*this);
        if (minimised_ && !quitRequested_) {
            while (minimised_ && !quitRequested_) window_->WaitEvents(*this, kParkedWaitSeconds);
            next = lang::Clock::MonotonicSeconds();  // the pacing starts afresh
        }
        // PumpEvents or WaitEvents may have delivered a close request; leaving here means no
        // further frame runs after it.
        if (quitRequested_) break;
        if (settings_.headless) {
            settings_.manualClock->Advance(FrameInterval());
        } else {
            // Pace to the target frame rate; a late frame starts at once and the schedule restarts from it.
            next += FrameInterval();
            // At 60 frames a second, next moves on 16.7 ms: after 5 ms of work the loop sleeps
            // about 11.7 ms. After 30 ms it doesn't sleep, and next becomes the present time, so
            // later frames aren't rushed to catch up.
            double wait = next - lang::Clock::MonotonicSeconds();
            if (wait > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            else
                next = lang::Clock::MonotonicSeconds();
        }
        RunFrame();
        window_->Present();
    }
    Shutdown();
    return 0;
}

template <class... Args>
void Engine::RaiseHook(lang::Event<Args...>& hook, const char* what, Args... args) {
    try {
        hook.Raise(args...);
    } catch (...) {
        World::ReportFailure(nullptr, what, std::current_exception());
    }
}

void Engine::RunFrame() {
    World& world = *world_;
    // Thrown before Time is changed, so a callback that calls RunFrame by mistake doesn't disturb
    // the frame in progress.
    if (world.InFrame())
        throw lang::InvalidOperationException("Engine::RunFrame: a frame is running already.");
    Time::State& time = Time::Get();
    time.BeginFrame(lang::Clock::MonotonicSeconds());
    world.BeginFrame();
    RaiseHook(input_, "The input hook");
    world.RunStartPass();
    // With a fixed delta of 0.02, an accumulator of 0.05 gives two steps and leaves 0.01 for the
    // next frame. A step taken on the slack leaves a tiny negative remainder, which is carried on
    // too, so no game time is gained.
    while (time.accumulator + kStepSlack >= time.fixedDeltaTime) {
        time.accumulator -= time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        // Stays set through both hooks, so their handlers also count as inside the fixed step.
        time.inFixedStep = true;
        world.RunFixedUpdatePass();
        RaiseHook(physicsStep_, "The physics step hook", time.fixedDeltaTime);
        RaiseHook(triggerCallbacks_, "The trigger callback hook");
        time.inFixedStep = false;
    }
    world.RunStartPass();
    world.RunUpdatePass();
    world.RunInvokePass();
    try {
        lang::TaskDelay::Pump();
    } catch (...) {
        World::ReportFailure(nullptr, "A task delay's continuation", std::current_exception());
    }
    world.Routines().RunPass();
    world.RunLateUpdatePass();
    RaiseHook(lateUpdate_, "The late update hook");
    RaiseHook(draw_, "The draw hook");
    try {
        // Caught here so that EndFrame is still reached; the deferred destroys and scene changes
        // depend on it.
        render_->Render();
    } catch (...) {
        World::ReportFailure(nullptr, "Drawing the frame", std::current_exception());
    }
    world.Routines().RunEndOfFramePass();
    world.EndFrame();
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set before any other work, so a handler that calls Shutdown again returns at once, and
    // EngineModule::Require refuses to make new modules from here on.
    shutDown_ = true;
    world_->BroadcastApplicationQuit();
    // EngineModule instances are dropped by this event, so it must come before the objects are
    // destroyed: their OnDisable and OnDestroy then get null from Find.
    RaiseHook(quitting_, "A Quitting handler");
    world_->DestroyEverything();
    render_->ReleaseBackend();  // its device textures belong to the window's renderer
    window_->Close();
}

void Engine::SetApplicationFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    world_->BroadcastApplicationFocus(focused);
    RaiseHook(focusChanged_, "A FocusChanged handler", focused);
}

void Engine::OnWindowMinimisedChanged(bool minimised) {
    // Kept apart from paused_ because only minimised_ parks Run; a pause set through
    // SetApplicationPause alone leaves frames running.
    minimised_ = minimised;
    SetApplicationPause(minimised);
}

void Engine::SetApplicationPause(bool paused) {
    // Also protects pausedAt_: a second pause request would otherwise move the start forward and
    // lose the time before it. Paused at 100.0 and resumed at 130.0, the engine skips 30.0
    // seconds.
    if (paused_ == paused) return;
    paused_ = paused;
    double now = lang::Clock::MonotonicSeconds();
    if (paused)
        pausedAt_ = now;
    else
        Time::Get().SkipRealTime(now - pausedAt_);
    world_->BroadcastApplicationPause(paused);
    RaiseHook(pauseChanged_, "A PauseChanged handler", paused);
}

void Engine::OnWindowScreenshotRequested() {
    char name[48];
    // Frame 42 gives screenshot-000042.png; two requests at the same frame count share one name.
    std::snprintf(name, sizeof name, "screenshot-%06d.png", Time::FrameCount());
    std::filesystem::path dir = settings_.dataPath.empty()
                                    ? std::filesystem::path(".")
                                    : std::filesystem::path(settings_.dataPath) / "screenshots";
    render_->SaveScreenshot(dir / name);
}

}  // namespace engine
