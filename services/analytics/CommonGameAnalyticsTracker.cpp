/*
 * Tracks two things for analytics: when the current session began, held in memory, and which
 * retention day the player is on, worked out from a stored first-launch date. Initialize
 * subscribes to the application's background changes, which move the session start, and
 * ResetStatics undoes both. The retention methods are separate steps for a caller to chain: get
 * the day, build the event name, check that it is available, then save it.
 */
#include "services/analytics/CommonGameAnalyticsTracker.h"

#include <algorithm>
#include <atomic>

#include "framework/android/QroApplicationStateRegister.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/StaticState.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/StringFormat.h"
#include "platform/lang/TimeSpan.h"

namespace services {

namespace {

std::atomic<bool> listening{false};
// Stays 0 until the first return from the background.
std::atomic<float> sessionStartTimeInSeconds{0.0f};

}  // namespace

const std::vector<int64_t>& CommonGameAnalyticsTracker::RetentionsDays() {
    static const std::vector<int64_t> days{1, 2};
    return days;
}

void CommonGameAnalyticsTracker::Initialize() {
    // The exchange yields the previous value, so a repeated call leaves here and the handler is
    // not added twice.
    if (listening.exchange(true)) return;
    framework::StaticState::Register(&CommonGameAnalyticsTracker::ResetStatics);
    framework::QroApplicationStateRegister::AddOnApplicationEnteredBackground(
        framework::QroApplicationStateRegister::Handler(
            &CommonGameAnalyticsTracker::OnApplicationEnteredBackground));
}

float CommonGameAnalyticsTracker::SessionStartTimeInSeconds() {
    return sessionStartTimeInSeconds;
}

void CommonGameAnalyticsTracker::OnApplicationEnteredBackground(bool entered) {
    // The return arrives on the main thread, where the engine's clock may be read.
    if (!entered) sessionStartTimeInSeconds = engine::Time::RealtimeSinceStartup();
}

lang::DateTime CommonGameAnalyticsTracker::FirstLaunchDate() {
    return framework::CustomPlayerPrefs::GetDateTime(FirstLaunchKey, lang::DateTime::MinValue());
}

void CommonGameAnalyticsTracker::SetFirstLaunchDate(lang::DateTime value) {
    framework::CustomPlayerPrefs::SetDateTime(FirstLaunchKey, value, true);
}

int64_t CommonGameAnalyticsTracker::CurrentRetentionDay() {
    const lang::DateTime first = FirstLaunchDate();
    // MinValue is the default FirstLaunchDate returns when no date is stored, so it means the
    // first launch is unknown.
    if (first == lang::DateTime::MinValue()) return -1;
    const lang::DateTime now = lang::DateTime::Now();
    const lang::DateTime firstLocal = first.ToLocalTime();
    if ((now - firstLocal).TotalHours() < FirstDayRetentionHoursOffset) return -1;
    // Days are counted from local midnight of the first day, and the cast drops the fraction. With
    // a first launch on Monday at 22:00, Wednesday 09:00 is 57 hours after that midnight, which
    // gives day 2 although only 35 hours have passed.
    const auto day = static_cast<int64_t>((now - firstLocal.Date()).TotalDays());
    const auto& days = RetentionsDays();
    // A day outside the list gives -1, so day 3 is treated like no retention day at all.
    return std::find(days.begin(), days.end(), day) != days.end() ? day : -1;
}

std::string CommonGameAnalyticsTracker::RetentionEventName(int64_t day) {
    return lang::Format(RetentionEventFormat, day);
}

bool CommonGameAnalyticsTracker::IsRetentionEventAvailable(std::string_view eventName) {
    // The flag lives under the event's own name; once SaveRetentionEvent has set it, this returns
    // false.
    return !framework::CustomPlayerPrefs::GetBool(eventName);
}

void CommonGameAnalyticsTracker::SaveRetentionEvent(std::string_view eventName) {
    framework::CustomPlayerPrefs::SetBool(eventName, true, false);
}

void CommonGameAnalyticsTracker::ResetStatics() {
    // Removes the handler only if Initialize had added it, and clearing the flag lets a later
    // Initialize subscribe again.
    if (listening.exchange(false))
        framework::QroApplicationStateRegister::RemoveOnApplicationEnteredBackground(
            framework::QroApplicationStateRegister::Handler(
                &CommonGameAnalyticsTracker::OnApplicationEnteredBackground));
    sessionStartTimeInSeconds = 0.0f;
}

}  // namespace services
