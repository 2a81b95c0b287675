/*
 * Exercises registration in the service container: which descriptors are accepted, what they then
 * resolve to, how they are removed and what is left after disposal. A new container already counts
 * three entries of its own, so the expected counts start from 3. Most tests register through a
 * descriptor or a helper, resolve through an interface and compare the count, so that a rejected
 * registration is seen to leave nothing behind. The rules for exclusive bindings run as a table of
 * step sequences against a fresh container per case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "host/ServiceContainer.h"
#include "host/ServiceDescriptorExtensions.h"
#include "host/ServiceFluentDescriptorExtensions.h"
#include "tests/host/TestServices.h"

namespace {

using namespace host_test;
using host::ServiceBindingOptions;
using host::ServiceContainer;
using host::ServiceDescriptor;
using host::ServiceLifetime;
using lang::TypeOf;

TEST(ServiceRegistrationTest, ANewContainerHoldsItsEngineUnderThreeInterfaces) {
    ServiceContainer container;
    EXPECT_EQ(container.Count(), 3U);
    auto engine = container.GetService<host::IServiceContainer>();
    // Stops the test on null, because the engine is dereferenced from here on.
    ASSERT_NE(engine, nullptr);
    // The engine is an object of its own behind the container. Pointers to different interfaces of
    // one object may hold different addresses, which is why the comparisons go through
    // MostDerived.
    EXPECT_NE(MostDerived(engine), static_cast<const void*>(&container));
    EXPECT_EQ(engine->Count(), 3U);
    EXPECT_EQ(MostDerived(container.GetService<host::IServiceProvider>()), MostDerived(engine));
    EXPECT_EQ(MostDerived(container.GetService<host::IServiceScopeFactory>()), MostDerived(engine));

    // The engine is the same container: what is registered through it resolves through the container.
    host::AddSingletonService<A, IA>(*engine);
    EXPECT_EQ(container.Count(), 4U);
    EXPECT_EQ(container.GetRequiredService<IA>()->Name(), "A");
}

TEST(ServiceRegistrationTest, ADuplicateImplementationTypeIsRejectedWhateverItsBindings) {
    ServiceContainer container;
    host::AddSingletonService<A, IA>(container);
    try {
        // Lifetime and binding both differ from the first registration; the implementation type
        // alone makes it a duplicate.
        container.AddService(ServiceDescriptor<A>(ServiceLifetime::Transient, {{&TypeOf<A>()}}));
        FAIL();
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(
            e.what(),
            "Unable to add a new service of type 'Tests.Host.A'. The service container already contains a "
            "service with the same type.");
    }
    // The three built-in entries plus the first A; the rejected one adds nothing.
    EXPECT_EQ(container.Count(), 4U);
}

// One step of an exclusive-binding scenario: add `implementation` bound to `bindings`, or remove it.
struct Step {
    // Request only resolves IA and ignores the result, so it needs neither an implementation nor
    // bindings.
    enum Op { Add, Remove, Request } op;
    const lang::Type* implementation;
    std::vector<host::ServiceBinding> bindings;
};

// Types are told apart by address, so the table and the comparisons below use pointers to these
// same objects.
const lang::Type& tA = TypeOf<A>();
const lang::Type& tA2 = TypeOf<A2>();
const lang::Type& tIA = TypeOf<IA>();
const lang::Type& tIB = TypeOf<IB>();
constexpr auto None = ServiceBindingOptions::None;
constexpr auto Exclusive = ServiceBindingOptions::Exclusive;

// Expected when the abstraction already has an exclusive owner, whatever the newcomer asks for.
const std::string kReservedExclusive =
    "Unable to make a binding between a service of type 'Tests.Host.A2' and a service abstraction of type "
    "'Tests.Host.IA' because the abstraction is already reserved by another service and marked as exclusive.";
// Expected when the present owners are plain and the newcomer wants the abstraction for itself.
const std::string kReservedByOthers =
    "Unable to make an exclusive binding between a service of type 'Tests.Host.A2' and a service abstraction "
    "of "
    "type 'Tests.Host.IA' because the abstraction is already reserved by other services.";

struct ExclusiveCase {
    const char* name;
    std::vector<Step> steps;          ///< all but the last succeed
    std::string lastError;            ///< empty: the last step succeeds too
    std::vector<std::string> served;  ///< what IA resolves to afterwards, in registration order
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name in place of its
// raw bytes.
void PrintTo(const ExclusiveCase& c, std::ostream* os) {
    *os << c.name;
}

class ExclusiveBindingTest : public testing::TestWithParam<ExclusiveCase> {};

// Runs all steps but the last as preparation, then checks the last one against the expected error,
// and finally lists what IA resolves to.
TEST_P(ExclusiveBindingTest, Rules) {
    const ExclusiveCase& c = GetParam();
    ServiceContainer container;
    // Holds the descriptor of each implementation, A in slot 0 and A2 in slot 1, so that a later
    // Remove step can present an equal one.
    std::vector<std::unique_ptr<ServiceDescriptor<>>> added(2);
    auto run = [&](const Step& step) {
        size_t slot = step.implementation == &tA ? 0 : 1;
        switch (step.op) {
            case Step::Add:
                added[slot] = std::make_unique<ServiceDescriptor<>>(ServiceLifetime::Singleton,
                                                                    *step.implementation, step.bindings);
                container.AddService(*added[slot]);
                break;
            case Step::Remove:
                // A failed ASSERT returns from the lambda only, not from the test, and is allowed
                // here because the lambda returns void.
                ASSERT_TRUE(container.RemoveService(*added[slot]));
                break;
            case Step::Request:
                container.GetService(tIA);
                break;
        }
    };
    // Stops one short of the end, leaving the last step to the code below.
    for (size_t i = 0; i + 1 < c.steps.size(); ++i) run(c.steps[i]);
    // Taken right before the step under test, so the comparison after a rejection covers that step
    // alone.
    size_t countBefore = container.Count();
    if (c.lastError.empty()) {
        run(c.steps.back());
    } else {
        try {
            run(c.steps.back());
            FAIL() << "the last step should fail";
        } catch (const lang::InvalidOperationException& e) {
            // The right side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(e.what(), c.lastError);
        }
        EXPECT_EQ(container.Count(), countBefore);
        EXPECT_EQ(container.GetService(tIB), nullptr);  // a rejected descriptor binds nothing, not even IB
    }
    std::vector<std::string> served;
    // The result is optional; when it holds nothing, the list simply stays empty.
    if (auto all = container.GetServices<IA>())
        for (const auto& s : *all) served.push_back(s->Name());
    EXPECT_EQ(served, c.served);
}

// Two plain bindings share IA in registration order, while an exclusive one tolerates no other
// owner on either side. In "SecondBindingFailsAndTheFirstIsNotMade" IB is free and listed first,
// yet it must not stay bound when IA is refused. The removal cases show that a reservation ends
// with its owner, and the last case that merely asking for IA beforehand reserves nothing. The
// case names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExclusiveBindingTest,
    testing::Values(ExclusiveCase{"BothPlain",
                                  {{Step::Add, &tA, {{&tIA, None}}}, {Step::Add, &tA2, {{&tIA, None}}}},
                                  "",
                                  {"A", "A2"}},
                    ExclusiveCase{"ExclusiveOnEmpty", {{Step::Add, &tA2, {{&tIA, Exclusive}}}}, "", {"A2"}},
                    ExclusiveCase{"ExclusiveAfterPlain",
                                  {{Step::Add, &tA, {{&tIA, None}}}, {Step::Add, &tA2, {{&tIA, Exclusive}}}},
                                  kReservedByOthers,
                                  {"A"}},
                    ExclusiveCase{"PlainAfterExclusive",
                                  {{Step::Add, &tA, {{&tIA, Exclusive}}}, {Step::Add, &tA2, {{&tIA, None}}}},
                                  kReservedExclusive,
                                  {"A"}},
                    ExclusiveCase{
                        "ExclusiveAfterExclusive",
                        {{Step::Add, &tA, {{&tIA, Exclusive}}}, {Step::Add, &tA2, {{&tIA, Exclusive}}}},
                        kReservedExclusive,
                        {"A"}},
                    ExclusiveCase{"SecondBindingFailsAndTheFirstIsNotMade",
                                  {{Step::Add, &tA, {{&tIA, Exclusive}}},
                                   {Step::Add, &tA2, {{&tIB, None}, {&tIA, None}}}},
                                  kReservedExclusive,
                                  {"A"}},
                    ExclusiveCase{"FreeAfterRemovalOfAnExclusive",
                                  {{Step::Add, &tA, {{&tIA, Exclusive}}},
                                   {Step::Remove, &tA, {}},
                                   {Step::Add, &tA2, {{&tIA, Exclusive}}}},
                                  "",
                                  {"A2"}},
                    ExclusiveCase{"PlainAfterRemovalOfAnExclusive",
                                  {{Step::Add, &tA, {{&tIA, Exclusive}}},
                                   {Step::Remove, &tA, {}},
                                   {Step::Add, &tA2, {{&tIA, None}}}},
                                  "",
                                  {"A2"}},
                    ExclusiveCase{"ExclusiveAfterRemovalOfThePlainOne",
                                  {{Step::Add, &tA, {{&tIA, None}}},
                                   {Step::Remove, &tA, {}},
                                   {Step::Add, &tA2, {{&tIA, Exclusive}}}},
                                  "",
                                  {"A2"}},
                    ExclusiveCase{"ExclusiveOnAnAbstractionRequestedBefore",
                                  {{Step::Request, nullptr, {}}, {Step::Add, &tA2, {{&tIA, Exclusive}}}},
                                  "",
                                  {"A2"}}),
    [](const testing::TestParamInfo<ExclusiveCase>& info) { return std::string(info.param.name); });

// Resolving goes by bindings and not by implementation type, so even a request for A itself finds
// nothing, although the entry is counted.
TEST(ServiceRegistrationTest, ADescriptorWithoutBindingsIsStoredButServesNothing) {
    ServiceContainer container;
    container.AddService(ServiceDescriptor<A>(ServiceLifetime::Singleton, {}));
    EXPECT_EQ(container.Count(), 4U);
    EXPECT_EQ(container.GetService(TypeOf<A>()), nullptr);
    EXPECT_EQ(container.GetService<IA>(), nullptr);
}

TEST(ServiceRegistrationTest, FluentRegistrationTakesItsImplementationType) {
    ServiceContainer container;
    // Typed: the instance is registered under the type parameter, not under its class.
    host::CreateService<IA>(container, std::make_shared<A>()).BindTo<IA>().AsSingleton();
    try {
        host::CreateService<IA>(container, std::make_shared<A2>()).BindTo<IA>().AsSingleton();
        FAIL();
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(
            e.what(),
            "Unable to add a new service of type 'Tests.Host.IA'. The service container already contains "
            "a service with the same type.");
    }
    // Untyped: the instance's runtime type, even when the pointer is to an interface.
    host::CreateService(container, lang::ObjectPtr(std::shared_ptr<IA>(std::make_shared<A2>())))
        .BindTo<IC>()
        .AsSingleton();
    // Three built-in entries, the instance registered as IA, and the one registered as A2. The
    // refused second IA is not among them.
    EXPECT_EQ(container.Count(), 5U);
    // A2 was taken from the object's runtime type above, so this pointer to another A2 collides
    // with it, even with a different binding.
    EXPECT_THROW(
        host::CreateService(container, lang::ObjectPtr(std::make_shared<A2>())).BindTo<IB>().AsSingleton(),
        lang::InvalidOperationException);

    // A factory alone names no implementation type.
    EXPECT_THROW(host::CreateService(container)
                     .SetImplementationFactory([](host::IServiceProvider&) { return lang::ObjectPtr(); })
                     .BindTo<IB>()
                     .AsTransient(),
                 lang::ArgumentNullException);
    // Neither the duplicate nor the factory without a type has left an entry.
    EXPECT_EQ(container.Count(), 5U);

    host::CreateService(container, TypeOf<B>()).BindTo<IB>().AsScoped();
    // Type A is still free at this point, because the earlier A instance was registered under IA.
    host::CreateService<A>(container).BindTo(TypeOf<IA>()).AsTransient();
    EXPECT_NE(container.GetService<IB>(), nullptr);
    EXPECT_EQ(container.GetService<IA>()->Name(), "A");
}

lang::ObjectPtr MakeA(host::IServiceProvider&) {
    return lang::ObjectPtr(std::make_shared<A>());
}
// Does the same as MakeA but is a different function, so two descriptors can differ in their
// factory alone.
lang::ObjectPtr MakeOtherA(host::IServiceProvider&) {
    return lang::ObjectPtr(std::make_shared<A>());
}

TEST(ServiceRegistrationTest, RemoveServiceNeedsAnEqualDescriptor) {
    auto instance = std::make_shared<A>();
    // The reference for all comparisons: transient, implemented by A, bound first to IA and then
    // to IB, both without options, and made by MakeA.
    const ServiceDescriptor<> registered(ServiceLifetime::Transient, tA, {{&tIA, None}, {&tIB, None}}, MakeA);
    struct Case {
        const char* name;
        ServiceDescriptor<> descriptor;
    };
    // Near misses of the registered descriptor. Binding order counts: IB before IA is not equal to
    // IA before IB, though the pairs are the same. So do the options of a single binding, and a
    // missing factory does not match a present one.
    const Case differing[] = {
        {"lifetime",
         ServiceDescriptor<>(ServiceLifetime::Singleton, tA, {{&tIA, None}, {&tIB, None}}, MakeA)},
        {"factory",
         ServiceDescriptor<>(ServiceLifetime::Transient, tA, {{&tIA, None}, {&tIB, None}}, MakeOtherA)},
        {"no factory", ServiceDescriptor<>(ServiceLifetime::Transient, tA, {{&tIA, None}, {&tIB, None}})},
        {"binding order",
         ServiceDescriptor<>(ServiceLifetime::Transient, tA, {{&tIB, None}, {&tIA, None}}, MakeA)},
        {"binding options",
         ServiceDescriptor<>(ServiceLifetime::Transient, tA, {{&tIA, Exclusive}, {&tIB, None}}, MakeA)},
        {"one binding less", ServiceDescriptor<>(ServiceLifetime::Transient, tA, {{&tIA, None}}, MakeA)},
        {"instance", ServiceDescriptor<>(lang::ObjectPtr(instance), {{&tIA, None}, {&tIB, None}})},
        {"other type",
         ServiceDescriptor<>(ServiceLifetime::Transient, tA2, {{&tIA, None}, {&tIB, None}}, MakeA)},
    };
    ServiceContainer container;
    container.AddService(registered);
    for (const auto& c : differing) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(container.RemoveService(c.descriptor));
        // A refused removal changes nothing: three built-in entries plus the registered one, which
        // still resolves.
        EXPECT_EQ(container.Count(), 4U);
        EXPECT_NE(container.GetService<IA>(), nullptr);
    }
    // An equal descriptor (here a copy, sharing the factory) removes it and frees both abstractions.
    const ServiceDescriptor<> copy = registered;
    EXPECT_TRUE(container.RemoveService(copy));
    EXPECT_EQ(container.Count(), 3U);
    EXPECT_EQ(container.GetService<IA>(), nullptr);
    EXPECT_EQ(container.GetService(tIB), nullptr);
    // The descriptor is no longer there, so a second removal reports false instead of throwing.
    EXPECT_FALSE(container.RemoveService(copy));
}

TEST(ServiceRegistrationTest, ADisposedContainerRefusesEverythingButCount) {
    ServiceContainer container;
    host::AddSingletonService<A, IA>(container);
    container.Dispose();
    const std::string message = "Cannot access a disposed object.\nObject name: 'IServiceContainer'.";
    // Each call would be valid on a live container: B is not registered yet and IA is. The
    // exception can therefore be put down to the disposal.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"AddService", [&] { host::AddSingletonService<B, IB>(container); }},
        {"RemoveService",
         [&] { container.RemoveService(ServiceDescriptor<A>(ServiceLifetime::Singleton, {})); }},
        {"CreateScope", [&] { container.CreateScope(); }},
        {"GetService", [&] { container.GetService<IA>(); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        try {
            call();
            // Reached only if a call does not throw; it ends the whole test at that call.
            FAIL();
        } catch (const lang::ObjectDisposedException& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    // The count stays readable and still includes the registered service, as disposal does not
    // reset it.
    EXPECT_EQ(container.Count(), 4U);
    // A second disposal has to pass without an exception.
    container.Dispose();
}

TEST(ServiceRegistrationTest, OnlyTheMultiThreadModeIsSupported) {
    auto options = std::make_shared<host::ServiceContainerOptions>();
    options->mode = static_cast<host::ServiceContainerMode>(1);
    try {
        // The mode is checked in the constructor, so no container comes into being with an
        // unsupported one.
        ServiceContainer container(options);
        FAIL();
    } catch (const lang::NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Mode");
    }
}

TEST(ServiceRegistrationTest, ShortHelpersRegisterByLifetimeAndSource) {
    ServiceContainer container;
    auto instance = std::make_shared<A>();
    host::AddSingletonService<A, IA>(container, instance);
    host::AddTransientService<B, IB>(container,
                                     [](host::IServiceProvider&) { return std::make_shared<B>(); });
    host::AddScopedService<A2, IA>(container);
    // Three built-in entries plus one for each helper call.
    EXPECT_EQ(container.Count(), 6U);
    auto all = container.GetServices<IA>();
    // The optional is dereferenced next, so the test has to stop here if it is empty.
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 2U);
    // A singleton given as an instance is handed out as that same object, and first, because it
    // was registered before A2.
    EXPECT_EQ((*all)[0].get(), instance.get());
    EXPECT_EQ((*all)[1]->Name(), "A2");
    // Both results stay alive until the comparison is done, so the second object cannot reuse the
    // address of the first, and differing pointers really mean two objects.
    EXPECT_NE(container.GetService<IB>(), container.GetService<IB>());
}

}  // namespace
