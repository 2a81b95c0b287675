#pragma once
// Private to the container: the entities bound to one abstraction, in binding order, with the options of
// the binding added last. A value: changes make new collections.

#include <cstddef>
#include <vector>

#include "host/ServiceBinding.h"
#include "platform/lang/Exceptions.h"

namespace host {

class ServiceEntity;

class ServiceEntityCollection {
  public:
    bool Empty() const { return entities_.empty(); }
    size_t Count() const { return entities_.size(); }
    /// The entity bound last: the one an exact request gets.
    ServiceEntity& Last() const { return *entities_.back(); }
    ServiceEntity& Item(size_t index) const {
        if (index >= entities_.size()) throw lang::ArgumentOutOfRangeException("index");
        return *entities_[index];
    }
    const std::vector<ServiceEntity*>& Entities() const { return entities_; }
    ServiceBindingOptions Options() const { return options_; }

    /// This collection with `entity` appended and `options` as its options.
    ServiceEntityCollection Add(ServiceEntity& entity, ServiceBindingOptions options) const {
        ServiceEntityCollection next = *this;
        next.entities_.push_back(&entity);
        next.options_ = options;
        return next;
    }
    /// This collection without `entity`; the options stay.
    ServiceEntityCollection Remove(const ServiceEntity& entity) const {
        ServiceEntityCollection next = *this;
        std::erase(next.entities_, &entity);
        return next;
    }

  private:
    std::vector<ServiceEntity*> entities_;
    ServiceBindingOptions options_ = ServiceBindingOptions::None;
};

}  // namespace host
