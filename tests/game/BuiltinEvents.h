#pragma once
// The game's built-in analytics route as the engine maker's analytics stand-in sent it (its outbox in the
// case's data directory): one "name {parameters}" line per event, compact JSON ("name -" without a map).

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdk/engineanalytics/EngineAnalytics.h"
#include "platform/sdk/outbox/Outbox.h"

namespace game::testing {

class BuiltinEvents {
  public:
    /// The events sent since the last Clear, one a line.
    std::string Text() const {
        std::string text;
        const auto lines = sdk::Outbox::ReadLines(sdk::EngineAnalytics::Vendor);
        for (size_t i = seen_; i < lines.size(); ++i) {
            const auto line = nlohmann::ordered_json::parse(lines[i]);
            const auto& args = line["args"];
            text += args[0].get<std::string>() + " " + (args[1].is_null() ? "-" : args[1].dump()) + "\n";
        }
        return text;
    }
    bool Contains(const std::string& part) const { return Text().find(part) != std::string::npos; }
    size_t Count(const std::string& part) const {
        const std::string text = Text();
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++count;
        return count;
    }
    /// Forgets the events sent so far.
    void Clear() { seen_ = sdk::Outbox::ReadLines(sdk::EngineAnalytics::Vendor).size(); }

  private:
    size_t seen_ = 0;
};

}  // namespace game::testing
