#pragma once
// One slot of a layouter: a fixed pixel size, a fraction of the layouter's span, or a weight in the share of
// what is left. When placed, the cell moves itself to the centre of its slot along the layouter's axis and
// hands the slot to the handler components of the objects it lists (sprites, texts, colliders, nested
// layouters). On a high-density display (ToolkitDisplay::IsRetina) fixed sizes are doubled when the cell
// wakes and on every SetSizeValue.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "legacy_ui/layout/ILayoutCellHandler.h"
#include "legacy_ui/layout/LayoutCellInfo.h"
#include "legacy_ui/tweens/targets/ILayoutCellTarget.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace legacy_ui {

enum class GUILayoutCellType : int32_t { FixedSize = 0, Flexible = 1, RelativeFixedSize = 2 };

class GUILayoutCell : public engine::Behaviour, public ILayoutCellTarget {
  public:
    /// Appended to the cell's object name when a listed object has no handler.
    static constexpr const char* kNotFoundHandlersSuffix = "(NOT_FOUND_HANDLERS)";

    GUILayoutCellType type = GUILayoutCellType::FixedSize;
    /// Objects whose first ILayoutCellHandler serves this cell.
    std::vector<engine::Ref<engine::GameObject>> layoutHandlerObjects;
    /// Pixels for FixedSize, a weight for Flexible, a fraction of the span for RelativeFixedSize.
    float sizeValue = 0.0f;
    AnchorType cellContentAnchor = AnchorType::Center;

    GUILayoutCellType Type() const { return type; }
    void SetType(GUILayoutCellType value) { type = value; }
    float SizeValue() const override { return sizeValue; }
    /// Stores the value, then applies MultiplyRetinaSize.
    void SetSizeValue(float value) override;
    /// Stores the value as it is, without the density rule.
    void SetFixedSizeValue(float value) { sizeValue = value; }
    AnchorType CellContentAnchor() const { return cellContentAnchor; }
    /// The last slot given to the cell, and the axis of the layouter that gave it.
    const engine::Rect& ReceivedRect() const { return receivedRect_; }
    GUILayouterType ReceivedType() const { return receivedType_; }
    /// The handlers found so far, in the order of layoutHandlerObjects.
    const std::vector<engine::Ref<ILayoutCellHandler>>& LayoutHandlers() const { return layoutHandlers_; }
    /// The object's name, read on first use and kept.
    const std::string& CachedName();

    /// Takes the slot: stores it, moves the cell's local position along the axis to the slot's centre, finds
    /// the handlers again when it has none, and passes the slot to each handler in order.
    void Reposition(GUILayouterType layouterType, const engine::Rect& rect);
    /// Collects the first handler of each listed object. An object that is missing or has no handler renames
    /// the cell's object to CachedName + "(NOT_FOUND_HANDLERS)" and logs a warning.
    void InitHandlerObjects();
    /// Forgets the handlers; the next Reposition finds them again.
    void ResetLayoutHandlers() { layoutHandlers_.clear(); }
    /// Doubles a fixed size on a high-density display.
    virtual void MultiplyRetinaSize();

  protected:
    void Awake() override;

  private:
    engine::Rect receivedRect_;
    GUILayouterType receivedType_ = GUILayouterType::Horizontal;
    std::vector<engine::Ref<ILayoutCellHandler>> layoutHandlers_;
    std::optional<std::string> cachedName_;
};

/// "LegacyUI.GUILayoutCellType", "LegacyUI.GUILayoutCell".
void DescribeType(lang::TypeBuilder<GUILayoutCellType>& t);
void DescribeType(lang::TypeBuilder<GUILayoutCell>& t);

}  // namespace legacy_ui
