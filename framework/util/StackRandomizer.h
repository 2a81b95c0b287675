#pragma once
// Random values from a range that avoid repeating the most recent picks: with 5 values and a stack of 2,
// no value comes again within three consecutive picks. Picks come from the engine's shared generator
// (main thread).

#include <deque>
#include <vector>

namespace framework {

class StackRandomizer {
  public:
    /// Values 0 .. count-1.
    StackRandomizer(int count, int stackSize);
    /// Values startValue .. startValue + count - 1. At most count - 1 recent picks are excluded (a larger
    /// stackSize is cut to that, a negative one counts as 0), so one value always stays available. An empty
    /// range (count below 1) and a range past the 32-bit integers throw lang::ArgumentOutOfRangeException.
    StackRandomizer(int startValue, int count, int stackSize);

    /// A value drawn uniformly from those not among the last StackSize() picks.
    int GetRandomIndex();

    /// How many recent picks are excluded.
    int StackSize() const { return stackSize_; }

  private:
    std::vector<int> objects_;  ///< the candidates, ascending
    std::deque<int> stack_;     ///< recent picks, oldest first
    int stackSize_ = 0;
    std::vector<int> copyArray_;  ///< scratch: the candidates allowed this time
};

}  // namespace framework
