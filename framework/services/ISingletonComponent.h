#pragma once
// Marks the scene components that take part in the component-singleton bookkeeping.

namespace framework {

class ISingletonComponent {
  public:
    virtual ~ISingletonComponent() = default;
    /// False for instances that must stay out of the bookkeeping.
    virtual bool IsSingletonObject() const = 0;
};

}  // namespace framework
