/*
 * Builds the key bindings of the lanes from defaults, from the player's choice or from stored
 * JSON, and writes them back as JSON. Two parallel lists are kept, engine key codes and
 * input-system keys, and a lane is known only by its position in them.
 */
#include "frame/settings/KeyboardInputData.h"

#include <array>
#include <cstdint>

#include "engine/base/Format.h"
#include "frame/settings/UserConfigs.h"
#include "models/json/BodyJsonWriter.h"
#include "models/json/JsonDocument.h"

namespace Tonvale::UI {

namespace {

using engine::Key;
using engine::KeyCode;

// Entries are in lane order and must name the same keys as the matching Key table below, or the
// popup would show other keys than the play field listens to.
constexpr std::array<KeyCode, KeyboardInputData::LaneCount> NormalKeyCodes = {KeyCode::D, KeyCode::F, KeyCode::J, KeyCode::K,
                                                                              KeyCode::L};
constexpr std::array<KeyCode, KeyboardInputData::LaneCount> ArcadeKeyCodes = {KeyCode::Z, KeyCode::S, KeyCode::X, KeyCode::D,
                                                                              KeyCode::C};
constexpr std::array<Key, KeyboardInputData::LaneCount> NormalKeys = {Key::D, Key::F, Key::J, Key::K, Key::L};
constexpr std::array<Key, KeyboardInputData::LaneCount> ArcadeKeys = {Key::Z, Key::S, Key::X, Key::D, Key::C};

// Keys are stored as their enum numbers, so renumbering an enum would change the meaning of saved
// bindings. Lanes holding {1} and {2, 3} become [1] and [2,3]; an empty lane becomes [] and so
// keeps its place.
template <class T>
std::string KeyListsJson(const std::vector<std::vector<T>>& lanes) {
    std::vector<std::string> arrays;
    for (const auto& lane : lanes) {
        std::string text = "[";
        for (std::size_t i = 0; i < lane.size(); ++i) {
            if (i > 0) text += ',';
            text += engine::ToString(static_cast<int32_t>(lane[i]));
        }
        arrays.push_back(text + "]");
    }
    return Models::BodyJsonWriter::Array(arrays);
}

// Every element must be an array of integers; false otherwise.
template <class T>
bool ReadKeyLists(const Models::JsonReader& node, std::vector<std::vector<T>>& lanes) {
    if (!node.IsArray()) return false;
    for (const Models::JsonReader& laneNode : node.Elements()) {
        if (!laneNode.IsArray()) return false;
        std::vector<T> lane;
        for (const Models::JsonReader& keyNode : laneNode.Elements()) {
            int64_t value = 0;
            // The range is checked on the 64-bit value before the cast, matching the int32_t form
            // that is written; an outside number rejects the whole list instead of wrapping to
            // another key.
            if (!keyNode.AsLong(value) || value < INT32_MIN || value > INT32_MAX) return false;
            lane.push_back(static_cast<T>(value));
        }
        lanes.push_back(std::move(lane));
    }
    return true;
}

}  // namespace

KeyboardInputData::KeyboardInputData(bool defaultSetting) {
    const bool arcade = UserConfigs::ArcadeMode.Value();
    for (KeyCode code : arcade ? ArcadeKeyCodes : NormalKeyCodes) LaneInputList.push_back({code});
    if (!defaultSetting) return;
    for (Key key : arcade ? ArcadeKeys : NormalKeys) LaneInputListString.push_back({key});
}

KeyboardInputData KeyboardInputData::FromLaneKeys(const std::vector<std::vector<Key>>& lanes) {
    KeyboardInputData data;
    for (const std::vector<Key>& lane : lanes) {
        std::vector<KeyCode> codes;
        for (Key key : lane) {
            const KeyCode code = engine::Keyboard::ToKeyCode(key);
            if (code != KeyCode::None) codes.push_back(code);
        }
        // Added even when no key had a code, so that later lanes keep the same index in both
        // lists. The element type of the argument picks which list each call extends.
        data.AddKeyCodeList(std::move(codes));
        data.AddKeyCodeList(lane);
    }
    return data;
}

std::string KeyboardInputData::ToJson() const {
    Models::BodyJsonWriter writer;
    writer.Raw("LaneInputList", KeyListsJson(LaneInputList));
    writer.Raw("LaneInputListString", KeyListsJson(LaneInputListString));
    return writer.ToString();
}

std::optional<KeyboardInputData> KeyboardInputData::FromJson(std::string_view text) {
    const auto document = Models::JsonDocument::Parse(text);
    if (!document || !document->Root().IsObject()) return std::nullopt;
    // Filled locally, so lanes read before an error are discarded with it.
    KeyboardInputData data;
    const Models::JsonReader root = document->Root();
    if (!ReadKeyLists(root.Child("LaneInputList"), data.LaneInputList)) return std::nullopt;
    // A record without this list is accepted and leaves it empty, but one that is present and
    // malformed rejects the record.
    if (root.Has("LaneInputListString") && !ReadKeyLists(root.Child("LaneInputListString"), data.LaneInputListString))
        return std::nullopt;
    return data;
}

}  // namespace Tonvale::UI
