#pragma once
// A lifecycle handler with its place in the dispatcher: the layer (higher first when launching) and the
// order within the layer (lower first). Descriptors are equal only when they are the same object.

#include <cstdint>
#include <memory>

#include "host/hosting/AppHostLayer.h"
#include "host/hosting/IAppLifecycleHandler.h"

namespace host {

class IAppLifecycleHandlerDescriptor {
  public:
    virtual ~IAppLifecycleHandlerDescriptor() = default;
    virtual const std::shared_ptr<IAppLifecycleHandler>& Handler() const = 0;
    virtual AppHostLayer Layer() const = 0;
    virtual int32_t Order() const = 0;
};

class AppLifecycleHandlerDescriptor final : public IAppLifecycleHandlerDescriptor {
  public:
    AppLifecycleHandlerDescriptor(std::shared_ptr<IAppLifecycleHandler> handler, AppHostLayer layer,
                                  int32_t order)
        : handler_(std::move(handler)), layer_(layer), order_(order) {}

    const std::shared_ptr<IAppLifecycleHandler>& Handler() const override { return handler_; }
    AppHostLayer Layer() const override { return layer_; }
    int32_t Order() const override { return order_; }

  private:
    std::shared_ptr<IAppLifecycleHandler> handler_;
    AppHostLayer layer_;
    int32_t order_;
};

/// The dispatcher's sort order: higher layer first, then lower order first.
struct AppLifecycleHandlerDescriptorComparer {
    /// -1 when x comes before y, +1 when after, 0 when they have the same place.
    static int Compare(const IAppLifecycleHandlerDescriptor& x, const IAppLifecycleHandlerDescriptor& y) {
        auto xl = static_cast<int32_t>(x.Layer()), yl = static_cast<int32_t>(y.Layer());
        if (xl != yl) return xl > yl ? -1 : 1;
        if (x.Order() != y.Order()) return x.Order() < y.Order() ? -1 : 1;
        return 0;
    }
};

}  // namespace host
