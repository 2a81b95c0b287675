/*
 * Turns a skeleton's JSON text into checked data and answers lookups by name on the result. Load
 * reads a file and hands its text to Parse, which runs a SkeletonDataReader over the JSON tree and
 * gives the data out only when the whole read succeeds. The reader fills one SkeletonData section
 * by section; later sections resolve names against earlier ones, so the order of the sections
 * matters. A failure stores its message in the shared error string and travels up as false through
 * the callers. The lookups by name scan the filled lists from front to back.
 */
#include "platform/sdk/skeletal/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/core/Engine.h"
#include "platform/lang/Log.h"

namespace sdk {

using Json = nlohmann::json;

/// Reads the JSON form into a SkeletonData; every failure sets `error` with where it happened.
class SkeletonDataReader {
  public:
    SkeletonDataReader(SkeletonData& data, std::string& error) : data_(data), error_(error) {}

    // Runs the sections in dependency order, and && stops at the first failure so its message is
    // not overwritten. Slots look up bones, skins look up slots, and animations look up bones,
    // slots and events. The event list must also be complete before animations are read, because
    // animation events keep pointers into it that a later push_back could leave dangling.
    bool Read(const Json& root) {
        if (!root.is_object()) return Fail("the skeleton must be a JSON object");
        // Stands when the root has no "material"; Skins then gives it to the attachments that name
        // none of their own.
        std::string material = "Skeleton/Default";
        if (!String(root, "material", material, "")) return false;
        return Bones(root) && Slots(root) && Skins(root, material) && Events(root) && Mixes(root) &&
               Animations(root);
    }

  private:
    // Returns false every time, so a check can record its message and leave in one `return
    // Fail(...)` statement.
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // An absent key counts as success and leaves `value` untouched, so whatever the caller put
    // there is the default: a bone without "scaleX" keeps the 1 from BoneData. A key that is
    // present must hold a finite number, so null or the string "1" fails.
    bool Number(const Json& o, const char* key, float& value, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end()) return true;
        // The type test comes first because get<double>() throws on a string.
        if (!it->is_number() || !std::isfinite(it->get<double>()))
            return Fail(where + "'" + key + "' must be a number");
        value = it->get<float>();
        return true;
    }

    // Treats an absent key as Number does. An explicit empty string counts as given and replaces
    // the caller's default.
    bool String(const Json& o, const char* key, std::string& value, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end()) return true;
        if (!it->is_string()) return Fail(where + "'" + key + "' must be a string");
        value = it->get<std::string>();
        return true;
    }

    // Here a missing key is an error, unlike in String. nlohmann's find gives end() on a value
    // that is not an object, so the search may come before the is_object test, and callers can
    // pass any list element unchecked.
    bool Name(const Json& o, std::string& name, const std::string& what) {
        auto it = o.find("name");
        if (!o.is_object() || it == o.end() || !it->is_string() || it->get<std::string>().empty())
            return Fail("every " + what + " needs a non-empty 'name'");
        name = it->get<std::string>();
        return true;
    }

    // The numbers go to the Color constructor in array order and are not limited to 0..1. On
    // failure `color` keeps its old value.
    bool ColorArray(const Json& value, engine::Color& color, const std::string& where) {
        if (!value.is_array() || value.size() != 4 ||
            !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); }))
            return Fail(where + "a colour must be an array of four numbers");
        color = engine::Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                              value[3].get<float>());
        return true;
    }

    // Requires a parent to be listed before its children, so a parent's index is smaller than its
    // child's. This also rules out cycles: a bone naming itself is not in the list yet and is
    // reported. Several bones without a parent are accepted, each a root with parent -1.
    bool Bones(const Json& root) {
        auto list = root.find("bones");
        if (list == root.end() || !list->is_array() || list->empty())
            return Fail("'bones' must be a non-empty array");
        for (const Json& b : *list) {
            BoneData bone;
            if (!Name(b, bone.name, "bone")) return false;
            const std::string where = "bone '" + bone.name + "': ";
            if (data_.FindBone(bone.name)) return Fail(where + "named twice");
            std::string parent;
            if (!String(b, "parent", parent, where)) return false;
            if (!parent.empty()) {
                // Only the index is kept from this pointer, because the push_back below may
                // reallocate the list and invalidate it.
                const BoneData* p = data_.FindBone(parent);
                if (!p) return Fail(where + "its parent '" + parent + "' must come before it");
                bone.parent = p->index;
            }
            if (!Number(b, "x", bone.x, where) || !Number(b, "y", bone.y, where) ||
                !Number(b, "rotation", bone.rotation, where) || !Number(b, "scaleX", bone.scaleX, where) ||
                !Number(b, "scaleY", bone.scaleY, where))
                return false;
            // The index is the position the bone is about to take: with two bones stored, the
            // third gets 2. Slots and timelines refer to bones by this number, so the list must
            // not be reordered afterwards.
            bone.index = static_cast<int>(data_.bones_.size());
            data_.bones_.push_back(std::move(bone));
        }
        return true;
    }

    bool Slots(const Json& root) {
        auto list = root.find("slots");
        if (list == root.end()) return true;
        if (!list->is_array()) return Fail("'slots' must be an array");
        for (const Json& s : *list) {
            SlotData slot;
            if (!Name(s, slot.name, "slot")) return false;
            const std::string where = "slot '" + slot.name + "': ";
            if (data_.FindSlot(slot.name)) return Fail(where + "named twice");
            std::string bone;
            if (!String(s, "bone", bone, where)) return false;
            // An absent "bone" is caught here too: the name is then empty, and Name lets no bone
            // have an empty name.
            const BoneData* b = data_.FindBone(bone);
            if (!b) return Fail(where + "'bone' must name a bone");
            slot.bone = b->index;
            // Kept as an unresolved name, because the skins that supply attachments are read after
            // the slots.
            if (!String(s, "attachment", slot.attachment, where)) return false;
            if (auto c = s.find("color"); c != s.end() && !ColorArray(*c, slot.color, where)) return false;
            slot.index = static_cast<int>(data_.slots_.size());
            data_.slots_.push_back(std::move(slot));
        }
        return true;
    }

    // Walks three nested objects: skin, slot, attachment. nlohmann::json keeps object members
    // sorted by key, so skins and materials are met in key order rather than file order. Keys
    // within one object are unique, which is why there is no "named twice" check as for bones and
    // slots.
    bool Skins(const Json& root, const std::string& material) {
        auto skins = root.find("skins");
        if (skins == root.end()) return true;
        if (!skins->is_object()) return Fail("'skins' must map skin names to slots");
        for (auto skin = skins->begin(); skin != skins->end(); ++skin) {
            SkinData data;
            data.name = skin.key();
            const std::string where = "skin '" + data.name + "': ";
            if (!skin.value().is_object()) return Fail(where + "must map slot names to attachments");
            for (auto slot = skin.value().begin(); slot != skin.value().end(); ++slot) {
                const SlotData* s = data_.FindSlot(slot.key());
                if (!s) return Fail(where + "names no slot '" + slot.key() + "'");
                if (!slot.value().is_object())
                    return Fail(where + "slot '" + slot.key() + "' must map names to attachments");
                for (auto a = slot.value().begin(); a != slot.value().end(); ++a) {
                    AttachmentData att;
                    att.name = a.key();
                    // Set before "material" is read below, so that an attachment without that key
                    // keeps the root's material.
                    att.material = material;
                    const std::string at = where + "attachment '" + att.name + "': ";
                    const Json& j = a.value();
                    if (!j.is_object()) return Fail(at + "must be an object");
                    if (!String(j, "sprite", att.sprite, at) || !String(j, "material", att.material, at) ||
                        !Number(j, "x", att.x, at) || !Number(j, "y", att.y, at) ||
                        !Number(j, "rotation", att.rotation, at) || !Number(j, "scaleX", att.scaleX, at) ||
                        !Number(j, "scaleY", att.scaleY, at) || !Number(j, "width", att.width, at) ||
                        !Number(j, "height", att.height, at))
                        return false;
                    // Searching before adding keeps one entry per name: attachments using A, B and
                    // A again give the list A, B. The root material is listed only if some
                    // attachment ends up with it.
                    if (std::find(data_.materials_.begin(), data_.materials_.end(), att.material) ==
                        data_.materials_.end())
                        data_.materials_.push_back(att.material);
                    // The map key copies att.name before the assignment moves the attachment's
                    // contents, so the name is still intact at that point. With the slot index in
                    // the key, two slots of one skin can use the same attachment name.
                    data.attachments[{s->index, att.name}] = std::move(att);
                }
            }
            data_.skins_.push_back(std::move(data));
        }
        return true;
    }

    // The values read here serve as defaults for the animation keys that fire the event.
    bool Events(const Json& root) {
        auto events = root.find("events");
        if (events == root.end()) return true;
        if (!events->is_object()) return Fail("'events' must map event names to their values");
        for (auto e = events->begin(); e != events->end(); ++e) {
            EventData data;
            data.name = e.key();
            const std::string where = "event '" + data.name + "': ";
            if (!e.value().is_object()) return Fail(where + "must be an object");
            // Number fills only floats, so the integer is read as one and cast afterwards, which
            // drops any fraction: 2.7 becomes 2.
            float i = 0;
            if (!Number(e.value(), "int", i, where) || !Number(e.value(), "float", data.floatValue, where) ||
                !String(e.value(), "string", data.stringValue, where))
                return false;
            data.intValue = static_cast<int>(i);
            data_.events_.push_back(std::move(data));
        }
        return true;
    }

    bool Mixes(const Json& root) {
        auto mix = root.find("mix");
        if (mix == root.end()) return true;
        if (!mix->is_object()) return Fail("'mix' must be an object");
        // Written straight into the data, so without "default" the member's initial 0 stays.
        if (!Number(*mix, "default", data_.defaultMix_, "mix: ")) return false;
        if (data_.defaultMix_ < 0) return Fail("mix: 'default' must not be negative");
        auto pairs = mix->find("pairs");
        if (pairs == mix->end()) return true;
        if (!pairs->is_array()) return Fail("mix: 'pairs' must be an array");
        for (const Json& p : *pairs) {
            std::string from, to;
            float duration = 0;
            if (!p.is_object()) return Fail("mix: every pair must be an object");
            if (!String(p, "from", from, "mix: ") || !String(p, "to", to, "mix: ") ||
                !Number(p, "duration", duration, "mix: "))
                return false;
            // Both names start empty, so an absent name and an empty one are refused alike. An
            // absent duration stays 0 and is accepted.
            if (from.empty() || to.empty() || duration < 0)
                return Fail("mix: every pair needs 'from', 'to' and a duration of 0 or more");
            // A pair holds for one direction: idle to hit at 0.05 says nothing about hit to idle,
            // which gets the default. When the same pair is listed twice, the later duration
            // replaces the earlier one.
            data_.mixes_[{from, to}] = duration;
        }
        return true;
    }

    // An absent curve and "linear" both leave `k` as it was constructed, so callers must pass a
    // fresh key.
    bool Curve(const Json& key, AnimationKey& k, const std::string& where) {
        auto c = key.find("curve");
        if (c == key.end()) return true;
        if (c->is_string() && c->get<std::string>() == "linear") return true;
        if (c->is_string() && c->get<std::string>() == "stepped") {
            k.curve = CurveType::Stepped;
            return true;
        }
        if (c->is_array() && c->size() == 4 && std::all_of(c->begin(), c->end(), [](const Json& v) {
                return v.is_number() && v.get<double>() >= -10 && v.get<double>() <= 10;
            })) {
            k.curve = CurveType::Bezier;
            for (size_t i = 0; i < 4; ++i) k.bezier[i] = (*c)[i].get<float>();
            // The x values are held to a narrower range than the -10..10 allowed above, so that
            // time never runs backwards along the curve and each moment has one value. The y
            // values may overshoot: [0.3, -0.5, 0.7, 1.5] is accepted, [1.2, 0, 0.7, 1] is not.
            if (k.bezier[0] < 0 || k.bezier[0] > 1 || k.bezier[2] < 0 || k.bezier[2] > 1)
                return Fail(where + "a Bezier curve's x values must lie in 0..1");
            return true;
        }
        return Fail(where + "'curve' must be \"linear\", \"stepped\" or [x1, y1, x2, y2]");
    }

    // `last` belongs to the caller and carries the previous key's time into the next call, so it
    // must start at 0 for each list. Equal times pass: 0, 0.5, 0.5 is accepted, while 0.5 followed
    // by 0.25 fails.
    bool Time(const Json& key, float& time, float& last, const std::string& where) {
        if (!key.is_object()) return Fail(where + "every key must be an object");
        if (!Number(key, "time", time, where)) return false;
        if (time < 0) return Fail(where + "'time' must not be negative");
        if (time < last) return Fail(where + "keys must be in time order");
        last = time;
        return true;
    }

    // `end` is only ever raised, never reset, so calls for several timelines together leave the
    // latest key time of the animation in it.
    bool Keys(const Json& list, BoneProperty property, std::vector<AnimationKey>& keys, float& end,
              const std::string& where) {
        if (!list.is_array() || list.empty()) return Fail(where + "must be a non-empty array of keys");
        float last = 0;
        for (const Json& key : list) {
            AnimationKey k;
            if (!Time(key, k.time, last, where)) return false;
            if (property == BoneProperty::Rotate) {
                if (!Number(key, "angle", k.values[0], where)) return false;
            } else {
                // The neutral value for a missing axis: a key with only "x": 2 becomes (2, 1) for
                // scale but (2, 0) for translate.
                float d = property == BoneProperty::Scale ? 1.0f : 0.0f;
                k.values[0] = k.values[1] = d;
                if (!Number(key, "x", k.values[0], where) || !Number(key, "y", k.values[1], where))
                    return false;
            }
            if (!Curve(key, k, where)) return false;
            end = std::max(end, k.time);
            keys.push_back(k);
        }
        return true;
    }

    // Gathers each animation's timelines and events in local lists and adds the animation only
    // once all its parts have been read. All the lists share one `end`, which supplies the default
    // duration.
    bool Animations(const Json& root) {
        auto list = root.find("animations");
        if (list == root.end()) return true;
        if (!list->is_object()) return Fail("'animations' must map names to animations");
        for (auto a = list->begin(); a != list->end(); ++a) {
            const std::string name = a.key();
            const std::string where = "animation '" + name + "': ";
            const Json& anim = a.value();
            if (!anim.is_object()) return Fail(where + "must be an object");
            float end = 0;
            std::vector<BoneTimeline> bones;
            std::vector<SlotTimeline> slots;
            std::vector<SkeletonEvent> events;
            if (auto b = anim.find("bones"); b != anim.end()) {
                if (!b->is_object()) return Fail(where + "'bones' must map bone names to timelines");
                for (auto bone = b->begin(); bone != b->end(); ++bone) {
                    const BoneData* data = data_.FindBone(bone.key());
                    if (!data) return Fail(where + "names no bone '" + bone.key() + "'");
                    if (!bone.value().is_object())
                        return Fail(where + "bone '" + bone.key() + "' must be an object");
                    // Looks the properties up in a fixed order, so a bone's timelines come out as
                    // rotate, translate, scale however the file orders them. Each property present
                    // gets a timeline of its own.
                    for (auto [key, property] : {std::pair{"rotate", BoneProperty::Rotate},
                                                 std::pair{"translate", BoneProperty::Translate},
                                                 std::pair{"scale", BoneProperty::Scale}}) {
                        auto t = bone.value().find(key);
                        if (t == bone.value().end()) continue;
                        BoneTimeline timeline;
                        timeline.bone = data->index;
                        timeline.property = property;
                        if (!Keys(*t, property, timeline.keys, end,
                                  where + "bone '" + bone.key() + "' " + key + ": "))
                            return false;
                        bones.push_back(std::move(timeline));
                    }
                }
            }
            if (auto s = anim.find("slots"); s != anim.end()) {
                if (!s->is_object()) return Fail(where + "'slots' must map slot names to timelines");
                for (auto slot = s->begin(); slot != s->end(); ++slot) {
                    const SlotData* data = data_.FindSlot(slot.key());
                    if (!data) return Fail(where + "names no slot '" + slot.key() + "'");
                    const std::string at = where + "slot '" + slot.key() + "': ";
                    if (!slot.value().is_object()) return Fail(at + "must be an object");
                    // One timeline holds both the attachment and the colour keys of a slot. It is
                    // added even when neither list is present, and unlike Keys this part accepts
                    // empty arrays.
                    SlotTimeline timeline;
                    timeline.slot = data->index;
                    if (auto att = slot.value().find("attachment"); att != slot.value().end()) {
                        if (!att->is_array()) return Fail(at + "'attachment' must be an array of keys");
                        float last = 0;
                        for (const Json& key : *att) {
                            AttachmentKey k;
                            if (!Time(key, k.time, last, at) || !String(key, "name", k.name, at))
                                return false;
                            end = std::max(end, k.time);
                            timeline.attachments.push_back(std::move(k));
                        }
                    }
                    if (auto col = slot.value().find("color"); col != slot.value().end()) {
                        if (!col->is_array()) return Fail(at + "'color' must be an array of keys");
                        // Starts again at 0 because colour keys are ordered only among themselves:
                        // they may begin before the last attachment key.
                        float last = 0;
                        for (const Json& key : *col) {
                            AnimationKey k;
                            engine::Color c = engine::Color::white;
                            if (!Time(key, k.time, last, at)) return false;
                            if (auto v = key.find("color"); v != key.end() && !ColorArray(*v, c, at))
                                return false;
                            // Colour keys fill four values, where Keys sets one for a rotation and
                            // two for a translation or scale.
                            k.values = {c.r, c.g, c.b, c.a};
                            if (!Curve(key, k, at)) return false;
                            end = std::max(end, k.time);
                            timeline.colors.push_back(k);
                        }
                    }
                    slots.push_back(std::move(timeline));
                }
            }
            if (auto e = anim.find("events"); e != anim.end()) {
                if (!e->is_array()) return Fail(where + "'events' must be an array of keys");
                float last = 0;
                for (const Json& key : *e) {
                    SkeletonEvent ev;
                    std::string eventName;
                    if (!Time(key, ev.time, last, where) || !String(key, "name", eventName, where))
                        return false;
                    ev.data = data_.FindEvent(eventName);
                    if (!ev.data) return Fail(where + "names no event '" + eventName + "'");
                    // Starts from the event's own values so that a key overrides only what it
                    // names: for an event with int 0 and float 1.5, a key with "int": 2 carries 2
                    // and 1.5.
                    float i = static_cast<float>(ev.data->intValue);
                    ev.floatValue = ev.data->floatValue;
                    ev.stringValue = ev.data->stringValue;
                    if (!Number(key, "int", i, where) || !Number(key, "float", ev.floatValue, where) ||
                        !String(key, "string", ev.stringValue, where))
                        return false;
                    ev.intValue = static_cast<int>(i);
                    end = std::max(end, ev.time);
                    events.push_back(std::move(ev));
                }
            }
            // The last key's time is only the default: keys up to 0.5 give 0.5, while "duration":
            // 1 gives 1. An explicit value is taken even if it is shorter than the last key's
            // time.
            float duration = end;
            if (!Number(anim, "duration", duration, where)) return false;
            if (duration < 0) return Fail(where + "'duration' must not be negative");
            data_.animations_.emplace_back(name, duration, std::move(bones), std::move(slots),
                                           std::move(events));
        }
        return true;
    }

    // Both refer to objects of the caller, so a reader must not outlive them. After a failure the
    // data may be half filled and should be dropped, as Parse does.
    SkeletonData& data_;
    std::string& error_;
};

// Searches this skin alone; falling back to another skin is left to the caller. The pointer leads
// into the map and lives no longer than its entry.
const AttachmentData* SkinData::Find(int slot, const std::string& name) const {
    auto it = attachments.find(std::make_pair(slot, name));
    return it == attachments.end() ? nullptr : &it->second;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text, std::string name,
                                                  std::string& error) {
    // The final false turns exceptions off, so a syntax error comes back as a discarded value
    // instead of being thrown.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    // std::make_shared could not reach the private constructor, whereas `new` inside a member
    // function can.
    std::shared_ptr<SkeletonData> data(new SkeletonData());
    data->SetName(std::move(name));
    // A string reused from an earlier failed call is thus empty after a success.
    error.clear();
    if (!SkeletonDataReader(*data, error).Read(json)) return nullptr;
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Load(std::string_view path) {
    engine::Engine* engine = engine::Engine::Current();
    const std::filesystem::path root = engine ? engine->Settings().assetsPath : std::string("assets");
    // The ending is appended, not substituted, so a path such as "hero.v2" leads to
    // "hero.v2.json".
    const std::filesystem::path file = root / (std::string(path) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        lang::Log::Error("skeleton", "Cannot load skeleton '" + std::string(path) + "': cannot read " +
                                         file.string() + ".");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // The path as given, without folder or ending, becomes the asset's name.
    auto data = Parse(text.str(), std::string(path), error);
    if (!data)
        lang::Log::Error("skeleton", "Cannot load skeleton '" + std::string(path) + "': " + file.string() +
                                         ": " + error + ".");
    return data;
}

// Returns the first match as a pointer into the vector. It stays valid only while that vector does
// not grow, which matters to the reader, since it searches lists it is still filling.
template <class T>
static const T* FindByName(const std::vector<T>& list, std::string_view name) {
    for (const auto& item : list)
        if (item.name == name) return &item;
    return nullptr;
}

const BoneData* SkeletonData::FindBone(std::string_view name) const {
    return FindByName(bones_, name);
}
const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    return FindByName(slots_, name);
}
const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    return FindByName(skins_, name);
}
const EventData* SkeletonData::FindEvent(std::string_view name) const {
    return FindByName(events_, name);
}

// Does not go through FindByName because an Animation gives its name through Name() rather than a
// `name` member.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a.Name() == name) return &a;
    return nullptr;
}

// The order of the names matters. With a default of 0.1 and only idle to hit set to 0.05, (idle,
// hit) gives 0.05 and (hit, idle) gives 0.1. The views are copied into strings to build the map's
// key type.
float SkeletonData::MixDuration(std::string_view from, std::string_view to) const {
    auto it = mixes_.find(std::make_pair(std::string(from), std::string(to)));
    return it == mixes_.end() ? defaultMix_ : it->second;
}

void DescribeType(lang::TypeBuilder<SkeletonData>& t) {
    t.Named("Sdk.SkeletonData").Base<engine::Asset>();
}

}  // namespace sdk
