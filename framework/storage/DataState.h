#pragma once
// An in-memory tree of named values addressed by dot paths ("a.b.c"), with listeners told the old and the
// new value whenever a path is set. It keeps nothing on disk; the data state service puts the preference
// store behind it. Not synchronised: one thread at a time, listeners run on the caller's thread.
//
// Paths split at every full stop, empty segments included ("a..b" is a, "", b; "" is one empty name). All
// segments but the last name nodes, the last a value in the last node; a name can be a value and a node at
// once. Values keep the type they were stored with: T must be registered (lang::TypeOf<T>), and reading with
// another type throws lang::InvalidCastException. std::shared_ptr<U> values are references: they read back as
// U or any base of it that the registry knows, and a null one reads as present and null. lang::ObjectPtr
// reads any value.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/json/Boxes.h"
#include "framework/json/ObjectType.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace framework {

class DataState {
  public:
    /// A value with the type it was stored as (type-erased, for listeners and the service).
    class StateValue {
      public:
        StateValue() = default;
        /// `object` is a box of `type`, or for a reference the object seen as `type` (empty for null).
        StateValue(lang::ObjectPtr object, const lang::Type& type, bool reference)
            : object_(std::move(object)), type_(&type), reference_(reference) {}

        template <class T>
        static StateValue Of(T value);
        /// T's zero value: 0, false, the minimum date, an empty text, a default record, a null reference.
        template <class T>
        static StateValue Zero() {
            return Of<T>(T{});
        }
        /// The zero value of a type.
        static StateValue ZeroOf(const lang::Type& type, bool reference);

        /// The value as T; lang::InvalidCastException when it was stored as another type.
        template <class T>
        T As() const;
        /// `stored` seen as this value's type (this value only names the type); lang::InvalidCastException
        /// when it cannot be read so.
        StateValue ReadAs(const StateValue& stored) const;

        /// The box, or the referenced object; empty for a null reference.
        const lang::ObjectPtr& Object() const { return object_; }
        /// The stored type (for a reference, its element type).
        const lang::Type& Type() const { return *type_; }
        bool IsReference() const { return reference_; }

      private:
        lang::ObjectPtr object_;
        const lang::Type* type_ = &ObjectType();
        bool reference_ = true;
    };

    /// Told (old value, new value) when its path is set: boxes, or the objects of references.
    using Callback = lang::Delegate<void(const lang::ObjectPtr& oldValue, const lang::ObjectPtr& newValue)>;

    /// One node: its values and child nodes by name (two separate name spaces).
    class StateLeaf {
      public:
        StateLeaf() = default;
        StateLeaf(const StateLeaf&) = delete;
        StateLeaf& operator=(const StateLeaf&) = delete;

        /// True and the value when the path holds one; false and T's zero value otherwise.
        template <class T>
        bool TryGet(std::string_view valueName, T& value) const;
        /// The value, or T's zero value.
        template <class T>
        T Get(std::string_view valueName) const {
            T value{};
            TryGet(valueName, value);
            return value;
        }
        /// Stores the value, creating nodes on the way and replacing a value of any type.
        template <class T>
        void Set(std::string_view valueName, T value) {
            SetValue(valueName, StateValue::Of<T>(std::move(value)));
        }
        /// Removes the value at the path and the node of the same name with its sub-tree; nothing when the
        /// path holds no value (even if such a node exists).
        void Remove(std::string_view valueName);
        /// The node holding this one; nullptr for the root.
        StateLeaf* Parent() const { return parent_; }
        void SetParent(StateLeaf* parent) { parent_ = parent; }

        /// `value` comes in as the asked type's zero and leaves as the stored value seen as that type.
        bool TryGetValue(std::string_view valueName, StateValue& value) const;
        void SetValue(std::string_view valueName, StateValue value);

      private:
        const StateLeaf* Child(std::string_view name) const;
        StateLeaf& ChildOrNew(std::string_view name);

        std::map<std::string, StateValue, std::less<>> values_;
        std::map<std::string, std::unique_ptr<StateLeaf>, std::less<>> leaves_;
        StateLeaf* parent_ = nullptr;
    };

    /// A listener of one path, in the group that was current when it was added.
    class StateListener {
      public:
        StateListener(Callback callback, std::string groupName, std::string listenValue)
            : callback_(std::move(callback)),
              groupName_(std::move(groupName)),
              listenValue_(std::move(listenValue)) {}
        const Callback& UpdateCallback() const { return callback_; }
        const std::string& GroupName() const { return groupName_; }
        /// The full path it watches, as passed.
        const std::string& ListenValue() const { return listenValue_; }

      private:
        Callback callback_;
        std::string groupName_;
        std::string listenValue_;
    };

    static constexpr std::string_view DefaultGroup = "default";

    /// Stores the value and calls the listeners of exactly this path, in the order added, with (old, new),
    /// also when they are equal. The old value is read as T first, so a value of another type at the path
    /// throws lang::InvalidCastException before anything changes. A listener's exception leaves at once (the
    /// value stays stored; later listeners are not called). Listeners added or removed meanwhile take effect
    /// from the next set.
    template <class T>
    void Set(std::string_view valueName, T value) {
        SetValue(valueName, StateValue::Of<T>(std::move(value)));
    }
    template <class T>
    bool TryGet(std::string_view valueName, T& value) const {
        return leaf_.TryGet(valueName, value);
    }
    template <class T>
    T Get(std::string_view valueName) const {
        return leaf_.Get<T>(valueName);
    }
    /// See StateLeaf::Remove; listeners are not told.
    void Remove(std::string_view valueName) { leaf_.Remove(valueName); }

    /// Adds a listener in the current group; the same callback may be added twice and is called twice.
    void AddListener(std::string_view valueName, Callback callback);
    /// Removes the earliest added listener of exactly this path, if any.
    void RemoveListener(std::string_view valueName);
    /// Listeners added from now on belong to `groupName`.
    void Listen(std::string_view groupName) { currentGroup_ = groupName; }
    /// Removes every listener of the group, whatever path it watches.
    void Stop(std::string_view groupName);

    void SetValue(std::string_view valueName, StateValue value);
    bool TryGetValue(std::string_view valueName, StateValue& value) const {
        return leaf_.TryGetValue(valueName, value);
    }
    const StateLeaf& Root() const { return leaf_; }
    const std::vector<StateListener>& Listeners() const { return listeners_; }

  private:
    std::vector<StateListener> listeners_;
    StateLeaf leaf_;
    std::string currentGroup_ = std::string(DefaultGroup);
};

// ---- Template bodies

namespace detail {
template <class T>
struct StateReference : std::false_type {};
template <class U>
struct StateReference<std::shared_ptr<U>> : std::true_type {
    using Element = U;
};
}  // namespace detail

template <class T>
DataState::StateValue DataState::StateValue::Of(T value) {
    if constexpr (std::is_same_v<T, lang::ObjectPtr>) {
        return StateValue(std::move(value), ObjectType(), true);
    } else if constexpr (detail::StateReference<T>::value) {
        using U = typename detail::StateReference<T>::Element;
        return StateValue(value ? lang::ObjectPtr(std::move(value)) : lang::ObjectPtr(), lang::TypeOf<U>(),
                          true);
    } else {
        return StateValue(Box(std::move(value)), lang::TypeOf<T>(), false);
    }
}

template <class T>
T DataState::StateValue::As() const {
    if constexpr (std::is_same_v<T, lang::ObjectPtr>) {
        return object_;
    } else if constexpr (detail::StateReference<T>::value) {
        using U = typename detail::StateReference<T>::Element;
        const StateValue v = StateValue(lang::ObjectPtr(), lang::TypeOf<U>(), true).ReadAs(*this);
        return v.object_ ? v.object_.template As<U>() : nullptr;
    } else {
        const StateValue v = StateValue(lang::ObjectPtr(), lang::TypeOf<T>(), false).ReadAs(*this);
        return *static_cast<const T*>(v.object_.Get());
    }
}

template <class T>
bool DataState::StateLeaf::TryGet(std::string_view valueName, T& value) const {
    StateValue v = StateValue::Zero<T>();
    const bool found = TryGetValue(valueName, v);
    value = v.As<T>();
    return found;
}

}  // namespace framework
