#pragma once
// Shared by the layout tests: the engine on a manual clock with the display seams reset, a handler that
// records the cells it was given, a collider stand-in, and builders of layouters with cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/util/StaticState.h"
#include "legacy_ui/layout/GUILayoutCell.h"
#include "legacy_ui/layout/GUILayouter.h"
#include "legacy_ui/layout/ICellBoxCollider.h"
#include "legacy_ui/layout/ILayoutCellHandler.h"
#include "legacy_ui/layout/LayoutOrientation.h"
#include "legacy_ui/tweens/ToolkitDisplay.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/testing/EngineFixture.h"

namespace legacy_ui::testing {

/// The engine on a normal-density phone (1080 x 1920 at 160 dpi), whose working screen is 640 x 1136.
class LayoutTest : public ::testing::Test, protected engine::testing::EngineFixture {
  protected:
    LayoutTest() : EngineFixture(NormalDensity()) { framework::StaticState::ResetAll(); }
    ~LayoutTest() override {
        ToolkitDisplay::SetRetinaSource(nullptr);
        LayoutOrientation::ReportRotation(GUILayouterRotationType::Both);
        framework::StaticState::ResetAll();
    }

    static engine::EngineSettings NormalDensity() {
        engine::EngineSettings settings;
        settings.screen.dpi = 160.0f;
        return settings;
    }

    /// A layouter on a new object, awake, with no span yet.
    GUILayouter* MakeLayouter(GUILayouterType type, const std::string& name = "Layouter",
                              bool inversed = false) {
        auto* object = engine::GameObject::Create(name);
        auto* layouter = object->AddComponent<GUILayouter>();
        layouter->type = type;
        layouter->isInversed = inversed;
        return layouter;
    }

    /// A cell on a new child of `parent`, woken with its type and size set.
    GUILayoutCell* AddCell(GUILayouter* parent, GUILayoutCellType type, float size,
                           const std::string& name = "Cell") {
        auto* object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        auto* cell = object->AddComponent<GUILayoutCell>();
        cell->type = type;
        cell->sizeValue = size;
        object->SetActive(true);
        return cell;
    }
};

/// Records every cell it is given.
class RecordingHandler : public engine::Behaviour, public ILayoutCellHandler {
  public:
    std::vector<LayoutCellInfo> received;
    void RepositionForCell(const LayoutCellInfo& info) override { received.push_back(info); }
};

class FakeBoxCollider : public engine::Behaviour, public ICellBoxCollider {
  public:
    engine::Vector3 center;
    engine::Vector3 size = engine::Vector3::one;
    engine::Vector3 Center() const override { return center; }
    void SetCenter(const engine::Vector3& c) override { center = c; }
    engine::Vector3 Size() const override { return size; }
    void SetSize(const engine::Vector3& s) override { size = s; }
};

}  // namespace legacy_ui::testing
