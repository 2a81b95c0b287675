/*
 * Starts the mediation SDK, passes the user's consent on to other classes, and shows the privacy
 * popup. InitializeService waits for the SDK's result, forwards the consent and only then lets
 * start-up go on. Consent reaches its receivers by name through reflection, so this code needs no
 * compile-time link to them. The popup is a separate path: ShowGdpr stores a callback and shows
 * the canvas, and ApplyGdpr records that it was shown, hides it and runs the callback.
 */
#include "services/mediation/MaxPrivacyManager.h"

#include "framework/scheduling/Scheduler.h"
#include "framework/services/ComponentFactory.h"
#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "host/reflection/ReflectionHelper.h"
#include "host/reflection/ReflectionValues.h"
#include "platform/android/LinkOpener.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "platform/sdk/mediation/MaxSdk.h"
#include "services/mediation/MaxAdvertisingServiceImplementor.h"
#include "services/mediation/QroMaxManager.h"
#include "services/mediation/QroMaxSettings.h"

namespace services {

// Answers at once, before returning, with the same address as GetTermsURI; a null callback is
// ignored.
void MaxPrivacyManager::GetTermsAndPolicyURI(LinkCallback callback) {
    if (callback) callback(true, QroMaxSettings::Instance()->TermsUrl);
}

void MaxPrivacyManager::GetPrivacyURI(LinkCallback callback) {
    if (callback) callback(true, QroMaxSettings::Instance()->PrivacyUrl);
}

void MaxPrivacyManager::GetTermsURI(LinkCallback callback) {
    if (callback) callback(true, QroMaxSettings::Instance()->TermsUrl);
}

bool MaxPrivacyManager::WasPrivacyPopupsShown() const {
    // Reads as false until ApplyGdpr has stored the flag.
    return framework::CustomPlayerPrefs::GetBool(WasPrivacyPopupsShownKey, false);
}

void MaxPrivacyManager::SetWasPrivacyPopupsShown(bool value) {
    framework::CustomPlayerPrefs::SetBool(WasPrivacyPopupsShownKey, value, false);
}

void MaxPrivacyManager::InitializeService(host::IServiceContainer&, CompleteCallback onCompleteCallback,
                                          ErrorCallback onErrorCallback) {
    // The SDK's answer may come after this component is destroyed. The reference then yields null,
    // and neither callback is run.
    engine::Ref<MaxPrivacyManager> self(this);
    QroMaxManager::Initialize(this, [self, onCompleteCallback, onErrorCallback](bool success) {
        MaxPrivacyManager* manager = self.Get();
        if (!manager) return;
        if (!success) {
            if (onErrorCallback) onErrorCallback(*manager, framework::InitializationStatus::Failed);
            return;
        }
        // Consent the SDK never received counts as not given.
        manager->SetUserConsent(sdk::MaxSdk::IsUserConsentSet() && sdk::MaxSdk::HasUserConsent());
        // Scheduled after the consent has been passed on, so whatever waits for this service
        // starts with the consent already delivered.
        if (onCompleteCallback)
            framework::Scheduler::Instance()->CallMethodWithDelay(manager, onCompleteCallback,
                                                                  CompletionDelay, false);
    });
}

void MaxPrivacyManager::SetUserConsent(bool isConsentAvailable) {
    // Boxed once and handed to each class in turn.
    const lang::ObjectPtr argument = host::ReflectionValues::Box<bool>(isConsentAvailable);
    for (const std::string& name : QroMaxSettings::Instance()->ConsentApiClassesNamesIncludingAssemblies()) {
        const lang::Type* type = lang::TypeRegistry::Find(name);
        // A listed class that is not registered in this program is skipped, and the rest still get
        // the consent.
        if (!type) continue;
        const host::MethodInfo* method = host::ReflectionHelper::FindMethod(
            type, SetUserConsentMethodName, host::BindingFlags::Public | host::BindingFlags::Static);
        // The signature must match exactly, one bool on a static method, because the call below
        // passes no instance and a single boxed bool.
        if (!method || !method->IsStatic() || method->ParameterTypes().size() != 1 ||
            method->ParameterTypes()[0] != &lang::TypeOf<bool>())
            continue;
        method->Invoke({}, std::span<const lang::ObjectPtr>(&argument, 1));
    }
}

void MaxPrivacyManager::ShowGdpr(std::function<void()> callback) {
    // One callback is kept at a time, so a second call before ApplyGdpr replaces the first.
    gdprCallback_ = std::move(callback);
    if (engine::GameObject* popup = canvas_.Get()) popup->SetActive(true);
    // The popup needs an event system to receive touches. The manager's own is switched on only
    // when no other is active, which avoids having two at once.
    engine::EventSystem* current = engine::EventSystem::Current();
    if (!current || !current->IsActiveAndEnabled())
        if (engine::GameObject* events = eventSystem_.Get()) events->SetActive(true);
}

void MaxPrivacyManager::ApplyGdpr() {
    // Stored before the callback runs, so code in the callback that asks WasPrivacyPopupsShown
    // gets true.
    SetWasPrivacyPopupsShown(true);
    if (engine::GameObject* popup = canvas_.Get()) popup->SetActive(false);
    if (engine::GameObject* events = eventSystem_.Get()) events->SetActive(false);
    // Runs a copy, so a callback that calls ShowGdpr again can replace the stored function without
    // destroying the one being executed.
    if (std::function<void()> callback = gdprCallback_) callback();
}

void MaxPrivacyManager::OpenPrivacy() {
    android::LinkOpener::Open(QroMaxSettings::Instance()->PrivacyUrl);
}

void MaxPrivacyManager::OpenTerms() {
    android::LinkOpener::Open(QroMaxSettings::Instance()->TermsUrl);
}

void DescribeType(lang::TypeBuilder<MaxPrivacyManager>& t) {
    // The field names lack the members' trailing underscore, so they have to be kept in step by
    // hand.
    t.Named("Modules.Max.MaxPrivacyManager")
        .Base<engine::Behaviour>()
        .Interface<framework::IPrivacyManager>()
        .Interface<framework::IInitializableService>()
        .Field("canvas", &MaxPrivacyManager::canvas_)
        .Field("eventSystem", &MaxPrivacyManager::eventSystem_)
        .Attribute(framework::ComponentFactory::Key, framework::ComponentFactory::For<MaxPrivacyManager>())
        .Attribute(framework::InitQueueServiceAttribute::Key,
                   framework::InitQueueServiceAttribute(MaxPrivacyManager::InitializationOrder,
                                                        lang::TypeOf<framework::IPrivacyManager>()));
}

}  // namespace services
