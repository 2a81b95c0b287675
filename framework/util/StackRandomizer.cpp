/*
 * Draws random values from a fixed range while holding back the latest picks. The constructors
 * fill the candidate list once; each draw then filters out the values still in the queue, picks
 * one of the rest and queues it in turn.
 */
#include "framework/util/StackRandomizer.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/math/Random.h"
#include "platform/lang/Exceptions.h"

namespace framework {

StackRandomizer::StackRandomizer(int count, int stackSize) : StackRandomizer(0, count, stackSize) {}

StackRandomizer::StackRandomizer(int startValue, int count, int stackSize) {
    // Refused here: an empty range could never give a value.
    if (count < 1)
        throw lang::ArgumentOutOfRangeException("count",
                                                "StackRandomizer: the range must hold at least one value.");
    // Widened to 64 bits, since the sum itself could overflow an int.
    if (int64_t{startValue} + count - 1 > INT32_MAX)
        throw lang::ArgumentOutOfRangeException("count",
                                                "StackRandomizer: the range goes past the largest int.");
    objects_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) objects_.push_back(startValue + i);
    // With 5 values a stackSize of 9 becomes 4, so a draw always finds a candidate.
    stackSize_ = std::clamp(stackSize, 0, count - 1);
    copyArray_.reserve(objects_.size());
}

int StackRandomizer::GetRandomIndex() {
    copyArray_.clear();
    for (int value : objects_)
        if (std::find(stack_.begin(), stack_.end(), value) == stack_.end()) copyArray_.push_back(value);
    const int pick =
        copyArray_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(copyArray_.size())))];
    stack_.push_back(pick);
    // With a size of 0 the new pick leaves again at once, so repeats are possible.
    if (static_cast<int>(stack_.size()) > stackSize_) stack_.pop_front();
    return pick;
}

}  // namespace framework
