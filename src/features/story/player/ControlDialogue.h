#pragma once

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "features/story/player/ControlScriptItem2.h"

namespace engine {
class Image;
class RectTransform;
struct Material;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;
class ControlTextOutlineRainbow;

// The dialogue box of the story popup: one line at a time, the speaker's name on its bar, the plates in
// the speaker's colour and the line typed out, which the player may complete at once. It also shows
// bottom narrations (grey plates, no name) and carries a glitch look and a rainbow outline.
class ControlDialogue : public engine::Component {
public:
    // A "dialogue" row's line; ends when the line is complete (typed out or skipped).
    engine::Task<void> Dialogue(ControlScriptItem2 row);
    // A bottom narration line; ends when it is complete.
    engine::Task<void> Narration(ControlScriptItem2 row);
    // Completes the current line at once; nothing before typing has begun or once the line is complete.
    void SkipDiologue();
    // Hides the box; the next line shows it again.
    void CloseDialogue();
    void DialogueGlitchOn();
    void DialogueGlitchOff();
    void DialogueRainbowOn();
    void DialogueRainbowOff();

    // The narration plates' colour.
    static constexpr engine::Color NarrationColor{208.0f / 255.0f, 208.0f / 255.0f, 208.0f / 255.0f, 1.0f};
    // The back plate's colour under the glitch look.
    static constexpr engine::Color GlitchColor{1.0f, 0.0f, 0.0f, 1.0f};

    // ---- Set by the template ----
    engine::Ref<engine::RectTransform> RectSelf;
    // The end-of-line mark; may be absent.
    engine::Ref<engine::RectTransform> RectEnd;
    // Receives the whole line at once.
    engine::Ref<CRichText> TMPUITrickText;
    engine::Ref<CRichText> TMPUIDialogue;
    engine::Ref<CRichText> TMPUIName;
    engine::Ref<engine::Image> ImageDialogueBack;
    engine::Ref<engine::Image> ImageDialogueBottomDeco;
    engine::Ref<engine::Image> ImageNameBar;
    std::shared_ptr<engine::Material> MaterialGlitch;
    // The rainbow outline on the typed text; disabled until the effect is turned on.
    engine::Ref<ControlTextOutlineRainbow> DialogueRainbow;
    // Seconds per character of typing.
    float _textSpeed = 0.02f;

    // ---- State ----
    bool skipDiologue = false;
    bool IsDalogueStart = false;
    engine::Color _dialogueColor = engine::Color::White();
    // The whole current line, nickname substituted.
    std::string DialogueScript;
    engine::Tween seqDialogue;
    engine::TaskHandle DialogueCoroutin;

private:
    engine::Task<void> TypeDialogue(std::string line);
    // Starts the typing of `line`, waits until the line is complete, then goes idle.
    engine::Task<void> TypeAndWait(std::string line);
    void SetPlateColor(engine::Color color);
    void ShowEndMark(bool on);
};

}  // namespace Tonvale::UI
