/*
 * Keeps one cell in step with the slot its layouter gives it. Reposition is the entry point: it
 * stores the slot, centres the cell's transform along the axis, and passes axis, anchor and slot
 * on to the handlers. Those handlers come from InitHandlerObjects, which runs on waking and again
 * from Reposition while the list is empty. The size is read by the layouter, not here, so a new
 * sizeValue shows only after the next layout.
 */
#include "legacy_ui/layout/GUILayoutCell.h"

#include <algorithm>

#include "framework/util/CustomDebug.h"
#include "legacy_ui/tweens/ToolkitDisplay.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void GUILayoutCell::Awake() {
    InitHandlerObjects();
    MultiplyRetinaSize();
}

void GUILayoutCell::SetSizeValue(float value) {
    sizeValue = value;
    MultiplyRetinaSize();
}

void GUILayoutCell::MultiplyRetinaSize() {
    // This works in place, so it must run once per stored value: 50 becomes 100 on a high-density
    // display, and a second call would make it 200.
    if (type == GUILayoutCellType::FixedSize && ToolkitDisplay::IsRetina()) sizeValue *= 2.0f;
}

const std::string& GUILayoutCell::CachedName() {
    if (!cachedName_) cachedName_ = Name();
    return *cachedName_;
}

void GUILayoutCell::InitHandlerObjects() {
    for (const engine::Ref<engine::GameObject>& entry : layoutHandlerObjects) {
        engine::GameObject* object = entry.Get();
        ILayoutCellHandler* handler = object ? object->GetComponent<ILayoutCellHandler>() : nullptr;
        if (!handler) {
            // The cached name has no suffix, so repeated set-ups never stack it.
            GetGameObject()->SetName(CachedName() + kNotFoundHandlersSuffix);
            framework::CustomDebug::LogWarning(
                "no handlers found in GUILayoutCell references, gameObject name = " + CachedName(), this);
            continue;
        }
        // The list is not cleared before a search, so this check keeps a repeated search, or an
        // object listed twice, from having a handler called twice per placement.
        const bool listed =
            std::any_of(layoutHandlers_.begin(), layoutHandlers_.end(),
                        [handler](const engine::Ref<ILayoutCellHandler>& h) { return h == handler; });
        if (!listed) layoutHandlers_.emplace_back(handler);
    }
}

void GUILayoutCell::Reposition(GUILayouterType layouterType, const engine::Rect& rect) {
    receivedRect_ = rect;
    receivedType_ = layouterType;

    engine::Transform* transform = GetTransform();
    engine::Vector3 position = transform->LocalPosition();
    const engine::Vector2 centre = rect.Center();
    // Only the coordinate along the axis changes; the other one and z stay as they were.
    if (layouterType == GUILayouterType::Vertical)
        position.y = centre.y;
    else
        position.x = centre.x;
    transform->SetLocalPosition(position);

    // Covers a cell placed before it woke or after ResetLayoutHandlers. If no listed object has a
    // handler, the search and its warnings repeat on each placement.
    if (layoutHandlers_.empty() && !layoutHandlerObjects.empty()) InitHandlerObjects();

    const LayoutCellInfo info{receivedType_, cellContentAnchor, receivedRect_};
    // A handler may reset this cell's handlers while being called: walk a copy.
    const std::vector<engine::Ref<ILayoutCellHandler>> handlers = layoutHandlers_;
    for (const engine::Ref<ILayoutCellHandler>& handler : handlers)
        if (ILayoutCellHandler* live = handler.Get()) live->RepositionForCell(info);
}

void DescribeType(lang::TypeBuilder<GUILayoutCellType>& t) {
    t.Named("LegacyUI.GUILayoutCellType")
        .Value("FixedSize", GUILayoutCellType::FixedSize)
        .Value("Flexible", GUILayoutCellType::Flexible)
        .Value("RelativeFixedSize", GUILayoutCellType::RelativeFixedSize);
}

void DescribeType(lang::TypeBuilder<GUILayoutCell>& t) {
    t.Named("LegacyUI.GUILayoutCell")
        .Base<engine::Behaviour>()
        .Interface<ILayoutCellTarget>()
        .Field("type", &GUILayoutCell::type)
        .Field("layoutHandlerObjects", &GUILayoutCell::layoutHandlerObjects)
        .Field("sizeValue", &GUILayoutCell::sizeValue)
        .Field("cellContentAnchor", &GUILayoutCell::cellContentAnchor);
}

}  // namespace legacy_ui
