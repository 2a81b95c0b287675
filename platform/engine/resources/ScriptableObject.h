#pragma once
// The base of settings assets: designer-tuned records kept in assets/ as JSON and loaded by their type's name
// (Resources::LoadSettings). A settings class derives from it, has a public default constructor giving the
// defaults, and declares its fields to the type registry:
//
//     class TargetSettings : public engine::ScriptableObject {
//     public:
//         int targetFrameRate = 60;
//     };
//     void DescribeType(lang::TypeBuilder<TargetSettings>& t) {
//         t.Named("Game.TargetSettings").Base<engine::ScriptableObject>().Field("targetFrameRate", ...);
//     }
//
// The JSON form is in docs/ASSETS.md.

#include "platform/engine/resources/Asset.h"

namespace engine {

class ScriptableObject : public Asset {
  protected:
    ScriptableObject() = default;
};

/// "Engine.ScriptableObject" in the type registry.
void DescribeType(lang::TypeBuilder<ScriptableObject>& t);

}  // namespace engine
