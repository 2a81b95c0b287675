#pragma once
// Event record for the event aggregator: the first consent pop-up may be shown. No data.

#include "host/events/IEvent.h"

namespace framework {

struct PrivacyFirstGdprPopupReadyToShow : host::IEvent {
    friend void DescribeType(lang::TypeBuilder<PrivacyFirstGdprPopupReadyToShow>& t) {
        t.Named("Modules.General.Abstraction.PrivacyFirstGdprPopupReadyToShow").Interface<host::IEvent>();
    }
};

}  // namespace framework
