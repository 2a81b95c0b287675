#pragma once
// A headless session's timed input (--script FILE). One event per line, "#" starts a comment:
//
//     2.5 tap 540 760              a press and its release a frame later at screen pixels (origin bottom
//     left) f300 tap @Play               at frame 300, on the middle of the active object named "Play" (or a
//     path
//                                  such as "MenuPlayer(Clone)/Bottom/Play")
//     4.0 press 540 760            press (mouse-down); "release" lets go (mouse-up); "move" moves
//     f900 key Escape              a key's press and release; "key-down" and "key-up" alone
//     12.0 screenshot menu.png     the frame as drawn so far, as a PNG file (headless runs draw offscreen)
//
// When: seconds of game time since the start ("2.5") or a frame number ("f300"). Numbers are invariant. A
// named object is looked up when its event is due; one that is not there is logged and skipped. Events are
// sent in line order in the first frame at or after their time. Main thread.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/math/Vector2.h"

namespace app {

class SessionScript : public engine::Behaviour {
  public:
    enum class Action { Tap, Press, Release, Move, Key, KeyDown, KeyUp, Screenshot };
    struct Event {
        bool byFrame = false;
        double seconds = 0.0;
        long frame = 0;
        Action action = Action::Tap;
        engine::Vector2 point;
        std::string objectName;  ///< empty: the point
        std::string file;        ///< the screenshot's
        engine::KeyCode key = engine::KeyCode::None;
        int line = 0;
    };

    /// Reads the script; false with the first bad line (from 1) and why in `error`.
    static bool Parse(std::string_view text, std::vector<Event>& events, std::string& error);
    /// Makes the persistent player of the script's events. False, logged, when the file cannot be read or
    /// is bad.
    static bool Start(const std::string& path);

    std::vector<Event> events;

  protected:
    void Update() override;

  private:
    void Send(const Event& event);

    std::vector<engine::Vector2> releases_;
};

}  // namespace app
