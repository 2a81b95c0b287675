#pragma once
// The registry of lifecycle handlers, by descriptor. While the host is calling the handlers, additions and
// removals are queued and take effect when the pass ends. Main thread only.

#include <cstddef>
#include <memory>

#include "host/hosting/AppLifecycleHandlerDescriptor.h"

namespace host {

class IAppLifecycleDispatcher {
  public:
    virtual ~IAppLifecycleDispatcher() = default;
    /// Descriptors in the list; changes queued during a pass are not counted.
    virtual size_t Count() const = 0;
    /// Adds the descriptor unless a descriptor of the same handler object is present.
    virtual void Add(std::shared_ptr<IAppLifecycleHandlerDescriptor> descriptor) = 0;
    /// Removes that descriptor object.
    virtual void Remove(const std::shared_ptr<IAppLifecycleHandlerDescriptor>& descriptor) = 0;
    /// Removes the descriptor of that handler object, when there is one.
    virtual void Remove(const IAppLifecycleHandler& handler) = 0;
    /// Whether that descriptor object is in the list (queued additions do not count).
    virtual bool Contains(const IAppLifecycleHandlerDescriptor& descriptor) const = 0;
    virtual bool Contains(const IAppLifecycleHandler& handler) const = 0;
    /// The first descriptor in list order whose handler is that object; false (and `descriptor` null) when
    /// none.
    virtual bool TryGetDescriptor(const IAppLifecycleHandler& handler,
                                  std::shared_ptr<IAppLifecycleHandlerDescriptor>& descriptor) const = 0;
};

/// Adds a handler with a new descriptor (layer Application and order 0 unless given) and returns the
/// descriptor.
inline std::shared_ptr<IAppLifecycleHandlerDescriptor> Add(IAppLifecycleDispatcher& dispatcher,
                                                           std::shared_ptr<IAppLifecycleHandler> handler,
                                                           AppHostLayer layer = AppHostLayer::Application,
                                                           int32_t order = 0) {
    auto descriptor = std::make_shared<AppLifecycleHandlerDescriptor>(std::move(handler), layer, order);
    dispatcher.Add(descriptor);
    return descriptor;
}
inline std::shared_ptr<IAppLifecycleHandlerDescriptor> Add(IAppLifecycleDispatcher& dispatcher,
                                                           std::shared_ptr<IAppLifecycleHandler> handler,
                                                           int32_t order) {
    return Add(dispatcher, std::move(handler), AppHostLayer::Application, order);
}

}  // namespace host
