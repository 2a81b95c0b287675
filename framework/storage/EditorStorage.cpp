/*
 * Forwards each text load, save and removal straight to CustomPlayerPrefs under the unchanged key,
 * keeping no copy of its own.
 */
#include "framework/storage/EditorStorage.h"

#include "framework/storage/CustomPlayerPrefs.h"

namespace framework {

std::string EditorStorage::Load(std::string_view key) { return CustomPlayerPrefs::GetString(key); }

void EditorStorage::Save(std::string_view key, std::string_view value) { CustomPlayerPrefs::SetString(key, value); }

void EditorStorage::Remove(std::string_view key) { CustomPlayerPrefs::DeleteKey(key); }

}  // namespace framework
