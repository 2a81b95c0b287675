/*
 * Exercises the static Services access point: named getters that keep what they find, descriptors
 * that register a service only when a lifetime ends the chain, and scene objects handed out as
 * services. The container is shared static state, so the tests on descriptors compare its count
 * with one taken beforehand, not with a fixed number. Asking both a named getter and GetService
 * tells a kept reference from what the container holds at that moment.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/services/Services.h"
#include "host/ServiceDescriptor.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/services/RecordingPopups.h"

namespace framework {
namespace {

using FakePopups = fakes::Popups;
using fakes::OtherPopups;

class ServicesTest : public testing::FrameworkTest {};

struct IBanner {
    virtual ~IBanner() = default;
    friend void DescribeType(lang::TypeBuilder<IBanner>& t) {
        t.Named("Tests.Services.IBanner").AsInterface();
    }
};
// Both a component and a service: the engine creates it, and callers see it through IBanner.
class Banner : public engine::Behaviour, public IBanner {
    friend void DescribeType(lang::TypeBuilder<Banner>& t) {
        t.Named("Tests.Services.Banner").Base<engine::Behaviour>().Interface<IBanner>();
    }
};

class ServicesWithEngineTest : public testing::EngineFrameworkTest {};

TEST_F(ServicesTest, GettersOfServicesNothingProvidesAnswerNull) {
    // The second round asks again after a miss, which must give null just as the first did.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(Services::SoundManager(), nullptr);
        EXPECT_EQ(Services::AbTestService(), nullptr);
        EXPECT_EQ(Services::AtTrackingManager(), nullptr);
        EXPECT_EQ(Services::NotificationManager(), nullptr);
        EXPECT_EQ(Services::EventsSamplingService(), nullptr);
    }
}

TEST_F(ServicesTest, AGetterAsksUntilItFindsItsServiceThenKeepsIt) {
    EXPECT_EQ(Services::SystemPopupService(), nullptr);  // not bound yet: nothing kept
    auto popups = std::make_shared<FakePopups>();
    Services::CreateServiceSingleton<ISystemPopupService, FakePopups>(popups);
    EXPECT_EQ(Services::SystemPopupService(), popups);
    // Removing the registration does not clear the kept reference.
    ASSERT_TRUE(Services::Container().RemoveService(
        host::ServiceDescriptor<FakePopups>(popups, {{&lang::TypeOf<ISystemPopupService>()}})));
    // GetService asks the container and finds nothing, while the named getter answers from the
    // reference it kept.
    EXPECT_EQ(Services::GetService<ISystemPopupService>(), nullptr);
    EXPECT_EQ(Services::SystemPopupService(), popups);
}

TEST_F(ServicesTest, ADescriptorRegistersNothingUntilItIsEndedWithALifetime) {
    size_t before = Services::Container().Count();
    auto descriptor = Services::CreateService<ISystemPopupService, FakePopups>();
    EXPECT_EQ(Services::Container().Count(), before);
    EXPECT_EQ(Services::GetService<ISystemPopupService>(), nullptr);
    // This call does the registering; before it the descriptor is only a description.
    descriptor.AsTransient();
    // Keeping this instance alive matters: if it were released, the next one could be given the
    // same address and the comparison below would fail by chance.
    auto a = Services::GetService<ISystemPopupService>();
    EXPECT_NE(a, nullptr);
    EXPECT_NE(Services::GetService<ISystemPopupService>(), a);  // transient: a new one each time
}

TEST_F(ServicesTest, AnInstanceOfAnotherImplementationRegistersNothingAndRaisesNothing) {
    // Held as the interface, so the compiler cannot see that the class differs from the one named
    // below. The mismatch has to be found at run time.
    std::shared_ptr<ISystemPopupService> other = std::make_shared<OtherPopups>();
    EXPECT_FALSE((Services::CreateService<ISystemPopupService, FakePopups>(other).has_value()));
    EXPECT_NO_THROW((Services::CreateServiceSingleton<ISystemPopupService, FakePopups>(other)));
    // A null instance is treated like one of the wrong class: no registration and no exception.
    EXPECT_NO_THROW((Services::CreateServiceSingleton<ISystemPopupService, FakePopups>(
        std::shared_ptr<ISystemPopupService>())));
    EXPECT_EQ(Services::GetService<ISystemPopupService>(), nullptr);
    // The same call with an instance of the named implementation registers it.
    std::shared_ptr<ISystemPopupService> fake = std::make_shared<FakePopups>();
    Services::CreateServiceSingleton<ISystemPopupService, FakePopups>(fake);
    EXPECT_EQ(Services::GetService<ISystemPopupService>(), fake);
}

TEST_F(ServicesTest, GetRequiredServiceNamesTheMissingType) {
    // The exception is caught by hand because its text is compared. That text carries the type's
    // registered name, not its C++ name.
    try {
        Services::GetRequiredService<IPrivacyManager>();
        ADD_FAILURE() << "no error";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "There is no service of type 'Modules.General.Abstraction.IPrivacyManager'.");
    }
}

// A ready scene object becomes a service as it is, once the chain is ended; the plain form starts unbound.
TEST_F(ServicesWithEngineTest, ComponentServicesHandOutTheReadyObjectItself) {
    auto* banner = engine::GameObject::Create("Banner")->AddComponent<Banner>();
    const size_t before = Services::Container().Count();
    auto descriptor = Services::CreateComponentService<IBanner, Banner>(banner);
    EXPECT_EQ(Services::Container().Count(), before);
    descriptor.AsSingleton();
    std::shared_ptr<IBanner> resolved = Services::GetService<IBanner>();
    // IBanner is the second base of Banner, so its part may lie at another address than the object
    // itself. The cast gives the pointer to compare with.
    EXPECT_EQ(resolved.get(), static_cast<IBanner*>(banner));
    EXPECT_EQ(Services::GetService<IBanner>(), resolved);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Banner>().size(), 1u);  // no copy was made

    engine::GameObject* board = engine::GameObject::Create("Board");
    // The plain form is given its object, told not to instantiate it, and bound to a type before
    // the lifetime ends the chain. The service is then the board itself.
    Services::CreateComponentService<engine::GameObject>()
        .SetReferenceToResource(board)
        .SetInstantiateOnDemand(false)
        .BindTo<engine::GameObject>()
        .AsSingleton();
    EXPECT_EQ(Services::GetService<engine::GameObject>().get(), board);
}

}  // namespace
}  // namespace framework
