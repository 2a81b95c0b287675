#pragma once
// Places its child objects on a grid of fixed cells, in rows (Horizontal) or columns (Vertical), starting at
// its own origin and going right and down. A line holds maxPerLine children (0 or less: one unbroken
// line). It arranges them when it starts and in any frame in which repositionNow is set.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Event.h"

namespace legacy_ui {

class Grid : public engine::Behaviour {
  public:
    enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1 };

    Arrangement arrangement = Arrangement::Horizontal;
    /// Children per line; 0 or less keeps them all on one line.
    int32_t maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    /// Set to arrange the children in the next Update (cleared then).
    bool repositionNow = false;
    /// Arrange the children in the order of their names rather than their hierarchy order.
    bool sorted = false;

    /// Child n of a line goes to n cells along it; line m to m cells across, downwards. Raises
    /// OnRepositionEnded afterwards.
    void Reposition();
    /// Every direct child (inactive ones too), in hierarchy order, or by name when sorted.
    std::vector<engine::Transform*> GetChilds() const;
    /// Makes the transform a child of the grid.
    void Add(engine::Transform* child);
    /// Detaches the transform from its parent, whichever it is.
    void Remove(engine::Transform* child);
    lang::Event<>& OnRepositionEnded() { return onRepositionEnded_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    lang::Event<> onRepositionEnded_;
};

/// "LegacyUI.Grid", "LegacyUI.Grid+Arrangement".
void DescribeType(lang::TypeBuilder<Grid::Arrangement>& t);
void DescribeType(lang::TypeBuilder<Grid>& t);

}  // namespace legacy_ui
