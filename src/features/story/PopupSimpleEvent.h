#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/story/player/StoryMaker.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlCharacterBase;

class PopupSimpleEvent;
struct PopupSimpleEventArgs : VodiVoza::IPopupArgs<PopupSimpleEvent> {
    explicit PopupSimpleEventArgs(UI::EventKey eventKey) : EventKey(eventKey) {}
    UI::EventKey EventKey;
};

// A short built-in dialogue of one of two characters: each line types one character a frame and waits
// for a tap on the dialogue; the event's end row closes the popup.
class PopupSimpleEvent : public Popup, public VodiVoza::IPopupSetupAsync<PopupSimpleEvent> {
public:
    static constexpr std::string_view TypeName = "PopupSimpleEvent";
    std::string PopupTitle() const override { return "simple_event"; }
    // Makes the event's rows; an unknown key leaves the popup empty, to be closed with ButtonClose.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSimpleEvent>> popupArgs) override;

    // Plays the next row.
    void PlayChapter();
    // Shows one line, typing it a character a frame.
    engine::Task<void> Dialog(std::string script, std::string characterKey, std::string scriptProduction);
    // CharacterVizi for "vizi", CharacterZuzu for every other key.
    ControlCharacterBase* GetCharacter(const std::string& characterKey) const;

    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonDialog;
    engine::Ref<CRichText> TMPUIDialog;
    engine::Ref<CRichText> TMPUIName;
    engine::Ref<CRichText> TMPUINarration;
    engine::Ref<engine::Image> ImageDialogue;
    engine::Ref<engine::Image> ImageDialogEnd;
    // Left, center and right.
    std::vector<engine::Ref<engine::RectTransform>> RectCharacterPivot;
    engine::Ref<ControlCharacterBase> CharacterZuzu;
    engine::Ref<ControlCharacterBase> CharacterVizi;

    std::vector<ControlScriptItem> convList;
    int32_t convIndex = 0;
    std::string WholeDialog;
    std::string StringDialog;
    int32_t DialogProgress = 0;
    bool loaded = false;
    bool isProgressing = false;
    bool waitForConv = false;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tonvale::UI
