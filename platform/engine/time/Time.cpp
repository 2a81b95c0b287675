/*
 * Gives static access to one shared time state, created on first use. Delta, time and frame values
 * are only read here, while the setters change the settings and reject values that would break
 * time keeping. During a fixed step, DeltaTime and ScaledTime switch to the fixed values, so the
 * same game code can run in either kind of step.
 */
#include "platform/engine/time/Time.h"

#include "platform/engine/time/TimeState.h"
#include "platform/lang/Clock.h"
#include "platform/lang/Exceptions.h"

namespace engine {

Time::State& Time::Get() {
    static State state;
    return state;
}

float Time::DeltaTime() {
    const State& s = Get();
    return s.inFixedStep ? s.fixedDeltaTime : static_cast<float>(s.deltaTime);
}
float Time::UnscaledDeltaTime() {
    return static_cast<float>(Get().unscaledDeltaTime);
}
float Time::FixedDeltaTime() {
    return Get().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN is rejected too: NaN > 0 is false, and the
    // negation throws.
    if (!(seconds > 0.0f))
        throw lang::ArgumentOutOfRangeException("seconds", "Time: the fixed delta time must be above 0.");
    Get().fixedDeltaTime = seconds;
}

float Time::TimeScale() {
    return Get().timeScale;
}

void Time::SetTimeScale(float scale) {
    // Zero is accepted and holds game time still; NaN fails the comparison and throws.
    if (!(scale >= 0.0f))
        throw lang::ArgumentOutOfRangeException("scale", "Time: the time scale cannot be negative.");
    Get().timeScale = scale;
}

float Time::ScaledTime() {
    // A float loses precision as time grows: past 16384 s neighbouring values are about 0.002 s
    // apart, so long waits should use the double.
    return static_cast<float>(ScaledTimeAsDouble());
}
double Time::ScaledTimeAsDouble() {
    const State& s = Get();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::UnscaledTime() {
    return static_cast<float>(Get().unscaledTime);
}
float Time::FixedTime() {
    return static_cast<float>(Get().fixedTime);
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(RealtimeSinceStartupAsDouble());
}
double Time::RealtimeSinceStartupAsDouble() {
    // Reads the clock at each call, so two calls within one frame can differ, unlike the stored
    // times.
    return lang::Clock::MonotonicSeconds() - Get().startupSeconds;
}
int Time::FrameCount() {
    return Get().frameCount;
}
int Time::TargetFrameRate() {
    return Get().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    Get().targetFrameRate = framesPerSecond;
}
float Time::MaximumDeltaTime() {
    return Get().maximumDeltaTime;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f))
        throw lang::ArgumentOutOfRangeException("seconds", "Time: the maximum delta time must be above 0.");
    Get().maximumDeltaTime = seconds;
}

bool Time::MultiTouchEnabled() {
    return Get().multiTouchEnabled;
}
void Time::SetMultiTouchEnabled(bool enabled) {
    Get().multiTouchEnabled = enabled;
}
bool Time::InFixedTimeStep() {
    return Get().inFixedStep;
}

}  // namespace engine
