#pragma once
// The header and query-parameter collections of the HTTP client, and the check that keeps a header from
// carrying a second one inside it.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework::http {

/// Orders ASCII text ignoring letter case: header names are case-insensitive, and servers speaking HTTP/2
/// send them in lower case.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

/// Header name -> value. Setting "content-type" replaces "Content-Type".
using HttpHeaders = std::map<std::string, std::string, CaseInsensitiveLess>;

/// Query parameters in the order they were first set; setting a key again replaces its value in place.
using HttpParameters = std::vector<std::pair<std::string, std::string>>;

/// Throws ArgumentException (parameter "key") unless `key` is a header name (letters, digits and
/// !#$%&'*+-.^_`|~), and (parameter "value") when `value` holds a line break or a NUL, which would let it
/// smuggle further headers into the request.
void CheckHeader(std::string_view key, std::string_view value);

}  // namespace framework::http
