#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"

namespace Tonvale::UI {

// The keys bound to each of the five lanes: the engine key codes the play field listens to, and the
// input-system keys that the key-binding popup shows and edits.
class KeyboardInputData {
public:
    static constexpr int LaneCount = 5;

    // Five lists of one default key code each, by the ArcadeMode setting now; with `defaultSetting` also
    // five lists of the default input-system key, else no such lists.
    explicit KeyboardInputData(bool defaultSetting);
    // The player's keys of each lane: the input-system keys as they are, and the engine key code of
    // each (a key without one is left out of the codes), so that a play listens to what was chosen.
    static KeyboardInputData FromLaneKeys(const std::vector<std::vector<engine::Key>>& lanes);

    void AddKeyCodeList(std::vector<engine::KeyCode> keys) { LaneInputList.push_back(std::move(keys)); }
    void AddKeyCodeList(std::vector<engine::Key> keys) { LaneInputListString.push_back(std::move(keys)); }
    // One array of key codes a lane, in lane order.
    std::vector<std::vector<engine::KeyCode>> GetKeyCodeArray() const { return LaneInputList; }

    // The stored form: {"LaneInputList": [[codes] x5], "LaneInputListString": [[keys] x5]}.
    std::string ToJson() const;
    // Empty when the text is not such a record.
    static std::optional<KeyboardInputData> FromJson(std::string_view text);

    std::vector<std::vector<engine::KeyCode>> LaneInputList;
    std::vector<std::vector<engine::Key>> LaneInputListString;

private:
    KeyboardInputData() = default;
};

}  // namespace Tonvale::UI
