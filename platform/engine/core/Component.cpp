/*
 * Forwards a component's name and tag to the object it is attached to, with fixed fallbacks while
 * there is none, and gives the per-frame callbacks defaults that clear their own bit in
 * callbacks_.
 */
#include "platform/engine/core/Component.h"

#include "platform/engine/core/GameObject.h"
#include "platform/lang/Type.h"

namespace engine {

const std::string& Component::Name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->Name() : none;
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

const std::string& Component::Tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->Tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const {
    return Tag() == tag;
}

// The base versions mean "none": the engine drops the component from that list after this call.
void Component::Update() {
    // callbacks_ starts at 7; clearing bit 1 leaves 6, so FixedUpdate and LateUpdate keep their
    // bits.
    callbacks_ &= static_cast<uint8_t>(~kHasUpdate);
}
void Component::FixedUpdate() {
    callbacks_ &= static_cast<uint8_t>(~kHasFixedUpdate);
}
void Component::LateUpdate() {
    callbacks_ &= static_cast<uint8_t>(~kHasLateUpdate);
}

void DescribeType(lang::TypeBuilder<Component>& t) {
    t.Named("Engine.Component").Base<Object>();
}

}  // namespace engine
