#pragma once
// Frame timing. Every reading comes from lang::Clock::MonotonicSeconds(), so a lang::ManualClock steps
// frames in tests and in the headless run. The engine advances these values once per frame; between
// frames they keep the last frame's values. Main thread.

namespace engine {

class Time {
  public:
    /// Seconds of game time this frame (real time clamped to MaximumDeltaTime, times TimeScale);
    /// FixedDeltaTime inside fixed steps.
    static float DeltaTime();
    /// Real seconds since the previous frame, not scaled and not clamped.
    static float UnscaledDeltaTime();
    /// Game seconds per fixed step (0.02 unless set).
    static float FixedDeltaTime();
    /// Throws ArgumentOutOfRangeException for 0 or less.
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    /// 0 stops game time; throws ArgumentOutOfRangeException below 0.
    static void SetTimeScale(float scale);
    /// Game seconds since start-up at the start of this frame; the fixed-step time inside fixed steps.
    static float ScaledTime();
    static double ScaledTimeAsDouble();
    /// Real seconds since start-up at the start of this frame.
    static float UnscaledTime();
    /// Game seconds of the last fixed step.
    static float FixedTime();
    /// Real seconds since the engine was created, read from the clock now (not frozen per frame).
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    /// Frames begun so far; 1 during the first frame.
    static int FrameCount();
    /// Frames per second the loop aims at; -1 (the default) means the platform's default of 60.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// The longest frame game time follows (0.3333 s unless set); longer frames are cut to it.
    static float MaximumDeltaTime();
    /// Throws ArgumentOutOfRangeException for 0 or less.
    static void SetMaximumDeltaTime(float seconds);
    /// Whether more than one touch is delivered (true unless switched off).
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    /// True while fixed steps run.
    static bool InFixedTimeStep();

  private:
    friend class Engine;
    friend class World;
    struct State;
    static State& Get();
};

}  // namespace engine
