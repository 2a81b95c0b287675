#pragma once
// Layers of the application host: a higher layer starts earlier and stops later, so framework pieces
// start before the application and stop after it. Any other integer is a valid layer too.

#include <cstdint>

namespace lang {
template <class T>
class TypeBuilder;
}

namespace host {

enum class AppHostLayer : int32_t {
    Application = 0,
    PreApplication = 10,
    PostInternal = 90,
    Internal = 100,
    Default = 0,
};

void DescribeType(lang::TypeBuilder<AppHostLayer>& t);

}  // namespace host
