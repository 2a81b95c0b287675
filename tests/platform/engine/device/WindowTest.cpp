/*
 * Checks how events from the host window reach a listener and steer the engine's main loop. The
 * first tests open an SDL window, by default on the dummy video driver, and put made-up events
 * into SDL's queue. The last one replaces the window with a scripted one and drives time by a
 * manual clock, so ten minutes spent minimised pass without real waiting.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/sdl/SdlHostWindow.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Clock.h"

namespace {

// Turns each notification into a word, so that order and repeats can be compared as one list.
struct Recorder : engine::IHostWindowListener {
    std::vector<std::string> calls;
    void OnWindowCloseRequested() override { calls.push_back("close"); }
    void OnWindowFocusChanged(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    void OnWindowMinimisedChanged(bool m) override { calls.push_back(m ? "minimised" : "restored"); }
};

// Sends the event through SDL's own queue, so the window's pump handles it like a real one. The
// window ID ties it to this window, and SDL copies the event, so the local may go out of scope.
void Push(SDL_Window* window, Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

void PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

class WindowTest : public ::testing::Test {
  protected:
    // The last argument, 0, keeps a driver that is already set in the environment. This has to
    // happen before SDL starts its video part, which reads the variable.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 0); }
};

TEST_F(WindowTest, WindowEventsBecomeFocusPauseAndQuit) {
    engine::SdlHostWindow window;
    ASSERT_TRUE(window.Open({"Test", 405, 720})) << "SDL dummy video driver unavailable";
    // Opening a window can queue events of its own. Pumping and then flushing removes them, so
    // only the events pushed below are counted.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    int seen = 0;
    lang::Subscription s = window.OnSdlEvent().Subscribe([&](const SDL_Event&) { ++seen; });
    // MINIMIZED is pushed twice. The listener hears of it once because the state did not change,
    // while the raw event hook still counts all 6.
    for (Uint8 e : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                    SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_CLOSE})
        Push(window.NativeWindow(), e);
    Recorder recorder;
    window.PumpEvents(recorder);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"blur", "minimised", "restored", "focus", "close"}));
    EXPECT_EQ(seen, 6);
    window.Close();
    EXPECT_EQ(window.NativeWindow(), nullptr);
}

TEST_F(WindowTest, WindowedEngineStopsCleanlyWhenTheWindowCloses) {
    engine::EngineSettings settings;
    settings.headless = false;
    engine::Engine engine(settings);
    ASSERT_TRUE(engine.Open()) << "SDL dummy video driver unavailable";
    // The cast holds because headless is off and no window of another type was given in the
    // settings.
    auto& window = static_cast<engine::SdlHostWindow&>(engine.Window());
    int w = 0, h = 0;
    SDL_GetWindowSize(window.NativeWindow(), &w, &h);
    EXPECT_EQ(w, 405);  // the 1080 x 1920 screen at 720 pixels high
    EXPECT_EQ(h, 720);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::vector<bool> focus;
    lang::Subscription s = engine::Application::FocusChanged().Subscribe([&](bool f) { focus.push_back(f); });
    // Both events are queued before Run, so the loop meets them before its first frame: the focus
    // change is still delivered, then the quit ends the loop with the frame count at 0.
    Push(window.NativeWindow(), SDL_WINDOWEVENT_FOCUS_LOST);
    PushQuit();
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_EQ(focus, std::vector<bool>{false});
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    EXPECT_TRUE(engine.IsShutDown());
    EXPECT_EQ(window.NativeWindow(), nullptr);
}

// A headless window that is minimised at one pump and restored at a later wait; each wait stands for
// `awaySeconds` of real time passing while the player is elsewhere.
class ScriptedWindow final : public engine::IHostWindow {
  public:
    // Borrowed, not owned. It must be set before the first wait, which uses it without a check.
    lang::ManualClock* clock = nullptr;
    // Pumps and waits are counted from 1, so the default 0 never matches and means that the event
    // does not happen.
    int minimiseAtPump = 0;
    int restoreAtWait = 0;
    double awaySeconds = 0.0;
    int pumps = 0, waits = 0;

    bool Open(const engine::WindowSettings&) override { return true; }
    void PumpEvents(engine::IHostWindowListener& listener) override {
        if (++pumps == minimiseAtPump) listener.OnWindowMinimisedChanged(true);
    }
    // Ignores the timeout and returns at once; time passes only by moving the clock.
    void WaitEvents(engine::IHostWindowListener& listener, double) override {
        clock->Advance(awaySeconds);
        if (++waits == restoreAtWait) listener.OnWindowMinimisedChanged(false);
    }
    void Present() override {}
    void Close() override {}
    bool IsHeadless() const override { return true; }
};

struct FrameRecord {
    std::vector<std::string> journal;
    std::vector<float> deltas, unscaledDeltas;
};

class FrameRecorder final : public engine::Behaviour {
  public:
    // Must be set before the first Update. Setting it after AddComponent is early enough, because
    // only Update and OnApplicationPause use it.
    FrameRecord* record = nullptr;

  protected:
    void Update() override {
        record->journal.push_back("frame " + std::to_string(engine::Time::FrameCount()));
        record->deltas.push_back(engine::Time::DeltaTime());
        record->unscaledDeltas.push_back(engine::Time::UnscaledDeltaTime());
    }
    void OnApplicationPause(bool paused) override { record->journal.push_back(paused ? "pause" : "resume"); }
};

// Minimised after frame 5 for ten minutes: the loop runs no frame until the window is back, and game time
// (scaled and unscaled) goes on from where it stopped; only the real time since start-up counts the break.
TEST(MinimisedWindowTest, MainLoopParksAndResumesWithoutAJump) {
    // The clock and the record are declared before the engine and so outlive it.
    lang::ManualClock clock;
    lang::ScopedClock scope(clock);
    auto window = std::make_shared<ScriptedWindow>();
    window->clock = &clock;
    // The loop pumps once before each frame, so pump 6 comes after frame 5 and before frame 6. Ten
    // waits of 60 seconds then make up the 600 seconds away.
    window->minimiseAtPump = 6;
    window->restoreAtWait = 10;
    window->awaySeconds = 60.0;
    FrameRecord record;
    engine::EngineSettings settings;
    settings.manualClock = &clock;
    settings.window = window;
    settings.frames = 8;
    engine::Engine engine(settings);
    engine::GameObject::Create("Recorder")->AddComponent<FrameRecorder>()->record = &record;
    EXPECT_EQ(engine.Run(), 0);

    EXPECT_EQ(record.journal, (std::vector<std::string>{"frame 1", "frame 2", "frame 3", "frame 4", "frame 5",
                                                        "pause", "resume", "frame 6", "frame 7", "frame 8"}));
    EXPECT_EQ(window->waits, 10);
    // Starts at 1 and so leaves out the first frame's delta. Index 5 is frame 6, the first after
    // the break, where a jump of 600 seconds would show.
    for (size_t i = 1; i < record.deltas.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_NEAR(record.deltas[i], 1.0f / 60.0f, 1e-5f);
        EXPECT_NEAR(record.unscaledDeltas[i], 1.0f / 60.0f, 1e-5f);
    }
    // Eight frames of 1/60 second give about 0.133 seconds of game time, against at least 600
    // seconds of real time.
    EXPECT_NEAR(engine::Time::UnscaledTime(), 8.0f / 60.0f, 1e-4f);
    EXPECT_GE(engine::Time::RealtimeSinceStartup(), 600.0f);
}

}  // namespace
