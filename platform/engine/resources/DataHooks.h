#pragma once
// Type attributes through which a shared type tells the JSON readers how data names or completes it.

#include <memory>
#include <string>

#include "platform/lang/Type.h"

namespace engine::detail {

/// On a type that is not an Asset but that data names by resource path (sprites): loads one for the path,
/// or returns null with `problem` set.
struct ByPathLoader {
    std::shared_ptr<void> (*load)(const std::string& path, std::string& problem);
};
inline constexpr const char* kByPathKey = "engine.by-path";

/// On a record whose fields depend on each other (a mesh): checks and completes one after its fields were
/// read; a non-empty result is the problem. It is the type registry's own hook, which every reader runs.
using AfterRead = lang::AfterReadHook;
inline constexpr const char* kAfterReadKey = lang::AfterReadHook::Key;

}  // namespace engine::detail
