/*
 * Replays a text script of timed input. Parse turns the lines into events, Start hands them to a
 * persistent component, and Update sends those that are due and keeps the rest. Events due in the
 * same frame go out in script order, not sorted by time. Object names are looked up only when an
 * event is sent, so a script can name objects that do not exist yet at its start.
 */
#include "app/SessionScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/ScreenPoint.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Log.h"
#include "platform/lang/NumberText.h"
#include "platform/lang/Type.h"

namespace app {
namespace {

constexpr const char* kCategory = "script";

bool ParseNumber(const std::string& word, double& out) {
    return lang::NumberText::TryParse(word, out);
}

}  // namespace

// All or nothing: the events are gathered in a local list, and on the first bad line the function
// returns false with the error set and the caller's list untouched.
bool SessionScript::Parse(std::string_view text, std::vector<Event>& events, std::string& error) {
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    std::vector<Event> parsed;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in a message matches the line in the
        // file.
        ++number;
        // The comment is cut before the words are split, so a '#' cannot be part of an object or
        // file name.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        // Always returns false, so a check can record its message and leave Parse in one
        // statement.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        Event e;
        e.line = number;
        // Reading the first character is fine here: the stream yields no empty words, and a line
        // without words was skipped above.
        if (w[0][0] == 'f') {
            double frame = 0;
            // The comparison with the truncated value refuses fractions: "f120" is frame 120,
            // while "f1.5" fails because 1.5 is not 1.
            if (!ParseNumber(w[0].substr(1), frame) || frame < 0 || frame != static_cast<long>(frame))
                return fail("'" + w[0] + "' is not a frame number");
            e.byFrame = true;
            e.frame = static_cast<long>(frame);
        } else if (!ParseNumber(w[0], e.seconds) || e.seconds < 0) {
            return fail("'" + w[0] + "' is neither seconds nor a frame (f<number>)");
        }
        if (w.size() < 2) return fail("no action");
        const std::string& verb = w[1];
        static const std::pair<const char*, Action> kActions[] = {
            {"tap", Action::Tap},         {"press", Action::Press},
            {"release", Action::Release}, {"move", Action::Move},
            {"key", Action::Key},         {"key-down", Action::KeyDown},
            {"key-up", Action::KeyUp},    {"screenshot", Action::Screenshot}};
        auto found = std::find_if(std::begin(kActions), std::end(kActions),
                                  [&](const auto& a) { return verb == a.first; });
        if (found == std::end(kActions)) return fail("unknown action '" + verb + "'");
        e.action = found->second;
        if (e.action == Action::Screenshot) {
            if (w.size() != 3) return fail("a screenshot takes one file name");
            e.file = w[2];
        } else if (e.action == Action::Key || e.action == Action::KeyDown || e.action == Action::KeyUp) {
            if (w.size() != 3) return fail("a key action takes one key name");
            // Key names are the enumerators of KeyCode, looked up by their text. None is a valid
            // enumerator but no key, so it is refused as well.
            auto value = lang::TypeOf<engine::KeyCode>().Enum()->ValueOf(w[2]);
            if (!value || *value == static_cast<int64_t>(engine::KeyCode::None))
                return fail("unknown key '" + w[2] + "'");
            e.key = static_cast<engine::KeyCode>(*value);
        } else if (w.size() == 3 && w[2].size() > 1 && w[2][0] == '@') {
            // "@Canvas/Button" is stored as "Canvas/Button". A name is a single word, so it cannot
            // hold spaces; a lone "@" falls through to the point check and fails there.
            e.objectName = w[2].substr(1);
        } else {
            double x = 0, y = 0;
            if (w.size() != 4 || !ParseNumber(w[2], x) || !ParseNumber(w[3], y))
                return fail("'" + verb + "' takes a screen point (X Y) or an object (@name)");
            e.point = {static_cast<float>(x), static_cast<float>(y)};
        }
        parsed.push_back(std::move(e));
    }
    events = std::move(parsed);
    return true;
}

bool SessionScript::Start(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        lang::Log::Error(kCategory, "Cannot read the script " + path);
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::vector<Event> events;
    std::string error;
    // Parsing comes before the object is made, so a faulty script leaves nothing behind in the
    // scene.
    if (!Parse(text.str(), events, error)) {
        lang::Log::Error(kCategory, path + ": " + error);
        return false;
    }
    engine::GameObject* object = engine::GameObject::Create("SessionScript");
    engine::Object::DontDestroyOnLoad(object);
    object->AddComponent<SessionScript>()->events = std::move(events);
    return true;
}

void SessionScript::Update() {
    // Last frame's taps let go first, so a tap is a press and a release in two frames.
    for (const engine::Vector2& at : releases_) engine::ScriptedInput::MouseUp(at);
    // Cleared before the new events are sent, because Send fills the list again with this frame's
    // taps; clearing later would lose their releases.
    releases_.clear();
    // Timed events follow the scaled game time, while frame events follow the frame count and do
    // not depend on the time scale.
    const double now = engine::Time::ScaledTimeAsDouble();
    const long frame = engine::Time::FrameCount();
    std::vector<Event> left;
    // An event need not match its moment exactly: one set for 2.0 seconds goes out in the first
    // frame at or after 2.0, and leaving it out of the kept list makes it fire once.
    for (const Event& e : events) {
        if (e.byFrame ? e.frame <= frame : e.seconds <= now)
            Send(e);
        else
            left.push_back(e);
    }
    events = std::move(left);
}

void SessionScript::Send(const Event& e) {
    engine::Vector2 at = e.point;
    if (!e.objectName.empty()) {
        std::optional<engine::Vector2> found = ScreenPoint::Of(e.objectName);
        // A missing object costs only this event; the script goes on with the others.
        if (!found) {
            lang::Log::Warning(kCategory, "line " + std::to_string(e.line) + ": no active object '" +
                                              e.objectName + "'; skipped");
            return;
        }
        at = *found;
    }
    switch (e.action) {
        case Action::Tap:
            engine::ScriptedInput::MouseDown(at);
            // The point is stored, not the name, so the release lands where the press did even if
            // the object moves or vanishes in between.
            releases_.push_back(at);
            break;
        case Action::Press:
            engine::ScriptedInput::MouseDown(at);
            break;
        case Action::Release:
            engine::ScriptedInput::MouseUp(at);
            break;
        case Action::Move:
            engine::ScriptedInput::MouseMove(at);
            break;
        case Action::Key:
            // Unlike a tap, a key goes down and up within the same frame; use key-down and key-up
            // to hold it longer.
            engine::ScriptedInput::KeyDown(e.key);
            engine::ScriptedInput::KeyUp(e.key);
            break;
        case Action::KeyDown:
            engine::ScriptedInput::KeyDown(e.key);
            break;
        case Action::KeyUp:
            engine::ScriptedInput::KeyUp(e.key);
            break;
        case Action::Screenshot:
            // The test for a current engine comes first, so the renderer is not touched without
            // one; both failures end in the same warning.
            if (engine::Engine* engine = engine::Engine::Current();
                !engine || !engine->Render().SaveScreenshot(e.file))
                lang::Log::Warning(kCategory, "line " + std::to_string(e.line) + ": no screenshot " + e.file);
            break;
    }
}

}  // namespace app
