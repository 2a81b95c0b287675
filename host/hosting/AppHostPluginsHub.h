#pragma once
// The plugins of a host builder, one per exact class, grouped into one chunk per layer. Walking the hub
// gives the chunks from the highest layer down, each with its plugins in the order they were added.
// Main thread only; no locks. Changing the hub or a chunk while it is walked makes the walk fail (see
// CheckUnchanged).

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/hosting/IAppHostPlugin.h"

namespace host {

class AppHostPluginsHub {
  public:
    class Chunk {
      public:
        explicit Chunk(AppHostLayer layer) : layer_(layer) {}

        AppHostLayer Layer() const { return layer_; }
        size_t Count() const { return plugins_.size(); }
        void Add(std::shared_ptr<IAppHostPlugin> plugin);
        /// The first plugin of exactly that class, or null.
        std::shared_ptr<IAppHostPlugin> Get(const std::type_info& pluginType) const;
        template <class T>
        std::shared_ptr<T> Get() const {
            return std::dynamic_pointer_cast<T>(Get(typeid(T)));
        }
        /// Removes that object; whether it was there.
        bool Remove(const IAppHostPlugin& plugin);
        /// Removes the first plugin of exactly that class; whether one was removed.
        bool Remove(const std::type_info& pluginType);
        template <class T>
        bool Remove() {
            return Remove(typeid(T));
        }
        void Clear();
        /// In the order they were added.
        const std::vector<std::shared_ptr<IAppHostPlugin>>& Plugins() const { return plugins_; }
        /// Goes up with every change, for walks that must not see one.
        uint64_t Version() const { return version_; }

      private:
        AppHostLayer layer_;
        std::vector<std::shared_ptr<IAppHostPlugin>> plugins_;
        uint64_t version_ = 0;
    };

    /// Null is ignored. A second plugin of the same exact class (whatever its layer) throws
    /// InvalidOperationException "Failed to add plugin of type '{0}' because it already exists.".
    void AddPlugin(std::shared_ptr<IAppHostPlugin> plugin);
    /// The plugin registered under exactly that class; KeyNotFoundException when there is none.
    std::shared_ptr<IAppHostPlugin> GetPlugin(const std::type_info& pluginType) const;
    template <class T>
    std::shared_ptr<T> GetPlugin() const {
        return std::dynamic_pointer_cast<T>(GetPlugin(typeid(T)));
    }
    bool ContainsPlugin(const std::type_info& pluginType) const;
    template <class T>
    bool ContainsPlugin() const {
        return ContainsPlugin(typeid(T));
    }
    /// Whether this very object is the plugin registered for its class.
    bool ContainsPlugin(const IAppHostPlugin& plugin) const;
    /// Removes the plugin when this very object is the one registered for its class; another object of the
    /// same class, or one never added, leaves the hub unchanged and answers false.
    bool RemovePlugin(const std::shared_ptr<IAppHostPlugin>& plugin);
    /// Removes the plugin registered under exactly that class; false when there is none.
    bool RemovePlugin(const std::type_info& pluginType);
    template <class T>
    bool RemovePlugin() {
        return RemovePlugin(typeid(T));
    }
    /// The chunk of that layer, or null; never creates one.
    std::shared_ptr<Chunk> GetChunk(AppHostLayer layer) const;
    bool ContainsChunk(AppHostLayer layer) const { return GetChunk(layer) != nullptr; }
    void Clear();
    /// Orders the chunks by layer, highest first.
    void Sort();
    /// Sorts, then gives the chunks.
    const std::vector<std::shared_ptr<Chunk>>& Chunks();
    /// Goes up with every change of the hub itself (chunks added or removed).
    uint64_t Version() const { return version_; }

    /// Throws InvalidOperationException "Collection was modified; enumeration operation may not execute."
    /// when `version` is not `current`.
    static void CheckUnchanged(uint64_t version, uint64_t current);

  private:
    bool RemoveFromChunk(AppHostLayer layer, const IAppHostPlugin* plugin, const std::type_info* pluginType);

    std::vector<std::shared_ptr<Chunk>> chunks_;
    std::unordered_map<std::type_index, std::shared_ptr<IAppHostPlugin>> uniquePlugins_;
    bool isSorted_ = true;
    uint64_t version_ = 0;
};

}  // namespace host
