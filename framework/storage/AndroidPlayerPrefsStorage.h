#pragma once
// Texts in the preference store (framework/storage/CustomPlayerPrefs.h): saving leaves the store's own
// saving to it; removing saves at once.

#include "framework/storage/IStorage.h"

namespace framework {

class AndroidPlayerPrefsStorage final : public IStorage {
  public:
    void Initialize() override {}
    std::string Load(std::string_view key) override;
    void Save(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
};

}  // namespace framework
