/*
 * Keeps one process-wide list of layers whose position gives the drawing order, while ids stay
 * separate from positions. Configure replaces the whole list, and the lookups scan it by name or
 * id. Name lookups go name to id to position, with unknown names turning into id 0 on the way and
 * so landing on Default.
 */
#include "platform/engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace engine {
namespace {

struct Layer {
    std::string name;
    int id = 0;
};

struct State {
    std::vector<Layer> layers{{SortingLayer::kDefault, 0}};
    // Names already warned about; lookups run while drawing, so without it a bad name would log
    // again and again.
    std::set<std::string, std::less<>> reportedUnknown;
};

State& Get() {
    static State state;
    return state;
}

const Layer* FindByName(std::string_view name) {
    for (const Layer& l : Get().layers)
        if (l.name == name) return &l;
    return nullptr;
}

}  // namespace

void SortingLayer::Configure(const std::vector<std::string>& names) {
    // Built aside and moved in at the end, so a throw leaves the previous list in force.
    std::vector<Layer> layers;
    bool hasDefault = std::find(names.begin(), names.end(), kDefault) != names.end();
    if (!hasDefault) layers.push_back({kDefault, 0});
    int nextId = 1;
    for (const std::string& n : names) {
        if (n.empty())
            throw lang::ArgumentException("SortingLayer::Configure: a layer needs a name.", "names");
        for (const Layer& l : layers)
            if (l.name == n)
                throw lang::ArgumentException(
                    "SortingLayer::Configure: the layer '" + n + "' is listed twice.", "names");
        // For Back, Default, Front the ids are 1, 0, 2 and the values 0, 1, 2; Default uses up no
        // id.
        layers.push_back({n, n == kDefault ? 0 : nextId++});
    }
    State& s = Get();
    s.layers = std::move(layers);
    // A name unknown to the old list may be warned about once more under the new one.
    s.reportedUnknown.clear();
}

std::vector<std::string> SortingLayer::Names() {
    std::vector<std::string> out;
    for (const Layer& l : Get().layers) out.push_back(l.name);
    return out;
}

int SortingLayer::NameToId(std::string_view name) {
    if (const Layer* l = FindByName(name)) return l->id;
    State& s = Get();
    if (s.reportedUnknown.insert(std::string(name)).second)
        lang::Log::Warning("render",
                           "SortingLayer: no layer named '" + std::string(name) + "'; drawn in Default.");
    return 0;
}

std::string SortingLayer::IdToName(int id) {
    for (const Layer& l : Get().layers)
        if (l.id == id) return l.name;
    return {};
}

int SortingLayer::GetLayerValueFromId(int id) {
    const auto& layers = Get().layers;
    int defaultValue = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == id) return static_cast<int>(i);
        // Default need not be first, so its place is noted in passing for an id that is never
        // found.
        if (layers[i].id == 0) defaultValue = static_cast<int>(i);
    }
    return defaultValue;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    return GetLayerValueFromId(NameToId(name));
}

bool SortingLayer::IsValid(int id) {
    for (const Layer& l : Get().layers)
        if (l.id == id) return true;
    return false;
}

}  // namespace engine
