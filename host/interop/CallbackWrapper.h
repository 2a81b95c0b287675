#pragma once
// Callbacks that native code calls back into the application with: a wrapper hands out an opaque context
// value and a plain function, and native code calls that function with the context and the result. The
// context is a handle in a process-wide table that keeps the wrapper alive while it is registered.
//
// Handles are never reused (a stale context can never reach a newer wrapper). A transient wrapper (the
// default) is released by its first invocation; a wrapper made with None stays reachable until Dispose.
// The native entries run on whatever thread calls them and let no exception out: a failure of the
// application's callback (or of decoding its value) is logged under "Interop" instead.
//
// Wrappers are held by std::shared_ptr (make them with std::make_shared).

#include <cstdint>
#include <memory>

#include "platform/lang/IDisposable.h"

namespace host::pinvoke {

enum class CallbackWrapperOptions : uint32_t {
    None = 0,
    Transient = 1,  ///< the first invocation releases the registration
    Default = 1,
};

class CallbackWrapper : public lang::IDisposable, public std::enable_shared_from_this<CallbackWrapper> {
  public:
    explicit CallbackWrapper(CallbackWrapperOptions options) : options_(options) {}
    ~CallbackWrapper() override = default;

    CallbackWrapperOptions Options() const { return options_; }
    bool IsTransient() const { return (static_cast<uint32_t>(options_) & 1u) != 0; }

    /// Registers the wrapper on first use (again after its registration was released) and gives the handle
    /// as the opaque context; later calls give the same one. Throws InvalidOperationException for a wrapper
    /// not held by a std::shared_ptr.
    intptr_t ToIntPtr();
    /// The registered wrapper of kind T behind a context: null for zero, a released or never-made handle,
    /// or a wrapper of another kind (whose registration is left alone). A transient wrapper is released as
    /// it is found.
    template <class T>
    static std::shared_ptr<T> FromIntPtr(intptr_t context) {
        return std::static_pointer_cast<T>(
            Take(context, [](const CallbackWrapper& w) { return dynamic_cast<const T*>(&w) != nullptr; }));
    }
    /// Releases the registration; native code can no longer reach the wrapper.
    void Dispose() override;

    /// Registered wrappers, for tests and leak checks.
    static size_t RegisteredCount();
    /// Log category of the entries' failures.
    static constexpr const char* LogCategory = "Interop";

  protected:
    /// Runs `invoke` and logs what it throws; for the native entries.
    template <class F>
    static void Guarded(const char* entry, F&& invoke) noexcept;

  private:
    static std::shared_ptr<CallbackWrapper> Take(intptr_t context, bool (*isKind)(const CallbackWrapper&));
    static void LogFailure(const char* entry, const char* what) noexcept;

    const CallbackWrapperOptions options_;
    intptr_t handle_ = 0;
};

template <class F>
void CallbackWrapper::Guarded(const char* entry, F&& invoke) noexcept {
    try {
        invoke();
    } catch (const std::exception& e) {
        LogFailure(entry, e.what());
    } catch (...) {
        LogFailure(entry, "unknown error");
    }
}

}  // namespace host::pinvoke
