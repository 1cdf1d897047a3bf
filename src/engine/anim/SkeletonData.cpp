/*
 * Turns the JSON text of a figure into a SkeletonData whose parts refer to each other by index
 * instead of by name. ParseOrThrow reads bones, attachments, slots, skins and animations in that
 * order, because each name is looked up among the parts already read. Small readers fetch one
 * value each and supply its default, and the first problem throws through Fail. Parse is the
 * border where exceptions become a null result and an error text, and LoadFile turns that text
 * into a log line.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/TextFile.h"
#include "engine/core/Logger.h"

namespace engine {

namespace {

using nlohmann::json;

// Unwinds the whole reading at once, so the readers need no error results. Parse catches it,
// together with the exceptions of the JSON library.
[[noreturn]] void Fail(const std::string& message) { throw std::invalid_argument(message); }

// An absent key and a null both give the fallback, while a value of another type is an error.
float Number(const json& node, const char* key, float fallback) {
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return fallback;
    if (!it->is_number()) Fail(std::string("\"") + key + "\" is not a number");
    float value = it->get<float>();
    // A number too large for a float, such as 1e40, becomes infinite in the conversion and is
    // caught here, before it can spread through the bone matrices.
    if (!std::isfinite(value)) Fail(std::string("\"") + key + "\" is not finite");
    return value;
}

// Absent, null and empty all come back as an empty string, so callers that need a name test for
// empty.
std::string Text(const json& node, const char* key) {
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return {};
    if (!it->is_string()) Fail(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

// Returns a reference either into `node` or to the shared empty object, so the result must not
// outlive `node`. The empty object lets callers loop over an optional section without a test.
const json& MemberObject(const json& node, const char* key) {
    static const json empty = json::object();
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return empty;
    if (!it->is_object()) Fail(std::string("\"") + key + "\" is not an object");
    return *it;
}

// With no pose fields this is the identity: no offset, no turn, scale 1.
BonePose ReadPose(const json& node) {
    return {Number(node, "x", 0.0f), Number(node, "y", 0.0f), Number(node, "rotation", 0.0f),
            Number(node, "scaleX", 1.0f), Number(node, "scaleY", 1.0f)};
}

Color ReadColor(const json& node, const char* key) {
    std::string text = Text(node, key);
    if (text.empty()) return Color::White();
    Color color;
    if (!Color::Parse(text, color)) Fail("bad colour \"" + text + "\"");
    return color;
}

int32_t AttachmentIndex(const SkeletonData& data, const json& name) {
    // Null is a valid choice meaning no attachment, unlike a name that is not found, which is an
    // error.
    if (name.is_null()) return -1;
    if (!name.is_string()) Fail("an attachment name is not a text");
    const std::string key = name.get<std::string>();
    int32_t index = data.FindAttachment(key);
    if (index < 0) Fail("unknown attachment \"" + key + "\"");
    return index;
}

// Keys of one timeline; `read` fills a key's values from its JSON node.
template <class Read>
Timeline ReadTimeline(const json& keys, TimelineKind kind, int32_t target, Read read) {
    if (!keys.is_array()) Fail("a timeline is not a list of keys");
    Timeline timeline{kind, target, {}};
    for (const json& node : keys) {
        if (!node.is_object()) Fail("a key is not an object");
        TimelineKey key;
        key.time = Number(node, "time", 0.0f);
        key.stepped = node.value("stepped", false);
        read(node, key);
        // Sample searches the keys by halving, which needs them sorted. Equal times are allowed
        // and make a sudden change: with keys at 0, 0.5 and 0.5, the value blends towards the
        // second key and is the third from 0.5 on.
        if (!timeline.keys.empty() && key.time < timeline.keys.back().time) Fail("keys out of time order");
        timeline.keys.push_back(key);
    }
    return timeline;
}

// Needs the bones, slots and attachments to be complete, since it stores their indices. The
// animation joins `data` only at the end, once all of it has been read.
void ReadAnimation(SkeletonData& data, const std::string& name, const json& node) {
    if (!node.is_object()) Fail("animation \"" + name + "\" is not an object");
    AnimationData animation;
    animation.name = name;
    for (const auto& [boneName, timelines] : MemberObject(node, "bones").items()) {
        int32_t bone = data.FindBone(boneName);
        if (bone < 0) Fail("animation \"" + name + "\" names an unknown bone \"" + boneName + "\"");
        for (const auto& [property, keys] : timelines.items()) {
            if (property == "translate" || property == "scale") {
                // The fallback is the value that changes nothing: 1 for scale, which multiplies
                // the setup pose, and 0 for translate, which is added to it.
                float fallback = property == "scale" ? 1.0f : 0.0f;
                animation.timelines.push_back(ReadTimeline(
                    keys, property == "scale" ? TimelineKind::Scale : TimelineKind::Translate, bone,
                    [&](const json& k, TimelineKey& key) {
                        key.values[0] = Number(k, "x", fallback);
                        key.values[1] = Number(k, "y", fallback);
                    }));
            } else if (property == "rotate") {
                animation.timelines.push_back(ReadTimeline(keys, TimelineKind::Rotate, bone, [](const json& k, TimelineKey& key) {
                    key.values[0] = Number(k, "angle", 0.0f);
                }));
            } else {
                Fail("unknown bone timeline \"" + property + "\"");
            }
        }
    }
    for (const auto& [slotName, timelines] : MemberObject(node, "slots").items()) {
        int32_t slot = data.FindSlot(slotName);
        if (slot < 0) Fail("animation \"" + name + "\" names an unknown slot \"" + slotName + "\"");
        for (const auto& [property, keys] : timelines.items()) {
            if (property == "color") {
                animation.timelines.push_back(ReadTimeline(keys, TimelineKind::SlotColor, slot, [](const json& k, TimelineKey& key) {
                    Color c = ReadColor(k, "color");
                    key.values[0] = c.r, key.values[1] = c.g, key.values[2] = c.b, key.values[3] = c.a;
                }));
            } else if (property == "attachment") {
                animation.timelines.push_back(ReadTimeline(keys, TimelineKind::SlotAttachment, slot, [&](const json& k, TimelineKey& key) {
                    auto it = k.find("name");
                    key.values[0] = static_cast<float>(it == k.end() ? -1 : AttachmentIndex(data, *it));
                    // Overrides what the file says, because an index cannot be blended: halfway
                    // between attachments 2 and 6 would show the unrelated attachment 4.
                    key.stepped = true;
                }));
            } else {
                Fail("unknown slot timeline \"" + property + "\"");
            }
        }
    }
    float lastKey = 0.0f;
    for (const auto& timeline : animation.timelines)
        if (!timeline.keys.empty()) lastKey = std::max(lastKey, timeline.keys.back().time);
    // Keys ending at 0.8 and 1.2 give a duration of 1.2, and no keys give 0. A duration in the
    // file wins, even if it is shorter than the last key.
    animation.duration = Number(node, "duration", lastKey);
    if (animation.duration < 0.0f) Fail("animation \"" + name + "\" has a negative duration");
    data.animations.push_back(std::move(animation));
}

std::shared_ptr<SkeletonData> ParseOrThrow(std::string_view text) {
    // Malformed JSON throws here and ends up in Parse like any other error.
    json root = json::parse(text);
    if (!root.is_object()) Fail("the figure is not a JSON object");
    auto data = std::make_shared<SkeletonData>();
    data->name = Text(root, "name");

    auto bones = root.find("bones");
    if (bones == root.end() || !bones->is_array() || bones->empty()) Fail("a figure needs a list of bones");
    for (const json& node : *bones) {
        if (!node.is_object()) Fail("a bone is not an object");
        BoneData bone{Text(node, "name"), -1, ReadPose(node)};
        if (bone.name.empty()) Fail("a bone has no name");
        // Lookups return the first match, so a second bone of the same name could never be
        // reached.
        if (data->FindBone(bone.name) >= 0) Fail("bone \"" + bone.name + "\" appears twice");
        std::string parent = Text(node, "parent");
        if (!parent.empty()) {
            // The bone itself is not in the list yet, so this finds only earlier bones and a bone
            // cannot be its own parent. That is what lets ApplyPose build the world matrices in
            // one forward pass.
            bone.parent = data->FindBone(parent);
            if (bone.parent < 0) Fail("bone \"" + bone.name + "\" comes before its parent \"" + parent + "\"");
        }
        data->bones.push_back(std::move(bone));
    }

    // The JSON library keeps object members sorted by key, so attachment indices follow the names
    // and not the order in the file.
    for (const auto& [key, node] : MemberObject(root, "attachments").items()) {
        if (!node.is_object()) Fail("attachment \"" + key + "\" is not an object");
        AttachmentData attachment{key, Text(node, "sprite"), Number(node, "width", 0.0f), Number(node, "height", 0.0f),
                                  ReadPose(node)};
        if (attachment.sprite.empty()) attachment.sprite = key;
        data->attachments.push_back(std::move(attachment));
    }

    auto slots = root.find("slots");
    // The section may be left out, but a null counts as a wrong type here. It is a list because
    // slot order matters and object members would lose theirs.
    if (slots != root.end() && !slots->is_array()) Fail("\"slots\" is not a list");
    if (slots != root.end()) {
        for (const json& node : *slots) {
            if (!node.is_object()) Fail("a slot is not an object");
            SlotData slot{Text(node, "name"), data->FindBone(Text(node, "bone")), -1, ReadColor(node, "color")};
            if (slot.name.empty()) Fail("a slot has no name");
            // Also catches a slot without a bone: its empty name matches nothing, as every bone
            // has a name.
            if (slot.bone < 0) Fail("slot \"" + slot.name + "\" has no known bone");
            if (auto it = node.find("attachment"); it != node.end()) slot.attachment = AttachmentIndex(*data, *it);
            data->slots.push_back(std::move(slot));
        }
    }

    for (const auto& [skinName, node] : MemberObject(root, "skins").items()) {
        if (!node.is_object()) Fail("skin \"" + skinName + "\" is not an object");
        SkinData skin{skinName, {}};
        for (const auto& [slotName, attachment] : node.items()) {
            int32_t slot = data->FindSlot(slotName);
            if (slot < 0) Fail("skin \"" + skinName + "\" names an unknown slot \"" + slotName + "\"");
            // An index of -1, from a null in the file, makes the skin hide the slot. Slots the
            // skin does not name keep their setup attachment.
            skin.attachments.emplace_back(slot, AttachmentIndex(*data, attachment));
        }
        data->skins.push_back(std::move(skin));
    }

    for (const auto& [animationName, node] : MemberObject(root, "animations").items())
        ReadAnimation(*data, animationName, node);
    return data;
}

// A linear search that returns the first match, or -1. It works on any list whose items have a
// `name`.
template <class T>
int32_t IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

// `error` is written only on failure. A half-built figure is released as the exception passes, so
// callers get a whole one or null.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json, std::string& error) {
    try {
        return ParseOrThrow(json);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::string& path) {
    auto text = ReadTextFile(path);
    if (!text) {
        Logger::Error("figure file not found: " + path);
        return nullptr;
    }
    std::string error;
    auto data = Parse(*text, error);
    if (!data) Logger::Error("figure file " + path + " is invalid: " + error);
    return data;
}

// The pointer leads into this object's own list, so whoever keeps it must keep the SkeletonData
// alive too, as NewEntry does.
const AnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    int32_t index = IndexByName(animations, animation);
    return index < 0 ? nullptr : &animations[index];
}

const SkinData* SkeletonData::FindSkin(std::string_view skin) const {
    int32_t index = IndexByName(skins, skin);
    return index < 0 ? nullptr : &skins[index];
}

int32_t SkeletonData::FindBone(std::string_view bone) const { return IndexByName(bones, bone); }
int32_t SkeletonData::FindSlot(std::string_view slot) const { return IndexByName(slots, slot); }
int32_t SkeletonData::FindAttachment(std::string_view attachment) const { return IndexByName(attachments, attachment); }

}  // namespace engine
