/*
 * Throws the assertion failures and supplies demangled class names for the checks inlined from the
 * header.
 */
#include "host/assertions/Assert.h"

#include "host/TypeNameHelper.h"

namespace host {

void Assert::Fail(const std::string& message) {
    throw AssertionException(message);
}

std::string Assert::ClassName(const std::type_info& type) {
    return TypeNameHelper::GetCppName(type.name());
}

}  // namespace host
