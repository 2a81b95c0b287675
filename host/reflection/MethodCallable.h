#pragma once
// A static method made callable by name at run time: it takes exactly the method's parameters (names and
// types as declared, in order) as boxes and gives the result boxed.

#include <span>
#include <string>
#include <vector>

#include "host/reflection/ReflectionValues.h"
#include "host/reflection/TypeMembers.h"

namespace host {

class MethodCallable {
  public:
    explicit MethodCallable(const MethodInfo& method) : method_(&method) {}

    const std::vector<std::string>& ParameterNames() const { return method_->ParameterNames(); }
    std::vector<const lang::Type*> ParameterTypes() const { return method_->ParameterTypes(); }
    const lang::Type& ReturnType() const { return method_->ReturnType(); }
    /// Calls the method (see MethodInfo::Invoke for the errors); empty for a void method.
    lang::ObjectPtr Invoke(std::span<const lang::ObjectPtr> arguments) const {
        return method_->Invoke({}, arguments);
    }
    /// Boxes each argument (see ReflectionValues::Box), then Invoke.
    template <class... A>
    lang::ObjectPtr operator()(A... arguments) const {
        const lang::ObjectPtr boxes[] = {ReflectionValues::Box<A>(std::move(arguments))...,
                                         lang::ObjectPtr()};
        return Invoke(std::span<const lang::ObjectPtr>(boxes, sizeof...(A)));
    }

  private:
    const MethodInfo* method_;
};

}  // namespace host
