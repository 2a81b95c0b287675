#pragma once
// Private to the engine library: the state behind the Time facade, advanced by the engine.

#include "platform/engine/time/Time.h"

namespace engine {

struct Time::State {
    double startupSeconds = 0.0;    ///< clock reading when the engine was created
    double lastFrameSeconds = 0.0;  ///< clock reading at the start of the previous frame
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double accumulator = 0.0;  ///< game time not yet covered by fixed steps
    int frameCount = 0;
    int targetFrameRate = -1;
    float maximumDeltaTime = 1.0f / 3.0f;
    bool multiTouchEnabled = true;
    bool inFixedStep = false;

    /// Back to a fresh start at clock reading `now`.
    void Reset(double now) {
        *this = State();
        startupSeconds = now;
        lastFrameSeconds = now;
    }

    /// The next frame leaves out `seconds` of real time (the application was paused): neither game time nor
    /// the unscaled time counts them.
    void SkipRealTime(double seconds) {
        if (seconds > 0.0) lastFrameSeconds += seconds;
    }

    /// Starts a frame at clock reading `now`.
    void BeginFrame(double now) {
        double real = now - lastFrameSeconds;
        if (real < 0.0) real = 0.0;
        lastFrameSeconds = now;
        unscaledDeltaTime = real;
        deltaTime = real * timeScale;
        if (deltaTime > maximumDeltaTime) deltaTime = maximumDeltaTime;
        unscaledTime += real;
        time += deltaTime;
        accumulator += deltaTime;
        ++frameCount;
    }
};

}  // namespace engine
