/*
 * Checks which constructor the container picks for an implementation and what it reports when it
 * cannot pick one. Small classes record the constructor that ran, and their type descriptions tell
 * the container the parameter types. A table-driven test registers some of IA and IB and an
 * implementation for IC, requests IC, and compares the recorded parameter count or the error text.
 * Further tests cover collection parameters, a retry after a failed choice, the kind of call site
 * built, and dependency loops.
 */
#include <gtest/gtest.h>

#include "host/CallSiteFactory.h"
#include "host/ServiceContainer.h"
#include "host/ServiceDescriptorExtensions.h"
#include "host/ServiceProviderEngine.h"
#include "tests/host/TestServices.h"

namespace host_test {

using APtr = std::shared_ptr<IA>;
using BPtr = std::shared_ptr<IB>;

/// Records which constructor made it (its parameter count).
struct Chooser : IC {
    // Stays -1 when the constructor that ran records nothing, as in Ambiguous, so such a run
    // cannot pass for a real choice.
    int used = -1;
    APtr a;
    BPtr b;
};

// The one-parameter constructor needs a subset of what the other needs. With IA and IB served the
// larger one wins; with IA alone the smaller is the one that can be filled.
struct TwoOrOne final : Chooser {
    TwoOrOne(APtr x, BPtr y) { used = 2, a = std::move(x), b = std::move(y); }
    explicit TwoOrOne(APtr x) { used = 1, a = std::move(x); }
};
// Neither parameter list contains the other, so with IA and IB both served there is no best
// constructor and the request fails.
struct Ambiguous final : Chooser {
    explicit Ambiguous(APtr) {}
    explicit Ambiguous(BPtr) {}
};
// Here the shared parameter stands second in the longer list, so the subset has to be found by
// type and not by position.
struct Subset final : Chooser {
    Subset(APtr x, BPtr y) { used = 2, a = std::move(x), b = std::move(y); }
    explicit Subset(BPtr) { used = 1; }
};
// With nothing registered, the option to inject defaults decides. When it is on, IA is filled with
// null and the longer constructor runs, giving 1; when it is off, the parameterless one runs,
// giving 0.
struct WithDefaults final : Chooser {
    WithDefaults() { used = 0; }
    explicit WithDefaults(APtr x) { used = 1, a = std::move(x); }
};
struct NeedsB final : Chooser {
    explicit NeedsB(BPtr y) { used = 1, b = std::move(y); }
};
struct Gathers final : IC {
    explicit Gathers(std::vector<APtr> list) : all(std::move(list)) {}
    std::vector<APtr> all;
};
struct Outer {
    struct Hidden : IB {
      private:
        // Being private, this cannot be called from outside, and the type description lists no
        // other constructor, so there is nothing to activate.
        Hidden() = default;
    };
};

inline void DescribeType(lang::TypeBuilder<Chooser>& t) {
    t.Named("Tests.Host.Chooser").Interface<IC>();
}
inline void DescribeType(lang::TypeBuilder<TwoOrOne>& t) {
    t.Named("Tests.Host.TwoOrOne").Base<Chooser>().Constructor<APtr, BPtr>().Constructor<APtr>();
}
inline void DescribeType(lang::TypeBuilder<Ambiguous>& t) {
    t.Named("Tests.Host.Ambiguous").Base<Chooser>().Constructor<APtr>().Constructor<BPtr>();
}
inline void DescribeType(lang::TypeBuilder<Subset>& t) {
    t.Named("Tests.Host.Subset").Base<Chooser>().Constructor<APtr, BPtr>().Constructor<BPtr>();
}
inline void DescribeType(lang::TypeBuilder<WithDefaults>& t) {
    // Lists just the constructor with a parameter. The parameterless one is found without being
    // listed: a choice case expects it to run, and CallSiteKinds counts two constructors.
    t.Named("Tests.Host.WithDefaults").Base<Chooser>().Constructor<APtr>();
}
inline void DescribeType(lang::TypeBuilder<NeedsB>& t) {
    t.Named("Tests.Host.NeedsB").Base<Chooser>().Constructor<BPtr>();
}
inline void DescribeType(lang::TypeBuilder<Gathers>& t) {
    t.Named("Tests.Host.Gathers").Interface<IC>().Constructor<std::vector<APtr>>();
}
inline void DescribeType(lang::TypeBuilder<Outer::Hidden>& t) {
    t.Named("Tests.Host.Outer+Hidden").Interface<IB>();
}

// A -> B -> C -> A, and a second B that leads straight back to A.
struct ICycA {
    virtual ~ICycA() = default;
};
struct ICycB {
    virtual ~ICycB() = default;
};
struct ICycC {
    virtual ~ICycC() = default;
};
// Each implementation takes the next interface in the loop, so none of them can be built before
// the others.
struct CycA final : ICycA {
    explicit CycA(std::shared_ptr<ICycB>) {}
};
struct CycB final : ICycB {
    explicit CycB(std::shared_ptr<ICycC>) {}
};
struct CycC final : ICycC {
    explicit CycC(std::shared_ptr<ICycA>) {}
};
// Registered for ICycB in place of CycB, this shortens the loop to two types.
struct CycB2 final : ICycB {
    explicit CycB2(std::shared_ptr<ICycA>) {}
};
inline void DescribeType(lang::TypeBuilder<ICycA>& t) {
    t.Named("Tests.Host.ICycA").AsInterface();
}
inline void DescribeType(lang::TypeBuilder<ICycB>& t) {
    t.Named("Tests.Host.ICycB").AsInterface();
}
inline void DescribeType(lang::TypeBuilder<ICycC>& t) {
    t.Named("Tests.Host.ICycC").AsInterface();
}
inline void DescribeType(lang::TypeBuilder<CycA>& t) {
    t.Named("Tests.Host.CycA").Interface<ICycA>().Constructor<std::shared_ptr<ICycB>>();
}
inline void DescribeType(lang::TypeBuilder<CycB>& t) {
    t.Named("Tests.Host.CycB").Interface<ICycB>().Constructor<std::shared_ptr<ICycC>>();
}
inline void DescribeType(lang::TypeBuilder<CycC>& t) {
    t.Named("Tests.Host.CycC").Interface<ICycC>().Constructor<std::shared_ptr<ICycA>>();
}
inline void DescribeType(lang::TypeBuilder<CycB2>& t) {
    t.Named("Tests.Host.CycB2").Interface<ICycB>().Constructor<std::shared_ptr<ICycA>>();
}

}  // namespace host_test

namespace {

using namespace host_test;
using host::ServiceContainer;
using lang::TypeOf;

struct ChoiceCase {
    const char* name;
    // Held as a function so that one table can carry cases for different implementation types.
    std::function<void(ServiceContainer&)> registerImplementation;
    bool registerA;
    bool registerB;
    bool injectDefaults;
    int expectedConstructor;  ///< parameter count of the constructor used; -1: the error below
    std::string error;
};

// The test framework finds this through argument-dependent lookup, so it has to stay in the
// namespace of ChoiceCase; otherwise failures would print the raw bytes of the parameter.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ConstructorChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ConstructorChoiceTest, Choice) {
    const ChoiceCase& c = GetParam();
    auto options = std::make_shared<host::ServiceContainerOptions>();
    options->allowToInjectDefaults = c.injectDefaults;
    ServiceContainer container(options);
    // As singletons, IA and IB give the same instance to the constructor and to a later lookup,
    // which lets the test compare pointers.
    if (c.registerA) host::AddSingletonService<A, IA>(container);
    if (c.registerB) host::AddSingletonService<B, IB>(container);
    c.registerImplementation(container);
    if (c.expectedConstructor < 0) {
        // The constructor is chosen when the service is requested, so registering an unusable
        // implementation succeeds and the error appears here.
        EXPECT_EQ(Message([&] { container.GetService<IC>(); }), c.error);
        return;
    }
    // The cast relies on the successful cases using implementations derived from Chooser; Gathers
    // is not, and has its own test.
    auto made = std::dynamic_pointer_cast<Chooser>(container.GetService<IC>());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->used, c.expectedConstructor);
    EXPECT_EQ(made->a, container.GetService<IA>());  // null where nothing serves IA
}

template <class T>
std::function<void(ServiceContainer&)> Implementation() {
    return [](ServiceContainer& container) { host::AddTransientService<T, IC>(container); };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConstructorChoiceTest,
    testing::Values(
        ChoiceCase{"MostParametersWhenAllServed", Implementation<TwoOrOne>(), true, true, false, 2, ""},
        ChoiceCase{"FewerWhenOneIsMissing", Implementation<TwoOrOne>(), true, false, false, 1, ""},
        ChoiceCase{"SubsetIsNoAmbiguity", Implementation<Subset>(), true, true, false, 2, ""},
        ChoiceCase{"SubsetAloneWhenAIsMissing", Implementation<Subset>(), false, true, false, 1, ""},
        ChoiceCase{"DefaultsInjected", Implementation<WithDefaults>(), false, false, true, 1, ""},
        ChoiceCase{"ParameterlessWithoutDefaults", Implementation<WithDefaults>(), false, false, false, 0,
                   ""},
        ChoiceCase{
            "Ambiguous", Implementation<Ambiguous>(), true, true, false, -1,
            "Unable to activate type 'Tests.Host.Ambiguous'. The following constructors are ambiguous:\n"
            "Void .ctor(Tests.Host.IA)\n"
            "Void .ctor(Tests.Host.IB)"},
        ChoiceCase{"NoneUsable", Implementation<NeedsB>(), true, false, false, -1,
                   "No constructor for type 'Tests.Host.NeedsB' can be instantiated using services from the "
                   "service container and default values."},
        ChoiceCase{"NotInstantiableInterface",
                   [](ServiceContainer& container) {
                       // Registers the interface as its own implementation. The descriptor takes
                       // run-time types, so this compiles and is refused on the request.
                       container.AddService(host::ServiceDescriptor<>(host::ServiceLifetime::Transient,
                                                                      TypeOf<IC>(), {{&TypeOf<IC>()}}));
                   },
                   false, false, false, -1,
                   "A suitable constructor for type 'Tests.Host.IC' could not be located. Ensure the type is "
                   "concrete and services are registered for all parameters of a public constructor."},
        ChoiceCase{
            "NoPublicConstructor",
            [](ServiceContainer& container) {
                container.AddService(host::ServiceDescriptor<>(host::ServiceLifetime::Transient,
                                                               TypeOf<Outer::Hidden>(), {{&TypeOf<IC>()}}));
            },
            false, false, false, -1,
            "A suitable constructor for type 'Tests.Host.Outer+Hidden' could not be located. Ensure the "
            "type is concrete and services are registered for all parameters of a public constructor."}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(ConstructorSelectionTest, ACollectionParameterReceivesEveryService) {
    ServiceContainer container;
    host::AddSingletonService<A, IA>(container);
    host::AddTransientService<A2, IA>(container);
    host::AddTransientService<Gathers, IC>(container);
    auto gathers = std::dynamic_pointer_cast<Gathers>(container.GetService<IC>());
    ASSERT_NE(gathers, nullptr);
    ASSERT_EQ(gathers->all.size(), 2U);
    // Services arrive in the order of registration. The transient A2 is compared by name below,
    // because another lookup would create a new instance.
    EXPECT_EQ(gathers->all[0], container.GetServices<IA>()->at(0));  // the singleton itself
    EXPECT_EQ(gathers->all[0]->Name(), "A");
    EXPECT_EQ(gathers->all[1]->Name(), "A2");
}

TEST(ConstructorSelectionTest, AFailedChoiceIsMadeAgainOnTheNextRequest) {
    ServiceContainer container;
    host::AddTransientService<NeedsB, IC>(container);
    EXPECT_NE(Message([&] { container.GetService<IC>(); }).find("No constructor"), std::string::npos);
    // NeedsB could not be built before this line. The same container must succeed now, so the
    // earlier failure may not be remembered for IC.
    host::AddSingletonService<B, IB>(container);
    auto made = std::dynamic_pointer_cast<Chooser>(container.GetService<IC>());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->b, container.GetService<IB>());
}

TEST(ConstructorSelectionTest, CallSiteKinds) {
    host::ServiceProviderEngine engine(nullptr);
    // IA is the one service added here, so TwoOrOne can fill just its one-parameter constructor.
    host::AddSingletonService<A, IA>(engine);
    host::CallSiteFactory factory(engine);
    struct Case {
        const lang::Type& type;
        host::CallSiteKind kind;
    };
    // A single parameterless constructor leaves nothing to choose or to fill, which gives the
    // activator kind. The other two types have several constructors and take parameters.
    const Case cases[] = {
        {TypeOf<A>(), host::CallSiteKind::Activator},               // one parameterless constructor
        {TypeOf<TwoOrOne>(), host::CallSiteKind::Constructor},      // (IA) usable
        {TypeOf<WithDefaults>(), host::CallSiteKind::Constructor},  // two constructors
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.DisplayName());
        // Each case gets a new chain, so nothing recorded for the previous type is carried over.
        host::CallSiteChain chain;
        EXPECT_EQ(factory.CreateConstructorCallSite(c.type, chain)->Kind(), c.kind);
    }
    engine.Dispose();
}

TEST(ConstructorSelectionTest, DependencyCyclesListTheirPath) {
    struct Case {
        const char* name;
        bool viaSecondB;
        const char* message;
    };
    const Case cases[] = {
        {"three", false,
         "A circular dependency was detected for the service of type 'Tests.Host.CycA'.\n"
         "Tests.Host.CycA ->\n"
         "Tests.Host.CycB ->\n"
         "Tests.Host.CycC ->\n"
         "Tests.Host.CycA"},
        {"two", true,
         "A circular dependency was detected for the service of type 'Tests.Host.CycA'.\n"
         "Tests.Host.CycA ->\n"
         "Tests.Host.CycB2 ->\n"
         "Tests.Host.CycA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceContainer container;
        host::AddTransientService<CycA, ICycA>(container);
        if (c.viaSecondB)
            host::AddTransientService<CycB2, ICycB>(container);
        else
            host::AddTransientService<CycB, ICycB>(container);
        // CycC is registered in both cases, but with CycB2 serving ICycB nothing asks for ICycC,
        // so it is absent from the shorter path.
        host::AddTransientService<CycC, ICycC>(container);
        // The path names implementations although the services are requested by interface, and it
        // ends with the type it began with.
        EXPECT_EQ(Message([&] { container.GetService<ICycA>(); }), c.message);
        // Nothing was cached for the types in the loop: asking again reports the same cycle.
        EXPECT_EQ(Message([&] { container.GetService<ICycA>(); }), c.message);
    }
}

}  // namespace
