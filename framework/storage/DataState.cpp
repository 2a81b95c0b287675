/*
 * Keeps typed values in a tree addressed by dot paths and tells listeners about each value set.
 * DataState::SetValue reads the old value, writes the new one, then calls the listeners of that
 * path with both. StateValue pairs an object with the type it is held as, and ReadAs decides
 * whether a stored value may be read as another type. A StateLeaf owns its children and keeps them
 * apart from its values, so one name can be both a value and a branch.
 */
#include "framework/storage/DataState.h"

#include <algorithm>

namespace framework {
namespace {

// The segments of a dot path; every full stop splits, so empty names count.
std::vector<std::string_view> Split(std::string_view path) {
    // "a..b" gives "a", "" and "b", and an empty path gives one empty segment, so callers may use
    // back() unchecked. The segments are views into the path and must not outlive its text.
    std::vector<std::string_view> segments;
    size_t start = 0;
    for (;;) {
        const size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) {
            segments.push_back(path.substr(start));
            return segments;
        }
        segments.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
}

}  // namespace

// ============================================================================================ StateValue

DataState::StateValue DataState::StateValue::ZeroOf(const lang::Type& type, bool reference) {
    // A reference starts as null; a value type has no null, so it gets a fresh instance instead.
    if (reference || &type == &ObjectType()) return StateValue(lang::ObjectPtr(), type, true);
    return StateValue(type.CreateInstance(), type, false);
}

// This object supplies only the wanted type; its own content is ignored and the result holds the
// stored object.
DataState::StateValue DataState::StateValue::ReadAs(const StateValue& stored) const {
    if (type_ == &ObjectType()) return StateValue(stored.object_, ObjectType(), true);
    if (reference_) {
        if (!stored.reference_) throw lang::InvalidCastException();
        // A stored null has no object to cast, so it reads as null of whichever reference type is
        // asked for.
        if (!stored.object_) return StateValue(lang::ObjectPtr(), *type_, true);
        lang::ObjectPtr cast = stored.object_.CastTo(*type_);
        if (!cast) throw lang::InvalidCastException();
        return StateValue(std::move(cast), *type_, true);
    }
    // Value types must match exactly, with no conversion: a stored 32-bit integer does not read as
    // a 64-bit one.
    if (!stored.object_ || stored.object_.PointerType() != type_) throw lang::InvalidCastException();
    // A value held as a plain object may be read back as its own value type; one held as any other
    // reference type may not.
    if (stored.reference_ && stored.type_ != &ObjectType()) throw lang::InvalidCastException();
    return StateValue(stored.object_, *type_, false);
}

// ============================================================================================ StateLeaf

const DataState::StateLeaf* DataState::StateLeaf::Child(std::string_view name) const {
    auto it = leaves_.find(name);
    return it == leaves_.end() ? nullptr : it->second.get();
}

// Children sit behind pointers, so the returned reference stays good when more siblings are added.
DataState::StateLeaf& DataState::StateLeaf::ChildOrNew(std::string_view name) {
    auto it = leaves_.find(name);
    if (it != leaves_.end()) return *it->second;
    auto child = std::make_unique<StateLeaf>();
    child->SetParent(this);
    return *leaves_.emplace(std::string(name), std::move(child)).first->second;
}

// `value` works both ways: its type on entry selects how the entry is read, and it stays unchanged
// when the path is missing or ReadAs throws. For "a.b.c" the walk goes through leaves a and b,
// then looks up c among b's values.
bool DataState::StateLeaf::TryGetValue(std::string_view valueName, StateValue& value) const {
    const std::vector<std::string_view> segments = Split(valueName);
    const StateLeaf* node = this;
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        node = node->Child(segments[i]);
        if (!node) return false;
    }
    auto it = node->values_.find(segments.back());
    if (it == node->values_.end()) return false;
    value = value.ReadAs(it->second);
    return true;
}

// Creates missing leaves on the way and replaces an existing entry whatever its type; the type
// check is done by DataState::SetValue beforehand.
void DataState::StateLeaf::SetValue(std::string_view valueName, StateValue value) {
    const std::vector<std::string_view> segments = Split(valueName);
    StateLeaf* node = this;
    for (size_t i = 0; i + 1 < segments.size(); ++i) node = &node->ChildOrNew(segments[i]);
    node->values_.insert_or_assign(std::string(segments.back()), std::move(value));
}

void DataState::StateLeaf::Remove(std::string_view valueName) {
    const std::vector<std::string_view> segments = Split(valueName);
    StateLeaf* node = this;
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        auto it = node->leaves_.find(segments[i]);
        if (it == node->leaves_.end()) return;
        node = it->second.get();
    }
    auto value = node->values_.find(segments.back());
    if (value == node->values_.end()) return;
    node->values_.erase(value);
    // The branch of the same name goes with the value: removing "a.b" also drops "a.b.c". Without
    // a value at "a.b" the method has already returned and the branch stays.
    if (auto leaf = node->leaves_.find(segments.back()); leaf != node->leaves_.end())
        node->leaves_.erase(leaf);
}

// ============================================================================================ DataState

void DataState::SetValue(std::string_view valueName, StateValue value) {
    // For a path not set before, listeners receive this zero as the old value.
    StateValue old = StateValue::ZeroOf(value.Type(), value.IsReference());
    leaf_.TryGetValue(valueName, old);  // a value of another type throws here, before anything changes
    // Taken now because the next line moves `value` away.
    const lang::ObjectPtr newValue = value.Object();
    leaf_.SetValue(valueName, std::move(value));
    // Callbacks are collected first, so one that adds or removes listeners cannot disturb the
    // loop. A listener removed by an earlier callback is still called this time.
    std::vector<Callback> snapshot;
    // Names are compared as whole texts: setting "a.b" does not call a listener on "a". Setting an
    // equal value still notifies.
    for (const StateListener& l : listeners_)
        if (l.ListenValue() == valueName) snapshot.push_back(l.UpdateCallback());
    for (const Callback& callback : snapshot) callback(old.Object(), newValue);
}

// The listener joins the group current at this call, the name Stop matches later. Adding the same
// one twice makes it run twice.
void DataState::AddListener(std::string_view valueName, Callback callback) {
    listeners_.emplace_back(std::move(callback), currentGroup_, std::string(valueName));
}

// Removes only the earliest listener on that name, whichever group it belongs to; an unknown name
// changes nothing.
void DataState::RemoveListener(std::string_view valueName) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const StateListener& l) { return l.ListenValue() == valueName; });
    if (it != listeners_.end()) listeners_.erase(it);
}

// Drops the group's listeners on all paths; stored values are untouched.
void DataState::Stop(std::string_view groupName) {
    std::erase_if(listeners_, [&](const StateListener& l) { return l.GroupName() == groupName; });
}

}  // namespace framework
