/*
 * Turns direct calls and timed text scripts into events for InputSystem. The single-event calls go
 * through Send, which queues them for the next input phase. Play reads the whole script before it
 * schedules anything, so one bad line means that no event plays; Check runs the same parser and
 * throws the events away.
 */
#include "platform/engine/input/ScriptedInput.h"

#include <cmath>
#include <vector>

#include "platform/engine/input/InputSystem.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Log.h"
#include "platform/lang/NumberText.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

struct TimedEvent {
    double at = 0.0;
    InputEvent event;
};

// The words are views into the line, so they are valid only as long as the script's text.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Blanks at the end of a line leave an empty word here, which is skipped.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Invariant numbers only: NumberText would read "0,5" as 5 (a group separator).
bool Number(std::string_view word, float& out) {
    double v = 0.0;
    if (word.find(',') != std::string_view::npos || !lang::NumberText::TryParse(word, v) || !std::isfinite(v))
        return false;
    // Written only on success; a failed parse leaves `out` as it was.
    out = static_cast<float>(v);
    return true;
}

// "'word'", built by appending (GCC 12 warns wrongly about "'" + std::string at -O3).
std::string Quoted(std::string_view word) {
    std::string q;
    q.reserve(word.size() + 2);
    q += '\'';
    q += word;
    q += '\'';
    return q;
}

InputScriptResult Parse(std::string_view script, std::vector<TimedEvent>& out) {
    int lineNumber = 0;
    size_t start = 0;
    // With <=, the text after the last newline is read as a line too, even when empty. For 10
    // characters without a newline, end is 10 and start becomes 11, which ends the loop.
    while (start <= script.size()) {
        size_t end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        std::string_view line = script.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Accepts scripts with Windows line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> w = Words(line);
        // Skipped lines are already counted, so error messages give the line number an editor
        // shows. A # works only at the start of a line; after an action it counts as extra words
        // and fails.
        if (w.empty() || w[0].front() == '#') continue;
        auto fail = [&](const std::string& why) { return InputScriptResult{false, lineNumber, why}; };
        // The time stays a double, so it is parsed here and not through Number, which gives a
        // float. Lines need not be in time order, since Schedule sorts them.
        double at = 0.0;
        if (w[0].find(',') != std::string_view::npos || !lang::NumberText::TryParse(w[0], at) ||
            !std::isfinite(at) || at < 0.0)
            return fail(Quoted(w[0]) + " is not a time in seconds");
        if (w.size() < 2) return fail("an action must follow the time");
        std::string_view verb = w[1];
        TimedEvent e;
        e.at = at;
        if (verb == "mouse-down" || verb == "mouse-move" || verb == "mouse-up") {
            // Four words: time, verb, x and y. There is no button word, so id keeps its default 0,
            // the left button.
            if (w.size() != 4 || !Number(w[2], e.event.position.x) || !Number(w[3], e.event.position.y))
                return fail(Quoted(verb) + " takes the screen x and y");
            e.event.type = verb == "mouse-down" ? InputEventType::MouseDown
                           : verb == "mouse-up" ? InputEventType::MouseUp
                                                : InputEventType::MouseMove;
        } else if (verb == "touch-begin" || verb == "touch-move" || verb == "touch-end") {
            if (w.size() != 5 || !lang::NumberText::TryParse(w[2], e.event.id) ||
                !Number(w[3], e.event.position.x) || !Number(w[4], e.event.position.y))
                return fail(Quoted(verb) + " takes the finger id and the screen x and y");
            e.event.type = verb == "touch-begin" ? InputEventType::TouchBegin
                           : verb == "touch-end" ? InputEventType::TouchEnd
                                                 : InputEventType::TouchMove;
        } else if (verb == "key-down" || verb == "key-up") {
            if (w.size() != 3) return fail(Quoted(verb) + " takes a key name");
            auto value = lang::TypeOf<KeyCode>().Enum()->ValueOf(w[2]);
            // None is a registered name but no real key, so it is refused like an unknown one.
            if (!value || *value == static_cast<int64_t>(KeyCode::None))
                return fail(Quoted(w[2]) + " is not a key name");
            e.event.type = verb == "key-down" ? InputEventType::KeyDown : InputEventType::KeyUp;
            e.event.key = static_cast<KeyCode>(*value);
        } else {
            return fail("unknown action " + Quoted(verb));
        }
        // After a failure on a later line, `out` still holds the events read so far, so callers
        // must check ok before using them.
        out.push_back(e);
    }
    return {};
}

}  // namespace

void ScriptedInput::Send(const InputEvent& event) {
    InputSystem::Require("ScriptedInput").Enqueue(event);
}

void ScriptedInput::MouseDown(Vector2 p, int button) {
    Send({InputEventType::MouseDown, p, button, KeyCode::None});
}
void ScriptedInput::MouseMove(Vector2 p) {
    Send({InputEventType::MouseMove, p, 0, KeyCode::None});
}
void ScriptedInput::MouseUp(Vector2 p, int button) {
    Send({InputEventType::MouseUp, p, button, KeyCode::None});
}
void ScriptedInput::TouchBegin(int id, Vector2 p) {
    Send({InputEventType::TouchBegin, p, id, KeyCode::None});
}
void ScriptedInput::TouchMove(int id, Vector2 p) {
    Send({InputEventType::TouchMove, p, id, KeyCode::None});
}
void ScriptedInput::TouchEnd(int id, Vector2 p) {
    Send({InputEventType::TouchEnd, p, id, KeyCode::None});
}
void ScriptedInput::KeyDown(KeyCode key) {
    // Key events carry no position or id; Apply reads only their key.
    Send({InputEventType::KeyDown, {}, 0, key});
}
void ScriptedInput::KeyUp(KeyCode key) {
    Send({InputEventType::KeyUp, {}, 0, key});
}

// Does not touch InputSystem, so it needs no running engine.
InputScriptResult ScriptedInput::Check(std::string_view script) {
    std::vector<TimedEvent> events;
    return Parse(script, events);
}

InputScriptResult ScriptedInput::Play(std::string_view script) {
    // Comes before parsing, so a missing engine is reported even when the script is bad.
    InputSystem& input = InputSystem::Require("ScriptedInput::Play");
    std::vector<TimedEvent> events;
    InputScriptResult result = Parse(script, events);
    if (!result.ok) {
        lang::Log::Error("input", "Input script, line " + std::to_string(result.line) + ": " + result.error +
                                      "; the script does not play.");
        return result;
    }
    // Read once, so all events share one base and keep their spacing: at 12.0 seconds, lines at
    // 0.5 and 0.75 are due at 12.5 and 12.75. Lines with equal times play in script order.
    double now = Time::RealtimeSinceStartupAsDouble();
    for (const TimedEvent& e : events) input.Schedule(now + e.at, e.event);
    return result;
}

}  // namespace engine
