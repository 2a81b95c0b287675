#pragma once
// The resolving side of the service container: a request for a type gives an object, or nothing.
// A request for std::vector<std::shared_ptr<T>> that no service serves exactly is a collection request: it
// gives every service bound to T, first registered first.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace host {

class IServiceProvider {
  public:
    virtual ~IServiceProvider() = default;

    /// The object serving `serviceType`, or empty when nothing does.
    virtual lang::ObjectPtr GetService(const lang::Type& serviceType) = 0;

    /// The service as T; nullptr when nothing serves T or the object is not a T.
    template <class T>
    std::shared_ptr<T> GetService() {
        return GetService(lang::TypeOf<T>()).template As<T>();
    }
    /// The service as T; InvalidOperationException "There is no service of type '{0}'." when nothing serves
    /// T or the object is not a T.
    template <class T>
    std::shared_ptr<T> GetRequiredService() {
        auto service = GetService<T>();
        if (!service) ThrowNoService(lang::TypeOf<T>());
        return service;
    }
    lang::ObjectPtr GetRequiredService(const lang::Type& serviceType) {
        lang::ObjectPtr service = GetService(serviceType);
        if (!service) ThrowNoService(serviceType);
        return service;
    }
    /// Every service of the collection request for T; std::nullopt (not an empty list) when none serves T.
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> GetServices() {
        using List = std::vector<std::shared_ptr<T>>;
        auto list = GetService(lang::TypeOf<List>()).template As<List>();
        if (!list) return std::nullopt;
        if (list.use_count() == 1) return std::move(*list);  // made for this request alone
        return *list;
    }
    /// As GetServices, with the missing-service error naming T when none serves T.
    template <class T>
    std::vector<std::shared_ptr<T>> GetRequiredServices() {
        auto list = GetServices<T>();
        if (!list) ThrowNoService(lang::TypeOf<T>());
        return std::move(*list);
    }

  protected:
    [[noreturn]] static void ThrowNoService(const lang::Type& type) {
        throw lang::InvalidOperationException("There is no service of type '" + type.DisplayName() + "'.");
    }
};

void DescribeType(lang::TypeBuilder<IServiceProvider>& t);

}  // namespace host
