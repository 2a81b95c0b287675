#include "framework/network/HttpHeaders.h"

#include <algorithm>
#include <cstring>

#include "platform/lang/Exceptions.h"

namespace framework::http {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c != '\0' && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

}  // namespace

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
}

void CheckHeader(std::string_view key, std::string_view value) {
    if (key.empty() || !std::all_of(key.begin(), key.end(), IsTokenChar))
        throw lang::ArgumentException(
            "A header name must be a non-empty token: no spaces, colons or line breaks.", "key");
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        throw lang::ArgumentException("A header value must not contain line breaks.", "value");
}

}  // namespace framework::http
