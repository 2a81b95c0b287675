/*
 * Builds a runtime descriptor for a C++ type the first time TypeOf<T> is asked for it. TypeOf
 * allocates the descriptor and hands Complete a pointer to Describe<T>. There Prepare fills in
 * what the compiler knows (size, kind, default construction, enum and polymorphic hooks) before
 * the type's own DescribeType adds names, links, fields and attributes through TypeBuilder, which
 * writes by way of TypeAccess. Sequences, maps, optionals and handles get tables of captureless
 * functions over void pointers, so their callers need no template arguments. ObjectPtr pairs
 * shared ownership with a descriptor, and CastObject decides how its address may be read.
 */
#pragma once
// Template bodies of platform/lang/Type.h. Included at its end; not included on its own.

#include <concepts>

namespace lang {

// ---- Built-in descriptions (found by argument-dependent lookup through TypeBuilder's namespace)
void DescribeType(TypeBuilder<void>& t);
void DescribeType(TypeBuilder<bool>& t);
void DescribeType(TypeBuilder<char16_t>& t);
void DescribeType(TypeBuilder<int8_t>& t);
void DescribeType(TypeBuilder<uint8_t>& t);
void DescribeType(TypeBuilder<int16_t>& t);
void DescribeType(TypeBuilder<uint16_t>& t);
void DescribeType(TypeBuilder<int32_t>& t);
void DescribeType(TypeBuilder<uint32_t>& t);
void DescribeType(TypeBuilder<int64_t>& t);
void DescribeType(TypeBuilder<uint64_t>& t);
void DescribeType(TypeBuilder<float>& t);
void DescribeType(TypeBuilder<double>& t);
void DescribeType(TypeBuilder<std::string>& t);
template <class E>
void DescribeType(TypeBuilder<std::vector<E>>& t);
template <class K, class V>
void DescribeType(TypeBuilder<std::map<K, V>>& t);
template <class K, class V>
void DescribeType(TypeBuilder<std::unordered_map<K, V>>& t);
template <class E>
void DescribeType(TypeBuilder<std::optional<E>>& t);
template <class E>
void DescribeType(TypeBuilder<std::shared_ptr<E>>& t);

namespace detail {

// Hides the class and member types of a field behind void pointers. FieldData owns one through a
// pointer to this base, so the destructor has to be virtual.
struct FieldAccess {
    virtual ~FieldAccess() = default;
    virtual void* Get(void* object) const = 0;
};

template <class C, class M>
struct MemberAccess final : FieldAccess {
    explicit MemberAccess(M C::*m) : member(m) {}
    void* Get(void* object) const override {
        // The address goes through const void* so that one expression serves both const and
        // non-const members. The result points into the object itself, and the object must really
        // be a C, since the static_cast checks nothing.
        return const_cast<void*>(static_cast<const void*>(&(static_cast<C*>(object)->*member)));
    }
    M C::*member;
};

// Cannot be copied, because it is the sole owner of its access; the two Type pointers are not
// owned.
struct FieldData {
    std::string name;
    const Type* type = nullptr;
    const Type* declaringType = nullptr;
    std::unique_ptr<FieldAccess> access;
    AttributeSet attributes;
};

// The call is unqualified, so lookup covers both lang, through TypeBuilder, and the namespace of
// T, through the template argument. The declaration must be visible before the first TypeOf<T>, as
// the answer for a given T may not change later.
template <class T>
concept HasDescription = requires(TypeBuilder<T>& b) {
    DescribeType(b);
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class E>
struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};

// Defined in Type.cpp.
Type* NewType(const std::type_info* cppType);
const Type& Complete(Type& type, void (*describe)(Type&));
void* CastObjectSlow(const ObjectPtr& object, const Type& target);
const Type* FindByCppType(const std::type_info& cppType);
const Type& InternGenericDefinition(std::string_view fullName, size_t argumentCount);
[[noreturn]] void ThrowCannotConvert(const ObjectPtr& object, const Type& target);
[[noreturn]] void ThrowParameterCount();

// Gives the object's address as seen by the target type. Comparing descriptor addresses is enough
// for an exact match, since TypeOf keeps one descriptor per type; a differing type goes to the
// slow path, and callers treat null as "not convertible".
inline void* CastObject(const ObjectPtr& object, const Type& target) {
    if (!object) return nullptr;
    if (object.PointerType() == &target) return object.Get();
    return CastObjectSlow(object, target);
}

/// Friend of Type, ObjectPtr and the builder: the one place that writes descriptors.
struct TypeAccess {
    struct Impl;  // the registry's work, in Type.cpp

    // The acquire load keeps reads of the descriptor's other members from moving ahead of the
    // check, which matters because TypeOf uses the descriptor right after it without a lock.
    static bool IsReady(const Type& t) { return t.state_.load(std::memory_order_acquire) == Type::Ready; }
    static Type& Target(auto& builder) { return builder.type_; }
    // Hands over ownership and leaves the pointer empty. The type is cleared along with the
    // object, keeping the rule the ObjectPtr constructor sets up: no object, no type.
    static std::shared_ptr<void> Take(ObjectPtr& p) {
        p.type_ = nullptr;
        return std::move(p.object_);
    }
    static void SetKind(Type& t, TypeKind kind) { t.kind_ = kind; }
    static void SetNames(Type& t, std::string_view fullName);
    static void SetGeneric(Type& t, const Type& definition, std::vector<const Type*> arguments);
    static void AddLink(Type& t, const Type& target, CastFn cast, bool isBase);
    static void AddConstructor(Type& t, std::vector<const Type*> parameters, Constructor::Invoker invoke);
    static FieldData& AddField(Type& t, std::string_view name, const Type& fieldType,
                               std::unique_ptr<FieldAccess> a);
    static AttributeSet& LastFieldAttributes(Type& t);
    static AttributeSet& Attributes(Type& t) { return t.attributes_; }
    // Relies on running after Prepare, which has already added a default constructor if the
    // interface has no pure methods.
    static void SetInterface(Type& t) {
        t.interface_ = true;
        t.abstract_ = true;
        t.constructors_.clear();  // nothing constructs an interface, even one without pure methods
    }
    static void AddEnumMember(Type& t, std::string_view name, int64_t value) {
        t.enum_->members_.push_back({std::string(name), value});
    }
    static void SetFlags(Type& t) { t.enum_->flags_ = true; }

    template <class T>
    static void Prepare(Type& t);
    template <class V, class E>
    static void MakeSequence(Type& t);
    template <class M, class K, class V>
    static void MakeMap(Type& t);
    template <class E>
    static void MakeOptional(Type& t);
    template <class E>
    static void MakeHandle(Type& t);
};

/// A constructor argument converted to the parameter's C++ type.
template <class P>
P ArgumentAs(ObjectPtr& argument) {
    if constexpr (IsSharedPtr<P>::value) {
        using U = typename P::element_type;
        if (!argument) return nullptr;
        // The cast comes before Take, because Take empties the argument and a failed conversion
        // still needs it for the error.
        void* p = CastObject(argument, TypeOf<U>());
        if (!p) ThrowCannotConvert(argument, TypeOf<U>());
        // The aliasing constructor keeps the original object's ownership while pointing at its U
        // part, so a Derived passed for a Base parameter is still destroyed as a Derived.
        return P(TypeAccess::Take(argument), static_cast<U*>(p));
    } else {
        static_assert(std::is_copy_constructible_v<P>,
                      "constructor parameters are copied from their arguments");
        // Null for a value parameter means its default, so an int parameter gets 0. A type without
        // a default constructor has nothing to fall back on and throws.
        if (!argument) {
            if constexpr (std::is_default_constructible_v<P>)
                return P{};
            else
                throw ArgumentNullException();
        }
        void* p = CastObject(argument, TypeOf<P>());
        if (!p) ThrowCannotConvert(argument, TypeOf<P>());
        return *static_cast<const P*>(p);
    }
}

// One instantiation per constructor signature, all with the same shape, so a descriptor can keep
// them as plain function pointers. The count is checked first because the expansion below indexes
// the span without bounds checks.
template <class T, class... Args>
ObjectPtr InvokeConstructor(std::span<ObjectPtr> arguments) {
    if (arguments.size() != sizeof...(Args)) ThrowParameterCount();
    return [&]<size_t... I>(std::index_sequence<I...>) {
        // References and const are dropped for the conversion: a const std::string& parameter is
        // converted as a std::string temporary that lives until make_shared returns. Shared
        // pointer arguments are moved out of the span, value arguments are copied.
        return ObjectPtr(std::make_shared<T>(ArgumentAs<std::remove_cvref_t<Args>>(arguments[I])...));
    }
    (std::index_sequence_for<Args...>{});
}

// Prepare has to run first: the type's own description may overrule what it sets, as MakeSequence
// replaces the kind Record for a vector and AsInterface drops the default constructor.
template <class T>
void Describe(Type& type) {
    static_assert(HasDescription<T>,
                  "lang::TypeOf<T>: T has no declaration; declare void DescribeType(lang::TypeBuilder<T>&) "
                  "next to T (see platform/lang/Type.h)");
    TypeAccess::Prepare<T>(type);
    TypeBuilder<T> builder(type);
    DescribeType(builder);
}

template <class T>
void TypeAccess::Prepare(Type& t) {
    // void has no size and no values, so it must stay out of the sizeof branch. A type that is
    // neither class nor enum, such as int, gets no kind here and depends on its DescribeType for
    // one.
    if constexpr (std::is_void_v<T>) {
        t.kind_ = TypeKind::Void;
        t.abstract_ = true;
    } else {
        t.size_ = sizeof(T);
        if constexpr (std::is_class_v<T>) {
            t.kind_ = TypeKind::Record;
            t.abstract_ = std::is_abstract_v<T>;
        }
        if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            t.kind_ = TypeKind::Enum;
            t.enum_ = std::make_unique<EnumInfo>();
            t.enum_->underlying_ = &TypeOf<U>();
            t.enum_->unsigned_ = std::is_unsigned_v<U>;
            // Every enum value travels as int64_t. With a uint64_t underlying type the largest
            // value reads as -1, and unsigned_ records that such bits mean an unsigned number.
            t.enum_->get_ = [](const void* v) { return static_cast<int64_t>(*static_cast<const T*>(v)); };
            // Narrows to the underlying type first, which undoes the widening above: -1 becomes
            // the largest uint64_t again. Values out of range wrap, so 300 stored in a uint8_t
            // enum becomes 44.
            t.enum_->set_ = [](void* v, int64_t x) {
                *static_cast<T*>(v) = static_cast<T>(static_cast<U>(x));
            };
        }
        if constexpr (std::is_polymorphic_v<T>) {
            // typeid on the dereferenced object yields its dynamic type. An object that is exactly
            // T is answered without searching; a derived one is looked up by its type_info.
            t.runtimeType_ = [](const void* object) -> const Type* {
                const std::type_info& dynamic = typeid(*static_cast<const T*>(object));
                if (dynamic == typeid(T)) return &TypeOf<T>();
                return FindByCppType(dynamic);
            };
            // dynamic_cast to void* gives the start of the complete object, which can differ from
            // the T address under multiple inheritance.
            t.mostDerived_ = [](void* object) { return dynamic_cast<void*>(static_cast<T*>(object)); };
            // A cross cast: it finds IDisposable even if only the derived class implements it, and
            // gives null if the object does not.
            t.asDisposable_ = [](void* object) {
                return dynamic_cast<IDisposable*>(static_cast<T*>(object));
            };
        }
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            AddConstructor(t, {}, &InvokeConstructor<T>);
            // The object comes from plain new, so whoever receives the pointer has to delete it as
            // a T.
            t.newObject_ = []() -> void* { return new T(); };
        }
    }
}

// V needs size, clear, emplace_back and indexing, and E must be default constructible, since
// append_ adds an empty element for the caller to fill.
template <class V, class E>
void TypeAccess::MakeSequence(Type& t) {
    t.kind_ = TypeKind::Sequence;
    t.element_ = &TypeOf<E>();
    auto s = std::make_unique<SequenceInfo>();
    s->element_ = t.element_;
    s->size_ = [](const void* v) { return static_cast<const V*>(v)->size(); };
    s->clear_ = [](void* v) { static_cast<V*>(v)->clear(); };
    // The address is good until the sequence next changes: a further append may move a vector's
    // elements.
    s->append_ = [](void* v) -> void* { return &static_cast<V*>(v)->emplace_back(); };
    s->at_ = [](void* v, size_t i) -> void* {
        auto& seq = *static_cast<V*>(v);
        if (i >= seq.size()) throw ArgumentOutOfRangeException("index");
        return &seq[i];
    };
    t.sequence_ = std::move(s);
}

template <class M, class K, class V>
void TypeAccess::MakeMap(Type& t) {
    t.kind_ = TypeKind::Map;
    auto m = std::make_unique<MapInfo>();
    m->key_ = &TypeOf<K>();
    m->value_ = &TypeOf<V>();
    m->size_ = [](const void* map) { return static_cast<const M*>(map)->size(); };
    m->clear_ = [](void* map) { static_cast<M*>(map)->clear(); };
    // The caller fills a local key before the map is touched, because a key cannot be altered once
    // it is inside. Filling the key 7 twice gives the same value slot both times, with its earlier
    // content still there; a new key gets a default value.
    m->emplace_ = [](void* map, MapInfo::KeyFiller fill, void* context) -> void* {
        K key{};
        fill(context, &key);
        return &(*static_cast<M*>(map))[std::move(key)];
    };
    m->forEach_ = [](const void* map, MapInfo::EntryVisitor visit, void* context) {
        for (const auto& [key, value] : *static_cast<const M*>(map)) visit(context, &key, &value);
    };
    t.map_ = std::move(m);
}

template <class E>
void TypeAccess::MakeOptional(Type& t) {
    using O = std::optional<E>;
    t.kind_ = TypeKind::Optional;
    t.element_ = &TypeOf<E>();
    auto o = std::make_unique<OptionalInfo>();
    o->element_ = t.element_;
    o->hasValue_ = [](const void* v) { return static_cast<const O*>(v)->has_value(); };
    o->reset_ = [](void* v) { static_cast<O*>(v)->reset(); };
    // Destroys a value already held and puts a default-constructed E in its place, so old content
    // does not survive.
    o->emplace_ = [](void* v) -> void* { return &static_cast<O*>(v)->emplace(); };
    o->value_ = [](void* v) -> void* {
        auto& opt = *static_cast<O*>(v);
        return opt ? &*opt : nullptr;
    };
    t.optional_ = std::move(o);
}

template <class E>
void TypeAccess::MakeHandle(Type& t) {
    using H = std::shared_ptr<E>;
    t.kind_ = TypeKind::Handle;
    t.element_ = &TypeOf<E>();
    auto h = std::make_unique<HandleInfo>();
    h->element_ = t.element_;
    h->get_ = [](const void* v) {
        const H& handle = *static_cast<const H*>(v);
        return handle ? ObjectPtr(handle) : ObjectPtr();
    };
    // An empty value clears the handle. Otherwise the conversion finishes before the assignment,
    // so when it fails and throws, the handle still holds its former object.
    h->set_ = [](void* v, const ObjectPtr& value) {
        H& handle = *static_cast<H*>(v);
        if (!value) {
            handle.reset();
            return;
        }
        auto typed = value.template As<E>();
        if (!typed) ThrowCannotConvert(value, TypeOf<E>());
        handle = std::move(typed);
    };
    t.handle_ = std::move(h);
}

}  // namespace detail

// ---- TypeOf

/// The descriptor of T (cv and references dropped), registering T on first use.
template <class T>
const Type& TypeOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (!std::is_same_v<T, U>) {
        return TypeOf<U>();
    } else {
        // Creation and description are separate steps so that a type can refer to itself, for
        // instance a node with a vector of nodes. The inner TypeOf then finds the static already
        // initialised; describing inside the initialiser would re-enter it, which is undefined.
        static Type* const type = detail::NewType(&typeid(T));
        if (detail::TypeAccess::IsReady(*type)) return *type;
        return detail::Complete(*type, &detail::Describe<T>);
    }
}

// ---- AttributeSet

template <class V>
const V* AttributeSet::Find(std::string_view key) const {
    const std::any* value = FindAny(key);
    if (!value) return nullptr;
    // The pointer form of any_cast yields null on a mismatch and wants the exact type: text stored
    // as std::string is not found as const char*. A missing key gives null, a wrong type throws.
    const V* typed = std::any_cast<V>(value);
    if (!typed)
        throw InvalidCastException("The attribute '" + std::string(key) + "' holds a value of another type.");
    return typed;
}

// ---- ObjectPtr

template <class T>
requires(!std::is_void_v<T>) ObjectPtr::ObjectPtr(std::shared_ptr<T> object)
    : object_(std::const_pointer_cast<std::remove_const_t<T>>(std::move(object))),
      type_(object_ ? &TypeOf<T>() : nullptr) {}

// The result shares ownership with this pointer but points at the T part, so it keeps the whole
// object alive.
template <class T>
std::shared_ptr<T> ObjectPtr::As() const& {
    void* p = detail::CastObject(*this, TypeOf<T>());
    if (!p) return nullptr;
    return std::shared_ptr<T>(object_, static_cast<T*>(p));
}

// Moves the ownership instead of sharing it, with no change to the reference count. If the cast
// fails, this pointer keeps its object, so the caller can try another type.
template <class T>
std::shared_ptr<T> ObjectPtr::As() && {
    void* p = detail::CastObject(*this, TypeOf<T>());
    if (!p) return nullptr;
    type_ = nullptr;
    return std::shared_ptr<T>(std::move(object_), static_cast<T*>(p));
}

// ---- MapInfo

template <class F>
void* MapInfo::Emplace(void* map, F&& fillKey) const {
    using Fn = std::remove_reference_t<F>;
    // The callable's address travels as the context and the captureless lambda restores its type.
    // Only the address is passed, so the callable must live until the call returns; const is cast
    // away for the trip and comes back with Fn.
    return emplace_(
        map, [](void* context, void* key) { (*static_cast<Fn*>(context))(key); },
        const_cast<void*>(static_cast<const void*>(&fillKey)));
}

template <class F>
void MapInfo::ForEach(const void* map, F&& f) const {
    using Fn = std::remove_reference_t<F>;
    forEach_(
        map,
        [](void* context, const void* key, const void* value) { (*static_cast<Fn*>(context))(key, value); },
        const_cast<void*>(static_cast<const void*>(&f)));
}

// ---- TypeBuilder

template <class T>
TypeBuilder<T>& TypeBuilder<T>::Named(std::string_view fullName) {
    detail::TypeAccess::SetNames(type_, fullName);
    return *this;
}

// The number of arguments goes along with the definition's name and should agree with its suffix:
// one for List`1, two for Dictionary`2.
template <class T>
template <class... Args>
TypeBuilder<T>& TypeBuilder<T>::Generic(std::string_view definitionName) {
    const Type& definition = detail::InternGenericDefinition(definitionName, sizeof...(Args));
    detail::TypeAccess::SetGeneric(type_, definition, {&TypeOf<Args>()...});
    return *this;
}

// The stored function goes through T* because a base may lie at an offset: with two 8-byte bases,
// the second starts 8 bytes into the object, and reusing the void pointer would address the first.
// is_base_of also holds for a class and itself, hence the second test.
template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>: B must be a base class of T");
    detail::TypeAccess::AddLink(
        type_, TypeOf<B>(), [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); }, true);
    return *this;
}

template <class T>
template <class I>
TypeBuilder<T>& TypeBuilder<T>::Interface() {
    static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "Interface<I>: T must derive from I");
    detail::TypeAccess::AddLink(
        type_, TypeOf<I>(), [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); }, false);
    return *this;
}

template <class T>
TypeBuilder<T>& TypeBuilder<T>::AsInterface() {
    detail::TypeAccess::SetInterface(type_);
    return *this;
}

// For an inherited member, &T::x has the type of a pointer to the base's member, so C is the base
// and the constraint rejects it. Such a field belongs in the base's own description.
template <class T>
template <class C, class M>
requires std::is_same_v<C, T> TypeBuilder<T>
&TypeBuilder<T>::Field(std::string_view name, M C::*member) {
    static_assert(!std::is_reference_v<M>, "reference members cannot be fields");
    detail::TypeAccess::AddField(type_, name, TypeOf<M>(),
                                 std::make_unique<detail::MemberAccess<C, M>>(member));
    return *this;
}

// Applies to the field added last, so it must follow its Field call directly. Character pointers
// are stored as std::string, which owns the text and is the type to ask Find for.
template <class T>
template <class V>
TypeBuilder<T>& TypeBuilder<T>::FieldAttribute(std::string_view key, V value) {
    if constexpr (std::is_convertible_v<V, const char*>)
        detail::TypeAccess::LastFieldAttributes(type_).Set(key, std::string(value));
    else
        detail::TypeAccess::LastFieldAttributes(type_).Set(key, std::move(value));
    return *this;
}

// TypeOf and InvokeConstructor both drop references and const from Args, so the listed parameter
// types match what the invoker converts to.
template <class T>
template <class... Args>
TypeBuilder<T>& TypeBuilder<T>::Constructor() {
    static_assert(std::is_constructible_v<T, Args...>,
                  "Constructor<Args...>: T has no such public constructor");
    static_assert(!std::is_abstract_v<T>, "an abstract type has no constructors");
    detail::TypeAccess::AddConstructor(type_, {&TypeOf<Args>()...}, &detail::InvokeConstructor<T, Args...>);
    return *this;
}

template <class T>
template <class V>
TypeBuilder<T>& TypeBuilder<T>::Attribute(std::string_view key, V value) {
    detail::TypeAccess::Attributes(type_).Set(key, std::move(value));
    return *this;
}

// Passes on the descriptor's address, not a copy, so the descriptor must outlive the attribute.
template <class T>
TypeBuilder<T>& TypeBuilder<T>::Attribute(std::string_view key, const Type& value) {
    detail::TypeAccess::Attributes(type_).Set(key, &value);
    return *this;
}

template <class T>
TypeBuilder<T>& TypeBuilder<T>::Attribute(std::string_view key, const char* value) {
    detail::TypeAccess::Attributes(type_).Set(key, std::string(value));
    return *this;
}

// Uses the same widening as get_ in Prepare, so a member's number equals the one read from an
// object holding it.
template <class T>
template <class E>
requires(std::is_enum_v<E>&& std::is_same_v<E, T>) TypeBuilder<T>
&TypeBuilder<T>::Value(std::string_view name, E value) {
    detail::TypeAccess::AddEnumMember(type_, name, static_cast<int64_t>(value));
    return *this;
}

// Limited to enums because Prepare creates enum_ for them alone, and SetFlags dereferences it
// unchecked.
template <class T>
TypeBuilder<T>& TypeBuilder<T>::Flags() requires std::is_enum_v<T> {
    detail::TypeAccess::SetFlags(type_);
    return *this;
}

// The argument serves only to deduce F. The hook creates a fresh F each time it runs, which is why
// the function may not have captures.
template <class T>
template <class F>
TypeBuilder<T>& TypeBuilder<T>::AfterRead(F) {
    static_assert(std::is_empty_v<F> && std::is_default_constructible_v<F>,
                  "TypeBuilder::AfterRead takes a function without captures");
    AfterReadHook hook;
    // A function returning void reports an empty string; any other result is converted to
    // std::string and passed on.
    hook.finish = [](void* object) -> std::string {
        T& typed = *static_cast<T*>(object);
        if constexpr (std::is_void_v<std::invoke_result_t<F, T&>>) {
            F{}(typed);
            return {};
        } else {
            return std::string(F{}(typed));
        }
    };
    detail::TypeAccess::Attributes(type_).Set(AfterReadHook::Key, hook);
    return *this;
}

// ---- Built-in generic descriptions

template <class E>
void DescribeType(TypeBuilder<std::vector<E>>& t) {
    static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no addressable elements");
    t.template Generic<E>("System.Collections.Generic.List`1");
    detail::TypeAccess::MakeSequence<std::vector<E>, E>(detail::TypeAccess::Target(t));
}

template <class K, class V>
void DescribeType(TypeBuilder<std::map<K, V>>& t) {
    t.template Generic<K, V>("System.Collections.Generic.SortedDictionary`2");
    detail::TypeAccess::MakeMap<std::map<K, V>, K, V>(detail::TypeAccess::Target(t));
}

template <class K, class V>
void DescribeType(TypeBuilder<std::unordered_map<K, V>>& t) {
    t.template Generic<K, V>("System.Collections.Generic.Dictionary`2");
    detail::TypeAccess::MakeMap<std::unordered_map<K, V>, K, V>(detail::TypeAccess::Target(t));
}

template <class E>
void DescribeType(TypeBuilder<std::optional<E>>& t) {
    t.template Generic<E>("System.Nullable`1");
    detail::TypeAccess::MakeOptional<E>(detail::TypeAccess::Target(t));
}

// Sets no name and no generic definition, unlike the containers above: the kind Handle and the
// element type are all it records.
template <class E>
void DescribeType(TypeBuilder<std::shared_ptr<E>>& t) {
    detail::TypeAccess::MakeHandle<E>(detail::TypeAccess::Target(t));
}

}  // namespace lang
