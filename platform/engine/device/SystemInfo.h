#pragma once
// What the engine tells about the device it runs on. On this desktop the unique device identifier is made
// for the install, not read from the machine: 32 lower-case hexadecimal digits, kept in the file "device-id"
// of the user's data directory, so it stays the same across launches and goes with that directory (a
// machine identifier would follow the person across every program). Main thread; needs a running engine
// (InvalidOperationException otherwise).

#include <string>

namespace engine {

class SystemInfo {
  public:
    /// The file under the user's data directory that keeps the identifier.
    static constexpr const char* kDeviceIdFile = "device-id";

    /// The identifier: the one kept, else a new random one, kept from now on. A file that cannot be read or
    /// holds no identifier is replaced; one that cannot be written leaves the new identifier for this run
    /// only, logged once.
    static std::string DeviceUniqueIdentifier();
};

}  // namespace engine
