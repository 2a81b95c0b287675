#pragma once
// The toolkit's system record and the asset platform it decides: "4x" art on high-density screens, "2x"
// otherwise. The platform, and with it IsRetina, is decided on first use and kept for the run. The record
// is the resource "zindle/zindleSystem"; without one, or with autoDetectPlatform set, the platform comes from
// the engine's screen (more than 239.999 dpi and both sides above 1000 pixels: "4x"). Main thread.

#include <string>
#include <vector>

#include "platform/engine/resources/ScriptableObject.h"

namespace legacy_ui {

class ZindleSystem : public engine::ScriptableObject {
  public:
    static constexpr const char* guidPrefix = "zindle/zindle_";
    static constexpr const char* assetName = "zindle/zindleSystem";
    static constexpr const char* assetFileName = "zindleSystem.asset";
    static constexpr const char* platform1X = "1x";
    static constexpr const char* platform2X = "2x";
    static constexpr const char* platform4X = "4x";

    /// The platform used when autoDetectPlatform is off.
    std::string usePlatform;
    bool autoDetectPlatform = true;
    /// The platform names the art exists for.
    std::vector<std::string> assetPlatforms;

    static const std::string& CurrentPlatform();
    /// CurrentPlatform is "4x".
    static bool IsRetina();

  private:
    struct State;
    static State& GetState();
    static void Reset();
};

/// "LegacyUI.ZindleSystem".
void DescribeType(lang::TypeBuilder<ZindleSystem>& t);

}  // namespace legacy_ui
