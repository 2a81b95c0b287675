#pragma once
// The base of a scene component of which one exists. Instances placed in a scene register when they wake;
// when none has, Instance makes one under the persistent root "AutoSingletons". Once the type's registered
// instances were all destroyed, Instance stays null for the rest of the process.
//
//     class AudioManager : public SingletonComponent<AudioManager> {
//       protected:
//         void OnCreate() override { SingletonComponent::OnCreate(); ... }
//     };
//
// T must be registered (DescribeType). Main thread.

#include "framework/services/ISingletonComponent.h"
#include "framework/services/SingletonCore.h"
#include "platform/engine/core/Behaviour.h"

namespace framework {

template <class T>
class SingletonComponent : public engine::Behaviour, public ISingletonComponent {
  public:
    /// The one instance, made on demand; null only after the singleton ended, or when making it failed.
    static T* Instance() { return SingletonCore<T>::GetSingleton(true); }
    /// The registered instance if it lives; never makes one.
    static T* InstanceIfExist() { return SingletonCore<T>::GetSingleton(false); }
    static bool HasFoundInstance() { return SingletonCore<T>::HasFoundInstance(); }

    bool IsSingletonObject() const override { return true; }

  protected:
    SingletonComponent() = default;

    /// Runs when the component wakes; an override calls the base first.
    virtual void OnCreate() {
        if (IsSingletonObject()) SingletonCore<T>::InternalAwake(static_cast<T*>(this));
    }
    /// Runs when the component is destroyed; an override calls the base.
    virtual void OnRemove() {
        if (IsSingletonObject()) SingletonCore<T>::InternalDestroy();
    }

    void Awake() final { OnCreate(); }
    void OnDestroy() final { OnRemove(); }
};

}  // namespace framework
