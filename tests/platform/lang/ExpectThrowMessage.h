#pragma once
// Checks that an action throws E with exactly this message.

#include <gtest/gtest.h>

#include <functional>
#include <string>

template <class E>
void ExpectThrowMessage(const std::function<void()>& action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "no exception; expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(e.what(), message);
    }
}
