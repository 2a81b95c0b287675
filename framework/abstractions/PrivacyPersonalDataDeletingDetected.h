#pragma once
// Event record for the event aggregator: deletion of the user's personal data was detected. No data.

#include "host/events/IEvent.h"

namespace framework {

struct PrivacyPersonalDataDeletingDetected : host::IEvent {
    friend void DescribeType(lang::TypeBuilder<PrivacyPersonalDataDeletingDetected>& t) {
        t.Named("Modules.General.Abstraction.PrivacyPersonalDataDeletingDetected").Interface<host::IEvent>();
    }
};

}  // namespace framework
