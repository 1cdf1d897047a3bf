// A story script as the localisation tables bring it: each line of the input is one row, its key's segments after the
// story's name, a comma, then the row's text. Each key is read as a row, leniently and strictly: a row the strict read
// takes has every field its command reads. Then the story plays in the running game, the player tapping on and taking
// the first option of each choice; whatever its rows, it can be left by the skip question and leaves no popup behind.
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/ui/ScrollRect.h"
#include "features/story/player/ControlChoice.h"
#include "features/story/player/ControlChoiceButton.h"
#include "features/story/player/ControlScriptItem2.h"
#include "features/story/player/PopupStory2.h"
#include "features/story/player/ScriptNumbers.h"
#include "features/story/player/ScriptString.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "ui/kit/widgets/CButton.h"

namespace fuzz::StoryScript {

namespace {

using Tonvale::L;
using Tonvale::UI::ControlScriptItem2;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupStory2;
using S = Tonvale::UI::ScriptString;

// Three segments, so that a row's own key starts at the fourth. The line "0.go.await.blind.on,-"
// gets the key "fz.0.0.0.go.await.blind.on", whose fourth segment is the order 0 and whose seventh
// is the action "blind". CheckRow counts on these places.
constexpr std::string_view StoryKey = "fz.0.0";
// Counts the lines read, those skipped included; whatever follows the 32nd line is dropped.
constexpr std::size_t MaxRows = 32;
// Frames of a tenth of a second: the story plays for 30 s, then the skip question may take 6 s.
constexpr int32_t PlayFrames = 300;
constexpr int32_t LeaveFrames = 60;

// Splits at each dot and keeps empty segments: "a..b" gives "a", "" and "b", and an empty key
// gives one empty segment. The views point into the key, which must outlive them.
std::vector<std::string_view> Segments(std::string_view key) {
    std::vector<std::string_view> segments;
    for (std::size_t start = 0;;) {
        const std::size_t dot = key.find('.', start);
        segments.push_back(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return segments;
        start = dot + 1;
    }
}

// The fields each command reads, set on a row the strict read takes.
void CheckRow(const std::string& key) {
    (void)ControlScriptItem2(key);
    // The lenient read above has its result thrown away: it only has to get through any key
    // without an exception. From here on the strict read is checked, which either gives a row or
    // fills this text.
    std::string error;
    const auto row = ControlScriptItem2::TryBuild(key, &error);
    // The checks below read through the row, so a refused one must end here.
    if (!row) return Require(!error.empty(), "a refused row says why");
    const std::vector<std::string_view> segments = Segments(key);
    // The size is tested first, so that a shorter key fails the check instead of being read past
    // its end.
    Require(segments.size() >= 7 && row->ScriptActionType == segments[6], "a row's action is its seventh segment");
    Require(Tonvale::UI::ScriptInteger(segments[3]) == row->ScriptMinorIndex, "a row's order is its fourth segment");
    Require(std::isfinite(row->SleepTime) && std::isfinite(row->Duration), "a row's times are finite");
    const std::string& action = row->ScriptActionType;
    // True when each field given holds a value. The checks below are separate questions on the
    // action, so a row whose action is not listed passes with only the common checks above.
    const auto has = [](const auto&... fields) { return (fields.has_value() && ...); };
    if (action == S::CHARACTER) Require(has(row->CharacterStatus, row->CharacterKey), "a character row names its character");
    if (action == S::ASSET) Require(has(row->AssetAction, row->AssetFileName, row->AssetTransform), "an asset row names its asset and slot");
    if (action == S::NARRATION) Require(has(row->DialoguePosition, row->NarrationAction), "a narration row has its place and action");
    if (action == S::DIALOGUE) Require(has(row->CharacterKey), "a dialogue row names its speaker");
    if (action == S::DIALOGUE_EFFECT) Require(has(row->DialogueEffectAction, row->DialogueEffectOption), "an effect row has its effect");
    if (action == S::CHOICE) Require(has(row->AssetAction, row->ChoiceAction), "a choice row has its step and option");
    // A shuffle needs nothing after its name, as in the seed "camerawork.shuffle", while
    // "camerawork.move.left.fast" must bring a direction and a speed too. The action is known to
    // be set before it is read through.
    if (action == S::CAMERA_WORK)
        Require(has(row->CameraAction) && (*row->CameraAction == S::SHUFFLE || has(row->CameraDirection, row->ActionSpeed)),
                "a camera row has its move");
    if (action == S::SFX || action == S::SFX_RANDOM) Require(has(row->AssetFileName), "a sound row names its sound");
    if (action == S::CHOICEVISIT) Require(has(row->VisitKey), "a label row names its label");
    // The jump keeps its label in a field other than the one the label row itself uses, so the two
    // checks can't be merged.
    if (action == S::CHANGEINDEX) Require(has(row->ChoiceVisitKey), "a jump row names its label");
    if (action == S::W_WISE || action == S::W_WISE_LOAD_BANK) Require(has(row->WWiseCommand), "a sound bank row names its event");
}

// CSV quoting: the text is wrapped in quotes and each quote in it doubled, so say "hi" becomes
// "say ""hi""". Commas in the text then stay within the one field.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Looked up anew at each use instead of being kept, since the popup may close between two frames.
// Null means no story is open.
PopupStory2* Story() { return PopupManager::GetPopupFromOpenPopup<PopupStory2>(); }

// The first button of a choice that waits, if one does.
Tonvale::UI::CButton* WaitingChoiceButton(PopupStory2& story) {
    // Each missing piece on the way down, from the holder to the button, counts as no choice
    // waiting, and the caller goes on to its other taps.
    if (!story.RectChoice) return nullptr;
    engine::GameObject& holder = story.RectChoice->GetGameObject();
    if (holder.ChildCount() == 0) return nullptr;
    auto* choice = holder.GetChild(0)->GetComponent<Tonvale::UI::ControlChoice>();
    // A choice whose button list is still inactive isn't ready to be answered.
    if (!choice || !choice->ScrollViewButton || !choice->ScrollViewButton->GetGameObject().ActiveSelf()) return nullptr;
    engine::GameObject& content = choice->ScrollViewButton->content->GetGameObject();
    if (content.ChildCount() == 0) return nullptr;
    auto* button = content.GetChild(0)->GetComponent<Tonvale::UI::ControlChoiceButton>();
    return button ? button->ButtonSelf.Get() : nullptr;
}

// One frame of a player who taps on whenever the story holds.
void TapOn() {
    PopupStory2* story = Story();
    if (!story) return;
    // A waiting choice comes first, then the progress button, then the dialogue skip. The chain
    // does one of them at most, so a single frame never both answers a choice and taps on.
    if (Tonvale::UI::CButton* option = WaitingChoiceButton(*story)) {
        option->onClick.Invoke();
    } else if (story->isProgressing && story->ButtonProgress && story->ButtonProgress->Interactable()) {
        story->ButtonProgress->onClick.Invoke();
    } else if (story->ButtonDialogueSkip && story->ButtonDialogueSkip->GetGameObject().ActiveSelf()) {
        story->ClickDialogSkip();
    }
}

void Play(const std::string& table) {
    engine::TestHost& host = StartedGame();
    host.SetFrameSeconds(0.1);
    // The same bytes go to Add and later to Remove, so the rows this run brought in are the ones
    // taken out again.
    const Input tableBytes = Bytes(table);
    L::Add(tableBytes);
    // The call only starts the popup; the frames stepped below carry it on. Both loops take the
    // end of this operation as the end of the story.
    auto operation = PopupManager::ShowPopupAsync<PopupStory2>(Tonvale::UI::PopupStory2Args(std::string(StoryKey), false, true), true,
                                                               VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // The tap happens inside the condition, so the player acts each time it is tested. A story
    // that runs out of frames isn't a failure yet: it goes on to the skip question.
    if (!host.StepUntil([&] {
            TapOn();
            return operation.IsFinished();
        }, PlayFrames)) {
        // The player asks to leave, and says yes.
        bool asked = false;
        // The flag is set only once a story was found and asked to close, so the request is made a
        // single time. The question may open some frames later, so it is looked for at each test
        // and answered when it appears.
        const bool left = host.StepUntil([&] {
            if (PopupStory2* story = Story(); story && !asked) {
                story->Close();
                asked = true;
            }
            if (auto* question = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>(); question && question->ButtonYes)
                question->ButtonYes->onClick.Invoke();
            return operation.IsFinished();
        }, LeaveFrames);
        Require(left, "a story can be left by the skip question");
    }
    // Popups get two more frames to go away before the check that none is left.
    host.Step(2);
    Require(!Story() && !PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>(), "a story that ended leaves no popup behind");
    // The localisation table outlives this call, so rows left in it would mix with those of the
    // next input, which uses the same story key.
    L::Remove(tableBytes);
}

}  // namespace

void Run(Input data) {
    // The rows are put together as a CSV table with one language column. The line
    // "4.go.await.sleep.2,-" becomes fz.0.0.4.go.await.sleep.2,"-" below this header.
    std::string table = "key,en\n";
    std::string_view text = Text(data);
    for (std::size_t rows = 0; rows < MaxRows && !text.empty(); ++rows) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Only the first comma divides the line; later ones belong to the text. A line without a
        // comma is all key and gets "-" as its text.
        const std::size_t comma = line.find(',');
        const std::string key = std::string(StoryKey) + "." + std::string(line.substr(0, comma));
        // The key goes into the table unquoted, so a quote or carriage return in it would upset
        // the CSV. Line feeds and commas are already gone from it by the splitting above.
        if (key.find_first_of("\"\r") != std::string::npos) continue;
        // A row the strict read refuses is still added below, so the story is played with broken
        // rows too.
        CheckRow(key);
        table += key + "," + Quoted(comma == std::string_view::npos ? std::string_view("-") : line.substr(comma + 1)) + "\n";
    }
    Play(table);
}

// In the second script the jump to "end" closes the "leave" branch, which would otherwise run on
// into "stay". The last has broken rows: an order that is no number and a character row that stops
// before naming anyone.
std::vector<std::string> Seeds() {
    return {
        "0.go.await.blind.on,-\n1.go.await.narration.center.on,-\n2.go.await.narration.center.show,Before the festival.\n"
        "3.stop.await.narration.center.off,-\n4.go.await.character.show.zuzu.left.0,-\n5.stop.await.dialogue.x.zuzu.left,Coming up?\n"
        "6.go.await.character.hide.zuzu.left,-\n7.go.await.blind.off,-",
        "0.go.await.choice.set.x,-\n1.go.await.choice.choiceaddbutton.normal.stay,Stay\n2.go.await.choice.choiceaddbutton.normal.leave,Go\n"
        "3.go.await.choice.choiceready.x,-\n4.go.await.choicevisit.leave,-\n5.stop.await.dialogue.x.vizi.right,Left.\n"
        "6.go.await.changeindex.end,-\n7.go.await.choicevisit.stay,-\n8.stop.await.dialogue.x.vizi.right,Stayed.\n9.go.await.choicevisit.end,-",
        "0.go.parallel.camerawork.move.left.fast,-\n1.go.await.camerawork.custom.30/-40.5,-\n2.go.await.camerawork.head.nodding.5,-\n"
        "3.go.await.camerawork.shuffle,-\n4.go.await.sleep.2,-\n5.go.await.vibration.30,-\n6.go.parallel.sfx.sfx_button_enter,-\n"
        "7.go.await.sfx_random.sfx_button_{0}.1,-",
        "0.go.await.asset.show.bg_rooftop.background,-\n1.go.await.asset.fadeout.bg_rooftop.background.2,-\n"
        "2.go.await.glare.on.2,-\n3.go.await.glare.off.2,-\n4.go.await.dialogueeffect.show.rainbow,-\n5.go.await.dialogueremove,-\n"
        "6.stop.await.asset.hide.bg_rooftop.background,-",
        "0.go.await.wwiseloadbank.default,-\n1.go.await.wwise.playSE_perfect_default,-\n2.go.await.progress.off,-\n3.go.await.progress.on,-\n"
        "4.go.await.wwise.terminate,-",
        "x.go.await.sleep.1,-\n1.go.await.character.show\n2.go.await.sfx_random.a{0}.0,-",
    };
}

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::StoryScript
