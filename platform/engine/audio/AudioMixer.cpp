/*
 * Builds a mixer from JSON and works out the volume its snapshots give each group. Parse reads
 * groups, then exposed parameters, then snapshots, because the later sections are checked against
 * the group names of the first. Each group carries its own ramp, which StartTransition sets up and
 * Advance moves on; SetFloat and ClearFloat only switch an override on top of it, so the ramp
 * keeps running underneath. Groups point at one another with raw pointers, and a shared_ptr handed
 * out shares the mixer's ownership.
 */
#include "platform/engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/core/Engine.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

float ClampDb(float db) {
    return std::clamp(db, AudioMixer::kSilenceDb, AudioMixer::kMaxDb);
}

// A missing 'volume' counts as success and leaves `db` as the caller set it, so Parse's 0 dB
// stands. Out-of-range numbers are clamped rather than refused: 35 becomes 20.
bool ReadDb(const Json& object, const std::string& where, float& db, std::string& error) {
    auto it = object.find("volume");
    if (it == object.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        error = where + ": 'volume' must be a number of dB";
        return false;
    }
    db = ClampDb(it->get<float>());
    return true;
}

}  // namespace

AudioMixer::AudioMixer(std::string name) {
    SetName(std::move(name));
}

std::shared_ptr<AudioMixer> AudioMixer::Parse(std::string_view text, std::string name, std::string& error) {
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    // Has to be owned by a shared_ptr from here on: FindSnapshot, used below to spot duplicates,
    // calls shared_from_this on a match.
    auto mixer = std::make_shared<AudioMixer>(std::move(name));

    // Groups, breadth first so that parents come before children.
    auto root = json.find("groups");
    if (root == json.end() || !root->is_object()) {
        error = "'groups' must be an object: the master group";
        return nullptr;
    }
    // Serves as the queue: children are appended while it is being walked, hence the index instead
    // of iterators, which a reallocation would invalidate. The Json pointers stay good because the
    // document is not changed.
    std::vector<std::pair<const Json*, AudioMixerGroup*>> pending{{&*root, nullptr}};
    for (size_t i = 0; i < pending.size(); ++i) {
        const Json& g = *pending[i].first;
        AudioMixerGroup* parent = pending[i].second;
        auto n = g.find("name");
        if (!g.is_object() || n == g.end() || !n->is_string() || n->get<std::string>().empty()) {
            error = "every group needs a non-empty 'name'";
            return nullptr;
        }
        std::string groupName = n->get<std::string>();
        if (mixer->defaultDb_.count(groupName)) {
            error = "group '" + groupName + "' is named twice";
            return nullptr;
        }
        float db = 0.0f;
        if (!ReadDb(g, "group '" + groupName + "'", db, error)) return nullptr;
        // The unique_ptr keeps the group's address fixed while groups_ grows, which parent_,
        // children_ and exposed_ depend on.
        mixer->groups_.push_back(std::make_unique<AudioMixerGroup>(*mixer, parent, groupName, db));
        AudioMixerGroup* made = mixer->groups_.back().get();
        if (parent) parent->children_.push_back(made);
        mixer->defaultDb_[groupName] = db;
        if (auto c = g.find("children"); c != g.end()) {
            if (!c->is_array()) {
                error = "group '" + groupName + "': 'children' must be an array";
                return nullptr;
            }
            for (const Json& child : *c) pending.emplace_back(&child, made);
        }
    }

    if (auto e = json.find("exposed"); e != json.end()) {
        if (!e->is_object()) {
            error = "'exposed' must map parameter names to group names";
            return nullptr;
        }
        for (auto it = e->begin(); it != e->end(); ++it) {
            AudioMixerGroup* group =
                it.value().is_string() ? mixer->Group(it.value().get<std::string>()) : nullptr;
            if (!group) {
                error = "exposed parameter '" + it.key() + "' names no group";
                return nullptr;
            }
            mixer->exposed_[it.key()] = group;
        }
    }

    auto s = json.find("snapshots");
    if (s == json.end() || !s->is_array() || s->empty()) {
        error = "'snapshots' must be a non-empty array";
        return nullptr;
    }
    for (const Json& snapshot : *s) {
        auto n = snapshot.find("name");
        if (!snapshot.is_object() || n == snapshot.end() || !n->is_string()) {
            error = "every snapshot needs a 'name'";
            return nullptr;
        }
        std::string snapshotName = n->get<std::string>();
        if (mixer->FindSnapshot(snapshotName)) {
            error = "snapshot '" + snapshotName + "' is named twice";
            return nullptr;
        }
        std::map<std::string, float> volumes;
        if (auto v = snapshot.find("volumes"); v != snapshot.end()) {
            if (!v->is_object()) {
                error = "snapshot '" + snapshotName + "': 'volumes' must map group names to dB";
                return nullptr;
            }
            for (auto it = v->begin(); it != v->end(); ++it) {
                // Looked up by name alone, unlike 'exposed', where Group also takes a path:
                // StartTransition searches these volumes by group name.
                if (!mixer->defaultDb_.count(it.key())) {
                    error = "snapshot '" + snapshotName + "' names no group '" + it.key() + "'";
                    return nullptr;
                }
                if (!it.value().is_number() || !std::isfinite(it.value().get<double>())) {
                    error = "snapshot '" + snapshotName + "': the volume of '" + it.key() +
                            "' must be a number of dB";
                    return nullptr;
                }
                volumes[it.key()] = ClampDb(it.value().get<float>());
            }
        }
        mixer->snapshots_.push_back(
            std::make_shared<AudioMixerSnapshot>(*mixer, snapshotName, std::move(volumes)));
    }
    // Puts the groups at the first snapshot's volumes at once; until here they hold their own
    // start volumes.
    mixer->StartTransition(*mixer->snapshots_.front(), 0.0f);
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view path) {
    Engine* engine = Engine::Current();
    const std::filesystem::path root = engine ? engine->Settings().assetsPath : std::string("assets");
    const std::filesystem::path file = root / (std::string(path) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        lang::Log::Error("audio", "Cannot load audio mixer '" + std::string(path) + "': cannot read " +
                                      file.string() + ".");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto mixer = Parse(text.str(), std::string(path), error);
    if (!mixer)
        lang::Log::Error("audio", "Cannot load audio mixer '" + std::string(path) + "': " + file.string() +
                                      ": " + error + ".");
    return mixer;
}

AudioMixerGroup* AudioMixer::Group(std::string_view nameOrPath) const {
    for (const auto& g : groups_)
        if (g->name_ == nameOrPath || g->path_ == nameOrPath) return g.get();
    return nullptr;
}

// Share builds an aliasing pointer: it points at the group but counts as an owner of the mixer,
// which is what keeps the tree alive.
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view nameOrPath) {
    AudioMixerGroup* g = Group(nameOrPath);
    return g ? Share(g) : nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::Groups() {
    std::vector<std::shared_ptr<AudioMixerGroup>> all;
    for (const auto& g : groups_) all.push_back(Share(g.get()));
    return all;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) {
    for (const auto& s : snapshots_)
        if (s->Name() == name) return std::shared_ptr<AudioMixerSnapshot>(shared_from_this(), s.get());
    return nullptr;
}

// The override is stored in the group, not under the parameter: two parameters that expose the
// same group overwrite each other, and ClearFloat on either one releases it.
bool AudioMixer::SetFloat(std::string_view parameter, float valueDb) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    it->second->overridden_ = true;
    it->second->overrideDb_ = ClampDb(valueDb);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& valueDb) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    valueDb = it->second->VolumeDb();
    return true;
}

// Only the flag is dropped. The ramp went on under the override, so the group jumps to where the
// snapshots have it now, not to where it was when SetFloat was called.
bool AudioMixer::ClearFloat(std::string_view parameter) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    it->second->overridden_ = false;
    return true;
}

void AudioMixer::StartTransition(const AudioMixerSnapshot& snapshot, float seconds) {
    for (size_t i = 0; i < snapshots_.size(); ++i)
        if (snapshots_[i].get() == &snapshot) current_ = i;
    for (const auto& g : groups_) {
        auto v = snapshot.Volumes().find(g->name_);
        // Starts from the snapshot value and not from VolumeDb, so an override does not leak into
        // the ramp. Breaking into a 0 to -12 dB ramp at -3 dB makes -3 the new start.
        g->rampFromDb_ = g->snapshotDb_;
        g->rampToDb_ = v != snapshot.Volumes().end() ? v->second : defaultDb_.find(g->name_)->second;
    }
    transitionFrame_ = Time::FrameCount();
    // Negative and NaN times become 0. That case is settled right below and transitionLeft_ stays
    // 0, so Advance returns before its division by transitionTime_.
    transitionTime_ = seconds > 0.0f ? seconds : 0.0f;
    transitionLeft_ = transitionTime_;
    if (transitionTime_ == 0.0f)
        for (const auto& g : groups_) g->snapshotDb_ = g->rampToDb_;
}

void AudioMixer::Advance(float seconds) {
    // The frame in which the transition began is skipped, since its time step covers time from
    // before the start.
    if (transitionLeft_ <= 0.0f || transitionFrame_ == Time::FrameCount()) return;
    transitionLeft_ = std::max(0.0f, transitionLeft_ - seconds);
    // For a 2 s move from 0 to -12 dB, 0.5 s leaves 1.5 s, so done is 0.25 and the group is at -3
    // dB. At 0 s left done is exactly 1.
    const float done = 1.0f - transitionLeft_ / transitionTime_;
    for (const auto& g : groups_) g->snapshotDb_ = g->rampFromDb_ + (g->rampToDb_ - g->rampFromDb_) * done;
}

void DescribeType(lang::TypeBuilder<AudioMixer>& t) {
    t.Named("Engine.AudioMixer").Base<Asset>();
}

}  // namespace engine
