#pragma once
// Asset identifier -> project path, from the streaming-asset file "guids" the build writes (see
// engine::GuidMap for the file and the identifiers). Read once, on first need or at start-up.
//
// Outside-world results: a missing file leaves the map empty with one error; so does a file that is not a
// JSON object of texts (logged once in every build, the entries kept are none). Main thread.

#include <map>
#include <string>
#include <string_view>

namespace framework {

class GUIDMapper {
  public:
    /// Parses the map unless it was parsed; the program calls it before the first scene loads.
    static void RuntimeInitialize();
    /// Reads the map file once; later calls do nothing.
    static void Parse();
    /// The project path of the identifier ("Resources/Localisation/en-US.csv"); empty, logged, when the map
    /// has none.
    static std::string GUIDToAssetPath(std::string_view guid);
    /// The whole map (parsed first when needed).
    static const std::map<std::string, std::string>& Map();

  private:
    static std::map<std::string, std::string>& GuidMap();
    static bool& IsParse();
    static void Reset();
};

}  // namespace framework
