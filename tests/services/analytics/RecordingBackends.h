/*
 * Gives the tests two back-ends with one shared implementation but distinct types, since the
 * processor keeps back-ends by type and the tests address them that way. Each call that matters
 * becomes one line of text in a Journal passed in from outside, and sharing that journal makes the
 * order between back-ends visible. Initialize answers within the call with whatever status holds
 * at that moment.
 */
#pragma once
// Analytics back-ends for the manager's and processor's tests: each reports the start status it was given
// and writes what reaches it to a shared journal, "A event name {k=v,...}" ("-" for no parameters),
// "A property name=value", "A device id".

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/abstractions/IAnalyticsService.h"

namespace analyticstest {

// The lock is taken for adding, copying and clearing, so a back-end may write from another thread
// while a test reads. Access has to go through the methods for that to hold.
struct Journal {
    std::mutex mutex;
    std::vector<std::string> lines;
    void Add(std::string line) {
        std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
    }
    // Returns a copy, so the caller can compare it at leisure while further lines come in.
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }
    void Clear() {
        std::lock_guard lock(mutex);
        lines.clear();
    }
};

class RecordingBackend : public framework::IAnalyticsService {
  public:
    // Keeps only a reference to the journal, which therefore has to outlive the back-end.
    RecordingBackend(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

    bool IsAsyncWorkAvailable() const override { return false; }
    void SetDeviceId(const std::string& id) override { journal_.Add(name_ + " device " + id); }
    lang::Event<framework::IInitializable*, framework::InitializationStatus>& OnServiceInitialized()
        override {
        return event_;
    }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    void Initialize() override { event_.Raise(this, status); }
    void SendEvent(const std::string& eventName,
                   const framework::OptionalEventParameters& parameters) override {
        std::string text = name_ + " event " + eventName + " ";
        if (!parameters) {
            text += "-";
        } else {
            text += "{";
            // The first entry is recognised by the opening brace just before it and gets no comma,
            // so z=1 and a=2 give {z=1,a=2}.
            for (const auto& [key, value] : *parameters)
                text += (text.back() == '{' ? "" : ",") + key + "=" + value;
            text += "}";
        }
        journal_.Add(text);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        journal_.Add(name_ + " property " + name + "=" + value);
    }

    // Open to the tests, which set it before a start to play a warning or a failure.
    framework::InitializationStatus status = framework::InitializationStatus::Success;

  private:
    std::string name_;
    Journal& journal_;
    lang::Event<framework::IInitializable*, framework::InitializationStatus> event_;
};

class BackendA final : public RecordingBackend {
  public:
    using RecordingBackend::RecordingBackend;
};
class BackendB final : public RecordingBackend {
  public:
    using RecordingBackend::RecordingBackend;
};

// This name turns up in the saved caches, in log messages and as the module name for sampling, and
// the tests spell it out there, so it cannot be changed here alone.
inline void DescribeType(lang::TypeBuilder<BackendA>& t) {
    t.Named("Tests.Analytics.BackendA").Interface<framework::IAnalyticsService>();
}
inline void DescribeType(lang::TypeBuilder<BackendB>& t) {
    t.Named("Tests.Analytics.BackendB").Interface<framework::IAnalyticsService>();
}

}  // namespace analyticstest
