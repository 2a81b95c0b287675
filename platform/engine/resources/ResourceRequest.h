#pragma once
// The request Resources::LoadAsync returns: it loads in the routine pass of a later frame (the next one run),
// then completes. Reading the asset before that loads it at once and completes the request within the call.

#include <memory>
#include <string>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/AsyncOperation.h"

namespace lang {
class Type;
}

namespace engine {

class ResourceRequest final : public AsyncOperation {
  public:
    /// The loaded asset, or null when there is none of the asked type at the path (or it is bad data,
    /// logged).
    std::shared_ptr<Asset> GetAsset();
    /// The same, as T (null when it is not one).
    template <class T>
    std::shared_ptr<T> GetAsset() {
        return std::dynamic_pointer_cast<T>(GetAsset());
    }
    const std::string& Path() const { return path_; }

  private:
    friend class Resources;
    ResourceRequest(std::string path, const lang::Type& type) : path_(std::move(path)), type_(&type) {}
    void Finish();

    std::string path_;
    const lang::Type* type_;
    std::shared_ptr<Asset> asset_;
};

}  // namespace engine
