// The registry declarations of the tween target interfaces, so that the components implementing them can
// list them, and the shared property identifiers of materials.

#include "legacy_ui/tweens/ITweenColor.h"
#include "legacy_ui/tweens/targets/IAmbientLight.h"
#include "legacy_ui/tweens/targets/IColorDrawableMesh.h"
#include "legacy_ui/tweens/targets/IColorMeshRenderer.h"
#include "legacy_ui/tweens/targets/IColorQuad.h"
#include "legacy_ui/tweens/targets/IColorSprite.h"
#include "legacy_ui/tweens/targets/IColorTextMesh.h"
#include "legacy_ui/tweens/targets/ILayoutCellTarget.h"
#include "legacy_ui/tweens/targets/ILayouterTarget.h"
#include "legacy_ui/tweens/targets/IMaterialFloatTarget.h"
#include "legacy_ui/tweens/targets/IParticleStartSize.h"
#include "legacy_ui/tweens/targets/ISpriteScale.h"
#include "legacy_ui/tweens/targets/ITextureBatchMember.h"
#include "legacy_ui/tweens/targets/ITextureOffsetTarget.h"
#include "legacy_ui/tweens/targets/ITweenCamera.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/lang/Type.h"

namespace legacy_ui {

// One overload per interface: the builder's template argument selects the right one, so each
// interface needs its own. They set only a registry name and the interface mark, with no base and
// no fields.
void DescribeType(lang::TypeBuilder<ITweenColor>& t) {
    t.Named("LegacyUI.ITweenColor").AsInterface();
}

void DescribeType(lang::TypeBuilder<IColorSprite>& t) {
    t.Named("LegacyUI.IColorSprite").AsInterface();
}

void DescribeType(lang::TypeBuilder<IColorTextMesh>& t) {
    t.Named("LegacyUI.IColorTextMesh").AsInterface();
}

void DescribeType(lang::TypeBuilder<IColorQuad>& t) {
    t.Named("LegacyUI.IColorQuad").AsInterface();
}

void DescribeType(lang::TypeBuilder<IColorDrawableMesh>& t) {
    t.Named("LegacyUI.IColorDrawableMesh").AsInterface();
}

void DescribeType(lang::TypeBuilder<IColorMeshRenderer>& t) {
    t.Named("LegacyUI.IColorMeshRenderer").AsInterface();
}

void DescribeType(lang::TypeBuilder<ITextureBatchMember>& t) {
    t.Named("LegacyUI.ITextureBatchMember").AsInterface();
}

void DescribeType(lang::TypeBuilder<ITweenCamera>& t) {
    t.Named("LegacyUI.ITweenCamera").AsInterface();
}

void DescribeType(lang::TypeBuilder<IAmbientLight>& t) {
    t.Named("LegacyUI.IAmbientLight").AsInterface();
}

void DescribeType(lang::TypeBuilder<ILayoutCellTarget>& t) {
    t.Named("LegacyUI.ILayoutCellTarget").AsInterface();
}

void DescribeType(lang::TypeBuilder<ILayouterTarget>& t) {
    t.Named("LegacyUI.ILayouterTarget").AsInterface();
}

void DescribeType(lang::TypeBuilder<IMaterialFloatTarget>& t) {
    t.Named("LegacyUI.IMaterialFloatTarget").AsInterface();
}

void DescribeType(lang::TypeBuilder<IParticleStartSize>& t) {
    t.Named("LegacyUI.IParticleStartSize").AsInterface();
}

void DescribeType(lang::TypeBuilder<ITextureOffsetTarget>& t) {
    t.Named("LegacyUI.ITextureOffsetTarget").AsInterface();
}

void DescribeType(lang::TypeBuilder<ISpriteScale>& t) {
    t.Named("LegacyUI.ISpriteScale").AsInterface();
}

namespace {
// Both directions of the name-to-number table, shared by PropertyToID and PropertyName. The two
// containers grow together under the mutex and nothing is removed, so a number once given keeps
// its meaning until the process ends.
struct PropertyIds {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;  ///< names[id - 1]
};
// The function-local static is built on the first call, and the language makes that safe between
// threads, so static initialisers elsewhere can ask for identifiers too.
PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}
}  // namespace

int IMaterialFloatTarget::PropertyToID(const std::string& name) {
    PropertyIds& table = Ids();
    std::lock_guard lock(table.mutex);
    // The size is read before the insertion, so numbers run from 1 without gaps: with two names
    // stored, a third new name gets 2 + 1 = 3. For a known name try_emplace changes nothing and
    // the earlier number is returned.
    auto [it, added] = table.ids.try_emplace(name, static_cast<int>(table.ids.size()) + 1);
    // Appending only for a new name keeps both containers the same length; an extra entry would
    // shift the number-to-name lookup for every later name.
    if (added) table.names.push_back(name);
    return it->second;
}

// Returns a copy, because another thread may grow the vector and move its strings once the lock is
// released.
std::string IMaterialFloatTarget::PropertyName(int id) {
    PropertyIds& table = Ids();
    std::lock_guard lock(table.mutex);
    // Testing id >= 1 first keeps zero and negative numbers away from the cast and the index. With
    // three names stored, 3 reads names[2] and 4 gives an empty string.
    return id >= 1 && static_cast<size_t>(id) <= table.names.size() ? table.names[id - 1] : std::string();
}

}  // namespace legacy_ui
