#pragma once
// A skeletal animation on a game object: it builds a Skeleton and an AnimationState from `skeletonData`,
// advances the state every frame (Update, on scaled time unless `unscaledTime`) and poses the skeleton
// after the frame's scripts have had their say (LateUpdate). What to draw is read from WorldPose: every
// attachment in draw order with its world transform (the object's transform times skeleton space) and
// its material after the overrides. The same component serves skeletons in the world and in the UI; the
// renderers that draw the pose plug in on top of it. Main thread.
//
// Render-split slots: `separatorSlotNames` cut the draw order into parts, each ending at (and including)
// one of those slots, so separate renderers (SkeletonRenderSeparator) can draw the parts at different
// sorting orders.
//
// Materials: attachments name their material; SetMaterial says which engine material a name draws with
// (names without one draw with their renderer's own material). Overrides swap names before that lookup.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/lang/Type.h"
#include "platform/sdk/skeletal/AnimationState.h"
#include "platform/sdk/skeletal/Skeleton.h"
#include "platform/sdk/skeletal/SkeletonData.h"

namespace sdk {

class SkeletonAnimation : public engine::Behaviour {
  public:
    std::shared_ptr<SkeletonData> skeletonData;
    /// The skin to show; empty: the default skin.
    std::string initialSkinName;
    /// Played on track 0 when (re)initialised; empty: none.
    std::string animationName;
    /// Whether `animationName` loops.
    bool loop = false;
    /// Multiplies the time the state advances by.
    float timeScale = 1.0f;
    /// Runs on real time (for UI shown while the game is paused).
    bool unscaledTime = false;
    std::vector<std::string> separatorSlotNames;

    /// (Re)builds the skeleton from `skeletonData` in its setup pose, clears the tracks (their entries get
    /// OnEnd) and plays `animationName`. The AnimationState object and its handlers are kept. Without data
    /// the skeleton is dropped. An unknown skin or animation name is logged and left out. Awake calls it.
    void Initialize();
    /// True once it has a skeleton.
    bool IsValid() const { return skeleton_ != nullptr; }
    /// Null until initialised with data.
    Skeleton* GetSkeleton() { return skeleton_.get(); }
    const Skeleton* GetSkeleton() const { return skeleton_.get(); }
    AnimationState& GetAnimationState() { return state_; }

    /// Draws attachments whose material is `original` with `replacement` instead.
    void SetMaterialOverride(const std::string& original, const std::string& replacement);
    /// Draws attachments whose material is `original` with this engine material: it becomes the material of
    /// the name `replacement->name` (or "<original> (Override)" when it has none), which then overrides
    /// `original`. Throws ArgumentNullException for null.
    void SetMaterialOverride(const std::string& original, std::shared_ptr<engine::Material> replacement);
    /// Drops the overrides (not the materials set for names).
    void ClearMaterialOverrides() { materialOverrides_.clear(); }
    const std::map<std::string, std::string>& MaterialOverrides() const { return materialOverrides_; }

    /// The engine material that attachments of material `name` draw with; null forgets it. Kept across
    /// Initialize and data swaps.
    void SetMaterial(const std::string& name, std::shared_ptr<engine::Material> material);
    /// Null when none was set for the name.
    std::shared_ptr<engine::Material> FindMaterial(const std::string& name) const;

    /// Multiplies the colour of every attachment (white unless set): the tint and alpha of the whole
    /// skeleton, in every renderer that draws it. Kept across Initialize.
    engine::Color GetColor() const { return color_; }
    void SetColor(const engine::Color& color) { color_ = color; }

    /// Back to front, in world space, with the material overrides and the skeleton's colour. Empty without a
    /// skeleton.
    std::vector<SlotPose> WorldPose() const;
    /// WorldPose in the object's own space (skeleton space): what a UI graphic maps onto its canvas.
    std::vector<SlotPose> LocalPose() const;
    /// WorldPose cut at the separator slots: one more part than separators found in the skeleton.
    std::vector<std::vector<SlotPose>> WorldPoseParts() const;

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

  private:
    std::unique_ptr<Skeleton> skeleton_;
    AnimationState state_;
    std::map<std::string, std::string> materialOverrides_;
    std::map<std::string, std::shared_ptr<engine::Material>> materials_;
    engine::Color color_ = engine::Color::white;
};

void DescribeType(lang::TypeBuilder<SkeletonAnimation>& t);

}  // namespace sdk
