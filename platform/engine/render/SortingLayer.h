#pragma once
// The named drawing layers, back to front. "Default" always exists (id 0). Renderers name their layer;
// a layer's value (its place in the list) decides the drawing order before the order in layer.
// The list is a setting (RenderSettings::sortingLayers), fixed while the engine runs. Main thread.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
  public:
    static constexpr const char* kDefault = "Default";

    /// The layers back to front; "Default" is added at the front when missing. Ids are given in list order
    /// from 1, except "Default", which keeps 0. Throws ArgumentException for an empty or repeated name.
    static void Configure(const std::vector<std::string>& namesBackToFront);
    /// Names back to front.
    static std::vector<std::string> Names();

    /// 0 ("Default") for an unknown name, logged once per name.
    static int NameToId(std::string_view name);
    /// Empty for an unknown id.
    static std::string IdToName(int id);
    /// Place in the list (0 = drawn first); the Default layer's value for an unknown id.
    static int GetLayerValueFromId(int id);
    /// Value of the named layer; unknown names count as "Default".
    static int GetLayerValueFromName(std::string_view name);
    static bool IsValid(int id);
};

}  // namespace engine
