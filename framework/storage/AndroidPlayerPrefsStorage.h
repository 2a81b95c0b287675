#pragma once
// Texts in the preference store (framework/storage/CustomPlayerPrefs.h): saving leaves the store's own
// saving to it; removing saves at once. The device's storage and the editor's behave alike.

#include "framework/storage/IStorage.h"

namespace framework {

class AndroidPlayerPrefsStorage : public IStorage {
  public:
    void Initialize() override {}
    std::string Load(std::string_view key) override;
    void Save(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
};

/// The storage the designers' editor uses: the same texts in the same store.
class EditorStorage final : public AndroidPlayerPrefsStorage {};

}  // namespace framework
