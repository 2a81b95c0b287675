#pragma once
// How the framework adds a component named only by its class (a start-up service that is a component).
// A component class declares it in its DescribeType:
//
//     t.Named("Modules.General.Scheduler").Attribute(ComponentFactory::Key,
//     ComponentFactory::For<Scheduler>());
//
// The object returned views the new component without owning it: the engine owns components.

#include <memory>
#include <string_view>
#include <type_traits>

#include "host/SceneObjectView.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/lang/Type.h"

namespace framework {

class ComponentFactory {
  public:
    /// The type attribute that holds the factory.
    static constexpr std::string_view Key = "framework.ComponentFactory";
    /// Adds a new component of the class to the object and returns it.
    using Function = lang::ObjectPtr (*)(engine::GameObject& object);

    template <class T>
    static Function For() {
        static_assert(std::is_base_of_v<engine::Component, T>,
                      "ComponentFactory::For<T>: T must be a component");
        return [](engine::GameObject& object) -> lang::ObjectPtr { return View(object.AddComponent<T>()); };
    }

    /// The factory a class declares, or nullptr.
    static Function Of(const lang::Type& type) {
        const Function* f = type.Attributes().Find<Function>(Key);
        return f ? *f : nullptr;
    }

    /// A non-owning view of an engine-owned component of a registered class, which reads as destroyed once
    /// the component is (host/SceneObjectView.h).
    template <class T>
    static lang::ObjectPtr View(T* component) {
        if (!component) return {};
        return host::MakeSceneObjectView(*component, static_cast<void*>(component), lang::TypeOf<T>());
    }
};

}  // namespace framework
