/*
 * Plays a short built-in dialogue row by row. SetupAsync has StoryMaker build the rows, keeps them
 * in convList and sets loaded, which lets Update begin. Update calls PlayChapter whenever
 * isProgressing and waitForConv are both clear; PlayChapter takes the next row, places its
 * character and either starts Dialog or finishes at once. isProgressing covers the row being
 * played, and waitForConv holds the story after a line until ButtonDialog is tapped.
 */
#include "features/story/PopupSimpleEvent.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Logger.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Image.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "frame/localisation/L.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupSimpleEvent::Awake() {
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
    if (ButtonDialog) {
        AddSubscription(ButtonDialog->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // Taps before the rows are ready do nothing. A tap while a line is still typing clears
            // waitForConv, but PlayChapter returns because isProgressing is set; once the line
            // ends, Update moves on without another tap.
            if (!loaded) return;
            waitForConv = false;
            PlayChapter();
        }));
    }
}

engine::Task<void> PopupSimpleEvent::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSimpleEvent>> popupArgs) {
    const auto* args = dynamic_cast<const PopupSimpleEventArgs*>(popupArgs.get());
    if (!args) co_return;
    try {
        // MakeEvent must come before GetConvList, which takes no key of its own. After an unknown
        // key loaded stays false, so neither Update nor a tap starts a row.
        StoryMaker::MakeEvent(args->EventKey);
    } catch (const std::out_of_range& error) {
        engine::Logger::Error(std::string("PopupSimpleEvent: no event dialogue for ") + error.what() + " " +
                              std::to_string(static_cast<int32_t>(args->EventKey)));
        co_return;
    }
    convList = StoryMaker::GetConvList();
    loaded = true;
}

void PopupSimpleEvent::Update() {
    Popup::Update();
    if (loaded && !waitForConv && !isProgressing) PlayChapter();
    if (ImageDialogEnd) {
        engine::Color color = ImageDialogEnd->color;
        // The sine swings between -1 and 1, so the alpha runs from 0.4 to 1.0 and the end marker
        // pulses without vanishing.
        color.a = std::fabs(0.7f + 0.3f * std::sin(4.0f * engine::Time::TimeSinceStart()));
        ImageDialogEnd->color = color;
    }
}

ControlCharacterBase* PopupSimpleEvent::GetCharacter(const std::string& characterKey) const {
    return characterKey == "vizi" ? CharacterVizi.Get() : CharacterZuzu.Get();
}

void PopupSimpleEvent::PlayChapter() {
    if (isProgressing) return;
    // The end row closes the popup before the list runs out; this only guards a closing popup.
    if (convIndex >= static_cast<int32_t>(convList.size())) return;
    isProgressing = true;
    if (ImageDialogEnd) ImageDialogEnd->GetGameObject().SetActive(false);
    if (TMPUINarration) TMPUINarration->GetGameObject().SetActive(false);

    const ControlScriptItem row = convList[static_cast<size_t>(convIndex)];
    ++convIndex;

    ControlCharacterBase* view = GetCharacter(row.CharacterKey);
    if (view) {
        engine::GameObject& object = view->GetGameObject();
        object.SetActive(true);
        const auto slot = static_cast<int32_t>(row.CharacterPosition);
        // Position values 0 to 2 pick a pivot. Another value, a short pivot list or an unset pivot
        // hides the character, while the row itself still plays.
        if (slot >= 0 && slot <= 2 && slot < static_cast<int32_t>(RectCharacterPivot.size()) &&
            RectCharacterPivot[static_cast<size_t>(slot)]) {
            object.SetParent(&RectCharacterPivot[static_cast<size_t>(slot)]->GetGameObject(), false);
        } else {
            object.SetActive(false);
        }
        object.GetTransform().SetLocalPosition({0, 0, 0});
        object.GetTransform().SetLocalScale(engine::Vector3::One());
        view->Setup(row.CharacterKey, 0, false);
    }

    if (row.ScriptProduction == "dialogue") {
        StartTask(Dialog(row.Script, row.CharacterKey, "dialogue"));
        return;
    }
    if (row.ScriptProduction == "monologue" || row.ScriptProduction == "dialogueanonymous") {
        StartTask(Dialog(row.Script, row.CharacterKey, row.ScriptProduction));
        return;
    }
    if (row.ScriptProduction == "show") {
        if (view) view->Setup(row.CharacterKey, 0, false);
        isProgressing = false;
        return;
    }
    if (row.ScriptProduction == "end") {
        // isProgressing stays set here, so Update starts no further row while the popup closes.
        Close();
        return;
    }
    isProgressing = false;
}

// Takes its strings by value because the coroutine can outlive PlayChapter's local row.
engine::Task<void> PopupSimpleEvent::Dialog(std::string script, std::string characterKey, std::string scriptProduction) {
    waitForConv = true;
    if (ImageDialogue) ImageDialogue->GetGameObject().SetActive(true);
    WholeDialog = std::move(script);
    StringDialog.clear();
    DialogProgress = 0;

    if (TMPUIName) {
        if (scriptProduction == "dialogue") {
            TMPUIName->GetGameObject().SetActive(true);
            TMPUIName->SetText(L::Get("character." + characterKey));
        } else if (scriptProduction == "dialogueanonymous") {
            TMPUIName->GetGameObject().SetActive(true);
            TMPUIName->SetText("???");
        } else if (scriptProduction == "narration") {
            TMPUIName->GetGameObject().SetActive(false);
        }
    }

    // One code point a frame, the first at once.
    size_t position = 0;
    while (position < WholeDialog.size()) {
        // Steps by whole UTF-8 sequences so the label never gets half a character: "é!" is 3
        // bytes, taken as 2 and then 1, and DialogProgress ends at 2 after one frame's wait.
        const size_t length = engine::strings::Utf8SequenceLength(WholeDialog, position);
        StringDialog.append(WholeDialog, position, length);
        position += length;
        ++DialogProgress;
        if (TMPUIDialog) TMPUIDialog->SetText(StringDialog);
        if (position < WholeDialog.size()) co_await engine::NextFrame();
    }
    // The loop never runs for an empty line, so the previous line's text is cleared here.
    if (WholeDialog.empty() && TMPUIDialog) TMPUIDialog->SetText(StringDialog);

    if (ImageDialogEnd) ImageDialogEnd->GetGameObject().SetActive(true);
    isProgressing = false;
}

}  // namespace Tonvale::UI
