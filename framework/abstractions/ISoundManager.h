#pragma once
// A sound service. Nothing in this program implements one (Services::SoundManager answers null); the
// advertising manager blocks its output while a full-screen advertisement shows, when one exists. Its other
// members join with an implementation.

#include <string>

#include "platform/lang/Type.h"

namespace framework {

class ISoundManager {
  public:
    virtual ~ISoundManager() = default;
    /// Blocks (true) or unblocks the sound output for a named reason.
    virtual void SetBlocked(bool isBlocked, const std::string& reason) = 0;
};

void DescribeType(lang::TypeBuilder<ISoundManager>& t);

}  // namespace framework
