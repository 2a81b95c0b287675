#pragma once
// The native callback kinds: per result kind the pair native code receives ({context, function}), the
// abstract wrapper whose OnInvoke gets the value, and the wrapper over an application function. A null
// application function makes every invocation do nothing.
//
//     auto wrapper = std::make_shared<host::pinvoke::BooleanCallbackWrapper>([](bool ok) { ... });
//     host::pinvoke::BooleanCallback pair = wrapper->GetCallback();
//     native_start(pair.ptr, pair.callback);  // later: pair.callback(pair.ptr, 1)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/interop/CallbackWrapper.h"
#include "platform/lang/Exceptions.h"

namespace host::pinvoke {

/// {context, function(context, 32-bit boolean)}; any non-zero value means true.
struct BooleanCallback {
    intptr_t ptr = 0;
    void (*callback)(intptr_t context, int32_t value) = nullptr;
    /// A static function that needs no wrapper: context zero.
    static BooleanCallback ForStaticMethod(void (*fn)(intptr_t, int32_t)) { return {0, fn}; }
};
struct Int32Callback {
    intptr_t ptr = 0;
    void (*callback)(intptr_t context, int32_t value) = nullptr;
    static Int32Callback ForStaticMethod(void (*fn)(intptr_t, int32_t)) { return {0, fn}; }
};
/// The text is NUL-terminated UTF-8; a null pointer arrives as no text.
struct StringCallback {
    intptr_t ptr = 0;
    void (*callback)(intptr_t context, const char* value) = nullptr;
    static StringCallback ForStaticMethod(void (*fn)(intptr_t, const char*)) { return {0, fn}; }
};
struct VoidCallback {
    intptr_t ptr = 0;
    void (*callback)(intptr_t context) = nullptr;
    static VoidCallback ForStaticMethod(void (*fn)(intptr_t)) { return {0, fn}; }
};

namespace detail {
template <class Pair, class Wrapper>
Pair PairOf(const std::shared_ptr<Wrapper>& wrapper) {
    if (!wrapper) throw lang::ArgumentNullException("wrapper");
    return wrapper->GetCallback();
}
}  // namespace detail

// ============================================================================================ bases

class BooleanCallbackWrapperBase : public CallbackWrapper {
  public:
    using CallbackWrapper::CallbackWrapper;
    /// {ToIntPtr(), Invoke}.
    BooleanCallback GetCallback() { return {ToIntPtr(), &Invoke}; }
    /// The pair of a wrapper; null throws ArgumentNullException "wrapper".
    static BooleanCallback ToCallback(const std::shared_ptr<BooleanCallbackWrapperBase>& wrapper) {
        return detail::PairOf<BooleanCallback>(wrapper);
    }
    /// The native entry.
    static void Invoke(intptr_t context, int32_t value) noexcept {
        Guarded("BooleanCallback", [&] {
            if (auto w = FromIntPtr<BooleanCallbackWrapperBase>(context)) w->OnInvoke(value != 0);
        });
    }

  protected:
    virtual void OnInvoke(bool value) = 0;
};

class Int32CallbackWrapperBase : public CallbackWrapper {
  public:
    using CallbackWrapper::CallbackWrapper;
    Int32Callback GetCallback() { return {ToIntPtr(), &Invoke}; }
    static Int32Callback ToCallback(const std::shared_ptr<Int32CallbackWrapperBase>& wrapper) {
        return detail::PairOf<Int32Callback>(wrapper);
    }
    static void Invoke(intptr_t context, int32_t value) noexcept {
        Guarded("Int32Callback", [&] {
            if (auto w = FromIntPtr<Int32CallbackWrapperBase>(context)) w->OnInvoke(value);
        });
    }

  protected:
    virtual void OnInvoke(int32_t value) = 0;
};

class StringCallbackWrapperBase : public CallbackWrapper {
  public:
    using CallbackWrapper::CallbackWrapper;
    StringCallback GetCallback() { return {ToIntPtr(), &Invoke}; }
    static StringCallback ToCallback(const std::shared_ptr<StringCallbackWrapperBase>& wrapper) {
        return detail::PairOf<StringCallback>(wrapper);
    }
    static void Invoke(intptr_t context, const char* value) noexcept {
        Guarded("StringCallback", [&] {
            if (auto w = FromIntPtr<StringCallbackWrapperBase>(context))
                w->OnInvoke(value ? std::optional<std::string>(value) : std::nullopt);
        });
    }

  protected:
    virtual void OnInvoke(const std::optional<std::string>& value) = 0;
};

class VoidCallbackWrapperBase : public CallbackWrapper {
  public:
    using CallbackWrapper::CallbackWrapper;
    VoidCallback GetCallback() { return {ToIntPtr(), &Invoke}; }
    static VoidCallback ToCallback(const std::shared_ptr<VoidCallbackWrapperBase>& wrapper) {
        return detail::PairOf<VoidCallback>(wrapper);
    }
    static void Invoke(intptr_t context) noexcept {
        Guarded("VoidCallback", [&] {
            if (auto w = FromIntPtr<VoidCallbackWrapperBase>(context)) w->OnInvoke();
        });
    }

  protected:
    virtual void OnInvoke() = 0;
};

// ============================================================================================ wrappers

class BooleanCallbackWrapper final : public BooleanCallbackWrapperBase {
  public:
    explicit BooleanCallbackWrapper(std::function<void(bool)> callback,
                                    CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : BooleanCallbackWrapperBase(options), callback_(std::move(callback)) {}

  protected:
    void OnInvoke(bool value) override {
        if (callback_) callback_(value);
    }

  private:
    std::function<void(bool)> callback_;
};

class Int32CallbackWrapper final : public Int32CallbackWrapperBase {
  public:
    explicit Int32CallbackWrapper(std::function<void(int32_t)> callback,
                                  CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : Int32CallbackWrapperBase(options), callback_(std::move(callback)) {}

  protected:
    void OnInvoke(int32_t value) override {
        if (callback_) callback_(value);
    }

  private:
    std::function<void(int32_t)> callback_;
};

class StringCallbackWrapper final : public StringCallbackWrapperBase {
  public:
    using Callback = std::function<void(const std::optional<std::string>&)>;
    explicit StringCallbackWrapper(Callback callback,
                                   CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : StringCallbackWrapperBase(options), callback_(std::move(callback)) {}

  protected:
    void OnInvoke(const std::optional<std::string>& value) override {
        if (callback_) callback_(value);
    }

  private:
    Callback callback_;
};

class VoidCallbackWrapper final : public VoidCallbackWrapperBase {
  public:
    explicit VoidCallbackWrapper(std::function<void()> callback,
                                 CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : VoidCallbackWrapperBase(options), callback_(std::move(callback)) {}

  protected:
    void OnInvoke() override {
        if (callback_) callback_();
    }

  private:
    std::function<void()> callback_;
};

}  // namespace host::pinvoke
