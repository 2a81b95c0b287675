#pragma once
// The units of one template in a Pool: idle ones (the longest idle first) and working ones. Taking hands out
// the longest idle unit, or a new one; returning parks a working unit at the end of the idle list. Scene
// objects of working units wait under the manager's WorkAnchor, idle ones under its inactive IdleAnchor.
// Main thread.

#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/pools/general/PoolUnit.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace framework::general {

class Pool;

class UnitGroup {
  public:
    explicit UnitGroup(Pool* pool) : pool_(pool) {}
    UnitGroup(const UnitGroup&) = delete;
    UnitGroup& operator=(const UnitGroup&) = delete;

    /// Whether returning calls IPoolRestorable::Restore on the object's components.
    bool restoreComponents = false;

    /// Sets the scene object clones are made of: a component gives its object, a scene object itself,
    /// anything else nothing; null changes nothing. A group whose template is set already keeps it and logs
    /// "You can't reset the template!" (in every build).
    void SetTemplate(const engine::Object* newTemplate);
    engine::GameObject* Template() const { return template_.Get(); }

    /// The longest idle unit's target, else a new unit's, as a T (null when it is not one). The unit works
    /// from now on, and its scene object moves under WorkAnchor. Null when no unit can be made: a scene
    /// object or component wanted without a live template.
    template <class T>
    T* TakeUnit();
    /// Parks a working unit: to the end of the idle list, its restorable components restored (when
    /// restoreComponents), its scene object under IdleAnchor. A unit that is not working is left alone.
    void RestoreUnit(PoolUnit* unit);
    /// Destroys the idle units, and the working ones too when `clearWorkList`; each list is emptied from its
    /// end. True when no unit works afterwards.
    bool Clear(bool clearWorkList);

    size_t IdleCount() const { return idleList_.size(); }
    size_t WorkCount() const { return workList_.size(); }

  private:
    template <class T>
    std::unique_ptr<PoolUnit> CreateNewUnit();
    /// Registers a new unit with the pool and makes its scene object's place; null target gives null.
    PoolUnit* Adopt(std::unique_ptr<PoolUnit> unit);
    void StartWork(PoolUnit* unit);
    void DestroyUnit(std::unique_ptr<PoolUnit> unit);

    Pool* pool_;
    std::deque<std::unique_ptr<PoolUnit>> idleList_;
    std::vector<std::unique_ptr<PoolUnit>> workList_;
    engine::Ref<engine::GameObject> template_;
    bool templateSet_ = false;
};

template <class T>
T* UnitGroup::TakeUnit() {
    PoolUnit* unit = nullptr;
    if (!idleList_.empty()) {
        workList_.push_back(std::move(idleList_.front()));
        idleList_.pop_front();
        unit = workList_.back().get();
    } else {
        std::unique_ptr<PoolUnit> created = CreateNewUnit<T>();
        if (!created) return nullptr;
        created->SetParentList(this);
        unit = Adopt(std::move(created));
    }
    StartWork(unit);
    return unit->As<T>();
}

template <class T>
std::unique_ptr<PoolUnit> UnitGroup::CreateNewUnit() {
    if constexpr (std::is_same_v<T, engine::GameObject> || std::is_same_v<T, engine::Component>) {
        engine::GameObject* source = template_.Get();
        if (!source) return nullptr;
        engine::GameObject* clone = engine::Object::Instantiate(source);
        if (!clone) return nullptr;  // the copy failed; the cause is logged
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return std::make_unique<PoolUnit>(clone);
        } else {
            engine::Component* first = clone->GetComponent<engine::Component>();
            if (!first) return nullptr;
            return std::make_unique<PoolUnit>(first);
        }
    } else {
        static_assert(!std::is_base_of_v<engine::Object, T>,
                      "TakeObject<T>: engine objects are taken as engine::GameObject or engine::Component");
        lang::ObjectPtr object = lang::TypeOf<T>().CreateInstance();
        if (!object) return nullptr;
        return std::make_unique<PoolUnit>(std::move(object));
    }
}

}  // namespace framework::general
