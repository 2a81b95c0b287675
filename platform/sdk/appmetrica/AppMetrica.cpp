/*
 * Collects reports under one mutex and writes them to the outbox in the order they were made.
 */
#include "platform/sdk/appmetrica/AppMetrica.h"

#include "platform/sdk/outbox/Outbox.h"

namespace sdk {

AppMetrica& AppMetrica::Instance() {
    static AppMetrica instance;
    return instance;
}

AppMetrica::~AppMetrica() {
    std::lock_guard lock(mutex_);
    SendLocked();
}

void AppMetrica::ReportEvent(std::string_view eventName, AppMetricaParameters parameters) {
    std::lock_guard lock(mutex_);
    buffer_.push_back({lang::DateTime::UtcNow(), std::string(eventName), std::move(parameters)});
    // Tests for at least the limit, since the buffer can outgrow it while offline: with 25 reports
    // held, the next one made online sends all 26.
    if (buffer_.size() >= MaxBufferedReports) SendLocked();
}

void AppMetrica::SendEventsBuffer() {
    std::lock_guard lock(mutex_);
    SendLocked();
}

size_t AppMetrica::BufferedCount() const {
    std::lock_guard lock(mutex_);
    return buffer_.size();
}

void AppMetrica::SetOffline(bool offline) {
    std::lock_guard lock(mutex_);
    offline_ = offline;
}

void AppMetrica::Reset() {
    std::lock_guard lock(mutex_);
    buffer_.clear();
    offline_ = false;
}

// The caller must hold mutex_. It is not recursive, so the public methods call this and not each
// other.
void AppMetrica::SendLocked() {
    if (offline_) return;
    for (Report& report : buffer_) {
        OutboxValue::Object members;
        for (auto& [name, value] : report.parameters)
            members.emplace_back(name, std::visit([](const auto& v) { return OutboxValue(v); }, value));
        Outbox::Append(Vendor, "reportEvent", {report.name, OutboxValue::MakeObject(std::move(members))},
                       report.time);
    }
    buffer_.clear();
}

}  // namespace sdk
