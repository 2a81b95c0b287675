/*
 * Formats a span's components as clock texts; the methods differ in which larger units they drop
 * or fold into the first field.
 */
#include "framework/util/TimeSpanExtension.h"

#include "platform/lang/StringFormat.h"

namespace framework {

std::string TimeSpanExtension::ToHHMMSS(const lang::TimeSpan& timeSpan) {
    // Keeps negative components, and their signs, out of the text. Half a second passes this test
    // but still prints "00:00:00".
    if (timeSpan.TotalSeconds() <= 0) return "00:00:00";
    return lang::Format("{0:D2}:{1:D2}:{2:D2}", timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds());
}

std::string TimeSpanExtension::ToHHMM(const lang::TimeSpan& timeSpan) {
    if (timeSpan.TotalSeconds() <= 0) return "00:00";
    return lang::Format("{0:D2}:{1:D2}", timeSpan.Hours(), timeSpan.Minutes());
}

std::string TimeSpanExtension::ToMMSS(const lang::TimeSpan& timeSpan) {
    if (timeSpan.TotalSeconds() <= 0) return "00:00";
    return lang::Format("{0:D2}:{1:D2}", timeSpan.Minutes(), timeSpan.Seconds());
}

std::string TimeSpanExtension::ToTimerString(const lang::TimeSpan& timeSpan) {
    // D2 is a minimum width, so the minutes may grow to three or four digits: 23:59:59 gives
    // "1439:59".
    return lang::Format("{0:D2}:{1:D2}", timeSpan.Hours() * 60 + timeSpan.Minutes(), timeSpan.Seconds());
}

std::string TimeSpanExtension::ToShortTimeString(const lang::TimeSpan& timeSpan) {
    // Fits an int: a span holds at most about 10.7 million days.
    const int hours = timeSpan.Days() * 24 + timeSpan.Hours();
    return lang::Format("{0}:{1:D2}:{2:D2}", hours, timeSpan.Minutes(), timeSpan.Seconds());
}

}  // namespace framework
