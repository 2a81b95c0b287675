#pragma once
// The platform's back-swipe history. Android has no swipe gestures to track here.
#include <string>

namespace framework {

class QroSwipeHandlerManager {
  public:
    static void Update() {}
    /// Empty text: no history.
    static std::string PopHistory() { return std::string(); }
};

}  // namespace framework
