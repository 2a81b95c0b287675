#pragma once
// The Java callback kinds: proxies of a Java callback interface (the host framework's
// "org.brakken.foundation.callbacks.Managed*Callback" by default) whose one method "onComplete" the Java
// side calls with the result. The application function runs on the calling (Java) thread; a null one makes
// every call do nothing. No exception goes back to Java: a failure of the function (or of decoding the
// JSON of JsonCallbackWrapper) is logged under "Interop".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/interop/JsonCallbackDecoder.h"
#include "platform/android/JavaProxy.h"

namespace host::jni {

namespace detail {
/// Logs what `call` throws.
void Guarded(const std::string& interfaceName, const std::function<void()>& call) noexcept;
}  // namespace detail

// ============================================================================================ bases

class BooleanCallbackWrapperBase : public android::JavaProxy {
  public:
    explicit BooleanCallbackWrapperBase(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {
        DefineMethod<bool>("onComplete", [this](bool value) {
            detail::Guarded(InterfaceName(), [&] { OnComplete(value); });
        });
    }

  protected:
    virtual void OnComplete(bool value) = 0;
};

class Int32CallbackWrapperBase : public android::JavaProxy {
  public:
    explicit Int32CallbackWrapperBase(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {
        DefineMethod<int32_t>("onComplete", [this](int32_t value) {
            detail::Guarded(InterfaceName(), [&] { OnComplete(value); });
        });
    }

  protected:
    virtual void OnComplete(int32_t value) = 0;
};

class StringCallbackWrapperBase : public android::JavaProxy {
  public:
    explicit StringCallbackWrapperBase(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {
        DefineMethod<android::JavaString>("onComplete", [this](android::JavaString value) {
            detail::Guarded(InterfaceName(), [&] { OnComplete(value); });
        });
    }

  protected:
    virtual void OnComplete(const std::optional<std::string>& value) = 0;
};

class VoidCallbackWrapperBase : public android::JavaProxy {
  public:
    static constexpr const char* DefaultInterface = "org.brakken.foundation.callbacks.ManagedVoidCallback";

    VoidCallbackWrapperBase() : VoidCallbackWrapperBase(DefaultInterface) {}
    explicit VoidCallbackWrapperBase(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {
        DefineMethod<>("onComplete", [this] { detail::Guarded(InterfaceName(), [&] { OnComplete(); }); });
    }

  protected:
    virtual void OnComplete() = 0;
};

// ============================================================================================ wrappers

class BooleanCallbackWrapper final : public BooleanCallbackWrapperBase {
  public:
    static constexpr const char* DefaultInterface = "org.brakken.foundation.callbacks.ManagedBooleanCallback";

    explicit BooleanCallbackWrapper(std::function<void(bool)> callback)
        : BooleanCallbackWrapper(DefaultInterface, std::move(callback)) {}
    BooleanCallbackWrapper(std::string interfaceName, std::function<void(bool)> callback)
        : BooleanCallbackWrapperBase(std::move(interfaceName)), callback_(std::move(callback)) {}

  protected:
    void OnComplete(bool value) override {
        if (callback_) callback_(value);
    }

  private:
    std::function<void(bool)> callback_;
};

class Int32CallbackWrapper final : public Int32CallbackWrapperBase {
  public:
    static constexpr const char* DefaultInterface = "org.brakken.foundation.callbacks.ManagedInt32Callback";

    explicit Int32CallbackWrapper(std::function<void(int32_t)> callback)
        : Int32CallbackWrapper(DefaultInterface, std::move(callback)) {}
    Int32CallbackWrapper(std::string interfaceName, std::function<void(int32_t)> callback)
        : Int32CallbackWrapperBase(std::move(interfaceName)), callback_(std::move(callback)) {}

  protected:
    void OnComplete(int32_t value) override {
        if (callback_) callback_(value);
    }

  private:
    std::function<void(int32_t)> callback_;
};

class StringCallbackWrapper final : public StringCallbackWrapperBase {
  public:
    static constexpr const char* DefaultInterface = "org.brakken.foundation.callbacks.ManagedStringCallback";
    using Callback = std::function<void(const std::optional<std::string>&)>;

    explicit StringCallbackWrapper(Callback callback)
        : StringCallbackWrapper(DefaultInterface, std::move(callback)) {}
    StringCallbackWrapper(std::string interfaceName, Callback callback)
        : StringCallbackWrapperBase(std::move(interfaceName)), callback_(std::move(callback)) {}

  protected:
    void OnComplete(const std::optional<std::string>& value) override {
        if (callback_) callback_(value);
    }

  private:
    Callback callback_;
};

class VoidCallbackWrapper final : public VoidCallbackWrapperBase {
  public:
    explicit VoidCallbackWrapper(std::function<void()> callback) : callback_(std::move(callback)) {}
    VoidCallbackWrapper(std::string interfaceName, std::function<void()> callback)
        : VoidCallbackWrapperBase(std::move(interfaceName)), callback_(std::move(callback)) {}

  protected:
    void OnComplete() override {
        if (callback_) callback_();
    }

  private:
    std::function<void()> callback_;
};

/// A proxy of "org.brakken.foundation.callbacks.ManagedJsonCallback" whose text is JSON of a registered
/// record T; it is decoded only when there is an application function.
template <class T>
class JsonCallbackWrapper final : public StringCallbackWrapperBase {
  public:
    static constexpr const char* DefaultInterface = "org.brakken.foundation.callbacks.ManagedJsonCallback";

    explicit JsonCallbackWrapper(std::function<void(std::shared_ptr<T>)> callback)
        : StringCallbackWrapperBase(DefaultInterface), callback_(std::move(callback)) {}

  protected:
    void OnComplete(const std::optional<std::string>& value) override {
        if (callback_) callback_(DecodeCallbackJson<T>(value));
    }

  private:
    std::function<void(std::shared_ptr<T>)> callback_;
};

}  // namespace host::jni
