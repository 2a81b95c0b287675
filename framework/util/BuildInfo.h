#pragma once
// The build's switches, fixed when the build is configured, and the build description the build pipeline
// drops into the resources as the text resource "jenkins_build_info" (a JSON object of string values).
// The store target is host::PlatformInfo::AndroidTarget().

#include <map>
#include <string>
#include <string_view>

namespace framework {

class BuildInfo {
  public:
    /// Debug logging (CustomDebug), assertions and the debug screens. The same switch CustomDebug reads.
    static constexpr bool IsDebugBuild = GAME_DEBUG_BUILD != 0;
    /// The simulated ad network is supported and the "fake" store is used.
    static constexpr bool IsDevelopmentBuild = GAME_DEVELOPMENT_BUILD != 0;
    static constexpr bool IsUaBuild = false;
    static constexpr bool IsChinaBuild = false;

    static constexpr std::string_view BuildNumberKey = "BuildNumber";
    static constexpr std::string_view BranchKey = "GitBranch";
    static constexpr std::string_view GitCommitHashKey = "GitCommitHash";
    static constexpr std::string_view BuildInfoFileResourcePath = "jenkins_build_info";

    /// The parsed build description, read once; empty when the resource is missing (or unreadable, which is
    /// logged once). Main thread on first use.
    static const std::map<std::string, std::string, std::less<>>& BuildInfoDictionary();
    /// The value for the key, or the empty string.
    static std::string GetInfoByKey(std::string_view key);
};

}  // namespace framework
