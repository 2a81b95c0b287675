/*
 * Decides once which asset platform to use and caches the answer, with the retina flag derived
 * from it, in one shared state. The first read loads the settings asset and takes its platform or
 * detects one from the screen; later reads return the cached value until Reset.
 */
#include "legacy_ui/sprites/ZindleSystem.h"

#include "framework/util/StaticState.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

struct ZindleSystem::State {
    bool isRetina = false;
    bool isRetinaInitialized = false;
    bool currentPlatformInitialized = false;
    std::string currentPlatform;
};

ZindleSystem::State& ZindleSystem::GetState() {
    static State state;
    return state;
}

// Replacing the whole state drops the platform and the retina flag together, so neither can
// outlive the other; the next read decides again.
void ZindleSystem::Reset() {
    GetState() = State{};
}

const std::string& ZindleSystem::CurrentPlatform() {
    State& state = GetState();
    if (!state.currentPlatformInitialized) {
        framework::StaticState::Register(&Reset);
        state.currentPlatform = platform2X;
        auto record = engine::Resources::Load<ZindleSystem>(assetName);
        // A missing settings asset is treated like one that asks for detection.
        if (!record || record->autoDetectPlatform) {
            const bool dense = engine::Screen::Dpi() > 239.999f;
            // Both sides must exceed 1000 pixels: 1920 x 1080 at 320 dpi selects platform4X, while
            // 1920 x 1000 selects platform2X.
            const bool large = engine::Screen::Width() > 1000 && engine::Screen::Height() > 1000;
            state.currentPlatform = dense && large ? platform4X : platform2X;
        } else {
            state.currentPlatform = record->usePlatform;
        }
        state.currentPlatformInitialized = true;
    }
    return state.currentPlatform;
}

bool ZindleSystem::IsRetina() {
    State& state = GetState();
    if (!state.isRetinaInitialized) {
        // Going through CurrentPlatform resolves the platform first when nothing has read it yet.
        state.isRetina = CurrentPlatform() == platform4X;
        state.isRetinaInitialized = true;
    }
    return state.isRetina;
}

void DescribeType(lang::TypeBuilder<ZindleSystem>& t) {
    t.Named("LegacyUI.ZindleSystem")
        .Base<engine::ScriptableObject>()
        .Field("usePlatform", &ZindleSystem::usePlatform)
        .Field("autoDetectPlatform", &ZindleSystem::autoDetectPlatform)
        .Field("assetPlatforms", &ZindleSystem::assetPlatforms);
}

}  // namespace legacy_ui
