#pragma once
// The device identifier the analytics services see: the SHA-1 of the advertising identifier followed by a
// fixed salt, computed once per install and kept under the preference key "deviceIdKey". Every device
// without an advertising identifier (the all-zero default) gets the same identifier.
//
// The key is written and read as a plain preference string, the encoding the typed preference access uses
// for text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/lang/Task.h"

namespace framework {

class DeviceInfo {
  public:
    static constexpr std::string_view DeviceIdKey = "deviceIdKey";
    static constexpr std::string_view DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr std::string_view DeviceIdHashSalt = "k7mpa3xv9nhe2ubt5yrw8cjf6lsd4gon";

    using Callback = std::function<void(const std::string& deviceId)>;

    /// Hands the identifier to `callback` (may be empty): at once from memory or the preference store, else
    /// once the advertising identifier arrives, on that thread. Needs IAdvertisingIdentifier in Services
    /// (lang::InvalidOperationException otherwise).
    static void RequestDeviceId(Callback callback);
    /// A task giving the identifier: asks RequestDeviceId when none is in memory, then looks every
    /// `delayMilliseconds` (through lang::Delay, so the frame loop's pump drives it) until it has arrived.
    static lang::Task<std::string> RequestDeviceIdAsync(int32_t delayMilliseconds = 250);
    /// The platform's unique device identifier, as the engine reports it (engine::SystemInfo).
    static std::string UUID();
    /// The Android release text, "android.os.Build$VERSION".RELEASE.
    static std::string OperationSystemVersion();

  private:
    static void ResetStatics();
};

}  // namespace framework
