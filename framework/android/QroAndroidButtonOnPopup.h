#pragma once
// One button of a native pop-up: its label, what a press runs, and its slot.
#include <cstdint>
#include <functional>
#include <string>

namespace framework {

struct QroAndroidButtonOnPopup {
    enum class ButtonIndex : int32_t { Positive = 0, Negative = 1, Neutral = 2 };

    std::string label;
    std::function<void()> clickCallback;  ///< runs on the thread the Java library calls it on
    ButtonIndex index = ButtonIndex::Positive;
};

}  // namespace framework
