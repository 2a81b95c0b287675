#pragma once
// A native string callback whose text is JSON of a registered record T: it is decoded (only when there is
// an application function) and the function gets the record. Text that does not decode is logged by the
// native entry and the function is not called.

#include "host/interop/JsonCallbackDecoder.h"
#include "host/interop/NativeCallbacks.h"

namespace host::pinvoke {

template <class T>
class JsonCallbackWrapper final : public StringCallbackWrapperBase {
  public:
    explicit JsonCallbackWrapper(std::function<void(std::shared_ptr<T>)> callback,
                                 CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : StringCallbackWrapperBase(options), callback_(std::move(callback)) {}

  protected:
    void OnInvoke(const std::optional<std::string>& value) override {
        if (callback_) callback_(DecodeCallbackJson<T>(value));
    }

  private:
    std::function<void(std::shared_ptr<T>)> callback_;
};

}  // namespace host::pinvoke
