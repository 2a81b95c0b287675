#pragma once
// The hidden debug overlay, toggled by a gesture: `clicksCount` taps inside the tap area within
// `secondsForClicks` seconds of real time, four fingers on a touch device, or the right mouse button on the
// desktop. Each gesture toggles the overlay once however long it is held. While the overlay shows,
// OnDebugGUI is raised whenever the engine draws, for code that draws debug panels; with
// `shouldStopTouches` the game then sees no input. In a build without the debug switch the component
// removes itself when it wakes.
//
// Input arrives through IDebugInput (the platform's input module plugs one in); without one no gesture can
// happen.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/services/SingletonComponent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/lang/Event.h"

namespace framework {

/// One frame's input as the overlay's gesture needs it.
struct DebugInputState {
    /// Touch input (a phone) rather than the mouse.
    bool isDevicePlatform = false;
    int touchCount = 0;
    /// The first touch began in this frame.
    bool firstTouchBegan = false;
    engine::Vector2 firstTouchPosition{};
    /// The buttons went down in this frame.
    bool leftMouseDown = false;
    bool rightMouseDown = false;
    engine::Vector2 mousePosition{};
};

class IDebugInput {
  public:
    virtual ~IDebugInput() = default;
    virtual DebugInputState Read() = 0;
    /// Drops this frame's input, so the game sees none.
    virtual void ResetInputAxes() = 0;
};

class CustomGUI final : public SingletonComponent<CustomGUI> {
  public:
    /// Raised while the overlay shows, each time the engine draws.
    static lang::Event<>& OnDebugGUI();
    /// The overlay shows.
    static bool IsShown();
    /// Where the gesture's input comes from; null for none. Main thread.
    static void SetInput(std::shared_ptr<IDebugInput> input);

    // Designer fields.
    bool shouldStopTouches = false;
    int32_t clicksCount = 5;
    float secondsForClicks = 2.0f;
    /// The tap area, as fractions of the screen's width and height.
    engine::Vector2 clicksRectMinRelativePosition;
    engine::Vector2 clicksRectMaxRelativePosition;

    /// One frame of the gesture: records a tap in the area, then toggles the overlay on a new gesture.
    /// `realtime` is the real time since start-up in seconds; the screen size is in pixels.
    void ProcessInput(const DebugInputState& input, float realtime, float screenWidth, float screenHeight);

  protected:
    void OnCreate() override;
    void OnRemove() override;
    void Update() override;

  private:
    void ResetClickTimes();
    static void ResetStatics();

    std::vector<float> clickTimes_;
    int32_t clickTimesIndex_ = 0;
    lang::Subscription drawSubscription_;
};

void DescribeType(lang::TypeBuilder<CustomGUI>& t);

}  // namespace framework
