#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "features/story/player/ControlScriptItem.h"

namespace Tonvale::UI {

// One story script row, read from the dot-separated segments of its localisation key: segments 0 to 2
// name the story, 3 is the row's order number, 4 "go" or "stop", 5 "parallel" or "await", 6 the action
// word and the rest the action's arguments. `Script` is the key's localised text. The argument fields
// that the row's action does not set stay empty (null).
class ControlScriptItem2 {
public:
    // Reads what the key holds: an argument that a short key lacks keeps its default, and a number that
    // is not a decimal integer reads as 0. Use TryBuild where such a key must be refused.
    explicit ControlScriptItem2(std::string_view key);

    // The row of a key that is whole; nullopt, with the reason in `error`, for a key with fewer segments
    // than its action needs or whose order number or numeric argument is not a decimal integer.
    static std::optional<ControlScriptItem2> TryBuild(std::string_view key, std::string* error = nullptr);
    // "left", "center", "right" and "both"; every other word is NONE.
    static UI::CharacterPosition ChangeStringToCharacterPosition(std::string_view word);

    std::string ScriptMajorDepartment;
    std::string ScriptMinorDepartment;
    std::string ScriptMajorIndex;
    std::string ScriptGoStop;
    std::string ScriptParallel;
    std::string ScriptActionType;
    std::optional<std::string> DialoguePosition;
    std::optional<std::string> CharacterKey;
    std::optional<std::string> CharacterAction1;
    std::optional<std::string> CharacterAction2;
    std::string Script;
    std::optional<std::string> AssetFileName;
    std::optional<std::string> CharacterStatus;
    std::optional<std::string> DialogueType;
    std::optional<std::string> NarrationAction;
    std::optional<std::string> BlindOption;
    std::optional<std::string> AssetAction;
    std::optional<std::string> AssetTransform;
    std::optional<std::string> AssetActionValue1;
    std::optional<std::string> AssetActionValue2;
    std::optional<std::string> WWiseCommand;
    std::optional<std::string> DialogueEffectAction;
    std::optional<std::string> DialogueEffectOption;
    std::optional<std::string> CameraAction;
    std::optional<std::string> CameraDirection;
    std::optional<std::string> ActionSpeed;
    std::optional<std::string> ChoiceAction;
    std::optional<std::string> ChoiceVisitKey;
    std::optional<std::string> VisitKey;
    int32_t ScriptMinorIndex = 0;
    int32_t VibrationMilliSecond = 0;
    float SleepTime = 0.0f;
    float Duration = 0.0f;
    UI::CharacterPosition CharacterPosition = UI::CharacterPosition::LEFT;

private:
    ControlScriptItem2() = default;
    // Fills the row from the key; the first fault found, or "" for a whole key.
    std::string Read(std::string_view key);
};

}  // namespace Tonvale::UI
