/*
 * Stores plugins twice: in a map keyed by concrete class, which enforces one plugin per class and
 * answers lookups, and in one chunk per layer, which gives the ordered view. Adding and removing
 * must update both. Chunks are appended unsorted and put in order only when Chunks() is called.
 * The hub's version counts changes to the list of chunks, and each chunk's own version counts
 * changes to its plugins.
 */
#include "host/hosting/AppHostPluginsHub.h"

#include <algorithm>

#include "host/TypeNameHelper.h"
#include "platform/lang/Exceptions.h"

namespace host {

// ============================================================================================ Chunk

void AppHostPluginsHub::Chunk::Add(std::shared_ptr<IAppHostPlugin> plugin) {
    plugins_.push_back(std::move(plugin));
    ++version_;
}

std::shared_ptr<IAppHostPlugin> AppHostPluginsHub::Chunk::Get(const std::type_info& pluginType) const {
    // Matches the exact dynamic class: asking for a base class does not find a plugin derived from
    // it.
    for (const auto& p : plugins_)
        if (const IAppHostPlugin& plugin = *p; typeid(plugin) == pluginType) return p;
    return nullptr;
}

// Matches by address, not by class. A miss leaves the version alone, so it does not disturb a
// running enumeration.
bool AppHostPluginsHub::Chunk::Remove(const IAppHostPlugin& plugin) {
    auto it =
        std::find_if(plugins_.begin(), plugins_.end(), [&](const auto& p) { return p.get() == &plugin; });
    if (it == plugins_.end()) return false;
    plugins_.erase(it);
    ++version_;
    return true;
}

bool AppHostPluginsHub::Chunk::Remove(const std::type_info& pluginType) {
    auto it = std::find_if(plugins_.begin(), plugins_.end(), [&](const auto& p) {
        const IAppHostPlugin& plugin = *p;
        return typeid(plugin) == pluginType;
    });
    if (it == plugins_.end()) return false;
    plugins_.erase(it);
    ++version_;
    return true;
}

void AppHostPluginsHub::Chunk::Clear() {
    plugins_.clear();
    ++version_;
}

// ============================================================================================ hub

void AppHostPluginsHub::AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) {
    if (!plugin) return;
    const IAppHostPlugin& added = *plugin;
    const std::type_info& type = typeid(added);
    // Checked before anything is changed, so a rejected plugin leaves the hub as it was.
    if (uniquePlugins_.count(type))
        throw lang::InvalidOperationException("Failed to add plugin of type '" +
                                              TypeNameHelper::GetFullName(type) +
                                              "' because it already exists.");
    std::shared_ptr<Chunk> chunk = GetChunk(plugin->Layer());
    if (!chunk) {
        chunk = std::make_shared<Chunk>(plugin->Layer());
        chunks_.push_back(chunk);
        isSorted_ = false;
        // Only a new layer changes the hub's version; a plugin joining an existing layer changes
        // just that chunk's.
        ++version_;
    }
    // Copies the pointer, so it has to precede the move into the chunk.
    uniquePlugins_.emplace(type, plugin);
    chunk->Add(std::move(plugin));
}

std::shared_ptr<IAppHostPlugin> AppHostPluginsHub::GetPlugin(const std::type_info& pluginType) const {
    auto it = uniquePlugins_.find(pluginType);
    if (it == uniquePlugins_.end())
        throw lang::KeyNotFoundException("The given key '" + TypeNameHelper::GetFullName(pluginType) +
                                         "' was not present in the dictionary.");
    return it->second;
}

bool AppHostPluginsHub::ContainsPlugin(const std::type_info& pluginType) const {
    return uniquePlugins_.count(pluginType) != 0;
}

bool AppHostPluginsHub::ContainsPlugin(const IAppHostPlugin& plugin) const {
    auto it = uniquePlugins_.find(typeid(plugin));
    return it != uniquePlugins_.end() && it->second.get() == &plugin;
}

bool AppHostPluginsHub::RemovePlugin(const std::shared_ptr<IAppHostPlugin>& plugin) {
    // Only the registered object may take its class's entry away: another object of the same class was
    // never added and must not unregister the one that was.
    if (!plugin || !ContainsPlugin(*plugin)) return false;
    const IAppHostPlugin& removed = *plugin;
    uniquePlugins_.erase(typeid(removed));
    // The chunk is looked up by the layer the plugin reports now, so Layer() must still return
    // what it did in AddPlugin.
    return RemoveFromChunk(plugin->Layer(), plugin.get(), nullptr);
}

bool AppHostPluginsHub::RemovePlugin(const std::type_info& pluginType) {
    auto it = uniquePlugins_.find(pluginType);
    if (it == uniquePlugins_.end()) return false;
    // Read first, because the erase invalidates the iterator.
    AppHostLayer layer = it->second->Layer();
    uniquePlugins_.erase(it);
    return RemoveFromChunk(layer, nullptr, &pluginType);
}

// Callers pass either the plugin or its type and null for the other; the type is dereferenced only
// when the plugin is null.
bool AppHostPluginsHub::RemoveFromChunk(AppHostLayer layer, const IAppHostPlugin* plugin,
                                        const std::type_info* pluginType) {
    std::shared_ptr<Chunk> chunk = GetChunk(layer);
    if (!chunk) return false;
    bool removed = plugin ? chunk->Remove(*plugin) : chunk->Remove(*pluginType);
    // An emptied chunk is dropped, so no listed layer is without plugins; a later plugin of that
    // layer gets a new chunk.
    if (chunk->Count() == 0) {
        std::erase(chunks_, chunk);
        isSorted_ = false;
        ++version_;
    }
    return removed;
}

std::shared_ptr<AppHostPluginsHub::Chunk> AppHostPluginsHub::GetChunk(AppHostLayer layer) const {
    for (const auto& c : chunks_)
        if (c->Layer() == layer) return c;
    return nullptr;
}

void AppHostPluginsHub::Clear() {
    uniquePlugins_.clear();
    chunks_.clear();
    // An empty list is already in order.
    isSorted_ = true;
    ++version_;
}

// Layers added as 0, 100, 90 become 100, 0, 90 after the first pass and 100, 90, 0 after the
// second. The version stays as it is: the flag is cleared only together with a version change, so
// a list already sorted is not reordered under an unchanged version.
void AppHostPluginsHub::Sort() {
    if (isSorted_) return;
    // Insertion sort, highest layer first; one chunk per layer makes the order total.
    for (size_t i = 1; i < chunks_.size(); ++i)
        for (size_t j = i; j > 0 && static_cast<int32_t>(chunks_[j - 1]->Layer()) <
                                        static_cast<int32_t>(chunks_[j]->Layer());
             --j)
            std::swap(chunks_[j - 1], chunks_[j]);
    isSorted_ = true;
}

// Returns the live list, not a copy, so adding or removing a layer while iterating over it can
// invalidate the caller's iterators.
const std::vector<std::shared_ptr<AppHostPluginsHub::Chunk>>& AppHostPluginsHub::Chunks() {
    Sort();
    return chunks_;
}

// Compares the version noted earlier with the present one: noted at 3, a new layer makes it 4 and
// the check throws.
void AppHostPluginsHub::CheckUnchanged(uint64_t version, uint64_t current) {
    if (version != current)
        throw lang::InvalidOperationException(
            "Collection was modified; enumeration operation may not execute.");
}

}  // namespace host
