/*
 * Loads the asset on the first read, early or from the routine; completing keeps later reads from
 * reloading.
 */
#include "platform/engine/resources/ResourceRequest.h"

#include "platform/engine/resources/Resources.h"

namespace engine {

std::shared_ptr<Asset> ResourceRequest::GetAsset() {
    if (!IsDone()) Finish();
    return asset_;
}

void ResourceRequest::Finish() {
    asset_ = Resources::Load(path_, *type_);
    Complete();
}

}  // namespace engine
