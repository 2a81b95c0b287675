/*
 * Tests the service container from registration to disposal: which object a request gets, how
 * lifetimes and scopes share objects, and what happens on missing services, failed constructions,
 * cycles, removal and concurrent use. The small service types come first, with DescribeType
 * overloads that give the container their names, interfaces and constructor parameters; the
 * expected error texts contain those names. Each test builds its own container, so registrations
 * do not leak between tests. The disposal log and the counters of Counted are shared by the whole
 * process, however, so tests that depend on them note the log's size beforehand or reset the
 * counter first.
 */
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "host/ServiceContainer.h"
#include "host/ServiceDescriptorExtensions.h"
#include "host/ServiceFluentDescriptorExtensions.h"
#include "tests/host/TestServices.h"

namespace host_test {

/// Needs an IA; a singleton of it shows where its dependency was resolved.
struct UsesA final : IC {
    explicit UsesA(std::shared_ptr<IA> dependency) : a(std::move(dependency)) {}
    std::shared_ptr<IA> a;
};
inline void DescribeType(lang::TypeBuilder<UsesA>& t) {
    t.Named("Tests.Host.UsesA").Interface<IC>().Constructor<std::shared_ptr<IA>>();
}

// Leaf and Branch form a dependency chain: a Branch needs an IB, so the Leaf must exist before the
// Branch can be built. Their fixed log words show in which order the two were disposed.
struct Leaf final : IB, lang::IDisposable {
    void Dispose() override { Disposals().Add("leaf"); }
};
struct Branch final : IC, lang::IDisposable {
    explicit Branch(std::shared_ptr<IB> l) : leaf(std::move(l)) {}
    void Dispose() override { Disposals().Add("branch"); }
    std::shared_ptr<IB> leaf;
};
inline void DescribeType(lang::TypeBuilder<Leaf>& t) {
    t.Named("Tests.Host.Leaf").Interface<IB>().Interface<lang::IDisposable>();
}
inline void DescribeType(lang::TypeBuilder<Branch>& t) {
    t.Named("Tests.Host.Branch")
        .Interface<IC>()
        .Interface<lang::IDisposable>()
        .Constructor<std::shared_ptr<IB>>();
}

struct Faulty final : lang::IDisposable {
    void Dispose() override {
        // The entry is written before the throw, so the log shows that disposal was attempted
        // although the call fails.
        Disposals().Add("faulty");
        throw lang::InvalidOperationException("boom");
    }
};
inline void DescribeType(lang::TypeBuilder<Faulty>& t) {
    t.Named("Tests.Host.Faulty").Interface<lang::IDisposable>();
}

// Implementation types for factory registrations; the factories make the objects.
struct First {};
struct Second {};
struct Third {};
inline void DescribeType(lang::TypeBuilder<First>& t) {
    t.Named("Tests.Host.First");
}
inline void DescribeType(lang::TypeBuilder<Second>& t) {
    t.Named("Tests.Host.Second");
}
inline void DescribeType(lang::TypeBuilder<Third>& t) {
    t.Named("Tests.Host.Third");
}

/// Counts its constructions; the first one fails when `failFirst` is set.
struct Counted final : IB {
    // Both statics outlive a single test. A test that relies on them must set `made` back to 0
    // first, and must clear `failFirst` when it is done.
    static inline std::atomic<int> made{0};
    static inline std::atomic<bool> failFirst{false};
    Counted() {
        // The count goes up even when the constructor throws, so one failure followed by one
        // success leaves `made` at 2. Only the construction that sees 0 can fail.
        if (made++ == 0 && failFirst) throw lang::InvalidOperationException("not yet");
    }
};
inline void DescribeType(lang::TypeBuilder<Counted>& t) {
    t.Named("Tests.Host.Counted").Interface<IB>();
}

// Two services that need each other, for a container that injects defaults.
struct ICycleX {
    // The virtual destructor also makes the type polymorphic, which the dynamic_pointer_cast from
    // ICycleX to CycleX in the cycle test needs.
    virtual ~ICycleX() = default;
};
struct ICycleY {
    virtual ~ICycleY() = default;
};
struct CycleX final : ICycleX {
    // A null `y` is accepted and kept, so a test can tell from `other` whether a default was
    // injected.
    explicit CycleX(std::shared_ptr<ICycleY> y) : other(std::move(y)) {}
    std::shared_ptr<ICycleY> other;
};
struct CycleY final : ICycleY {
    explicit CycleY(std::shared_ptr<ICycleX> x) : other(std::move(x)) {}
    std::shared_ptr<ICycleX> other;
};
inline void DescribeType(lang::TypeBuilder<ICycleX>& t) {
    t.Named("Tests.Host.ICycleX").AsInterface();
}
inline void DescribeType(lang::TypeBuilder<ICycleY>& t) {
    t.Named("Tests.Host.ICycleY").AsInterface();
}
inline void DescribeType(lang::TypeBuilder<CycleX>& t) {
    t.Named("Tests.Host.CycleX").Interface<ICycleX>().Constructor<std::shared_ptr<ICycleY>>();
}
inline void DescribeType(lang::TypeBuilder<CycleY>& t) {
    t.Named("Tests.Host.CycleY").Interface<ICycleY>().Constructor<std::shared_ptr<ICycleX>>();
}

/// Two usable constructors that need different services: its constructor choice fails after probing both.
struct Ambivalent final : IC {
    // The parameters are unnamed because only the signatures matter: the tests never expect an
    // object of this type to be made.
    explicit Ambivalent(std::shared_ptr<ICycleX>) {}
    explicit Ambivalent(std::shared_ptr<IB>) {}
};
inline void DescribeType(lang::TypeBuilder<Ambivalent>& t) {
    t.Named("Tests.Host.Ambivalent")
        .Interface<IC>()
        .Constructor<std::shared_ptr<ICycleX>>()
        .Constructor<std::shared_ptr<IB>>();
}

// Gives a distinct implementation type for each N, so that several threads can each register their
// own. Numbered<3> reports the name "N3".
template <int N>
struct Numbered final : IA {
    std::string Name() const override { return "N" + std::to_string(N); }
};
template <int N>
void DescribeType(lang::TypeBuilder<Numbered<N>>& t) {
    // The number is part of the described name, so Numbered<3> is "Tests.Host.Numbered3" and no
    // two instances share a name. The `template` keyword is required because the type of `t`
    // depends on N.
    t.Named("Tests.Host.Numbered" + std::to_string(N)).template Interface<IA>();
}

}  // namespace host_test

namespace {

using namespace host_test;
using host::ServiceContainer;
using host::ServiceDescriptor;
using host::ServiceLifetime;
using lang::TypeOf;

// ---------------------------------------------------------------------------------------------- requests

TEST(ServiceResolutionTest, ExactRequestsGetTheLastRegisteredAndCollectionRequestsGetAll) {
    ServiceContainer container;
    // The order of these two registrations matters: the single request below must get the later
    // one, A2, while the collection keeps registration order.
    host::AddSingletonService<A, IA>(container);
    host::AddSingletonService<A2, IA>(container);
    using List = std::vector<std::shared_ptr<IA>>;

    EXPECT_EQ(container.GetRequiredService<IA>()->Name(), "A2");
    auto all = container.GetServices<IA>();
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 2U);
    EXPECT_EQ((*all)[0]->Name(), "A");
    EXPECT_EQ((*all)[1]->Name(), "A2");
    EXPECT_EQ((*all)[1], container.GetService<IA>());  // the same singletons
    // The same collection can be requested through its runtime type; the result is then an untyped
    // object that has to be cast back to the list.
    EXPECT_EQ(container.GetService(TypeOf<List>()).As<List>()->size(), 2U);

    // An exact registration of the collection type itself wins over the collection request.
    auto fixed = std::make_shared<List>(List{std::make_shared<A>()});
    // The registered list holds one A, while the two IA registrations would give two elements. A
    // size of 1 therefore proves that the fixed list was returned.
    host::CreateService<List>(container, fixed).BindTo<List>().AsSingleton();
    EXPECT_EQ(container.GetServices<IA>()->size(), 1U);
}

TEST(ServiceResolutionTest, MissingServices) {
    ServiceContainer container;
    // This overload takes the implementation as a runtime type, so the mismatch does not stop the
    // registration. It shows only when a typed request tries to use the object as an IC.
    host::CreateService(container, TypeOf<B>()).BindTo<IC>().AsSingleton();  // B is no IC
    struct Case {
        const char* request;
        std::function<void()> call;
        const char* message;
    };
    // The two collection requests report different types: GetRequiredServices<IB> names the
    // element type, while asking for the vector as a service names the list type.
    const Case cases[] = {
        {"GetRequiredService<IB>", [&] { container.GetRequiredService<IB>(); },
         "There is no service of type 'Tests.Host.IB'."},
        {"GetRequiredService(IB)", [&] { container.GetRequiredService(TypeOf<IB>()); },
         "There is no service of type 'Tests.Host.IB'."},
        {"GetRequiredServices<IB>", [&] { container.GetRequiredServices<IB>(); },
         "There is no service of type 'Tests.Host.IB'."},
        {"GetRequiredService<List<IB>>",
         [&] { container.GetRequiredService<std::vector<std::shared_ptr<IB>>>(); },
         "There is no service of type 'System.Collections.Generic.List<Tests.Host.IB>'."},
        {"an object that is not the type", [&] { container.GetRequiredService<IC>(); },
         "There is no service of type 'Tests.Host.IC'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        // Message returns "no error" when nothing is thrown, so a call that wrongly succeeds fails
        // this comparison too.
        EXPECT_EQ(Message(c.call), c.message);
    }
    EXPECT_EQ(container.GetService<IB>(), nullptr);
    // A collection without registrations is reported as no value, not as an empty vector.
    EXPECT_EQ(container.GetServices<IB>(), std::nullopt);
    EXPECT_EQ(container.GetService<IC>(), nullptr);
    // The untyped request still finds the B registered for IC, because it does not convert the
    // object. The typed request above gets null from the same registration.
    EXPECT_NE(container.GetService(TypeOf<IC>()), nullptr);
}

// ---------------------------------------------------------------------------------------------- lifetimes

struct LifetimeCase {
    ServiceLifetime lifetime;
    bool sameInOneScope;
    // Used for two comparisons: one child scope against another, and a child scope against the
    // container itself.
    bool sameAcrossScopes;
    bool sameInRoot;
};

std::string LifetimeName(ServiceLifetime lifetime) {
    switch (lifetime) {
        case ServiceLifetime::Singleton:
            return "Singleton";
        case ServiceLifetime::Scoped:
            return "Scoped";
        case ServiceLifetime::Transient:
            return "Transient";
    }
    // Reached only for a value outside the three enumerators; it also gives the function a result
    // on that path.
    return "Unknown";
}
// Supplies the suffix of each generated test name. GoogleTest requires these to be unique and made
// of plain letters, digits or underscores, which the lifetime names satisfy.
std::string LifetimeName(const testing::TestParamInfo<LifetimeCase>& info) {
    return LifetimeName(info.param.lifetime);
}
// GoogleTest finds this overload by argument-dependent lookup and prints the lifetime's name for a
// parameter instead of its raw bytes.
void PrintTo(const LifetimeCase& c, std::ostream* os) {
    *os << LifetimeName(c.lifetime);
}

class LifetimeTest : public testing::TestWithParam<LifetimeCase> {};

TEST_P(LifetimeTest, ObjectsAreSharedByLifetimeAndScope) {
    const LifetimeCase& c = GetParam();
    ServiceContainer container;
    container.AddService(ServiceDescriptor<A>(c.lifetime, {{&TypeOf<IA>()}}));
    auto one = container.CreateScope();
    auto two = container.CreateScope();
    // Both returned pointers live until the comparison is finished, so two transients cannot end
    // up at the same address and look equal by accident.
    EXPECT_EQ(one->GetService<IA>() == one->GetService<IA>(), c.sameInOneScope);
    EXPECT_EQ(one->GetService<IA>() == two->GetService<IA>(), c.sameAcrossScopes);
    EXPECT_EQ(container.GetService<IA>() == container.GetService<IA>(), c.sameInRoot);
    // The container acts as a scope of its own: for Scoped, the child's object differs from the
    // root's, although two requests to the root give the same one.
    EXPECT_EQ(one->GetService<IA>() == container.GetService<IA>(), c.sameAcrossScopes);
    one->Dispose();
    two->Dispose();
}

// The flags follow the order of the fields. Scoped, for example, is true, false, true: shared
// within one scope, not across scopes, shared within the root. LifetimeName is overloaded, so its
// bare name could not be passed here; the lambda selects the right version.
INSTANTIATE_TEST_SUITE_P(Lifetimes, LifetimeTest,
                         testing::Values(LifetimeCase{ServiceLifetime::Singleton, true, true, true},
                                         LifetimeCase{ServiceLifetime::Scoped, true, false, true},
                                         LifetimeCase{ServiceLifetime::Transient, false, false, false}),
                         [](const auto& info) { return LifetimeName(info); });

TEST(ServiceResolutionTest, ASingletonsDependenciesComeFromTheRootScope) {
    ServiceContainer container;
    host::AddScopedService<A, IA>(container);
    host::AddSingletonService<UsesA, IC>(container);
    auto scope = container.CreateScope();
    auto user = std::dynamic_pointer_cast<UsesA>(scope->GetService<IC>());
    ASSERT_NE(user, nullptr);
    // The request came through the child scope, yet the scoped A inside the singleton is the
    // root's. The singleton outlives that scope, so it must not hold an object belonging to it.
    EXPECT_EQ(user->a, container.GetService<IA>());
    EXPECT_NE(user->a, scope->GetService<IA>());
    scope->Dispose();
}

TEST(ServiceResolutionTest, TransientsAreCapturedOnlyWhenAskedAndDisposedDependentFirst) {
    for (bool capture : {false, true}) {
        SCOPED_TRACE(capture);
        auto options = std::make_shared<host::ServiceContainerOptions>();
        ServiceContainer container(options);
        host::AddTransientService<Leaf, IB>(container);
        host::AddTransientService<Branch, IC>(container);
        options->captureDisposableTransientServices = capture;  // read when needed, not when constructed
        auto scope = container.CreateScope();
        // Earlier tests and the previous pass may have left entries in the shared log, so only
        // what is added after this point is compared.
        size_t before = Disposals().Entries().size();
        // The result is dropped at once. Whether anything is left to dispose depends on the scope
        // having captured the objects.
        scope->GetService<IC>();
        scope->Dispose();
        auto entries = Disposals().Entries();
        std::vector<std::string> disposed(entries.begin() + static_cast<ptrdiff_t>(before), entries.end());
        // With capture on, the Leaf is made first and the Branch second, and disposal runs
        // backwards: "branch", then "leaf". A Branch can thus still use its Leaf while being
        // disposed. With capture off the list is empty, since destroying the objects logs nothing.
        const std::vector<std::string> expected =
            capture ? std::vector<std::string>{"branch", "leaf"} : std::vector<std::string>{};
        EXPECT_EQ(disposed, expected);
    }
}

TEST(ServiceResolutionTest, AnInstanceIsTheSameObjectWhateverItsLifetimeAndIsNeverDisposed) {
    auto options = std::make_shared<host::ServiceContainerOptions>();
    // Capture is switched on so that the missing disposal is due to the object being a supplied
    // instance, not to transients being ignored.
    options->captureDisposableTransientServices = true;
    ServiceContainer container(options);
    auto instance = std::make_shared<Tracked>("instance");
    host::CreateService<Tracked>(container, instance).BindTo<IA>().AsTransient();
    auto scope = container.CreateScope();
    EXPECT_EQ(scope->GetService<IA>().get(), instance.get());
    EXPECT_EQ(container.GetService<IA>().get(), instance.get());
    scope->Dispose();
    container.Dispose();
    // The whole log can be searched because no other test here uses the name "instance".
    for (const auto& entry : Disposals().Entries()) EXPECT_NE(entry, "instance");
}

TEST(ServiceResolutionTest, ScopesHandOutTheEngineButFactoriesGetTheResolvingScope) {
    ServiceContainer container;
    // Filled in by the factory when it runs, which happens at the request for IA and not at
    // registration.
    host::IServiceProvider* given = nullptr;
    host::AddTransientService<A, IA>(container, [&](host::IServiceProvider& provider) {
        given = &provider;
        return std::make_shared<A>();
    });
    auto scope = container.CreateScope();
    // The same object seen through two interfaces can have two different addresses, so the
    // addresses of the complete objects are compared instead.
    EXPECT_EQ(MostDerived(scope->GetService<host::IServiceProvider>()),
              MostDerived(container.GetService<host::IServiceContainer>()));
    EXPECT_NE(MostDerived(scope->GetService<host::IServiceProvider>()),
              static_cast<const void*>(scope.get()));
    scope->GetService<IA>();
    // The scope is converted to the interface the factory received, so that both sides are
    // pointers to the same base.
    EXPECT_EQ(given, static_cast<host::IServiceProvider*>(scope.get()));
    EXPECT_EQ(&scope->ServiceContainer(), container.GetService<host::IServiceContainer>().get());
    scope->Dispose();
}

TEST(ServiceResolutionTest, ADisposedScopeRefusesRequestsWhileTheContainerGoesOn) {
    ServiceContainer container;
    host::AddSingletonService<A, IA>(container);
    auto scope = container.CreateScope();
    scope->Dispose();
    EXPECT_EQ(Message([&] { scope->GetService<IA>(); }),
              "Cannot access a disposed object.\nObject name: 'IServiceProvider'.");
    EXPECT_NE(container.GetService<IA>(), nullptr);
    // A second Dispose must have no effect; an exception here would fail the test.
    scope->Dispose();
}

TEST(ServiceResolutionTest, AFailedCreationCachesNothing) {
    // Makes the next construction count as the first one, whatever earlier tests have built.
    Counted::made = 0;
    Counted::failFirst = true;
    ServiceContainer container;
    host::AddSingletonService<Counted, IB>(container);
    EXPECT_EQ(Message([&] { container.GetService<IB>(); }), "not yet");
    auto made = container.GetService<IB>();
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(container.GetService<IB>(), made);
    // One failed construction and one successful one. The last request added none, so it was
    // served from the cache.
    EXPECT_EQ(Counted::made, 2);
    // The flag is shared with the other tests: left set, it would make the first construction fail
    // in any test that resets `made` to 0.
    Counted::failFirst = false;
}

// ---------------------------------------------------------------------------------------------- mended
// faults

// Regression: one disposal that threw used to leave every object captured before it undisposed.
TEST(ServiceDisposalTest, EveryCapturedObjectIsDisposedAndTheErrorsReportedTogether) {
    // The same sequence runs for both owners of captured objects: scoped services in a child
    // scope, then singletons in the container.
    for (bool root : {false, true}) {
        SCOPED_TRACE(root ? "container" : "child scope");
        ServiceContainer container;
        auto lifetime = root ? ServiceLifetime::Singleton : ServiceLifetime::Scoped;
        // The name is captured by value because the factory runs after this call has returned.
        // Both branches are converted to ObjectPtr, since a conditional expression needs one
        // common type for the Faulty and the Tracked.
        auto make = [](std::string name) {
            return host::ServiceFactory([name](host::IServiceProvider&) {
                return name == "second" ? lang::ObjectPtr(std::make_shared<Faulty>())
                                        : lang::ObjectPtr(std::make_shared<Tracked>(name));
            });
        };
        container.AddService(
            ServiceDescriptor<>(lifetime, TypeOf<First>(), {{&TypeOf<First>()}}, make("first")));
        container.AddService(
            ServiceDescriptor<>(lifetime, TypeOf<Second>(), {{&TypeOf<Second>()}}, make("second")));
        container.AddService(
            ServiceDescriptor<>(lifetime, TypeOf<Third>(), {{&TypeOf<Third>()}}, make("third")));
        // In the container pass no scope exists and this pointer stays null; `provider` and
        // `dispose` below choose by `root` and do not touch it then.
        std::shared_ptr<host::IServiceScope> scope = root ? nullptr : container.CreateScope();
        host::IServiceProvider& provider = root ? static_cast<host::IServiceProvider&>(container) : *scope;
        // The request order fixes the creation order, first, second, third, and with it the
        // disposal order expected below.
        for (const lang::Type* t : {&TypeOf<First>(), &TypeOf<Second>(), &TypeOf<Third>()})
            provider.GetService(*t);

        size_t before = Disposals().Entries().size();
        auto dispose = [&] { root ? container.Dispose() : scope->Dispose(); };
        try {
            dispose();
            FAIL() << "the faulty disposal should be reported";
        } catch (const lang::AggregateException& e) {
            EXPECT_STREQ(e.what(), "One or more errors occurred. (boom)");
            EXPECT_EQ(e.InnerExceptions().size(), 1U);
        }
        auto entries = Disposals().Entries();
        // Disposal runs in reverse of creation. "first" comes after "faulty", which shows that the
        // exception did not end the loop.
        EXPECT_EQ(std::vector<std::string>(entries.begin() + static_cast<ptrdiff_t>(before), entries.end()),
                  (std::vector<std::string>{"third", "faulty", "first"}));
        dispose();  // a second time: nothing more
        EXPECT_EQ(Disposals().Entries().size(), entries.size());
    }
}

// Regression: with defaults injected, a cycle between call sites built at different times recursed until the
// stack overflowed; it is now reported like any other cycle.
TEST(ServiceCycleTest, ACycleThroughCachedCallSitesIsReported) {
    for (ServiceLifetime lifetime : {ServiceLifetime::Transient, ServiceLifetime::Singleton}) {
        SCOPED_TRACE(static_cast<int>(lifetime));
        auto options = std::make_shared<host::ServiceContainerOptions>();
        // Lets a constructor parameter that nothing serves be filled with a null default; the
        // first request for ICycleX below depends on it.
        options->allowToInjectDefaults = true;
        ServiceContainer container(options);
        container.AddService(ServiceDescriptor<CycleX>(lifetime, {{&TypeOf<ICycleX>()}}));
        // Nothing serves ICycleY yet: X is built with a null Y, and X's call site is kept.
        auto x = std::dynamic_pointer_cast<CycleX>(container.GetService<ICycleX>());
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->other, nullptr);
        // Y's call site finds X's already built and does not walk it again.
        container.AddService(ServiceDescriptor<CycleY>(lifetime, {{&TypeOf<ICycleY>()}}));
        if (lifetime == ServiceLifetime::Singleton) {
            // The X singleton exists already, so Y is made from it without any cycle.
            EXPECT_EQ(std::dynamic_pointer_cast<CycleY>(container.GetService<ICycleY>())->other, x);
            continue;
        }
        // For transients no X is kept, so Y needs a new X, which now needs a Y again. The chain
        // starts and ends with the type whose creation closed the circle.
        EXPECT_EQ(Message([&] { container.GetService<ICycleY>(); }),
                  "A circular dependency was detected for the service of type 'Tests.Host.CycleY'.\n"
                  "Tests.Host.CycleY ->\n"
                  "Tests.Host.CycleX ->\n"
                  "Tests.Host.CycleY");
    }
}

TEST(ServiceCycleTest, ACycleOfSingletonsWithCachedCallSitesIsReported) {
    auto options = std::make_shared<host::ServiceContainerOptions>();
    options->allowToInjectDefaults = true;
    ServiceContainer container(options);
    host::AddSingletonService<CycleX, ICycleX>(container);
    // With IB and ICycleX both registered, each of Ambivalent's constructors is usable, and
    // neither parameter list covers the other.
    host::AddSingletonService<B, IB>(container);
    host::AddTransientService<Ambivalent, IC>(container);
    // Choosing Ambivalent's constructor builds X's call site (nothing serves ICycleY yet) and then fails,
    // so X's site is kept while no X exists.
    EXPECT_NE(Message([&] { container.GetService<IC>(); }).find("ambiguous"), std::string::npos);
    host::AddSingletonService<CycleY, ICycleY>(container);
    // Unlike the singleton pass of the test above, no X object exists yet. Making Y has to make X,
    // which asks for Y again.
    EXPECT_EQ(Message([&] { container.GetService<ICycleY>(); }),
              "A circular dependency was detected for the service of type 'Tests.Host.CycleY'.\n"
              "Tests.Host.CycleY ->\n"
              "Tests.Host.CycleX ->\n"
              "Tests.Host.CycleY");
}

// Regression: an object cached for a removed registration was handed to a new registration of its type.
TEST(ServiceRemovalTest, ANewRegistrationOfARemovedTypeGetsANewObject) {
    for (ServiceLifetime lifetime : {ServiceLifetime::Singleton, ServiceLifetime::Scoped}) {
        SCOPED_TRACE(static_cast<int>(lifetime));
        ServiceContainer container;
        auto scope = container.CreateScope();
        // Kept in a variable because the same descriptor is needed again for the removal.
        const ServiceDescriptor<A> first(lifetime, {{&TypeOf<IA>()}});
        container.AddService(first);
        // Holding the old objects keeps their addresses occupied, so a new object cannot be placed
        // there and be mistaken for the old one below.
        auto inRoot = container.GetService<IA>();
        auto inScope = scope->GetService<IA>();
        ASSERT_TRUE(container.RemoveService(first));
        EXPECT_EQ(container.GetService<IA>(), nullptr);
        // Same lifetime, same types, but a separate registration: the objects cached for the
        // removed one must not be served for it.
        container.AddService(ServiceDescriptor<A>(lifetime, {{&TypeOf<IA>()}}));
        EXPECT_NE(container.GetService<IA>(), inRoot);
        EXPECT_NE(scope->GetService<IA>(), inScope);
        scope->Dispose();
    }
}

// Regression: concurrent first requests raced on unguarded counters and on the first read of call sites.
TEST(ServiceConcurrencyTest, ConcurrentFirstRequestsMakeOneSingleton) {
    Counted::made = 0;
    ServiceContainer container;
    host::AddSingletonService<Counted, IB>(container);
    constexpr int kThreads = 8;
    // Releases all threads together to make their first requests overlap. The count must equal the
    // number of threads that arrive; with fewer arrivals they would wait forever.
    std::barrier start(kThreads);
    // Sized before the threads start, so each one writes only its own element and no lock is
    // needed. The elements are read after the joins.
    std::vector<std::shared_ptr<IB>> seen(kThreads);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes it while the threads are running;
    // everything else is shared by reference.
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = container.GetService<IB>();
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Counted::made, 1);
    for (const auto& s : seen) EXPECT_EQ(s, seen[0]);
}

// The fold over the comma operator starts one thread per N. The type to register must be known at
// compile time, so an ordinary loop could not do this. The threads use `container` and `start` by
// reference, so the caller must join them before either goes out of scope.
template <int... N>
void AddNumbered(ServiceContainer& container, std::barrier<>& start, std::vector<std::thread>& threads,
                 std::integer_sequence<int, N...>) {
    (threads.emplace_back([&] {
        start.arrive_and_wait();
        host::AddTransientService<Numbered<N>, IA>(container);
        // These requests overlap with registrations by other threads. How many services they see
        // depends on timing, so the results are ignored.
        container.GetServices<IA>();
        container.GetService<IA>();
    }),
     ...);
}

TEST(ServiceConcurrencyTest, RegistrationsFromManyThreadsAllCount) {
    constexpr int kThreads = 8;
    ServiceContainer container;
    std::barrier start(kThreads);
    std::vector<std::thread> threads;
    AddNumbered(container, start, threads, std::make_integer_sequence<int, kThreads>());
    for (auto& t : threads) t.join();
    // Eight registrations give a count of 11: the other three are in the container without the
    // test adding them.
    EXPECT_EQ(container.Count(), 3U + kThreads);
    // None of the eight IA registrations may be lost or overwritten by a concurrent one, so the
    // collection must hold one object for each.
    EXPECT_EQ(container.GetServices<IA>()->size(), static_cast<size_t>(kThreads));
}

}  // namespace
