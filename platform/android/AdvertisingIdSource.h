#pragma once
// The platform's advertising identifier on this desktop: a made-up identifier, fixed for the life of
// the device object (a new random one each run), handed out asynchronously on the Java thread as a
// phone's advertising service answers. Tests set the identifier, take it away, or have requests refused.

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace android {

class JavaThread;

class AdvertisingIdSource {
  public:
    /// The answer: the identifier (empty text when the device has none), whether tracking is allowed,
    /// and an error text (empty when there is an identifier).
    using Answer =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

    static constexpr const char* NoIdentifierError = "This device has no advertising identifier.";

    /// Answers on `thread`, which must outlive this object.
    explicit AdvertisingIdSource(JavaThread& thread);

    /// Asks for the identifier; the answer is posted to the Java thread. False (and no answer) while
    /// requests are refused. An empty answer throws lang::ArgumentNullException.
    bool Request(Answer answer);

    /// The identifier, or none.
    std::optional<std::string> Id() const;
    void SetId(std::optional<std::string> id);
    /// Accepted from the start.
    void SetRequestsAccepted(bool accepted);

  private:
    JavaThread& thread_;
    mutable std::mutex mutex_;
    std::optional<std::string> id_;
    bool accepted_ = true;
};

}  // namespace android
