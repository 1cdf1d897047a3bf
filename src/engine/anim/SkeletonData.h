#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Vector.h"

namespace engine {

// A bone's placement relative to its parent: translate, then rotate (degrees), then scale.
struct BonePose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct BoneData {
    std::string name;
    int32_t parent = -1;  // always lower than the bone's own index
    BonePose setup;
};

// A picture hung on a bone: a sprite key, its size in figure units and its placement on the bone.
struct AttachmentData {
    std::string name;
    std::string sprite;  // the sprite's key; the name when the file gives none
    float width = 0.0f;   // 0: the sprite's pixel size
    float height = 0.0f;
    BonePose offset;
};

struct SlotData {
    std::string name;
    int32_t bone = 0;
    int32_t attachment = -1;  // index into the attachments; -1 shows nothing
    Color color = Color::White();
};

// One key of a timeline. `stepped` holds the value until the next key instead of blending.
struct TimelineKey {
    float time = 0.0f;
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool stepped = false;
};

enum class TimelineKind { Translate, Rotate, Scale, SlotColor, SlotAttachment };

// Keys in time order for one property of one bone or slot. Attachment keys keep the attachment
// index in values[0] (-1: none).
struct Timeline {
    TimelineKind kind = TimelineKind::Rotate;
    int32_t target = 0;  // bone or slot index
    std::vector<TimelineKey> keys;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<Timeline> timelines;
};

struct SkinData {
    std::string name;
    // slot index -> attachment index, replacing the slot's setup attachment.
    std::vector<std::pair<int32_t, int32_t>> attachments;
};

// A character figure read from our JSON format: bones (parents first), slots in draw order,
// attachments, skins and named animations. Immutable once built; figures share it.
//   "bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}]
//   "attachments": {name: {"sprite" (key; the name when absent), "width", "height", pose fields}}
//   "slots": [{"name", "bone", "attachment", "color": "#RRGGBBAA"}]
//   "skins": {skin: {slot: attachment}}
//   "animations": {name: {"duration" (the last key's time when absent),
//       "bones": {bone: {"translate": [{"time", "x", "y"}], "rotate": [{"time", "angle"}], "scale": [{"time", "x", "y"}]}},
//       "slots": {slot: {"color": [{"time", "color"}], "attachment": [{"time", "name" (null: none)}]}}}}
// Keys may say "stepped": true. Translate and rotate add to the setup pose, scale multiplies it.
class SkeletonData {
public:
    // Null, with `error` saying why, when the text is not a valid figure.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::string& error);
    // Reads a figure file; null with a log line when it is missing or invalid.
    static std::shared_ptr<const SkeletonData> LoadFile(const std::string& path);

    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AttachmentData> attachments;
    std::vector<SkinData> skins;
    std::vector<AnimationData> animations;

    const AnimationData* FindAnimation(std::string_view animation) const;
    const SkinData* FindSkin(std::string_view skin) const;
    int32_t FindBone(std::string_view bone) const;
    int32_t FindSlot(std::string_view slot) const;
    int32_t FindAttachment(std::string_view attachment) const;
};

}  // namespace engine
