/*
 * Shows one story line at a time and types it out, keeping the caller waiting until the line is
 * complete. Dialogue and Narration dress the box and hand the text to TypeAndWait, which starts
 * the typing as a task of its own and waits on skipDiologue. Both the natural end of the typing
 * and a skip go through SkipDiologue, which raises that flag. _dialogueColor remembers the plate
 * colour of the line so that the glitch look can be undone.
 */
#include "features/story/player/ControlDialogue.h"

#include <utility>

#include "engine/anim/UiTweens.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "features/story/player/ScriptString.h"
#include "frame/localisation/L.h"
#include "frame/util/Util.h"
#include "ui/kit/effects/ControlTextOutlineRainbow.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

void ShowDialoguePart(engine::Component* part, bool on) {
    if (part) part->GetGameObject().SetActive(on);
}

// Characters of a line as the typing counts them: code points, rich-text tags included.
int32_t CharacterCount(std::string_view text) {
    // Steps over whole UTF-8 sequences, so "é!" counts 2 although it holds 3 bytes.
    int32_t count = 0;
    for (size_t i = 0; i < text.size(); i += engine::strings::Utf8SequenceLength(text, i)) ++count;
    return count;
}

// The colour of a speaker's name text: the seven characters after "<color=" at the start of the text.
engine::Color SpeakerColor(const std::string& nameText) {
    // In "<color=#FFAA00>Ann" the seven characters from index 7 are "#FFAA00". Reading them takes
    // a text of at least 14 characters; a shorter or untagged name gives white.
    if (nameText.find("<color=") == std::string::npos || nameText.size() < 14) return engine::Color::White();
    return Util::ColorFromHex(std::string_view(nameText).substr(7, 7));
}

}  // namespace

engine::Task<void> ControlDialogue::Dialogue(ControlScriptItem2 row) {
    ShowEndMark(false);
    skipDiologue = false;
    ShowDialoguePart(RectSelf.Get(), true);
    if (TMPUITrickText) TMPUITrickText->SetText(Util::RemoveRichTextColor(row.Script));

    const std::string speaker = row.CharacterKey.value_or(std::string());
    const std::string nameText = L::Get(engine::Format("character.{0}", speaker));
    ShowDialoguePart(ImageNameBar.Get(), true);
    if (TMPUIName) {
        ShowDialoguePart(TMPUIName.Get(), true);
        TMPUIName->SetText(speaker == ScriptString::USERNAME ? Util::SetUserNickname(speaker) : nameText);
    }
    _dialogueColor = SpeakerColor(nameText);
    SetPlateColor(_dialogueColor);
    if (TMPUIName && speaker == "???") TMPUIName->SetText("???");
    // Hides the name text only; the bar switched on above stays active.
    if (speaker == ScriptString::NONE) ShowDialoguePart(TMPUIName.Get(), false);

    auto typed = TypeAndWait(std::move(row.Script));
    co_await typed;
}

engine::Task<void> ControlDialogue::Narration(ControlScriptItem2 row) {
    ShowEndMark(false);
    ShowDialoguePart(RectSelf.Get(), true);
    if (TMPUITrickText) TMPUITrickText->SetText(Util::RemoveRichTextColor(row.Script) + "\n");
    ShowDialoguePart(ImageNameBar.Get(), false);
    ShowDialoguePart(TMPUIName.Get(), false);
    // Stored as well as applied, since DialogueGlitchOff restores the back plate from it.
    _dialogueColor = NarrationColor;
    SetPlateColor(_dialogueColor);
    if (TMPUIDialogue) TMPUIDialogue->SetText("");
    auto typed = TypeAndWait(std::move(row.Script));
    co_await typed;
}

engine::Task<void> ControlDialogue::TypeAndWait(std::string line) {
    // The box can be destroyed during the wait. An empty reference then ends the wait, and the
    // check after it returns before any member is touched.
    engine::Ref<ControlDialogue> self = this;
    DialogueCoroutin = StartTask(TypeDialogue(std::move(line)));
    engine::WaitUntil complete([self] { return !self || self->skipDiologue; });
    co_await complete;
    if (!self) co_return;
    // Clearing both flags makes SkipDiologue do nothing until the next line's typing sets
    // IsDalogueStart.
    skipDiologue = false;
    IsDalogueStart = false;
}

engine::Task<void> ControlDialogue::TypeDialogue(std::string line) {
    IsDalogueStart = true;
    if (TMPUIDialogue) TMPUIDialogue->SetText("");
    DialogueScript = Util::SetUserNickname(line);
    if (TMPUIDialogue) {
        // At 0.02 seconds per character, a line of 50 characters types for 1 second.
        const float duration = _textSpeed * static_cast<float>(CharacterCount(DialogueScript));
        seqDialogue = engine::tweens::TypeText(*TMPUIDialogue, DialogueScript, duration);
        auto typed = seqDialogue.WaitForCompletion();
        co_await typed;
    }
    // Typing that ran to its end completes the line the same way as a skip, which releases
    // TypeAndWait. Without a text component this is reached at once.
    SkipDiologue();
}

void ControlDialogue::SkipDiologue() {
    if (!IsDalogueStart || skipDiologue) return;
    // The task and the tween are ended before the whole line is set, as a tween still running
    // could overwrite it with a partial one.
    DialogueCoroutin.Stop();
    seqDialogue.Kill();
    if (TMPUIDialogue) TMPUIDialogue->SetText(DialogueScript);
    skipDiologue = true;
    ShowEndMark(true);
}

void ControlDialogue::CloseDialogue() { ShowDialoguePart(RectSelf.Get(), false); }

void ControlDialogue::DialogueGlitchOn() {
    if (!ImageDialogueBack) return;
    ImageDialogueBack->material = MaterialGlitch;
    ImageDialogueBack->color = GlitchColor;
}

void ControlDialogue::DialogueGlitchOff() {
    if (!ImageDialogueBack) return;
    ImageDialogueBack->material = nullptr;
    ImageDialogueBack->color = _dialogueColor;
}

void ControlDialogue::DialogueRainbowOn() {
    if (DialogueRainbow) DialogueRainbow->SetEnabled(true);
}

void ControlDialogue::DialogueRainbowOff() {
    if (DialogueRainbow) DialogueRainbow->SetEnabled(false);
}

void ControlDialogue::SetPlateColor(engine::Color color) {
    for (engine::Image* plate : {ImageDialogueBottomDeco.Get(), ImageDialogueBack.Get(), ImageNameBar.Get()})
        if (plate) plate->color = color;
}

void ControlDialogue::ShowEndMark(bool on) { ShowDialoguePart(RectEnd.Get(), on); }

}  // namespace Tonvale::UI
