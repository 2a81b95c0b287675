#pragma once
// The type registry: this program's stand-in for reflection. One `lang::Type` per C++ type gives its names
// (full, short, display), kind, base chain and interfaces, ordered fields, enum members, constructors and
// attributes. Everything done by name goes through it: JSON records, templates, constructor injection, the
// start-up queue's class names, settings assets, Java class names, error texts.
//
// Index
//   AttributeSet ........ small typed key/value metadata of a type or field
//   ObjectPtr ........... a shared object together with the type its pointer points at; casts to bases
//   Field, Constructor .. members
//   EnumInfo, SequenceInfo, MapInfo, OptionalInfo, HandleInfo ... adapters for generic walks
//   Type ................ the descriptor
//   TypeBuilder ......... what a declaration calls
//   TypeOf<T>() ......... the descriptor of T, registered on first use
//   (name lookups are in platform/lang/TypeRegistry.h)
//
// Declaring a type. Next to the type, in the same header and namespace, declare a describe function that
// argument-dependent lookup finds, and define it there or in the type's .cpp:
//
//     void DescribeType(lang::TypeBuilder<Foo>& t);
//     void DescribeType(lang::TypeBuilder<Foo>& t) {
//         t.Named("Game.Foo").Base<Bar>().Interface<IFoo>()
//          .Field("speed", &Foo::speed)
//          .Constructor<std::shared_ptr<IBar>>()
//          .Attribute("order", 10);
//     }
//
// A hidden friend (`friend void DescribeType(lang::TypeBuilder<Foo>& t) {...}`) also works and reaches
// private fields. Asking TypeOf for a type without a declaration does not compile. The declaration must be
// visible wherever the type is, so keep it in the type's own header.
//
// Registration. A type is registered the first time TypeOf<T>() runs for it, on any thread; concurrent first
// calls wait for one registration. There is deliberately no static registrar object: static initialisers in
// objects of a static library that nothing references are dropped by the linker, so such types would go
// missing from name lookups without any error. A type that must be found by name before code touched it (a
// service class named only in a settings asset) is touched by its library's registration function, which
// calls TypeRegistry::Register<...>() at start-up.
//
// Declarations only name other types; they must not query them, since types that refer to each other are
// described together and are complete only when the outermost registration returns.
//
// What is automatic: the size, abstractness, a default constructor for default-constructible concrete types
// (listed first), the runtime type of polymorphic objects, the disposal hook of IDisposable objects, and the
// built-in types: void, bool, char16_t, the fixed-width integers, float, double, std::string, std::vector,
// std::map, std::unordered_map, std::optional and std::shared_ptr (a "handle": it shows as its element type).

#include <any>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/lang/IDisposable.h"

namespace lang {

class Type;
class ObjectPtr;
template <class T>
class TypeBuilder;
template <class T>
const Type& TypeOf();

namespace detail {
using CastFn = void* (*)(void*);
struct TypeAccess;
struct FieldData;
}  // namespace detail

enum class TypeKind : uint8_t {
    Void,
    Boolean,
    Char,
    Integer,
    Floating,
    String,
    Enum,
    Record,             ///< classes and structs, interfaces included
    Sequence,           ///< std::vector
    Map,                ///< std::map, std::unordered_map
    Optional,           ///< std::optional
    Handle,             ///< std::shared_ptr: a reference to a (possibly polymorphic) object
    Array,              ///< made at run time by TypeRegistry::ArrayType, for names only
    GenericDefinition,  ///< an open generic such as "System.Collections.Generic.List`1"
    GenericParameter,   ///< a parameter of an open generic
};

// ============================================================================================ AttributeSet

/// Typed metadata by key, for a type or a field (a start-up order, the interface a service is bound under, a
/// serialisation mark). Keys are chosen by the code that reads them.
class AttributeSet {
  public:
    bool Has(std::string_view key) const { return FindAny(key) != nullptr; }
    /// The value under `key`, or nullptr when there is none. A value of another type than V throws
    /// InvalidCastException: asking with the wrong type is a programming error.
    template <class V>
    const V* Find(std::string_view key) const;
    /// The type stored under `key` with Attribute(key, TypeOf<X>()), or nullptr.
    const Type* FindType(std::string_view key) const;
    size_t Size() const { return entries_.size(); }
    /// Sets or replaces a value (declarations do this through TypeBuilder).
    void Set(std::string_view key, std::any value);

  private:
    const std::any* FindAny(std::string_view key) const;
    std::vector<std::pair<std::string, std::any>> entries_;
};

// ============================================================================================ ObjectPtr

/// A shared object with the registered type its pointer points at. It can be seen as any registered base or
/// interface of that type, or of the object's runtime type; the control block is shared (aliasing), so the
/// object lives while any view of it does. A non-null pointer with no control block is a non-owning view.
class ObjectPtr {
  public:
    ObjectPtr() = default;
    ObjectPtr(std::nullptr_t) {}
    /// `object` points at an object of `type` (or at that part of a larger object).
    ObjectPtr(std::shared_ptr<void> object, const Type& type)
        : object_(std::move(object)), type_(object_ ? &type : nullptr) {}
    /// An object of a registered type T.
    template <class T>
    requires(!std::is_void_v<T>) ObjectPtr(std::shared_ptr<T> object);

    void* Get() const { return object_.get(); }
    const std::shared_ptr<void>& Shared() const { return object_; }
    /// The type the pointer points at; nullptr when empty.
    const Type* PointerType() const { return type_; }
    /// The most-derived registered type of the object; the pointer type when that is not polymorphic or the
    /// object's dynamic type is not registered; nullptr when empty.
    const Type* RuntimeType() const;
    /// The same object seen as its runtime type.
    ObjectPtr ToRuntimeType() const;
    /// The same object seen as `target`, a base or interface of its pointer type or of its runtime type;
    /// empty when it is neither.
    ObjectPtr CastTo(const Type& target) const&;
    ObjectPtr CastTo(const Type& target) &&;
    /// The object as T (see CastTo); nullptr when it is not one.
    template <class T>
    std::shared_ptr<T> As() const&;
    template <class T>
    std::shared_ptr<T> As() &&;

    explicit operator bool() const { return object_ != nullptr; }
    /// Same address (the same object seen through the same type).
    friend bool operator==(const ObjectPtr& a, const ObjectPtr& b) { return a.Get() == b.Get(); }
    friend bool operator==(const ObjectPtr& a, std::nullptr_t) { return !a; }

  private:
    friend struct detail::TypeAccess;
    std::shared_ptr<void> object_;
    const Type* type_ = nullptr;
};

// ============================================================================================ Members

/// One field of a record, listed by a type (its own or inherited).
class Field {
  public:
    const std::string& Name() const;
    const Type& FieldType() const;
    /// The type whose declaration lists the field.
    const Type& DeclaringType() const;
    const AttributeSet& Attributes() const;
    /// The field inside `object`, which points at an object of the type this field was listed by.
    void* Get(void* object) const;
    const void* Get(const void* object) const { return Get(const_cast<void*>(object)); }

  private:
    friend struct detail::TypeAccess;
    const detail::FieldData* data_ = nullptr;
    std::vector<detail::CastFn> up_;  ///< casts from the listing type to the declaring type
};

/// A public constructor of a type.
class Constructor {
  public:
    using Invoker = ObjectPtr (*)(std::span<ObjectPtr> arguments);

    const Type& DeclaringType() const { return *declaringType_; }
    const std::vector<const Type*>& ParameterTypes() const { return parameterTypes_; }
    /// A new object of the declaring type. arguments[i] holds an object of parameter i's type, or, for a
    /// std::shared_ptr<U> parameter, an object that can be seen as U; an empty argument passes nullptr or the
    /// parameter type's default value. Arguments may be moved from. Another count throws ArgumentException,
    /// an argument of another type InvalidCastException; errors of the constructor itself pass through.
    ObjectPtr Invoke(std::span<ObjectPtr> arguments) const { return invoke_(arguments); }
    /// "Void .ctor(Game.IA, Game.IB)", for error texts.
    std::string Signature() const;

  private:
    friend struct detail::TypeAccess;
    const Type* declaringType_ = nullptr;
    std::vector<const Type*> parameterTypes_;
    Invoker invoke_ = nullptr;
};

// ============================================================================================ Adapters

/// Enum members, in declaration order, with their values widened to 64 bits.
class EnumInfo {
  public:
    struct Member {
        std::string name;
        int64_t value = 0;
    };

    const Type& UnderlyingType() const { return *underlying_; }
    const std::vector<Member>& Members() const { return members_; }
    /// Declared as a set of bit flags.
    bool IsFlags() const { return flags_; }
    /// The first member with exactly this value, or nullptr.
    const std::string* NameOf(int64_t value) const;
    /// The value of the member of exactly this name (case-sensitive).
    std::optional<int64_t> ValueOf(std::string_view name) const;
    /// The value as text the way logs print it: the member's name; for flags the names of the set bits joined
    /// by ", " when members cover every bit; otherwise the number.
    std::string Format(int64_t value) const;
    /// Reads or writes an enum value in memory.
    int64_t Get(const void* value) const { return get_(value); }
    void Set(void* value, int64_t v) const { set_(value, v); }

  private:
    friend struct detail::TypeAccess;
    const Type* underlying_ = nullptr;
    std::vector<Member> members_;
    bool flags_ = false;
    bool unsigned_ = false;  ///< the underlying type is unsigned (values are kept as their bit pattern)
    int64_t (*get_)(const void*) = nullptr;
    void (*set_)(void*, int64_t) = nullptr;
};

/// A std::vector. Elements are reached by address; Append adds a default element and gives its address.
class SequenceInfo {
  public:
    const Type& ElementType() const { return *element_; }
    size_t Size(const void* sequence) const { return size_(sequence); }
    void Clear(void* sequence) const { clear_(sequence); }
    void* Append(void* sequence) const { return append_(sequence); }
    /// Element `index`; an index past the end throws ArgumentOutOfRangeException.
    void* At(void* sequence, size_t index) const { return at_(sequence, index); }
    const void* At(const void* sequence, size_t index) const {
        return at_(const_cast<void*>(sequence), index);
    }

  private:
    friend struct detail::TypeAccess;
    const Type* element_ = nullptr;
    size_t (*size_)(const void*) = nullptr;
    void (*clear_)(void*) = nullptr;
    void* (*append_)(void*) = nullptr;
    void* (*at_)(void*, size_t) = nullptr;
};

/// A std::map or std::unordered_map.
class MapInfo {
  public:
    const Type& KeyType() const { return *key_; }
    const Type& ValueType() const { return *value_; }
    size_t Size(const void* map) const { return size_(map); }
    void Clear(void* map) const { clear_(map); }
    /// The value under the key that `fillKey(void* key)` writes into a default key object; a missing entry is
    /// added with a default value first. Nothing is added when fillKey throws.
    template <class F>
    void* Emplace(void* map, F&& fillKey) const;
    /// Calls `f(const void* key, const void* value)` for every entry, in the map's order.
    template <class F>
    void ForEach(const void* map, F&& f) const;

  private:
    friend struct detail::TypeAccess;
    using KeyFiller = void (*)(void* context, void* key);
    using EntryVisitor = void (*)(void* context, const void* key, const void* value);
    const Type* key_ = nullptr;
    const Type* value_ = nullptr;
    size_t (*size_)(const void*) = nullptr;
    void (*clear_)(void*) = nullptr;
    void* (*emplace_)(void*, KeyFiller, void*) = nullptr;
    void (*forEach_)(const void*, EntryVisitor, void*) = nullptr;
};

/// A std::optional.
class OptionalInfo {
  public:
    const Type& ElementType() const { return *element_; }
    bool HasValue(const void* optional) const { return hasValue_(optional); }
    void Reset(void* optional) const { reset_(optional); }
    /// Replaces the content by a default value and gives its address.
    void* Emplace(void* optional) const { return emplace_(optional); }
    /// The content's address, or nullptr when empty.
    void* Value(void* optional) const { return value_(optional); }
    const void* Value(const void* optional) const { return value_(const_cast<void*>(optional)); }

  private:
    friend struct detail::TypeAccess;
    const Type* element_ = nullptr;
    bool (*hasValue_)(const void*) = nullptr;
    void (*reset_)(void*) = nullptr;
    void* (*emplace_)(void*) = nullptr;
    void* (*value_)(void*) = nullptr;
};

/// A std::shared_ptr<E>, the way polymorphic records are held.
class HandleInfo {
  public:
    const Type& ElementType() const { return *element_; }
    /// The object the handle holds, seen as E; empty for a null handle.
    ObjectPtr Get(const void* handle) const { return get_(handle); }
    /// Points the handle at `value` seen as E (empty resets it); a value that is not an E throws
    /// InvalidCastException and leaves the handle as it was.
    void Set(void* handle, const ObjectPtr& value) const { set_(handle, value); }

  private:
    friend struct detail::TypeAccess;
    const Type* element_ = nullptr;
    ObjectPtr (*get_)(const void*) = nullptr;
    void (*set_)(void*, const ObjectPtr&) = nullptr;
};

// ============================================================================================ AfterReadHook

/// The type attribute (TypeBuilder::AfterRead) of a record whose registered fields alone do not make a whole
/// object: a map rebuilt from stored lists, a value parsed from stored text, a mesh whose bounds follow its
/// vertices. Every reader that sets registered fields calls it through Type::AfterRead once it has set them.
struct AfterReadHook {
    static constexpr const char* Key = "lang.after-read";
    /// Completes `object` (an object of the declaring type); a non-empty result is the problem with the data.
    std::string (*finish)(void* object) = nullptr;
};

// ============================================================================================ Type

class Type {
  public:
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    // ---- Names
    /// "Namespace.Sub.Name", nested types after '+' ("Game.Outer+Inner"); a closed generic is its
    /// definition's name with its arguments' full names: "System.Collections.Generic.List`1[[System.Int32]]".
    const std::string& FullName() const { return fullName_; }
    /// The name without namespace or declaring type: "Inner", "Int32", "List`1".
    const std::string& Name() const { return name_; }
    const std::string& Namespace() const { return namespace_; }
    /// The name error texts show: built-in types by keyword ("int", "string"), generics with their arguments
    /// in angle brackets ("System.Collections.Generic.Dictionary<string, int>", open: "...Dictionary<,>"),
    /// arrays with brackets ("int[,]"), a handle as its element, anything else by its full name.
    const std::string& DisplayName() const { return displayName_; }

    // ---- Kind
    TypeKind Kind() const { return kind_; }
    /// Nothing constructs it directly: an abstract class, an interface, an open generic.
    bool IsAbstract() const { return abstract_; }
    bool IsInterface() const { return interface_; }
    bool IsGenericType() const { return genericDefinition_ != nullptr; }
    bool IsGenericTypeDefinition() const { return kind_ == TypeKind::GenericDefinition; }
    /// A small number unique to this type in the process, dense from 0, for tables indexed by type.
    size_t Index() const { return index_; }
    /// The C++ type; nullptr for types made at run time (arrays, open generics and their parameters).
    const std::type_info* CppType() const { return cppType_; }
    size_t Size() const { return size_; }

    // ---- Hierarchy
    /// The declared base class, or nullptr.
    const Type* BaseType() const { return base_; }
    /// Every interface the type can be seen as, inherited ones included, nearest first.
    const std::vector<const Type*>& Interfaces() const { return interfaces_; }
    /// True for the type itself and every base and interface, however far up.
    bool IsAssignableTo(const Type& target) const;
    /// `object` (an object of this type) seen as `target`, or nullptr when target is not a base or interface.
    void* CastPointer(void* object, const Type& target) const;

    // ---- Generics and elements
    /// The open definition of a closed generic, or nullptr.
    const Type* GenericTypeDefinition() const { return genericDefinition_; }
    /// The arguments of a closed generic, or the parameters of a definition.
    const std::vector<const Type*>& GenericArguments() const { return genericArguments_; }
    /// The element of a sequence, optional, handle or array; nullptr otherwise.
    const Type* ElementType() const { return element_; }
    int ArrayRank() const { return rank_; }

    // ---- Members
    /// Every field, the type's own first, then its base's, each level in declaration order.
    const std::vector<Field>& Fields() const { return fields_; }
    /// The fields the type's own declaration lists.
    const std::vector<Field>& DeclaredFields() const { return declaredFields_; }
    /// The first field of that name in Fields() (a derived field hides a base one), or nullptr.
    const Field* FindField(std::string_view name) const;
    /// The public constructors, in declaration order (an automatic default constructor first).
    const std::vector<Constructor>& Constructors() const { return constructors_; }
    const Constructor* DefaultConstructor() const;
    /// A new object from the parameterless constructor; InvalidOperationException when there is none.
    ObjectPtr CreateInstance() const;
    /// A new object from the parameterless constructor made with `new`, for owners that keep objects in a
    /// std::unique_ptr (a game object keeps its components so). The caller owns it and deletes it as this
    /// type or through a polymorphic base. nullptr when the type is abstract or not default-constructible.
    void* NewObject() const { return newObject_ ? newObject_() : nullptr; }

    // ---- Adapters (nullptr when the kind does not match)
    const EnumInfo* Enum() const { return enum_.get(); }
    const SequenceInfo* Sequence() const { return sequence_.get(); }
    const MapInfo* Map() const { return map_.get(); }
    const OptionalInfo* Optional() const { return optional_.get(); }
    const HandleInfo* Handle() const { return handle_.get(); }

    const AttributeSet& Attributes() const { return attributes_; }

    // ---- Reading
    /// Whether this type or a base declares an after-read hook.
    bool HasAfterRead() const;
    /// What every reader of registered fields (JSON readers, templates, copies of objects) calls once it has
    /// set the fields of `object`, an object of this type: the after-read hooks of its base chain, the
    /// farthest base first. The first non-empty result is the problem with the data (the rest do not run); ""
    /// otherwise.
    std::string AfterRead(void* object) const;

    // ---- Objects of this type
    /// The most-derived registered type of `object`; this type when it is not polymorphic or the dynamic type
    /// is not registered.
    const Type& RuntimeTypeOf(const void* object) const;
    /// The address of the most-derived object (the object itself when the type is not polymorphic).
    void* MostDerived(void* object) const;
    /// The object's disposal interface, or nullptr when its runtime type has none.
    IDisposable* AsDisposable(void* object) const;

    friend bool operator==(const Type& a, const Type& b) { return &a == &b; }

  private:
    friend struct detail::TypeAccess;
    Type(const std::type_info* cppType, size_t index) : index_(index), cppType_(cppType) {}

    struct BaseLink {
        const Type* type;
        detail::CastFn cast;
        bool isBase;  ///< declared with Base<>, not Interface<>
    };
    struct Ancestor {
        const Type* type;
        std::vector<detail::CastFn> path;
    };
    enum State : uint8_t { New, Describing, Ready };

    std::string fullName_;
    std::string name_;
    std::string namespace_;
    std::string displayName_;
    TypeKind kind_ = TypeKind::Record;
    bool abstract_ = false;
    bool interface_ = false;
    size_t index_;
    const std::type_info* cppType_;
    size_t size_ = 0;

    std::vector<BaseLink> links_;
    const Type* base_ = nullptr;
    std::vector<const Type*> interfaces_;
    std::vector<Ancestor> ancestors_;

    const Type* genericDefinition_ = nullptr;
    std::vector<const Type*> genericArguments_;
    const Type* element_ = nullptr;
    int rank_ = 0;

    std::vector<std::unique_ptr<detail::FieldData>> fieldData_;
    std::vector<Field> declaredFields_;
    std::vector<Field> fields_;
    std::vector<Constructor> constructors_;

    std::unique_ptr<EnumInfo> enum_;
    std::unique_ptr<SequenceInfo> sequence_;
    std::unique_ptr<MapInfo> map_;
    std::unique_ptr<OptionalInfo> optional_;
    std::unique_ptr<HandleInfo> handle_;
    AttributeSet attributes_;

    const Type* (*runtimeType_)(const void*) = nullptr;
    void* (*mostDerived_)(void*) = nullptr;
    IDisposable* (*asDisposable_)(void*) = nullptr;
    void* (*newObject_)() = nullptr;

    std::atomic<State> state_{New};
    bool namesDone_ = false;
    bool hierarchyDone_ = false;
    bool displayDone_ = false;
};

// ============================================================================================ TypeBuilder

/// What a type's declaration calls; each call returns the builder so calls chain.
template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(Type& type) : type_(type) {}

    /// The full name: "Namespace.Sub.Name", a nested type after '+' ("Game.Outer+Inner").
    TypeBuilder& Named(std::string_view fullName);
    /// A closed generic: the definition's full name, each generic level with its parameter count after a
    /// grave accent ("Game.Unit`1", "Game.Outer`1+Inner`1"), and the type arguments in order.
    template <class... Args>
    TypeBuilder& Generic(std::string_view definitionName);
    /// The base class (at most one).
    template <class B>
    TypeBuilder& Base();
    /// An implemented interface (each recorded with its own cast, so multiple inheritance works).
    template <class I>
    TypeBuilder& Interface();
    /// Marks the type itself as an interface.
    TypeBuilder& AsInterface();
    /// The next field, in declaration order.
    template <class C, class M>
    requires std::is_same_v<C, T> TypeBuilder& Field(std::string_view name, M C::*member);
    /// An attribute of the field declared last.
    template <class V>
    TypeBuilder& FieldAttribute(std::string_view key, V value);
    /// A public constructor with these parameter types (as declared: std::shared_ptr<IBar> for a service).
    template <class... Args>
    TypeBuilder& Constructor();
    /// A type attribute. A type is stored as `const Type*` (read it with FindType); text as std::string.
    template <class V>
    TypeBuilder& Attribute(std::string_view key, V value);
    TypeBuilder& Attribute(std::string_view key, const Type& value);
    TypeBuilder& Attribute(std::string_view key, const char* value);
    /// An enum member, in declaration order.
    template <class E>
    requires(std::is_enum_v<E>&& std::is_same_v<E, T>) TypeBuilder& Value(std::string_view name, E value);
    /// Marks an enum as a set of bit flags.
    TypeBuilder& Flags() requires std::is_enum_v<T>;
    /// The after-read hook (AfterReadHook): a function without captures taking T&, returning nothing or the
    /// problem as text.
    template <class F>
    TypeBuilder& AfterRead(F finish);

  private:
    friend struct detail::TypeAccess;
    Type& type_;
};

}  // namespace lang

#include "platform/lang/detail/TypeDetail.h"
