#pragma once
// Commits the queued toolkit text meshes once per frame (late step), and once when it is enabled. One per
// process: Instance finds or makes it, on a hidden object kept across scene loads. Main thread.

#include <vector>

#include "legacy_ui/sprites/IZindleCommit.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace legacy_ui {

class ZindleUpdateManager : public engine::Behaviour {
  public:
    /// Waiting for a commit.
    std::vector<engine::Ref<IZindleCommit>> textMeshes;

    /// The existing manager, else one in the scene, else a new one on "@zindleUpdateManager".
    static ZindleUpdateManager* Instance();
    /// Queues a text mesh for the next flush (the text mesh queues itself once per batch of changes).
    static void QueueCommit(IZindleCommit* textMesh);
    /// Drops destroyed entries and commits the rest; those whose commit fails stay queued.
    void FlushQueues();

  protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

/// "LegacyUI.ZindleUpdateManager".
void DescribeType(lang::TypeBuilder<ZindleUpdateManager>& t);

}  // namespace legacy_ui
