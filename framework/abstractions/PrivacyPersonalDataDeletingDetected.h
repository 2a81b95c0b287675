#pragma once
// Event record for the event aggregator: deletion of the user's personal data was detected. No data.

namespace framework {

struct PrivacyPersonalDataDeletingDetected {};

}  // namespace framework
