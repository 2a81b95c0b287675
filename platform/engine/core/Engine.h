#pragma once
// The engine and its main loop. One Engine exists at a time; it owns every engine object, the scenes,
// the routines and the window. Windowed, it shows the phone screen scaled in a desktop window and runs
// until the window is closed or Quit is called; headless, it draws nothing and a manual clock steps each
// frame by 1 / target frame rate, for a number of frames or until Quit.
//
// One frame (RunFrame), in this order:
//   1. time        Time advances from lang::Clock::MonotonicSeconds(); FrameCount goes up by one
//   2. input       the OnInput hook
//   3. start       Start of every component that became active and enabled since the last start pass
//   4. fixed steps while the accumulated game time holds a fixed delta (0.02 s unless set), once per step:
//                  FixedUpdate of every component, then the OnPhysicsStep hook, then the
//                  OnTriggerCallbacks hook
//   5. start       again, for components made during the fixed steps
//   6. Update      of every started, active and enabled component, in the order they were added
//   7. calls       Behaviour::Invoke calls that are due, then lang::Delay tasks that are due
//   8. routines    routines whose next-frame, time or predicate wait is over, in start order
//   9. LateUpdate  as Update
//   9a. late hook  the OnLateUpdate hook (the tweening library and the audio mixer advance here)
//  10. draw        the OnDraw hook, then the render system draws the frame (RenderSystem.h)
//  11. end of frame  routines waiting for the end of the frame
//  12. destroys    deferred Destroy calls, with OnDisable, then OnDestroy, for each object's tree
//  13. scenes      loads and unloads asked for during the frame
// A component made during a frame (after step 5) gets Start in the next frame's step 3, before its
// first FixedUpdate or Update. Application focus, pause and quit come between frames: OnApplicationFocus /
// OnApplicationPause / OnApplicationQuit of active components, then the Application events. An exception
// from any callback or hook is logged and the frame goes on. Main thread only.
//
// While the window is minimised Run parks between two frames: it runs none, waiting for the window's
// events, until the window is back or Quit is asked. The time spent paused (from SetApplicationPause(true)
// to false, however it came) is not game time: the first frame after it advances Time by no more than a
// frame's worth; only the real time since start-up counts it.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/device/IHostWindow.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/lang/Clock.h"
#include "platform/lang/Event.h"

namespace engine {

class RenderSystem;
class World;

struct EngineSettings {
    /// No window; frames are driven by a manual clock.
    bool headless = true;
    /// Run() stops after this many frames; -1 runs until Quit (or the window closes).
    long frames = -1;
    /// The phone screen the engine reports (Screen).
    ScreenSettings screen;
    /// Drawing: font, sorting layers, the headless offscreen image.
    RenderSettings render;
    /// The window's height on the desktop; its width follows the screen's aspect ratio.
    int windowHeight = 720;
    std::string windowTitle = "Game";
    /// The resources root.
    std::string assetsPath = "assets";
    /// The user's data directory (the preference store lives there).
    std::string dataPath;
    /// Headless: the clock Run() advances and leaves installed. Null: the engine makes one, starting at
    /// the real time, and installs it for its own life. Ignored when windowed.
    lang::ManualClock* manualClock = nullptr;
    /// Where frames are shown instead of the desktop window (windowed) or none (headless); tests script a
    /// window's events with it. Null: the usual one.
    std::shared_ptr<IHostWindow> window;
};

class Engine final : private IHostWindowListener {
  public:
    /// Applies the screen settings, resets Time and creates an empty world with an untitled scene.
    /// Throws InvalidOperationException while another engine exists.
    explicit Engine(EngineSettings settings = {});
    /// Shutdown, then frees everything.
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that exists, or null.
    static Engine* Current();

    /// Opens the window (headless: nothing to open). False, logged, when it cannot be opened.
    bool Open();
    /// Opens if needed, runs frames until Quit, the window closing or the frame limit, then shuts down.
    /// Returns the process exit code: 0, or 1 when the window could not be opened.
    int Run();
    /// Runs one frame at the clock's current reading (tests advance a ManualClock before each call).
    /// Throws InvalidOperationException when called from inside a frame.
    void RunFrame();

    /// Asks Run to stop after the current frame. Safe from any thread.
    void Quit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    /// OnApplicationQuit, the Quitting event, then every object is destroyed (OnDisable, OnDestroy);
    /// the persistent ones last. Runs once; the destructor calls it.
    void Shutdown();
    bool IsShutDown() const { return shutDown_; }

    /// Focus and pause changes (the window calls these; tests may). Nothing happens when unchanged.
    void SetApplicationFocus(bool focused);
    void SetApplicationPause(bool paused);
    bool IsFocused() const { return focused_; }
    bool IsPaused() const { return paused_; }
    /// The window is minimised: Run runs no frames.
    bool IsMinimised() const { return minimised_; }

    /// Hooks for the modules the loop drives; see the frame order above. Handlers run on the main thread.
    lang::Event<>& OnInput() { return input_; }
    /// Argument: the fixed delta in seconds.
    lang::Event<float>& OnPhysicsStep() { return physicsStep_; }
    lang::Event<>& OnTriggerCallbacks() { return triggerCallbacks_; }
    /// After every component's LateUpdate, before OnDraw: modules that follow the frame's final state.
    lang::Event<>& OnLateUpdate() { return lateUpdate_; }
    lang::Event<>& OnDraw() { return draw_; }
    /// Raised after the components' OnApplicationFocus / OnApplicationPause.
    lang::Event<bool>& FocusChanged() { return focusChanged_; }
    lang::Event<bool>& PauseChanged() { return pauseChanged_; }
    /// Raised after OnApplicationQuit, before objects are destroyed.
    lang::Event<>& Quitting() { return quitting_; }

    IHostWindow& Window() { return *window_; }
    RenderSystem& Render() { return *render_; }
    const EngineSettings& Settings() const { return settings_; }

  private:
    void OnWindowCloseRequested() override { Quit(); }
    void OnWindowFocusChanged(bool focused) override { SetApplicationFocus(focused); }
    void OnWindowMinimisedChanged(bool minimised) override;
    /// Writes <data directory>/screenshots/screenshot-<frame>.png (the working directory without one).
    void OnWindowScreenshotRequested() override;
    template <class... Args>
    void RaiseHook(lang::Event<Args...>& hook, const char* what, Args... args);
    double FrameInterval() const;

    EngineSettings settings_;
    std::unique_ptr<lang::ManualClock> ownClock_;
    std::optional<lang::ScopedClock> ownClockScope_;
    std::shared_ptr<IHostWindow> window_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<World> world_;
    std::atomic<bool> quitRequested_{false};
    bool opened_ = false;
    bool shutDown_ = false;
    bool focused_ = true;
    bool paused_ = false;
    bool minimised_ = false;
    double pausedAt_ = 0.0;  ///< clock reading when the pause began
    lang::Event<> input_;
    lang::Event<float> physicsStep_;
    lang::Event<> triggerCallbacks_;
    lang::Event<> lateUpdate_;
    lang::Event<> draw_;
    lang::Event<bool> focusChanged_;
    lang::Event<bool> pauseChanged_;
    lang::Event<> quitting_;
};

}  // namespace engine
