#pragma once
// A proxy of the makers' callback interface that records what the Java side called on it: which
// overload, the arguments and the thread. Filled on the Java thread; read after WaitUntilIdle.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/JavaProxy.h"
#include "platform/android/QroActivity.h"

struct RecordedCallback {
    std::string arguments;  ///< android::ToString of the arguments, "(true)"
    std::thread::id thread;
};

class CallbackRecorder : public android::JavaProxy {
  public:
    CallbackRecorder() : JavaProxy(std::string(android::QroActivity::CallbackInterface)) {
        DefineMethod<>("OnCallback", [this] { Add({}); });
        DefineMethod<bool>("OnCallback", [this](bool value) { Add({android::JavaValue(value)}); });
        DefineMethod<int32_t>("OnCallback", [this](int32_t value) { Add({android::JavaValue(value)}); });
    }

    std::vector<RecordedCallback> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<std::string> Arguments() const {
        std::vector<std::string> texts;
        for (const auto& c : Calls()) texts.push_back(c.arguments);
        return texts;
    }

  private:
    void Add(const android::JavaArgs& args) {
        std::lock_guard lock(mutex_);
        calls_.push_back({android::ToString(args), std::this_thread::get_id()});
    }

    mutable std::mutex mutex_;
    std::vector<RecordedCallback> calls_;
};
