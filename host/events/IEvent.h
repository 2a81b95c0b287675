#pragma once
// Marker of the event records the aggregator carries. Event records declare themselves to the type registry
// (with Interface<host::IEvent>() and Base<> for derived events), so handlers of a base event type can be
// found for a derived one.

#include "platform/lang/Type.h"

namespace host {

class IEvent {
  public:
    virtual ~IEvent() = default;
    friend void DescribeType(lang::TypeBuilder<IEvent>& t) {
        t.Named("Modules.Brakken.Events.IEvent").AsInterface();
    }
};

template <class T>
concept EventType = std::is_base_of_v<IEvent, T>;

}  // namespace host
