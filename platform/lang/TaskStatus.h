#pragma once

namespace lang {

/// Where a task is in its life. Numbered as .NET numbers the same states.
enum class TaskStatus {
    Created = 0,          ///< not started, or waiting for whoever completes it
    Running = 3,          ///< its body is running (a Task<>::Run body, a continuation, a coroutine)
    RanToCompletion = 5,  ///< finished with a result
    Canceled = 6,
    Faulted = 7,  ///< finished with one or more errors
};

}  // namespace lang
