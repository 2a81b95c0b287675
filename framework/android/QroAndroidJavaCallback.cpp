/*
 * Builds the proxies handed to Java and ties them to the delay logic. Create wraps the invoker in
 * a QroAndroidCallback with its delay and target, and the proxy holds that object; every overload
 * then packs its values into one argument list and passes it to DynamicInvoke.
 */
#include "framework/android/QroAndroidJavaCallback.h"

#include <mutex>
#include <thread>

#include "framework/android/ThreadDispatcher.h"
#include "framework/scheduling/Scheduler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace framework {

namespace {

std::mutex dummyMutex;
engine::Ref<engine::GameObject> dummyObject;  // destroyed with its scene; the next proxy makes another

SchedulerTarget DummyTarget() {
    std::lock_guard lock(dummyMutex);
    // Other threads take the object as they find it; only the main thread creates one.
    if (!dummyObject && ThreadDispatcher::IsMainThread(std::this_thread::get_id()))
        dummyObject = engine::Ref<engine::GameObject>(engine::GameObject::Create("AndroidCallbacksDummy"));
    return SchedulerTarget(dummyObject.Get());
}

}  // namespace

template <class... P>
void QroAndroidJavaCallback::JavaProxyCallback::Define(Signature<P...>) {
    // For Signature<S, int32_t> this defines an overload taking a text and an int, and packs them
    // into a list of size 2, the count the invoker checks.
    DefineMethod<P...>(std::string(MethodName), [this](P... values) {
        if (!proxyCallback_) return;
        proxyCallback_->DynamicInvoke(android::JavaArgs{android::JavaValue(std::move(values))...});
    });
}

QroAndroidJavaCallback::JavaProxyCallback::JavaProxyCallback(std::shared_ptr<QroAndroidCallback> callback)
    : android::JavaProxy(std::string(KENDRAL_INTERFACE_CALLBACK)), proxyCallback_(std::move(callback)) {
    // The tuple serves only as a list of types: the fold calls Define once for each signature, in
    // table order.
    std::apply([this](auto... signatures) { (Define(signatures), ...); }, Signatures{});
}

std::shared_ptr<QroAndroidJavaCallback::JavaProxyCallback> QroAndroidJavaCallback::Create(
    QroAndroidCallback::Invoker invoker, float time) {
    // A delayed callback arrives off the main thread, where no scheduler can be made: make sure of one now.
    if (time >= 0.0f && ThreadDispatcher::IsMainThread(std::this_thread::get_id())) Scheduler::Instance();
    std::shared_ptr<JavaProxyCallback> proxy;
    ThreadDispatcher::CheckThreadAttach([&] {
        auto callback = std::make_shared<QroAndroidCallback>();
        callback->Setup(std::move(invoker), time, DummyTarget());
        proxy = std::make_shared<JavaProxyCallback>(std::move(callback));
    });
    return proxy;
}

}  // namespace framework
