/*
 * Answers questions about the running program by passing each call to the current Engine, which is
 * looked up anew every time, so no engine pointer is held here. Calls that need an engine go
 * through Require, which turns a missing one into an exception. The identifier and the
 * reachability source are kept in function-local statics instead, so they can be set before an
 * engine exists and outlast it.
 */
#include "platform/engine/device/Application.h"

#include "platform/engine/core/Engine.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {
// Checks only that an engine exists, not whether it has shut down; IsPlaying tests both. `caller`
// opens the message, so the exception names the public method that was used.
Engine& Require(const char* caller) {
    Engine* engine = Engine::Current();
    if (!engine)
        throw lang::InvalidOperationException(std::string(caller) +
                                              ": no engine is running; create an engine::Engine first.");
    return *engine;
}
// Built on first use, so a static initialiser in another source file can already set the
// identifier.
std::string& IdentifierStore() {
    static std::string identifier;
    return identifier;
}
std::function<NetworkReachability()>& ReachabilitySource() {
    static std::function<NetworkReachability()> source;
    return source;
}
}  // namespace

bool Application::IsPlaying() {
    Engine* engine = Engine::Current();
    return engine && !engine->IsShutDown();
}
void Application::Quit() {
    Require("Application::Quit").Quit();
}
bool Application::IsFocused() {
    return Require("Application::IsFocused").IsFocused();
}
bool Application::IsPaused() {
    return Require("Application::IsPaused").IsPaused();
}
lang::Event<bool>& Application::FocusChanged() {
    return Require("Application::FocusChanged").FocusChanged();
}
lang::Event<bool>& Application::PauseChanged() {
    return Require("Application::PauseChanged").PauseChanged();
}
lang::Event<>& Application::Quitting() {
    return Require("Application::Quitting").Quitting();
}
const std::string& Application::AssetsPath() {
    return Require("Application::AssetsPath").Settings().assetsPath;
}
std::string Application::StreamingAssetsPath() {
    // The engine check happens inside AssetsPath, so the exception names that method. A root of
    // "res" gives "res/StreamingAssets".
    return AssetsPath() + "/StreamingAssets";
}
const std::string& Application::PersistentDataPath() {
    return Require("Application::PersistentDataPath").Settings().dataPath;
}

const std::string& Application::Identifier() {
    return IdentifierStore();
}
void Application::SetIdentifier(std::string identifier) {
    IdentifierStore() = std::move(identifier);
}

NetworkReachability Application::InternetReachability() {
    const auto& source = ReachabilitySource();
    // Calling an empty std::function would throw std::bad_function_call, hence the test. An
    // installed source is asked on every call, so two calls in a row may differ.
    return source ? source() : NetworkReachability::ReachableViaLocalAreaNetwork;
}
void Application::SetInternetReachabilitySource(std::function<NetworkReachability()> source) {
    ReachabilitySource() = std::move(source);
}

void DescribeType(lang::TypeBuilder<NetworkReachability>& t) {
    t.Named("Engine.NetworkReachability")
        .Value("NotReachable", NetworkReachability::NotReachable)
        .Value("ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork)
        .Value("ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace engine
