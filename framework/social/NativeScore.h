#pragma once
// One leaderboard entry as the Java side sends it (JSON, members matched by name).
#include <cstdint>
#include <string>

#include "platform/lang/DateTime.h"
#include "platform/lang/Type.h"

namespace framework {

struct NativeScore {
    int64_t score = 0;
    /// Milliseconds since 1970-01-01 00:00:00 UTC.
    int64_t timestampMillis = 0;
    std::string displayScore;
    std::string playerId;
    int64_t rank = 0;

    /// The UTC date-time of `timestampMillis`.
    lang::DateTime Date() const;
    /// "[NativeScore] score=..., timestampMillis=..., displayScore=..., playerId=..., rank=...."
    std::string ToString() const;
};

void DescribeType(lang::TypeBuilder<NativeScore>& t);

}  // namespace framework
