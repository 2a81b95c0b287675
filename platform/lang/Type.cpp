// The registry's work: registration rounds, names, hierarchy, display names, casts, and the built-in types.
//
// Index
//   Registration rounds .... Complete, FinishRound, Reset
//   Names .................. SetNames, generic definitions, display names
//   Hierarchy .............. ancestors with their cast paths, interfaces, inherited fields
//   Objects ................ casts, runtime types
//   Members and adapters ... Field, Constructor, EnumInfo, AttributeSet
//   Built-in types

#include "platform/lang/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/lang/TypeTables.h"

namespace lang {
namespace detail {

TypeTables& TypeTables::Get() {
    // Allocated once and never deleted, so descriptors stay usable by code that runs during static
    // destruction.
    static TypeTables* tables = new TypeTables;
    return *tables;
}

namespace {

std::string CppName(const std::type_info* cppType) {
    if (!cppType) return "?";
    // The demangler returns memory from malloc, hence the free below, which also accepts the null
    // it gives on failure. The raw type name is used in that case.
    int status = 0;
    char* demangled = abi::__cxa_demangle(cppType->name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : cppType->name();
    std::free(demangled);
    return name;
}

// The sixteen built-in types that error texts show by keyword.
const char* Keyword(std::string_view fullName) {
    static const std::map<std::string_view, const char*> keywords = {
        {"System.Boolean", "bool"},    {"System.Byte", "byte"},     {"System.Char", "char"},
        {"System.Decimal", "decimal"}, {"System.Double", "double"}, {"System.Single", "float"},
        {"System.Int32", "int"},       {"System.Int64", "long"},    {"System.Object", "object"},
        {"System.SByte", "sbyte"},     {"System.Int16", "short"},   {"System.String", "string"},
        {"System.UInt32", "uint"},     {"System.UInt64", "ulong"},  {"System.UInt16", "ushort"},
        {"System.Void", "void"},
    };
    auto it = keywords.find(fullName);
    return it == keywords.end() ? nullptr : it->second;
}

// Type parameters declared by a generic definition name: the counts after each grave accent, summed over the
// nesting levels ("Game.Outer`1+Inner`2" declares three).
size_t DeclaredArity(std::string_view name) {
    size_t total = 0;
    for (size_t tick = name.find('`'); tick != std::string_view::npos; tick = name.find('`', tick + 1)) {
        size_t n = 0;
        // Reads a count of several digits: for `12 it computes 1, then 1 x 10 + 2 = 12. A grave
        // accent with no digits after it adds zero.
        for (size_t i = tick + 1; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
            n = n * 10 + static_cast<size_t>(name[i] - '0');
        total += n;
    }
    return total;
}

[[noreturn]] void ThrowDuplicateName(const std::string& name) {
    throw InvalidOperationException("Two types are declared with the name '" + name + "'.");
}

}  // namespace

// Holds the work behind the entry points further down. Complete, InternGenericDefinition and
// MakeArray take the tables' mutex themselves; FinishRound and the Compute functions rely on
// Complete already holding it.
struct TypeAccess::Impl {
    static Type* New(const std::type_info* cppType) {
        // The atomic counter gives each descriptor a different index, even when two are created at
        // once without the mutex.
        return new Type(cppType, TypeTables::Get().nextIndex.fetch_add(1));
    }

    // ============================================================================== Registration rounds

    static const Type& Complete(Type& type, void (*describe)(Type&)) {
        TypeTables& tables = TypeTables::Get();
        std::lock_guard lock(tables.mutex);
        // Ready, or being described further up this thread's stack: declarations that refer to each other
        // get each other's (incomplete) descriptors.
        if (type.state_.load(std::memory_order_relaxed) != Type::New) return type;
        // Marked before describe runs, so a type that reaches itself through another declaration
        // returns above instead of recursing for ever.
        type.state_.store(Type::Describing, std::memory_order_relaxed);
        // Nested calls add to the same round. If describing A asks for B, depth goes 1, 2, 1, 0,
        // and only at 0 are A and B finished together.
        tables.round.push_back(&type);
        ++tables.depth;
        try {
            describe(type);
        } catch (...) {
            // Only the outermost call resets, because types further up the stack are still being
            // described while the exception passes through the inner ones.
            if (--tables.depth == 0) {
                for (Type* t : tables.round) Reset(*t);
                tables.round.clear();
            }
            throw;
        }
        if (--tables.depth == 0) FinishRound(tables);
        return type;
    }

    // Everything derived from the declarations is computed once every type of the round is described.
    static void FinishRound(TypeTables& tables) {
        // The list is taken out of the tables first, so they hold an empty round whether this
        // function succeeds or throws.
        std::vector<Type*> round = std::move(tables.round);
        tables.round.clear();
        try {
            // Each pass covers the whole round before the next begins, since display names are
            // built from the full names. Within a pass, a type first finishes those it depends on,
            // and the done flags stop it being computed twice when its own turn comes.
            for (Type* t : round) ComputeNames(*t);
            for (Type* t : round) ComputeHierarchy(*t);
            for (Type* t : round) ComputeDisplayName(*t);
            // All names are checked before any is entered in the tables, so a duplicate leaves no
            // entries to take back. The table lookup finds clashes with earlier rounds, and the
            // set finds clashes inside this one.
            std::set<std::string_view> seen;
            for (Type* t : round) {
                if (!IsNamed(*t)) continue;
                auto it = tables.byFullName.find(t->fullName_);
                if ((it != tables.byFullName.end() && it->second != t) || !seen.insert(t->fullName_).second)
                    ThrowDuplicateName(t->fullName_);
            }
        } catch (...) {
            for (Type* t : round) Reset(*t);
            throw;
        }
        for (Type* t : round) {
            if (IsNamed(*t)) {
                tables.byFullName.emplace(t->fullName_, t);
                tables.byShortName[t->name_].push_back(t);
            }
            if (t->cppType_) tables.byCppType.emplace(std::type_index(*t->cppType_), t);
            // Stored last, with release order: a thread that reads Ready with an acquire load also
            // sees everything written to the descriptor before it.
            t->state_.store(Type::Ready, std::memory_order_release);
        }
    }

    // A failed registration leaves its types as if never described, so the next use tries again.
    static void Reset(Type& t) {
        // Anything that describing or computing writes has to be cleared here, or the next attempt
        // would start with leftovers such as doubled links. The descriptor itself, its C++ type
        // and its index stay, so references already handed out still point at the same object.
        t.fullName_.clear();
        t.name_.clear();
        t.namespace_.clear();
        t.displayName_.clear();
        t.kind_ = TypeKind::Record;
        t.abstract_ = t.interface_ = false;
        t.size_ = 0;
        t.links_.clear();
        t.base_ = nullptr;
        t.interfaces_.clear();
        t.ancestors_.clear();
        t.genericDefinition_ = nullptr;
        t.genericArguments_.clear();
        t.element_ = nullptr;
        t.rank_ = 0;
        t.declaredFields_.clear();
        t.fields_.clear();
        t.fieldData_.clear();
        t.constructors_.clear();
        t.enum_.reset();
        t.sequence_.reset();
        t.map_.reset();
        t.optional_.reset();
        t.handle_.reset();
        t.attributes_ = AttributeSet();
        t.runtimeType_ = nullptr;
        t.mostDerived_ = nullptr;
        t.asDisposable_ = nullptr;
        t.newObject_ = nullptr;
        t.namesDone_ = t.hierarchyDone_ = t.displayDone_ = false;
        t.state_.store(Type::New, std::memory_order_relaxed);
    }

    // Types the name tables hold: not handles, closed generics, parameters or arrays (their names repeat).
    static bool IsNamed(const Type& t) {
        return t.kind_ != TypeKind::Handle && t.kind_ != TypeKind::GenericParameter &&
               t.kind_ != TypeKind::Array && !t.genericDefinition_;
    }

    // Types of earlier rounds are finished; only types of the current round are written here.
    static Type& Mutable(const Type& t) { return const_cast<Type&>(t); }

    // ============================================================================== Names

    static void ComputeNames(Type& t) {
        if (t.namesDone_) return;
        if (t.kind_ == TypeKind::Handle) {
            // The element may come later in the same round, so it is named first; a handle then
            // shares all its names.
            ComputeNames(Mutable(*t.element_));
            t.fullName_ = t.element_->fullName_;
            t.name_ = t.element_->name_;
            t.namespace_ = t.element_->namespace_;
        } else if (t.genericDefinition_) {
            // Each argument gets its own brackets: Game.Pair`2 with System.Int32 and System.String
            // becomes Game.Pair`2[[System.Int32],[System.String]]. The short name stays that of
            // the definition, Pair`2.
            std::string full = t.genericDefinition_->fullName_ + "[[";
            for (size_t i = 0; i < t.genericArguments_.size(); ++i) {
                ComputeNames(Mutable(*t.genericArguments_[i]));
                if (i > 0) full += "],[";
                full += t.genericArguments_[i]->fullName_;
            }
            t.fullName_ = full + "]]";
            t.name_ = t.genericDefinition_->name_;
            t.namespace_ = t.genericDefinition_->namespace_;
        } else if (t.fullName_.empty()) {
            throw InvalidOperationException("The declaration of the C++ type '" + CppName(t.cppType_) +
                                            "' gives it no name; call Named() in its DescribeType.");
        }
        t.namesDone_ = true;
    }

    static std::string GenericDisplayName(const std::string& definitionName,
                                          const std::vector<const Type*>& args) {
        std::string out;
        // Counts the arguments used so far across nesting levels, since they come as one flat
        // list. Game.Outer`1+Inner`2 with int, string and bool gives Game.Outer<int>+Inner<string,
        // bool>: the first level takes one argument, the second the remaining two.
        size_t argument = 0;
        size_t start = 0;
        while (true) {
            size_t plus = definitionName.find('+', start);
            std::string_view level(definitionName.data() + start,
                                   (plus == std::string::npos ? definitionName.size() : plus) - start);
            size_t tick = level.find('`');
            if (tick == std::string_view::npos) {
                out += level;
            } else {
                out += level.substr(0, tick);
                size_t count = DeclaredArity(level);
                out += '<';
                for (size_t j = 0; j < count && argument + j < args.size(); ++j) {
                    out += args[argument + j]->displayName_;
                    if (j + 1 == count || argument + j + 1 >= args.size()) continue;
                    out += ',';
                    // Real arguments are separated by a comma and a space, open parameters by a
                    // comma alone.
                    if (args[argument + j + 1]->kind_ != TypeKind::GenericParameter) out += ' ';
                }
                out += '>';
                argument += count;
            }
            if (plus == std::string::npos) break;
            out += '+';
            start = plus + 1;
        }
        return out;
    }

    static void ComputeDisplayName(Type& t) {
        if (t.displayDone_) return;
        if (t.kind_ == TypeKind::Handle) {
            ComputeDisplayName(Mutable(*t.element_));
            t.displayName_ = t.element_->displayName_;
        } else if (t.genericDefinition_) {
            // The arguments' display names are pasted into this one, so they must be ready first,
            // whatever their place in the round.
            for (const Type* a : t.genericArguments_) ComputeDisplayName(Mutable(*a));
            t.displayName_ = GenericDisplayName(t.genericDefinition_->fullName_, t.genericArguments_);
        } else if (const char* keyword = Keyword(t.fullName_)) {
            t.displayName_ = keyword;
        } else {
            t.displayName_ = t.fullName_;
        }
        t.displayDone_ = true;
    }

    static const Type& InternGenericDefinition(std::string_view name, size_t argumentCount) {
        TypeTables& tables = TypeTables::Get();
        std::lock_guard lock(tables.mutex);
        // One name always yields the same descriptor, which lets definitions be compared by
        // address. A second request must agree on both the kind and the number of parameters.
        if (auto it = tables.byFullName.find(name); it != tables.byFullName.end()) {
            if (it->second->kind_ != TypeKind::GenericDefinition) ThrowDuplicateName(std::string(name));
            if (it->second->genericArguments_.size() != argumentCount) ThrowArity(name, argumentCount);
            return *it->second;
        }
        // The count in the name must match the arguments, and a name that declares none is refused
        // even when zero are asked for.
        if (DeclaredArity(name) != argumentCount || argumentCount == 0) ThrowArity(name, argumentCount);
        // A definition needs no describe step, so it skips the rounds: all its data is filled in
        // here, and the done flags keep the Compute functions from touching it.
        Type* d = New(nullptr);
        SetNames(*d, name);
        d->kind_ = TypeKind::GenericDefinition;
        d->abstract_ = true;
        for (size_t i = 0; i < argumentCount; ++i) {
            Type* p = New(nullptr);
            p->kind_ = TypeKind::GenericParameter;
            p->abstract_ = true;
            // Parameters are called T0, T1 and so on, and stay out of the name tables because
            // every definition repeats them. Their display name is not set, so Game.Pair`2 itself
            // shows as Game.Pair<,>.
            p->fullName_ = p->name_ = "T" + std::to_string(i);
            p->namesDone_ = p->hierarchyDone_ = p->displayDone_ = true;
            p->state_.store(Type::Ready, std::memory_order_release);
            d->genericArguments_.push_back(p);
        }
        d->displayName_ = GenericDisplayName(d->fullName_, d->genericArguments_);
        d->namesDone_ = d->hierarchyDone_ = d->displayDone_ = true;
        d->state_.store(Type::Ready, std::memory_order_release);
        tables.byFullName.emplace(d->fullName_, d);
        tables.byShortName[d->name_].push_back(d);
        return *d;
    }

    [[noreturn]] static void ThrowArity(std::string_view name, size_t count) {
        throw InvalidOperationException("The generic definition name '" + std::string(name) +
                                        "' does not declare " + std::to_string(count) + " type parameters.");
    }

    static const Type& MakeArray(TypeTables& tables, const Type& element, int rank) {
        if (rank < 1) throw ArgumentOutOfRangeException("rank");
        std::lock_guard lock(tables.mutex);
        // One descriptor per element and rank, so repeated requests return the same address and
        // array types can be compared by it.
        auto key = std::make_pair(&element, rank);
        if (auto it = tables.arrays.find(key); it != tables.arrays.end()) return *it->second;
        // One comma fewer than the rank: rank 1 gives [] and rank 3 gives [,,].
        std::string brackets = "[" + std::string(static_cast<size_t>(rank - 1), ',') + "]";
        Type* a = New(nullptr);
        a->kind_ = TypeKind::Array;
        a->abstract_ = true;
        a->element_ = &element;
        a->rank_ = rank;
        // The element's names are copied at this point, so it must have them before an array of it
        // is made.
        a->fullName_ = element.fullName_ + brackets;
        a->name_ = element.name_ + brackets;
        a->namespace_ = element.namespace_;
        // The innermost element, then each level's brackets from the outermost in.
        const Type* inner = &element;
        while (inner->kind_ == TypeKind::Array) inner = inner->element_;
        // Full and display names order the brackets differently. A rank 2 array of int[] has the
        // full name System.Int32[][,], the new brackets last, but displays as int[,][], the
        // outermost first as in C# source.
        std::string display = inner->displayName_ + brackets;
        for (const Type* level = &element; level->kind_ == TypeKind::Array; level = level->element_)
            display += "[" + std::string(static_cast<size_t>(level->rank_ - 1), ',') + "]";
        a->displayName_ = display;
        a->namesDone_ = a->hierarchyDone_ = a->displayDone_ = true;
        a->state_.store(Type::Ready, std::memory_order_release);
        tables.arrays.emplace(key, a);
        return *a;
    }

    // ============================================================================== Hierarchy

    static void AddAncestor(Type& t, const Type* type, std::vector<CastFn> path) {
        for (const auto& a : t.ancestors_)
            if (a.type == type) return;  // a diamond: the first path found wins
        t.ancestors_.push_back({type, std::move(path)});
    }

    static void ComputeHierarchy(Type& t) {
        if (t.hierarchyDone_) return;
        // Links are finished first, because their complete ancestor lists are copied below. A
        // cycle of links would never end here, as the done flag is set only on the last line.
        for (const auto& link : t.links_) ComputeHierarchy(Mutable(*link.type));
        // Direct links go in before inherited ancestors, so a type that is both keeps its one-step
        // path.
        for (const auto& link : t.links_) AddAncestor(t, link.type, {link.cast});
        for (const auto& link : t.links_) {
            for (const auto& a : link.type->ancestors_) {
                // The path is this type's own cast followed by the linked type's path. If D links
                // to B and B to A, A gets D to B, then B to A.
                std::vector<CastFn> path{link.cast};
                path.insert(path.end(), a.path.begin(), a.path.end());
                AddAncestor(t, a.type, std::move(path));
            }
        }
        // Whatever is an ancestor but not on the chain of base classes counts as an interface,
        // including interfaces that come through a base class.
        std::set<const Type*> baseChain;
        for (const Type* b = t.base_; b; b = b->base_) baseChain.insert(b);
        t.interfaces_.clear();
        for (const auto& a : t.ancestors_)
            if (!baseChain.count(a.type)) t.interfaces_.push_back(a.type);

        // Own fields come before inherited ones. FindField takes the first match, so a field that
        // repeats a base class name hides the inherited one.
        t.fields_ = t.declaredFields_;
        if (t.base_) {
            CastFn toBase = nullptr;
            for (const auto& link : t.links_)
                if (link.isBase) toBase = link.cast;
            for (Field f : t.base_->fields_) {
                // The copied field still expects a pointer to the base, so the cast to it goes in
                // front of the steps it already has. The copy shares its data with the original,
                // which the declaring type owns.
                f.up_.insert(f.up_.begin(), toBase);
                t.fields_.push_back(std::move(f));
            }
        }
        t.hierarchyDone_ = true;
    }

    // ============================================================================== Objects

    static void* CastObjectSlow(const ObjectPtr& object, const Type& target) {
        const Type& from = *object.PointerType();
        // Tried first with the type the pointer was stored under, which covers upcasts without
        // asking the object for its runtime type.
        if (void* p = from.CastPointer(object.Get(), target)) return p;
        if (!from.runtimeType_) return nullptr;
        const Type* runtime = from.runtimeType_(object.Get());
        // An equal runtime type would only repeat the search that has just failed.
        if (!runtime || runtime == &from) return nullptr;
        // The runtime type's cast steps start from the whole object, so the pointer is moved there
        // first. This makes downcasts work, and casts between two unrelated bases of one object.
        return runtime->CastPointer(from.mostDerived_(object.Get()), target);
    }
};

// ---- Entry points declared in TypeDetail.h

Type* NewType(const std::type_info* cppType) {
    return TypeAccess::Impl::New(cppType);
}

const Type& Complete(Type& type, void (*describe)(Type&)) {
    return TypeAccess::Impl::Complete(type, describe);
}

void* CastObjectSlow(const ObjectPtr& object, const Type& target) {
    return TypeAccess::Impl::CastObjectSlow(object, target);
}

const Type& InternGenericDefinition(std::string_view fullName, size_t argumentCount) {
    return TypeAccess::Impl::InternGenericDefinition(fullName, argumentCount);
}

const Type& MakeArrayType(TypeTables& tables, const Type& element, int rank) {
    return TypeAccess::Impl::MakeArray(tables, element, rank);
}

const Type* FindByCppType(const std::type_info& cppType) {
    TypeTables& tables = TypeTables::Get();
    std::lock_guard lock(tables.mutex);
    auto it = tables.byCppType.find(std::type_index(cppType));
    // Types appear here only once their round has finished, so null also covers a type that is
    // still being described.
    return it == tables.byCppType.end() ? nullptr : it->second;
}

void ThrowCannotConvert(const ObjectPtr& object, const Type& target) {
    // The runtime type is dereferenced, so the object must not be an empty pointer; callers have
    // to handle that case before they get here.
    throw InvalidCastException("Object of type '" + object.RuntimeType()->DisplayName() +
                               "' cannot be converted to type '" + target.DisplayName() + "'.");
}

void ThrowParameterCount() {
    throw ArgumentException("Parameter count mismatch.");
}

// ---- Declaration steps

void TypeAccess::SetNames(Type& t, std::string_view fullName) {
    if (fullName.empty()) throw ArgumentException("A type name cannot be empty.", "fullName");
    t.fullName_ = fullName;
    size_t plus = fullName.find('+');
    // The namespace is looked for only before the first plus. For Game.Outer+Inner the head is
    // Game.Outer, the namespace Game and the short name Inner, taken after the last plus. A name
    // with neither dot nor plus has an empty namespace and is its own short name.
    std::string_view head = fullName.substr(0, plus);
    size_t dot = head.rfind('.');
    t.namespace_ = dot == std::string_view::npos ? std::string() : std::string(head.substr(0, dot));
    size_t last = plus == std::string_view::npos ? dot : fullName.rfind('+');
    t.name_ = last == std::string_view::npos ? fullName : fullName.substr(last + 1);
}

void TypeAccess::SetGeneric(Type& t, const Type& definition, std::vector<const Type*> arguments) {
    t.genericDefinition_ = &definition;
    t.genericArguments_ = std::move(arguments);
}

void TypeAccess::AddLink(Type& t, const Type& target, CastFn cast, bool isBase) {
    // Checked before the link is stored, so a refused second base leaves the type unchanged. Order
    // matters too: where two links lead to the same ancestor, the one declared first supplies the
    // path.
    if (isBase && t.base_) throw InvalidOperationException("A type declares one base class at most.");
    t.links_.push_back({&target, cast, isBase});
    if (isBase) t.base_ = &target;
}

void TypeAccess::AddConstructor(Type& t, std::vector<const Type*> parameters, Constructor::Invoker invoke) {
    if (t.interface_) throw InvalidOperationException("An interface declares no constructors.");
    for (const auto& c : t.constructors_)
        if (c.parameterTypes_ == parameters) return;  // the automatic default constructor declared again
    Constructor c;
    c.declaringType_ = &t;
    c.parameterTypes_ = std::move(parameters);
    c.invoke_ = invoke;
    t.constructors_.push_back(std::move(c));
}

FieldData& TypeAccess::AddField(Type& t, std::string_view name, const Type& fieldType,
                                std::unique_ptr<FieldAccess> a) {
    // Only this type's own fields are compared, so repeating the name of a base class field is
    // allowed.
    for (const auto& f : t.fieldData_)
        if (f->name == name)
            throw InvalidOperationException("The field '" + std::string(name) + "' is declared twice.");
    auto data = std::make_unique<FieldData>();
    data->name = name;
    data->type = &fieldType;
    data->declaringType = &t;
    data->access = std::move(a);
    Field field;
    // The field keeps a raw pointer into data that the type owns through unique_ptr. The data
    // stays in place when the vector grows, so this pointer and the returned reference remain
    // valid until the type is reset.
    field.data_ = data.get();
    t.declaredFields_.push_back(std::move(field));
    t.fieldData_.push_back(std::move(data));
    return *t.fieldData_.back();
}

AttributeSet& TypeAccess::LastFieldAttributes(Type& t) {
    // Attributes go to the field declared last, so they must be set before the next field is
    // declared.
    if (t.fieldData_.empty())
        throw InvalidOperationException("FieldAttribute needs a field declared before it.");
    return t.fieldData_.back()->attributes;
}

}  // namespace detail

// ================================================================================ Type

bool Type::IsAssignableTo(const Type& target) const {
    if (&target == this) return true;
    // The list already holds indirect ancestors, so one flat search is enough.
    for (const auto& a : ancestors_)
        if (a.type == &target) return true;
    return false;
}

void* Type::CastPointer(void* object, const Type& target) const {
    if (&target == this) return object;
    for (const auto& a : ancestors_) {
        if (a.type != &target) continue;
        // Each step takes the result of the one before, since a base part may lie at another
        // address than the whole object. The target is looked up among ancestors only, so a cast
        // down to a derived type returns null.
        for (detail::CastFn step : a.path) object = step(object);
        return object;
    }
    return nullptr;
}

const Field* Type::FindField(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.Name() == name) return &f;
    return nullptr;
}

const Constructor* Type::DefaultConstructor() const {
    for (const auto& c : constructors_)
        if (c.ParameterTypes().empty()) return &c;
    return nullptr;
}

bool Type::HasAfterRead() const {
    // Follows base classes only, as AfterRead does; a hook on an interface is not found.
    for (const Type* t = this; t; t = t->base_)
        if (t->attributes_.Has(AfterReadHook::Key)) return true;
    return false;
}

std::string Type::AfterRead(void* object) const {
    if (!object) return {};
    // Base hooks run first, each with the pointer moved to its own class. The first text that is
    // not empty is returned as the problem and stops the more derived hooks; an empty text means
    // success.
    if (base_) {
        std::string problem = base_->AfterRead(CastPointer(object, *base_));
        if (!problem.empty()) return problem;
    }
    const auto* hook = attributes_.Find<AfterReadHook>(AfterReadHook::Key);
    return hook && hook->finish ? hook->finish(object) : std::string();
}

ObjectPtr Type::CreateInstance() const {
    const Constructor* c = DefaultConstructor();
    if (!c)
        throw InvalidOperationException("No parameterless constructor defined for type '" + displayName_ +
                                        "'.");
    return c->Invoke({});
}

const Type& Type::RuntimeTypeOf(const void* object) const {
    // With no way to ask the object, or no object, the static type is the answer, so callers
    // always get a valid reference.
    if (!runtimeType_ || !object) return *this;
    const Type* runtime = runtimeType_(object);
    return runtime ? *runtime : *this;
}

void* Type::MostDerived(void* object) const {
    return mostDerived_ && object ? mostDerived_(object) : object;
}

IDisposable* Type::AsDisposable(void* object) const {
    return asDisposable_ && object ? asDisposable_(object) : nullptr;
}

// ================================================================================ ObjectPtr

const Type* ObjectPtr::RuntimeType() const {
    return type_ ? &type_->RuntimeTypeOf(Get()) : nullptr;
}

ObjectPtr ObjectPtr::ToRuntimeType() const {
    const Type* runtime = RuntimeType();
    // An empty pointer leaves here as well, because both sides are null, so the dereference below
    // always has a type.
    if (runtime == type_) return *this;
    // The new pointer shares ownership with the old one but holds the address of the whole object,
    // so the object lives until the last of either is gone.
    return ObjectPtr(std::shared_ptr<void>(object_, type_->MostDerived(Get())), *runtime);
}

ObjectPtr ObjectPtr::CastTo(const Type& target) const& {
    void* p = detail::CastObject(*this, target);
    // A failed cast gives an empty pointer instead of throwing, and this one keeps its object
    // either way.
    return p ? ObjectPtr(std::shared_ptr<void>(object_, p), target) : ObjectPtr();
}

ObjectPtr ObjectPtr::CastTo(const Type& target) && {
    void* p = detail::CastObject(*this, target);
    if (!p) return ObjectPtr();
    // The type is cleared because the object is moved out on the next line; otherwise the source
    // would name a type while holding nothing. A failed cast has returned by then and leaves the
    // source untouched.
    type_ = nullptr;
    return ObjectPtr(std::shared_ptr<void>(std::move(object_), p), target);
}

// ================================================================================ Members and adapters

const std::string& Field::Name() const {
    return data_->name;
}
const Type& Field::FieldType() const {
    return *data_->type;
}
const Type& Field::DeclaringType() const {
    return *data_->declaringType;
}
const AttributeSet& Field::Attributes() const {
    return data_->attributes;
}

void* Field::Get(void* object) const {
    // Walks from the type this field was looked up on to the one that declares it, so the object
    // must be of the former type. The list is empty for a type's own fields.
    for (detail::CastFn step : up_) object = step(object);
    return data_->access->Get(object);
}

std::string Constructor::Signature() const {
    std::string text = "Void .ctor(";
    for (size_t i = 0; i < parameterTypes_.size(); ++i) {
        if (i > 0) text += ", ";
        text += parameterTypes_[i]->DisplayName();
    }
    return text + ")";
}

const std::string* EnumInfo::NameOf(int64_t value) const {
    // When several members share a value, the one declared first gives the name.
    for (const auto& m : members_)
        if (m.value == value) return &m.name;
    return nullptr;
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const {
    for (const auto& m : members_)
        if (m.name == name) return m.value;
    return std::nullopt;
}

std::string EnumInfo::Format(int64_t value) const {
    // An exact match wins, even for flags, so a named combination shows its own name and is not
    // split into parts.
    if (const std::string* name = NameOf(value)) return *name;
    auto bits = static_cast<uint64_t>(value);
    if (flags_ && bits != 0) {
        std::vector<const Member*> byValue;
        for (const auto& m : members_)
            if (m.value != 0) byValue.push_back(&m);
        // Values are compared as unsigned, so one with the top bit set sorts first although it is
        // negative as int64_t. The stable sort keeps the declaration order of equal values.
        std::stable_sort(byValue.begin(), byValue.end(), [](const Member* a, const Member* b) {
            return static_cast<uint64_t>(a->value) > static_cast<uint64_t>(b->value);
        });
        std::vector<const Member*> picked;
        uint64_t rest = bits;
        for (const Member* m : byValue) {
            auto v = static_cast<uint64_t>(m->value);
            // A member is picked only if all its bits are still left, and it then uses them up.
            // With A = 1, B = 2 and C = 4, value 5 picks C, leaves 1, skips B and picks A.
            if ((rest & v) == v && (rest & v) != 0) {
                picked.push_back(m);
                rest &= ~v;
            }
        }
        // Bits that no member covers discard the picked names: 9 with the same members leaves 8
        // and prints as 9.
        if (rest == 0) {
            std::string text;
            // Picked from the largest down but written from the smallest up, so 5 reads A, C.
            for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
                if (!text.empty()) text += ", ";
                text += (*it)->name;
            }
            return text;
        }
    }
    // An unsigned enum prints its bit pattern, so a stored -1 shows as 18446744073709551615.
    return unsigned_ ? std::to_string(bits) : std::to_string(value);
}

const std::any* AttributeSet::FindAny(std::string_view key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

const Type* AttributeSet::FindType(std::string_view key) const {
    const Type* const* type = Find<const Type*>(key);
    // The entry holds a pointer, so the search returns a pointer to that pointer. A missing entry
    // and a stored null both come back as null.
    return type ? *type : nullptr;
}

void AttributeSet::Set(std::string_view key, std::any value) {
    // Setting a key again replaces its value in place, so each key has one entry and keeps its
    // position.
    for (auto& [k, v] : entries_) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

// ================================================================================ Built-in types

#define LANG_BUILTIN(CppType, FullName, TypeKindValue)                             \
    void DescribeType(TypeBuilder<CppType>& t) {                                   \
        t.Named(FullName);                                                         \
        detail::TypeAccess::SetKind(detail::TypeAccess::Target(t), TypeKindValue); \
    }

// The full names given here are also the keys of the table in Keyword. A name changed in one place
// only would make error texts show the full name instead of the keyword.
LANG_BUILTIN(void, "System.Void", TypeKind::Void)
LANG_BUILTIN(bool, "System.Boolean", TypeKind::Boolean)
LANG_BUILTIN(char16_t, "System.Char", TypeKind::Char)
LANG_BUILTIN(int8_t, "System.SByte", TypeKind::Integer)
LANG_BUILTIN(uint8_t, "System.Byte", TypeKind::Integer)
LANG_BUILTIN(int16_t, "System.Int16", TypeKind::Integer)
LANG_BUILTIN(uint16_t, "System.UInt16", TypeKind::Integer)
LANG_BUILTIN(int32_t, "System.Int32", TypeKind::Integer)
LANG_BUILTIN(uint32_t, "System.UInt32", TypeKind::Integer)
LANG_BUILTIN(int64_t, "System.Int64", TypeKind::Integer)
LANG_BUILTIN(uint64_t, "System.UInt64", TypeKind::Integer)
LANG_BUILTIN(float, "System.Single", TypeKind::Floating)
LANG_BUILTIN(double, "System.Double", TypeKind::Floating)
LANG_BUILTIN(std::string, "System.String", TypeKind::String)

#undef LANG_BUILTIN

void DescribeType(TypeBuilder<IDisposable>& t) {
    t.Named("System.IDisposable").AsInterface();
}

}  // namespace lang
