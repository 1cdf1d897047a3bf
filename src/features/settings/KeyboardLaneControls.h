#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Keyboard.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlLaneInput;
class PopupSettingKeyboard;

// One key chip of a lane row: its label, and a tap that takes the key off the lane.
class ControlKeyCode : public engine::Component {
public:
    ControlKeyCode();

    void InitKeyCode(ControlLaneInput& laneInput, engine::Key key);
    void SetKeyCodeUI(engine::Key key);
    void SetSelect(bool isSelect);
    // The label of the table, or the key's enumeration name ("LeftShift") for a key not in it.
    std::string GetStringFromKey(engine::Key key) const;
    void ClickButtonSelf();

    engine::Ref<engine::Image> ImageSelf;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CRichText> TextKey;
    engine::Ref<engine::GameObject> RectSelected;
    engine::Key currentKey = engine::Key::None;
    int index = 0;
    engine::Ref<ControlLaneInput> CTR_LaneInput;
    std::map<engine::Key, std::string> dictionaryKeyString;

protected:
    void Awake() override;
};

// The row of one lane: up to three key chips, an add button and a reset button.
class ControlLaneInput : public engine::Component {
public:
    static constexpr int MaxKeyCode = 3;

    // Adopts the list as the lane's keys and shows them.
    void SetLaneInput(std::vector<engine::Key> list);
    void AddInputKeyCode(engine::Key key);
    // Takes the chip's key off the lane (its first occurrence); the lane's last key stays.
    void RemoveInput(ControlKeyCode& keyCode);
    // Asks the popup for a key while the lane has room for one.
    void ClickButtonAddInput();
    // The lane's reset key alone.
    void ClickButtonResetInput();
    // One chip a key, in order: the chips made so far are reused, more are made from the template.
    void SetKeyCodeUi(const std::vector<engine::Key>& list);

    engine::Ref<PopupSettingKeyboard> SettingKeyboard;
    engine::Ref<ControlKeyCode> KeyCodeTemplate;
    std::vector<engine::Ref<ControlKeyCode>> CTR_KeyCodeList;
    engine::Ref<engine::RectTransform> RectGridKeyCode;
    engine::Ref<CButton> ButtonAddInput;
    engine::Ref<CButton> ButtonResetInput;
    engine::Key KeyCodeDefault = engine::Key::None;
    std::vector<engine::Key> InputList;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
