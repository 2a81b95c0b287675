/*
 * Keeps a live value and its stored JSON and type name in step. SetValue derives both texts from
 * the value; after loading, the type name selects the descriptor by which the text is read back.
 */
#include "framework/json/JSONSerializedValue.h"

#include "framework/json/JsonConvert.h"
#include "framework/util/CustomDebug.h"
#include "platform/lang/TypeRegistry.h"

namespace framework {

void JSONSerializedValue::SetValue(lang::ObjectPtr value) {
    value_ = value.ToRuntimeType();
    type = value_ ? value_.PointerType()->FullName() : std::string();
    json = Tarnel::JsonConvert::SerializeObject(value_);
}

void JSONSerializedValue::OnBeforeSerialize() {
    // Without a live value the stored text is left alone, so JSON whose type was not found is not
    // overwritten by null.
    if (value_) json = Tarnel::JsonConvert::SerializeObject(value_);
}

void JSONSerializedValue::OnAfterDeserialize() {
    if (json.empty()) return;
    const lang::Type* resolved = type.empty() ? &ObjectType() : lang::TypeRegistry::Find(type);
    if (!resolved) {
        value_ = {};
        CustomDebug::LogError("JSONSerializedValue: the type '" + type +
                              "' is not registered; the value stays empty.");
        return;
    }
    // Going through SetValue also rewrites both stored texts from the value just read.
    SetValue(Tarnel::JsonConvert::DeserializeObject(json, *resolved));
}

void DescribeType(lang::TypeBuilder<JSONSerializedValue>& t) {
    t.Named("Modules.General.Serialization.JSONSerializedValue")
        .Field("json", &JSONSerializedValue::json)
        .Field("type", &JSONSerializedValue::type)
        .AfterRead([](JSONSerializedValue& value) { value.OnAfterDeserialize(); });
}

}  // namespace framework
