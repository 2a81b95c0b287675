#pragma once
// Callback proxies for the makers' Java library. ProxyCallback wraps an action of one of the nineteen
// parameter lists the library calls back with (Params, in order; texts are android::JavaString and may be
// null, text arrays android::JavaStringArray), and gives a proxy of
// "com.kendral.QroActivity.IKendralCallback" to pass to a Java method:
//
//     auto proxy = QroAndroidJavaCallback::ProxyCallback<int32_t>([](int32_t status) { ... });
//
// Every proxy implements all nineteen `OnCallback` overloads; the Java side calls the one whose types match
// the action. With the delay -1 the action runs inside that call, on the Java thread; with 0 or more it runs
// on the main thread through the Scheduler (see QroAndroidCallback). Proxies are made on the main thread;
// making one creates the scene object "AndroidCallbacksDummy" (the owner of posted calls) when none exists.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/android/QroAndroidCallback.h"
#include "platform/android/JavaProxy.h"
#include "platform/android/JavaValue.h"
#include "platform/lang/Exceptions.h"

namespace framework {

class QroAndroidJavaCallback {
  public:
    /// The parameter lists the library calls back with, in their table order (1 to 19).
    template <class... P>
    struct Signature {};
    using S = android::JavaString;
    using SA = android::JavaStringArray;
    using Signatures =
        std::tuple<Signature<>, Signature<S>, Signature<S, bool>, Signature<S, int32_t>, Signature<S, S>,
                   Signature<S, S, bool, bool>, Signature<bool>, Signature<int32_t>,
                   Signature<S, S, S, int32_t>, Signature<S, S, int32_t>, Signature<S, S, int32_t, int32_t>,
                   Signature<int32_t, bool>, Signature<SA>, Signature<int32_t, S, S>, Signature<int32_t, S>,
                   Signature<int32_t, int32_t, S>, Signature<int32_t, int32_t, S, S>,
                   Signature<int32_t, int32_t, int32_t, S>, Signature<int32_t, int32_t, int32_t, S, S>>;

    class JavaProxyCallback final : public android::JavaProxy {
      public:
        static constexpr std::string_view KENDRAL_INTERFACE_CALLBACK =
            "com.kendral.QroActivity.IKendralCallback";
        static constexpr std::string_view MethodName = "OnCallback";
        /// Defines the nineteen overloads; a callback without an action makes every call do nothing.
        explicit JavaProxyCallback(std::shared_ptr<QroAndroidCallback> callback);
        const std::shared_ptr<QroAndroidCallback>& Callback() const { return proxyCallback_; }

      private:
        template <class... P>
        void Define(Signature<P...>);
        std::shared_ptr<QroAndroidCallback> proxyCallback_;
    };

    template <class... Params>
    static constexpr bool IsSignature = []<class... Sigs>(std::tuple<Sigs...>*) {
        return (std::is_same_v<Signature<Params...>, Sigs> || ...);
    }(static_cast<Signatures*>(nullptr));

    /// A proxy feeding `callback` (an empty one gives a proxy that does nothing) with delay `time` seconds.
    template <class... Params, class F>
    static std::shared_ptr<JavaProxyCallback> ProxyCallback(F&& callback, float time = -1.0f) {
        static_assert(IsSignature<Params...>, "not a parameter list of the Java callback interface");
        std::function<void(Params...)> action(std::forward<F>(callback));
        QroAndroidCallback::Invoker invoker;
        if (action)
            invoker = [action = std::move(action)](const android::JavaArgs& args) {
                if (args.size() != sizeof...(Params))
                    throw lang::ArgumentException("The callback's arguments do not match its parameters.");
                Apply<Params...>(action, args, std::index_sequence_for<Params...>{});
            };
        return Create(std::move(invoker), time);
    }

  private:
    static std::shared_ptr<JavaProxyCallback> Create(QroAndroidCallback::Invoker invoker, float time);
    template <class... P, size_t... I>
    static void Apply(const std::function<void(P...)>& f, const android::JavaArgs& args,
                      std::index_sequence<I...>) {
        f(args[I].template As<P>()...);
    }
};

}  // namespace framework
