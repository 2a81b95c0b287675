/*
 * Turns taps, touches and mouse buttons into a toggle for a debug overlay and raises an event on
 * each engine draw while it shows. Update reads the plugged-in input and hands it to ProcessInput,
 * which keeps the recent tap times and flips the flag. The draw subscription made in OnCreate
 * reads that same flag. Flags, event and input are shared statics, while the tap times belong to
 * the component.
 */
#include "framework/util/CustomGUI.h"

#include <algorithm>
#include <limits>

#include "framework/util/BuildInfo.h"
#include "framework/util/StaticState.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/time/Time.h"

namespace framework {
namespace {

struct Overlay {
    lang::Event<> onDebugGUI;
    bool needShowDebugGui = false;
    bool needShowDebugSwitch = false;
    std::shared_ptr<IDebugInput> input;
};

Overlay& State() {
    static Overlay overlay;
    return overlay;
}

bool Inside(engine::Vector2 p, engine::Vector2 min, engine::Vector2 max, float width, float height) {
    return p.x >= min.x * width && p.x <= max.x * width && p.y >= min.y * height && p.y <= max.y * height;
}

}  // namespace

void DescribeType(lang::TypeBuilder<CustomGUI>& t) {
    t.Named("Modules.General.CustomGUI")
        .Field("shouldStopTouches", &CustomGUI::shouldStopTouches)
        .Field("clicksCount", &CustomGUI::clicksCount)
        .Field("secondsForClicks", &CustomGUI::secondsForClicks)
        .Field("clicksRectMinRelativePosition", &CustomGUI::clicksRectMinRelativePosition)
        .Field("clicksRectMaxRelativePosition", &CustomGUI::clicksRectMaxRelativePosition);
}

lang::Event<>& CustomGUI::OnDebugGUI() {
    return State().onDebugGUI;
}
bool CustomGUI::IsShown() {
    return State().needShowDebugGui;
}

// Registers the reset as well, because input can be plugged in before any component has run
// OnCreate.
void CustomGUI::SetInput(std::shared_ptr<IDebugInput> input) {
    StaticState::Register(&CustomGUI::ResetStatics);
    State().input = std::move(input);
}

void CustomGUI::ResetStatics() {
    Overlay& o = State();
    o.onDebugGUI.Clear();
    o.needShowDebugGui = false;
    o.needShowDebugSwitch = false;
    o.input.reset();
}

void CustomGUI::OnCreate() {
    SingletonComponent::OnCreate();
    StaticState::Register(&CustomGUI::ResetStatics);
    if constexpr (!BuildInfo::IsDebugBuild) {
        SetEnabled(false);
        engine::Object::Destroy(this);
        return;
    }
    ResetClickTimes();
    if (engine::Engine* engine = engine::Engine::Current())
        drawSubscription_ = engine->OnDraw().Subscribe([] {
            if (State().needShowDebugGui) State().onDebugGUI.Raise();
        });
}

void CustomGUI::OnRemove() {
    drawSubscription_.Reset();
    SingletonComponent::OnRemove();
}

// Sizes the ring from clicksCount, so a changed count takes effect at the next reset. Zero or a
// negative count leaves it empty, which turns the tap gesture off.
void CustomGUI::ResetClickTimes() {
    // The lowest float is older than any window, so taps from before the reset never count.
    clickTimes_.assign(static_cast<size_t>(std::max(clicksCount, 0)), std::numeric_limits<float>::lowest());
    clickTimesIndex_ = 0;
}

void CustomGUI::Update() {
    Overlay& o = State();
    if (!o.input) return;
    ProcessInput(o.input->Read(), engine::Time::RealtimeSinceStartup(),
                 static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    // Comes after the read, so the gesture still sees this frame's input and the overlay can be
    // closed while touches are stopped.
    if (o.needShowDebugGui && shouldStopTouches) o.input->ResetInputAxes();
}

void CustomGUI::ProcessInput(const DebugInputState& input, float realtime, float screenWidth,
                             float screenHeight) {
    Overlay& o = State();
    std::optional<engine::Vector2> tap;
    if (input.isDevicePlatform) {
        if (input.touchCount > 0 && input.firstTouchBegan) tap = input.firstTouchPosition;
    } else if (input.leftMouseDown) {
        tap = input.mousePosition;
    }
    if (tap && !clickTimes_.empty() &&
        Inside(*tap, clicksRectMinRelativePosition, clicksRectMaxRelativePosition, screenWidth,
               screenHeight)) {
        // Overwrites the oldest tap, so the ring holds the latest ones. With five slots, the index
        // goes from 4 back to 0.
        clickTimes_[static_cast<size_t>(clickTimesIndex_)] = realtime;
        clickTimesIndex_ = (clickTimesIndex_ + 1) % static_cast<int32_t>(clickTimes_.size());
    }

    bool gesture = input.isDevicePlatform ? input.touchCount == 4 : input.rightMouseDown;
    // The empty check matters: all_of is true for an empty range and would report a gesture in
    // every frame. With five slots and a 2 second window, taps at 10.0, 10.4, 10.8, 11.2 and 11.6
    // count, as the oldest is 1.6 seconds old.
    if (!gesture && !clickTimes_.empty())
        gesture = std::all_of(clickTimes_.begin(), clickTimes_.end(),
                              [&](float t) { return realtime - t <= secondsForClicks; });

    if (gesture) {
        // needShowDebugSwitch stays set while the gesture lasts, so four resting fingers toggle
        // once; a frame without a gesture arms it again.
        if (!o.needShowDebugSwitch) {
            o.needShowDebugSwitch = true;
            o.needShowDebugGui = !o.needShowDebugGui;
            // Without this the same taps would keep the gesture true until they left the window,
            // and a further toggle would have to wait for that.
            ResetClickTimes();
        }
    } else {
        o.needShowDebugSwitch = false;
    }
}

}  // namespace framework
