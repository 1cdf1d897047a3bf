/*
 * Turns a dot-separated localisation key into a story row. Read splits the key, fills the seven
 * common segments, then lets the action word decide which fields the remaining segments go to. It
 * carries on after a fault and returns a reason, which the public constructor drops and TryBuild
 * uses to refuse the row. MinimumSegments and the branches of Read describe the same layouts, so a
 * change to an action's arguments has to be made in both.
 */
#include "features/story/player/ControlScriptItem2.h"

#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/Random.h"
#include "features/story/player/ScriptNumbers.h"
#include "features/story/player/ScriptString.h"
#include "frame/localisation/L.h"

namespace Tonvale::UI {

namespace {

// The views point into `key`, whose characters must outlive them. Empty segments are kept: "a..b"
// gives "a", "" and "b", and an empty key gives one empty segment, so positions never shift.
std::vector<std::string_view> SplitSegments(std::string_view key) {
    std::vector<std::string_view> segments;
    size_t start = 0;
    while (true) {
        const size_t dot = key.find('.', start);
        segments.push_back(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return segments;
        start = dot + 1;
    }
}

// The segments an action's key must have at least; 7 for words without arguments and unknown words.
size_t MinimumSegments(std::string_view action, const std::vector<std::string_view>& segments) {
    using S = ScriptString;
    // A shuffle takes no direction or speed, so it ends at segment 7. The size is tested first
    // because segment 7 may be absent.
    if (action == S::CAMERA_WORK) return segments.size() > 7 && segments[7] == S::SHUFFLE ? 8 : 10;
    if (action == S::CHARACTER || action == S::ASSET) return 10;
    if (action == S::NARRATION || action == S::DIALOGUE || action == S::DIALOGUE_EFFECT || action == S::CHOICE ||
        action == S::SFX_RANDOM)
        return 9;
    if (action == S::BLIND || action == S::CHOICEVISIT || action == S::CHANGEINDEX || action == S::GLARE ||
        action == S::PROGRESS || action == S::W_WISE || action == S::W_WISE_LOAD_BANK || action == S::SFX ||
        action == S::VIBRATION || action == S::SLEEP)
        return 8;
    return 7;
}

}  // namespace

ControlScriptItem2::ControlScriptItem2(std::string_view key) { Read(key); }

std::optional<ControlScriptItem2> ControlScriptItem2::TryBuild(std::string_view key, std::string* error) {
    // Starts from the private default constructor so that the fault returned by Read can be seen
    // before the row is handed out.
    ControlScriptItem2 row;
    std::string fault = row.Read(key);
    if (fault.empty()) return row;
    if (error) *error = std::move(fault);
    return std::nullopt;
}

CharacterPosition ControlScriptItem2::ChangeStringToCharacterPosition(std::string_view word) {
    if (word == ScriptString::LEFT) return CharacterPosition::LEFT;
    if (word == ScriptString::CENTER) return CharacterPosition::CENTER;
    if (word == ScriptString::RIGHT) return CharacterPosition::RIGHT;
    if (word == ScriptString::BOTH) return CharacterPosition::BOTH;
    return CharacterPosition::NONE;
}

std::string ControlScriptItem2::Read(std::string_view key) {
    using S = ScriptString;
    const std::vector<std::string_view> segments = SplitSegments(key);
    const size_t count = segments.size();
    std::string fault;
    // The readers differ on an absent segment: `text` gives "", `optional` gives null and `number`
    // gives 0. An absent number records no fault here, since the segment count is checked
    // separately.
    auto text = [&](size_t index) { return index < count ? std::string(segments[index]) : std::string(); };
    auto optional = [&](size_t index) { return index < count ? std::optional<std::string>(segments[index]) : std::nullopt; };
    auto number = [&](size_t index) {
        const std::optional<int32_t> value = index < count ? ScriptInteger(segments[index]) : std::nullopt;
        // An earlier fault is kept, so the message names the first bad number.
        if (!value && index < count && fault.empty()) fault = "segment " + std::to_string(index) + " is not a decimal integer";
        return value.value_or(0);
    };

    ScriptMajorDepartment = text(0);
    ScriptMinorDepartment = text(1);
    ScriptMajorIndex = text(2);
    ScriptMinorIndex = number(3);
    ScriptGoStop = text(4);
    ScriptParallel = text(5);
    ScriptActionType = text(6);
    const std::string& action = ScriptActionType;
    const size_t minimum = MinimumSegments(action, segments);
    // Replaces a fault already found in the order number: a key that is too short is reported as
    // such.
    if (count < minimum)
        fault = "the action \"" + action + "\" needs " + std::to_string(minimum) + " segments, the key has " + std::to_string(count);

    if (action == S::BLIND) {
        BlindOption = optional(7);
    } else if (action == S::CAMERA_WORK) {
        CameraAction = optional(7);
        // A missing action is null and differs from the shuffle word too; the two reads below then
        // yield null.
        if (CameraAction != S::SHUFFLE) {
            CameraDirection = optional(8);
            ActionSpeed = optional(9);
        }
    } else if (action == S::NARRATION) {
        DialoguePosition = optional(7);
        NarrationAction = optional(8);
        // The type is an optional tenth segment, beyond the minimum of 9.
        DialogueType = count > 9 ? text(9) : std::string(S::NONE);
    } else if (action == S::CHARACTER) {
        CharacterStatus = optional(7);
        CharacterKey = optional(8);
        CharacterPosition = ChangeStringToCharacterPosition(text(9));
        CharacterAction1 = optional(10);
        CharacterAction2 = optional(11);
    } else if (action == S::DIALOGUE) {
        CharacterKey = optional(8);
        // Without segment 9 the position keeps its LEFT default, whereas an unknown word there
        // gives NONE. The type needs 12 segments, so a key of 10 sets the position and leaves the
        // type at NONE.
        if (count > 9) CharacterPosition = ChangeStringToCharacterPosition(segments[9]);
        DialogueType = count >= 12 ? text(11) : std::string(S::NONE);
    } else if (action == S::DIALOGUE_EFFECT) {
        DialogueEffectAction = optional(7);
        DialogueEffectOption = optional(8);
    } else if (action == S::CHOICE) {
        AssetAction = optional(7);
        ChoiceAction = optional(8);
        ChoiceVisitKey = optional(9);
    } else if (action == S::CHOICEVISIT) {
        VisitKey = optional(7);
    } else if (action == S::CHANGEINDEX) {
        ChoiceVisitKey = optional(7);
    } else if (action == S::ASSET) {
        AssetAction = optional(7);
        AssetFileName = optional(8);
        AssetTransform = optional(9);
        // Read with `text`, so for an asset row these two hold "" rather than null when the key
        // ends early.
        AssetActionValue1 = text(10);
        AssetActionValue2 = text(11);
    } else if (action == S::GLARE) {
        AssetAction = optional(7);
        // Given in tenths: "15" becomes 1.5, and a key without the segment gets 1.0.
        Duration = count > 8 ? static_cast<float>(number(8)) / 10.0f : 1.0f;
    } else if (action == S::PROGRESS) {
        AssetAction = optional(7);
    } else if (action == S::W_WISE || action == S::W_WISE_LOAD_BANK) {
        WWiseCommand = optional(7);
    } else if (action == S::SFX) {
        AssetFileName = optional(7);
    } else if (action == S::SFX_RANDOM) {
        // A count that is not a number reads as 0 and has already recorded its fault, so the next
        // check leaves that message alone.
        const int32_t choices = count > 8 ? number(8) : 0;
        if (count > 8 && choices < 1 && fault.empty()) fault = "segment 8 must be a count of at least 1";
        if (choices >= 1) {
            // The name is drawn while the key is read. The row then keeps that one name, and
            // reading the key again draws anew.
            std::optional<std::string> name = engine::TryFormat(text(7), engine::Random::Range(0, choices));
            if (name) AssetFileName = std::move(*name);
            else if (fault.empty()) fault = "segment 7 is not a name pattern";
        }
    } else if (action == S::VIBRATION) {
        VibrationMilliSecond = number(7);
    } else if (action == S::SLEEP) {
        // Also in tenths: "25" becomes 2.5.
        SleepTime = static_cast<float>(number(7)) * 0.1f;
    }

    // The whole key, arguments included, is the lookup key, and the lookup runs even when a fault
    // was found.
    Script = L::Get(key);
    return fault;
}

}  // namespace Tonvale::UI
