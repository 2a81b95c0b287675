#pragma once
// Event record for the event aggregator: the first consent pop-up may be shown. No data.

namespace framework {

struct PrivacyFirstGdprPopupReadyToShow {};

}  // namespace framework
