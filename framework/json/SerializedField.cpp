/*
 * Applies one stored patch: the name finds the field, the field's declared type steers the reading
 * of the JSON, and the result goes into the field's slot.
 */
#include "framework/json/SerializedField.h"

#include "framework/json/Boxes.h"
#include "framework/json/JsonConvert.h"
#include "framework/json/SerializeUtility.h"

namespace framework {

void SerializedField::ApplyValue(const lang::ObjectPtr& object) const {
    if (!object) return;
    const lang::ObjectPtr runtime = object.ToRuntimeType();
    const auto flags = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;
    const lang::Field* f = SerializeUtility::GetDeepField(*runtime.PointerType(), field, flags);
    if (!f) return;
    const lang::ObjectPtr value = Tarnel::JsonConvert::DeserializeObject(jsonValue, f->FieldType());
    // An empty result is dropped before Fits is asked, and the field then keeps its value.
    if (value && Fits(value, f->FieldType())) Store(f->FieldType(), f->Get(runtime.Get()), value);
}

void DescribeType(lang::TypeBuilder<SerializedField>& t) {
    t.Named("Modules.General.Serialization.SerializedField")
        .Field("field", &SerializedField::field)
        .Field("jsonValue", &SerializedField::jsonValue);
}

}  // namespace framework
