#pragma once
// The base of a designer-tuned settings asset of which one exists: it is read on first use from the
// settings asset named after the class's short name (see AssetSource), or from the resource path the class
// names as `static constexpr std::string_view ResourcePath`, and replaced by an object with the class's
// default values, with a warning, when there is none.
//
//     class TargetSettings : public AssetSingleton<TargetSettings> { ... };   // + DescribeType
//     auto& name = TargetSettings::Instance()->androidSettings.applicationName;
//
// T must be registered (DescribeType) and default-constructible. Main thread.

#include <memory>
#include <string>

#include "framework/services/AssetSource.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "platform/lang/Type.h"

namespace framework {

template <class T>
class AssetSingleton {
  public:
    /// The settings object; never null. The resources are searched once: a default object, once made,
    /// stays, and a missing or unreadable asset is reported once.
    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T>& cached = Cached();
        if (!cached) Load();
        if (!cached) {
            CustomDebug::LogWarning("No instance of " + FileName() + " found, using default values");
            cached = std::make_shared<T>();
        }
        return cached;
    }
    /// True when the asset exists (it is then loaded and kept) or an object is kept already; never makes a
    /// default one and logs nothing.
    static bool DoesInstanceExist() {
        if (!Cached()) Load();
        return Cached() != nullptr;
    }
    /// T's short name: the name of its settings asset.
    static const std::string& FileName() { return lang::TypeOf<T>().Name(); }

  protected:
    AssetSingleton() = default;

  private:
    static std::shared_ptr<T>& Cached() {
        static std::shared_ptr<T> cached;
        return cached;
    }
    static bool& Searched() {
        static bool searched = false;
        return searched;
    }
    static void Load() {
        if (Searched()) return;
        StaticState::Register(&Reset);
        Searched() = true;
        if constexpr (requires { T::ResourcePath; })
            Cached() = AssetSource::LoadSettingsAt(lang::TypeOf<T>(), T::ResourcePath).template As<T>();
        else
            Cached() = AssetSource::LoadSettings(lang::TypeOf<T>(), FileName()).template As<T>();
    }
    static void Reset() {
        Cached().reset();
        Searched() = false;
    }
};

}  // namespace framework
