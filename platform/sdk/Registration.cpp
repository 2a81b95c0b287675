/*
 * Registers the descriptors of the add-on types and connects skeleton data files to the resource
 * system. Once RegisterTypes has run, engine::Resources can hand a JSON file to LoadSkeletonData
 * and gets back a shared asset or null.
 */
#include "platform/sdk/Registration.h"

#include <string>

#include "platform/engine/resources/Resources.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/skeletal/SkeletonData.h"
#include "platform/sdk/skeletal/SkeletonGraphic.h"
#include "platform/sdk/skeletal/SkeletonRenderSeparator.h"
#include "platform/sdk/skeletal/SkeletonRenderer.h"
#include "platform/sdk/tween/Ease.h"

namespace sdk {
namespace {

// A file the loader cannot use is logged with its path and the parser's reason, and gives null.
std::shared_ptr<engine::Asset> LoadSkeletonData(const engine::AssetFile& file) {
    std::string error;
    // Parse reports failure by a null result and leaves the reason in error.
    auto data = SkeletonData::Parse(file.bytes, file.resourcePath, error);
    if (!data)
        lang::Log::Error("skeleton", "Cannot load skeleton '" + file.resourcePath +
                                         "': " + file.filePath.string() + ": " + error + ".");
    return data;
}

}  // namespace

void RegisterTypes() {
    lang::TypeRegistry::Register<SkeletonAnimation, SkeletonRenderer, SkeletonRenderSeparator,
                                 SkeletonPartsRenderer, SkeletonGraphic, SkeletonData, Ease, HapticType>();
    // The static's initialiser runs once, even with several threads calling, so repeated calls
    // register the types again but never add a second loader.
    static const bool loader = [] {
        engine::Resources::RegisterLoader({"json", &lang::TypeOf<SkeletonData>(), LoadSkeletonData});
        engine::Resources::ReportWhenMissing(lang::TypeOf<SkeletonData>());
        return true;
    }();
    (void)loader;
}

}  // namespace sdk
