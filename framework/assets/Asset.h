#pragma once
// The small base of loadable asset references (AssetLink): load synchronously or with a callback, unload.
// Main thread.

#include <memory>

#include "platform/lang/Delegate.h"
#include "platform/lang/Type.h"

namespace engine {
class Asset;
}  // namespace engine

namespace framework {

class Asset {
  public:
    using Callback = lang::Delegate<void()>;

    virtual ~Asset() = default;
    /// Unloads.
    virtual void Dispose() { Unload(); }
    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    /// Calls `callback` (may be empty) once the load ended, well or not; at once when nothing is to load.
    virtual void LoadAsync(Callback callback) = 0;
    /// True when something was released.
    virtual bool Unload() = 0;
    virtual Asset* Copy() { return this; }
    /// Where the designers' tools record which asset is meant (an asset link takes its identifier there);
    /// the running program does nothing with it.
    virtual void SetAsset(const std::shared_ptr<engine::Asset>& asset) { (void)asset; }

  protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
};

void DescribeType(lang::TypeBuilder<Asset>& t);

}  // namespace framework
