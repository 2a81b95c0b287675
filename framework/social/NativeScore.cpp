/*
 * Gives a leaderboard entry received from Java its date and text form, and lists its fields for
 * the JSON reader.
 */
#include "framework/social/NativeScore.h"

#include "platform/lang/StringFormat.h"

namespace framework {

// For example, 86400000 gives 1970-01-02 00:00:00, and the default 0 gives 1970-01-01 00:00:00.
lang::DateTime NativeScore::Date() const {
    return lang::DateTime::FromUnixTimeMilliseconds(timestampMillis);
}

std::string NativeScore::ToString() const {
    return lang::Format("[NativeScore] {0}={1}, {2}={3}, ", "score", score, "timestampMillis",
                        timestampMillis) +
           lang::Format("{0}={1}, {2}={3}, {4}={5}.", "displayScore", displayScore, "playerId", playerId,
                        "rank", rank);
}

// These strings must match the Java side's keys, whatever the members are called.
void DescribeType(lang::TypeBuilder<NativeScore>& t) {
    using T = NativeScore;
    t.Named("Modules.Social.NativeScore")
        .Field("score", &T::score)
        .Field("timestampMillis", &T::timestampMillis)
        .Field("displayScore", &T::displayScore)
        .Field("playerId", &T::playerId)
        .Field("rank", &T::rank);
}

}  // namespace framework
