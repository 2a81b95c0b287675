#pragma once
// Keyboard keys the desktop build reads. Escape is also the phone's back button. The names (registered as
// "Engine.KeyCode") are the ones data uses ("Escape", "Space", "A", "Alpha1").

namespace lang {
template <class T>
class TypeBuilder;
}

namespace engine {

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
};
void DescribeType(lang::TypeBuilder<KeyCode>& t);

/// One more than the largest KeyCode value: the size of a table indexed by key.
constexpr int kKeyCodeCount = 277;

}  // namespace engine
