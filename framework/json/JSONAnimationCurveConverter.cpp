/*
 * Converts an animation curve to a tagged map and back. Serialize stores the type tag and the list
 * of keys; Deserialize reads that list and rebuilds the curve key by key through the key frame
 * converter. Only the keys make the trip.
 */
#include "framework/json/JSONAnimationCurveConverter.h"

#include <string>
#include <vector>

#include "framework/json/Boxes.h"
#include "framework/json/JSONKeyFrameConverter.h"
#include "framework/json/JsonMap.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/lang/Exceptions.h"

namespace framework::Tarnel {

bool JSONAnimationCurveConverter::IsCanBeDeserialized(std::string_view typeTag) const {
    return typeTag == Tag;
}

bool JSONAnimationCurveConverter::IsCanBeDeserialized(const lang::Type& type) const {
    return &type == &lang::TypeOf<engine::AnimationCurve>();
}

lang::ObjectPtr JSONAnimationCurveConverter::Serialize(const lang::ObjectPtr& value) const {
    auto curve = value.As<engine::AnimationCurve>();
    if (!curve) throw lang::InvalidCastException();
    JsonMap map;
    map[std::string(TypeKey)] = Box(std::string(Tag));
    // The keys go in as one typed list; they are not converted one by one here.
    map["keys"] = Box(curve->Keys());
    return Box(std::move(map));
}

lang::ObjectPtr JSONAnimationCurveConverter::Deserialize(const lang::ObjectPtr& map) const {
    const lang::ObjectPtr& keys = ConverterEntry(ConverterMap(map), "keys");
    // A null entry and a value of another kind both throw; an empty list is accepted and gives a
    // curve without added keys.
    if (!keys || keys.PointerType()->Kind() != lang::TypeKind::Sequence)
        throw lang::InvalidCastException("The \"keys\" entry of a curve is not a list.");
    const lang::SequenceInfo& list = *keys.PointerType()->Sequence();
    const JSONKeyFrameConverter keyConverter;
    engine::AnimationCurve curve;
    const size_t n = list.Size(keys.Get());
    for (size_t i = 0; i < n; ++i) {
        // SlotValue lets generic and typed lists take the same path.
        const lang::ObjectPtr element = SlotValue(list.ElementType(), list.At(keys.Get(), i));
        curve.AddKey(*keyConverter.Deserialize(element).As<engine::Keyframe>());
    }
    return Box(std::move(curve));
}

}  // namespace framework::Tarnel
