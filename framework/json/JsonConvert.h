#pragma once
// The typed face of the framework's JSON (framework/json/Json.h), under the names callers use.

#include <string>
#include <string_view>

#include "framework/json/Json.h"

namespace framework::Tarnel {

class JsonConvert {
  public:
    template <class T>
    static std::string SerializeObject(const T& value) {
        return Json::Serialize(value);
    }
    static std::string SerializeObject(const lang::ObjectPtr& value) { return Json::Serialize(value); }
    template <class T>
    static T DeserializeObject(std::string_view text) {
        return Json::Deserialize<T>(text);
    }
    static lang::ObjectPtr DeserializeObject(std::string_view text, const lang::Type& type) {
        return Json::Deserialize(text, type);
    }
};

}  // namespace framework::Tarnel
