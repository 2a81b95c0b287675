#pragma once
// The player's profile as the Java side sends it (JSON, members matched by name).
#include <string>

#include "platform/lang/Type.h"

namespace framework {

struct NativeUserProfile {
    std::string id;
    std::string name;
    std::string displayName;
    std::string title;
    std::string iconImageUri;
    std::string hiResImageUri;

    /// "[NativeUserProfile] id = ..., name = ..., ..., hiResImageUri = ...."
    std::string ToString() const;
};

void DescribeType(lang::TypeBuilder<NativeUserProfile>& t);

}  // namespace framework
