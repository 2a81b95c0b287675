#pragma once
// A sound service. Nothing in this program implements or calls one (Services::SoundManager answers null),
// so only the contract's name is declared; its members join with an implementation.

#include "platform/lang/Type.h"

namespace framework {

class ISoundManager {
  public:
    virtual ~ISoundManager() = default;
};

void DescribeType(lang::TypeBuilder<ISoundManager>& t);

}  // namespace framework
