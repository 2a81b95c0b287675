#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/sdl/SdlHostWindow.h"
#include "platform/engine/time/Time.h"

namespace {

struct Recorder : engine::IHostWindowListener {
    std::vector<std::string> calls;
    void OnWindowCloseRequested() override { calls.push_back("close"); }
    void OnWindowFocusChanged(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    void OnWindowMinimisedChanged(bool m) override { calls.push_back(m ? "minimised" : "restored"); }
};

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
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 0); }
};

TEST_F(WindowTest, WindowEventsBecomeFocusPauseAndQuit) {
    engine::SdlHostWindow window;
    ASSERT_TRUE(window.Open({"Test", 405, 720})) << "SDL dummy video driver unavailable";
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    int seen = 0;
    lang::Subscription s = window.OnSdlEvent().Subscribe([&](const SDL_Event&) { ++seen; });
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
    auto& window = static_cast<engine::SdlHostWindow&>(engine.Window());
    int w = 0, h = 0;
    SDL_GetWindowSize(window.NativeWindow(), &w, &h);
    EXPECT_EQ(w, 405);  // the 1080 x 1920 screen at 720 pixels high
    EXPECT_EQ(h, 720);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::vector<bool> focus;
    lang::Subscription s = engine::Application::FocusChanged().Subscribe([&](bool f) { focus.push_back(f); });
    Push(window.NativeWindow(), SDL_WINDOWEVENT_FOCUS_LOST);
    PushQuit();
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_EQ(focus, std::vector<bool>{false});
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    EXPECT_TRUE(engine.IsShutDown());
    EXPECT_EQ(window.NativeWindow(), nullptr);
}

}  // namespace
