/*
 * Registers a text name for each KeyCode value, which is how input scripts look up their keys.
 */
#include "platform/engine/input/KeyCode.h"

#include <string>

#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<KeyCode>& t) {
    t.Named("Engine.KeyCode")
        .Value("None", KeyCode::None)
        .Value("Backspace", KeyCode::Backspace)
        .Value("Tab", KeyCode::Tab)
        .Value("Return", KeyCode::Return)
        .Value("Escape", KeyCode::Escape)
        .Value("Space", KeyCode::Space);
    static const std::string digits[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                         "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
    // Relies on the digit values being consecutive: i = 3 gives 48 + 3 = 51, Alpha3.
    for (int i = 0; i < 10; ++i)
        t.Value(digits[i], static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i));
    // Names are capitals although the values start at 97: 'C' gives 97 + 2 = 99, KeyCode::C.
    for (char c = 'A'; c <= 'Z'; ++c)
        t.Value(std::string(1, c), static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A')));
    t.Value("UpArrow", KeyCode::UpArrow)
        .Value("DownArrow", KeyCode::DownArrow)
        .Value("RightArrow", KeyCode::RightArrow)
        .Value("LeftArrow", KeyCode::LeftArrow);
}

}  // namespace engine
