#pragma once
// What a skeletal animation is made of, shared by every skeleton built from it: bones (a tree, parents
// first), slots (where attachments are drawn; their order is the setup draw order), skins (which sprite
// each slot shows under each attachment name), user events, named animations and the mix times between
// them. Read from JSON (assets/<path>.json):
//
//   { "material": "Skeleton/Default",
//     "bones": [ { "name": "root" }, { "name": "head", "parent": "root", "x": 0, "y": 1.2, "rotation": 0,
//                "scaleX": 1, "scaleY": 1 } ],
//     "slots": [ { "name": "head", "bone": "head", "attachment": "head", "color": [1, 1, 1, 1] } ],
//     "skins": { "default": { "head": { "head": { "sprite": "Figures/head", "x": 0, "y": 0.1, "rotation": 0,
//                "scaleX": 1, "scaleY": 1, "width": 1, "height": 1, "material": "Skeleton/Default" } } } },
//     "events": { "sparks": { "int": 0, "float": 0, "string": "" } },
//     "mix": { "default": 0.1, "pairs": [ { "from": "idle", "to": "hit", "duration": 0.05 } ] },
//     "animations": { "idle": { "duration": 1,
//         "bones": { "head": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 10, "curve":
//         "stepped" } ],
//                              "translate": [ { "time": 0, "x": 0, "y": 0, "curve": [0.25, 0, 0.75, 1] } ],
//                              "scale": [ { "time": 0, "x": 1, "y": 1 } ] } },
//         "slots": { "head": { "attachment": [ { "time": 0.5, "name": "blink" } ],
//                              "color": [ { "time": 0, "color": [1, 1, 1, 1] } ] } },
//         "events": [ { "time": 0.25, "name": "sparks", "int": 2 } ] } } }
//
// Defaults: positions and angles 0, scales 1, colours opaque white, the skin "default", an attachment's
// material the root "material" ("Skeleton/Default" unless given), an animation's duration its last key.
// Angles are degrees counter-clockwise; a key's curve shapes the way to the next key.
//
// As an asset: Resources::Load<SkeletonData>(path) and templates (a SkeletonAnimation's "skeletonData")
// read files that name their type, "$type": "Sdk.SkeletonData", once sdk::RegisterTypes has plugged the
// loader in. Load below reads a file with or without it.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/resources/Asset.h"
#include "platform/lang/Type.h"
#include "platform/sdk/skeletal/Animation.h"

namespace sdk {

struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;  ///< index, -1 for a root
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
};

struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    std::string attachment;  ///< shown in the setup pose; empty: none
    engine::Color color = engine::Color::white;
};

/// A sprite placed on a slot's bone.
struct AttachmentData {
    std::string name;
    std::string sprite;    ///< sprite resource path
    std::string material;  ///< what it is drawn with (material overrides replace it by name)
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
    float width = 1.0f, height = 1.0f;  ///< world units before scaling
};

struct SkinData {
    std::string name;
    std::map<std::pair<int, std::string>, AttachmentData, std::less<>> attachments;  ///< by slot and name
    const AttachmentData* Find(int slot, const std::string& name) const;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

class SkeletonData : public engine::Asset {
  public:
    /// Not copied: animations point into its event list.
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    /// Reads assets/<path>.json under the running engine's assets folder ("assets" without one). Null, with
    /// the cause logged, when it is missing or damaged.
    static std::shared_ptr<SkeletonData> Load(std::string_view path);
    /// Null with `error` set (naming what is wrong and where) on bad input.
    static std::shared_ptr<SkeletonData> Parse(std::string_view json, std::string name, std::string& error);

    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<SkinData>& Skins() const { return skins_; }
    const std::vector<EventData>& Events() const { return events_; }
    const std::vector<Animation>& Animations() const { return animations_; }

    /// Lookups by name; null when there is none.
    const BoneData* FindBone(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const EventData* FindEvent(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    /// The skin named "default", or null.
    const SkinData* DefaultSkin() const { return FindSkin("default"); }

    /// Every material its attachments use, each once, in the order first met.
    const std::vector<std::string>& Materials() const { return materials_; }
    /// Seconds of the mix from one animation to another: the pair's, else the default.
    float MixDuration(std::string_view from, std::string_view to) const;
    float DefaultMix() const { return defaultMix_; }

  private:
    friend class SkeletonDataReader;

    /// Made by Parse only: data without a parser's checks would be a skeleton without bones.
    SkeletonData() = default;

    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<SkinData> skins_;
    std::vector<EventData> events_;
    std::vector<Animation> animations_;
    std::vector<std::string> materials_;
    std::map<std::pair<std::string, std::string>, float, std::less<>> mixes_;
    float defaultMix_ = 0.0f;
};

/// "Sdk.SkeletonData", an asset.
void DescribeType(lang::TypeBuilder<SkeletonData>& t);

}  // namespace sdk
