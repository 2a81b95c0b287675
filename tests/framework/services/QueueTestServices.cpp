/*
 * Holds the shared Script, the scripted start and the type descriptions behind the queue's test
 * services. Each description gives a class its registered name and, where wanted, an attribute
 * with its start order and the interface to bind it under; the queue works from these. When the
 * queue starts a scripted service, InitializeService looks up the reaction stored under its name
 * and completes, parks its callbacks or reports a status.
 */
#include "tests/framework/services/QueueTestServices.h"

#include "platform/lang/TypeRegistry.h"

namespace queuetest {

using framework::InitQueueServiceAttribute;

// Built on first use and never replaced. Reset assigns over the same object, so a reference to the
// Script stays valid, but references to entries in its maps do not.
Script& Script::Get() {
    static Script script;
    return script;
}

// The start line is written before any callback runs, because completing can start the next
// service before it returns. Written afterwards, "start 1" could land ahead of "start -5".
void ScriptedService::InitializeService(host::IServiceContainer&, CompleteCallback onComplete,
                                        ErrorCallback onError) {
    Script& s = Script::Get();
    s.journal.push_back("start " + name_);
    // Checking with count first keeps services without a script out of the map; they simply
    // complete.
    auto reaction = s.reactions.count(name_) ? s.reactions[name_] : Script::Reaction::Complete;
    switch (reaction) {
        case Script::Reaction::Complete:
            onComplete();
            return;
        case Script::Reaction::Hold:
            // The callbacks are moved out to the case, which must call one of them or the queue
            // stays at this service. The pointer does not own the service.
            s.held[name_] = {std::move(onComplete), std::move(onError), this};
            return;
        case Script::Reaction::Error:
            // The index operator would add a zero-valued status if none was set, so the reaction
            // and the status should be scripted together.
            onError(*this, s.statuses[name_]);
            return;
    }
}

// Shared by the interface descriptions below, which differ only in type and name.
template <class I>
void Interface(lang::TypeBuilder<I>& t, const char* name) {
    t.Named(name).AsInterface();
}

// Declares the start-up contract once; the scripted classes refer to it through their Base entry.
void DescribeType(lang::TypeBuilder<ScriptedService>& t) {
    t.Named("Tests.Queue.ScriptedService").Interface<framework::IInitializableService>();
}
void DescribeType(lang::TypeBuilder<IFirst>& t) {
    Interface(t, "Tests.Queue.IFirst");
}
void DescribeType(lang::TypeBuilder<ISecond>& t) {
    Interface(t, "Tests.Queue.ISecond");
}
void DescribeType(lang::TypeBuilder<IThird>& t) {
    Interface(t, "Tests.Queue.IThird");
}
void DescribeType(lang::TypeBuilder<IFourth>& t) {
    Interface(t, "Tests.Queue.IFourth");
}
void DescribeType(lang::TypeBuilder<IFifth>& t) {
    Interface(t, "Tests.Queue.IFifth");
}
void DescribeType(lang::TypeBuilder<IPlain>& t) {
    Interface(t, "Tests.Queue.IPlain");
}
void DescribeType(lang::TypeBuilder<IEqual>& t) {
    Interface(t, "Tests.Queue.IEqual");
}
void DescribeType(lang::TypeBuilder<IComponentService>& t) {
    Interface(t, "Tests.Queue.IComponentService");
}
void DescribeType(lang::TypeBuilder<IAssetService>& t) {
    Interface(t, "Tests.Queue.IAssetService");
}

// The queue sorts by the -5 given here. The "-5" passed to the constructor is only the journal
// label, so the two must be kept in step by hand.
void DescribeType(lang::TypeBuilder<MinusFive>& t) {
    t.Named("Tests.Queue.MinusFive")
        .Base<ScriptedService>()
        .Interface<IFirst>()
        .Attribute(InitQueueServiceAttribute::Key, InitQueueServiceAttribute(-5, lang::TypeOf<IFirst>()));
}
void DescribeType(lang::TypeBuilder<One>& t) {
    t.Named("Tests.Queue.One")
        .Base<ScriptedService>()
        .Interface<ISecond>()
        .Attribute(InitQueueServiceAttribute::Key, InitQueueServiceAttribute(1, lang::TypeOf<ISecond>()));
}
void DescribeType(lang::TypeBuilder<Ten>& t) {
    t.Named("Tests.Queue.Ten")
        .Base<ScriptedService>()
        .Interface<IThird>()
        .Attribute(InitQueueServiceAttribute::Key, InitQueueServiceAttribute(10, lang::TypeOf<IThird>()));
}
void DescribeType(lang::TypeBuilder<Twenty>& t) {
    t.Named("Tests.Queue.Twenty")
        .Base<ScriptedService>()
        .Interface<IFourth>()
        .Attribute(InitQueueServiceAttribute::Key, InitQueueServiceAttribute(20, lang::TypeOf<IFourth>()));
}
void DescribeType(lang::TypeBuilder<Thirty>& t) {
    t.Named("Tests.Queue.Thirty")
        .Base<ScriptedService>()
        .Interface<IFifth>()
        .Attribute(InitQueueServiceAttribute::Key, InitQueueServiceAttribute(30, lang::TypeOf<IFifth>()));
}
// No interface is passed to the attribute, so the service is started in its turn but never bound.
void DescribeType(lang::TypeBuilder<Unbound>& t) {
    t.Named("Tests.Queue.Unbound")
        .Base<ScriptedService>()
        .Attribute(InitQueueServiceAttribute::Key, InitQueueServiceAttribute(2));
}
// Has no ScriptedService base and so no start-up contract: the queue binds it without a start
// call.
void DescribeType(lang::TypeBuilder<Plain>& t) {
    t.Named("Tests.Queue.Plain")
        .Interface<IPlain>()
        .Attribute(InitQueueServiceAttribute::Key, InitQueueServiceAttribute(0, lang::TypeOf<IPlain>()));
}
// Shares order 7 with EqualB to force a tie, and stays below Ten's 10.
void DescribeType(lang::TypeBuilder<EqualA>& t) {
    t.Named("Tests.Queue.EqualA")
        .Base<ScriptedService>()
        .Interface<IEqual>()
        .Attribute(InitQueueServiceAttribute::Key, InitQueueServiceAttribute(7, lang::TypeOf<IEqual>()));
}
void DescribeType(lang::TypeBuilder<EqualB>& t) {
    t.Named("Tests.Queue.EqualB")
        .Base<ScriptedService>()
        .Interface<IEqual>()
        .Attribute(InitQueueServiceAttribute::Key, InitQueueServiceAttribute(7, lang::TypeOf<IEqual>()));
}
// The attribute is left out on purpose, so that adding this class raises the missing-declaration
// error.
void DescribeType(lang::TypeBuilder<Undeclared>& t) {
    t.Named("Tests.Queue.Undeclared").Base<ScriptedService>();
}
// Based on Behaviour, so its instance lives on a game object. Template files refer to it by this
// registered name in "$type".
void DescribeType(lang::TypeBuilder<ComponentService>& t) {
    t.Named("Tests.Queue.ComponentService")
        .Base<engine::Behaviour>()
        .Interface<IComponentService>()
        .Attribute(InitQueueServiceAttribute::Key,
                   InitQueueServiceAttribute(5, lang::TypeOf<IComponentService>()));
}
// The field names are the keys read from the settings file, so renaming one breaks the match with
// the JSON.
void DescribeType(lang::TypeBuilder<AssetService>& t) {
    t.Named("Tests.Queue.AssetService")
        .Interface<IAssetService>()
        .Field("label", &AssetService::label)
        .Field("level", &AssetService::level)
        .Attribute(InitQueueServiceAttribute::Key,
                   InitQueueServiceAttribute(6, lang::TypeOf<IAssetService>()));
}

// Names in a configuration or template can be resolved only after this has run. A new service that
// is to be found by name needs an entry here besides its DescribeType overload.
void RegisterQueueTestTypes() {
    lang::TypeRegistry::Register<MinusFive, One, Ten, Twenty, Thirty, Unbound, Plain, EqualA, EqualB,
                                 Undeclared, ComponentService, AssetService>();
}

}  // namespace queuetest
