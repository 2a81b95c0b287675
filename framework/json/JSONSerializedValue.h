#pragma once
// A value of any registered type kept in a settings asset as JSON text (framework/json/Json.h) with the full
// name of its type. The asset stores `json` and `type`; the live value is rebuilt by every reader of
// registered fields once it has read them (the type's after-read hook).

#include <string>
#include <utility>

#include "framework/json/Boxes.h"
#include "platform/lang/Type.h"

namespace framework {

class JSONSerializedValue {
  public:
    std::string json;  ///< the value as JSON; stored
    std::string type;  ///< the full name of the value's runtime type; stored

    /// The live value (empty until set or loaded).
    const lang::ObjectPtr& Value() const { return value_; }
    /// Keeps the value and refreshes `type` and `json` from it (null: empty type name, json "null").
    void SetValue(lang::ObjectPtr value);
    template <class T>
    void SetValue(T value) {
        SetValue(Box(std::move(value)));
    }

    /// Before the asset is stored: `json` is written again from a live value.
    void OnBeforeSerialize();
    /// After the asset is loaded (the readers call it): with non-empty `json`, the value is read for the type
    /// named by `type` (the generic object type when it is empty) and set. Only types in the type registry
    /// are read; an unknown name leaves the value empty, keeps `json` and `type` as stored, and is logged.
    void OnAfterDeserialize();

  private:
    lang::ObjectPtr value_;
};

void DescribeType(lang::TypeBuilder<JSONSerializedValue>& t);

}  // namespace framework
