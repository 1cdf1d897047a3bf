/*
 * Runs the key rows of the keyboard settings popup, where each lane holds a list of keys and shows
 * a chip for each. InputList is the lane's data and the chips mirror it: a change goes into the
 * list first, then SetKeyCodeUi redraws the row. A chip's tap reaches its lane through
 * CTR_LaneInput, which InitKeyCode sets, so a chip cannot remove its key before that call. The add
 * button just asks the popup for a key; the row grows when AddInputKeyCode is called.
 */
#include "features/settings/KeyboardLaneControls.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "features/settings/PopupSettingKeyboard.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

using engine::Key;

// The labels of the keys a chip names by their character.
std::map<Key, std::string> KeyChipLabels() {
    std::map<Key, std::string> labels;
    // Relies on the enumeration listing A to Z in order without gaps: i = 2 gives Key::C and the
    // label "c".
    for (int i = 0; i < 26; ++i)
        labels[static_cast<Key>(static_cast<int>(Key::A) + i)] = std::string(1, static_cast<char>('a' + i));
    for (int i = 0; i < 9; ++i)
        labels[static_cast<Key>(static_cast<int>(Key::Digit1) + i)] = std::string(1, static_cast<char>('1' + i));
    labels[Key::Digit0] = "0";
    labels[Key::Minus] = "-";
    labels[Key::Equals] = "=";
    labels[Key::LeftBracket] = "[";
    labels[Key::RightBracket] = "]";
    labels[Key::Semicolon] = ";";
    labels[Key::Quote] = "'";
    labels[Key::Comma] = ",";
    labels[Key::Period] = ".";
    labels[Key::Slash] = "/";
    labels[Key::Space] = " ";
    labels[Key::Backslash] = "\\";
    labels[Key::Backquote] = "`";
    labels[Key::LeftArrow] = "Lt";
    labels[Key::RightArrow] = "Rt";
    labels[Key::UpArrow] = "Up";
    labels[Key::DownArrow] = "Dn";
    return labels;
}

}  // namespace

// ---- ControlKeyCode ----

ControlKeyCode::ControlKeyCode() : dictionaryKeyString(KeyChipLabels()) {}

void ControlKeyCode::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClickButtonSelf(); }));
}

void ControlKeyCode::InitKeyCode(ControlLaneInput& laneInput, Key key) {
    CTR_LaneInput = &laneInput;
    SetKeyCodeUI(key);
    SetSelect(false);
}

void ControlKeyCode::SetKeyCodeUI(Key key) {
    currentKey = key;
    if (TextKey) TextKey->SetText(GetStringFromKey(key));
}

void ControlKeyCode::SetSelect(bool isSelect) {
    if (RectSelected) RectSelected->SetActive(isSelect);
}

std::string ControlKeyCode::GetStringFromKey(Key key) const {
    if (const auto found = dictionaryKeyString.find(key); found != dictionaryKeyString.end()) return found->second;
    return std::string(engine::Keyboard::Name(key));
}

void ControlKeyCode::ClickButtonSelf() {
    // The lane may switch this chip off or give it another key before the call returns, so nothing
    // after it should count on currentKey.
    if (CTR_LaneInput) CTR_LaneInput->RemoveInput(*this);
}

// ---- ControlLaneInput ----

void ControlLaneInput::Awake() {
    if (ButtonAddInput)
        AddSubscription(ButtonAddInput->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClickButtonAddInput(); }));
    if (ButtonResetInput)
        AddSubscription(ButtonResetInput->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClickButtonResetInput(); }));
}

void ControlLaneInput::SetLaneInput(std::vector<Key> list) {
    InputList = std::move(list);
    SetKeyCodeUi(InputList);
}

// Tests neither the limit nor a repeated key; ClickButtonAddInput tests the limit before a key is
// asked for.
void ControlLaneInput::AddInputKeyCode(Key key) {
    InputList.push_back(key);
    SetKeyCodeUi(InputList);
}

void ControlLaneInput::RemoveInput(ControlKeyCode& keyCode) {
    if (InputList.size() == 1) return;
    // The search goes by key and not by the chip's place: with D, F, D in the list, a tap on the
    // last chip leaves F, D.
    const auto found = std::find(InputList.begin(), InputList.end(), keyCode.currentKey);
    if (found != InputList.end()) InputList.erase(found);
    SetKeyCodeUi(InputList);
}

void ControlLaneInput::ClickButtonAddInput() {
    if (static_cast<int>(InputList.size()) >= MaxKeyCode) return;
    if (SettingKeyboard) SettingKeyboard->InputKeyEvent(*this);
}

void ControlLaneInput::ClickButtonResetInput() {
    InputList.clear();
    InputList.push_back(KeyCodeDefault);
    SetKeyCodeUi(InputList);
}

void ControlLaneInput::SetKeyCodeUi(const std::vector<Key>& list) {
    // Switching the chips off first keeps surplus ones hidden: when a lane goes from three keys to
    // one, the second and third chips stay off, ready for reuse.
    for (const auto& chip : CTR_KeyCodeList)
        if (chip) chip->GetGameObject().SetActive(false);
    for (std::size_t i = 0; i < list.size(); ++i) {
        ControlKeyCode* chip = nullptr;
        if (i < CTR_KeyCodeList.size() && CTR_KeyCodeList[i]) {
            chip = CTR_KeyCodeList[i].Get();
            chip->GetGameObject().SetActive(true);
        } else if (KeyCodeTemplate) {
            engine::GameObject* parent = RectGridKeyCode ? &RectGridKeyCode->GetGameObject() : &GetGameObject();
            engine::Ref<engine::GameObject> made = engine::Instantiate(KeyCodeTemplate->GetGameObject(), parent);
            if (!made) continue;
            made->SetActive(true);
            made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            chip = made->GetComponent<ControlKeyCode>();
            // An emptied slot is refilled in place, so the chips after it keep their index.
            if (i < CTR_KeyCodeList.size())
                CTR_KeyCodeList[i] = chip;
            else
                CTR_KeyCodeList.emplace_back(chip);
        }
        if (!chip) continue;
        chip->InitKeyCode(*this, list[i]);
        // Moving each chip to the end in list order makes the order on screen follow the list,
        // whichever chips are new.
        chip->GetGameObject().SetAsLastSibling();
    }
}

}  // namespace Tonvale::UI
