/*
 * Builds four tutorial boxes in code, each returned hidden. A builder first collects timed clip
 * events, then hands them to one shared shell that makes the panel, clip, text, buttons and
 * tutorial component, and last fills in the objects the tutorial may lift. The event times come
 * from constants of the tutorial classes, so clip and class share one timeline. Lift events refer
 * to parts by number, which ties them to the order of `moved`.
 */
#include "features/lobby/tutorials/StepTutorialTemplates.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "features/lobby/tutorials/ControlConstellationTutorial.h"
#include "features/lobby/tutorials/ControlDarkAreaTutorial.h"
#include "features/lobby/tutorials/ControlPlayCustomizeTutorial.h"
#include "features/lobby/tutorials/ControlPlaylistTutorial.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// The function is named as text, so a misspelt or renamed one is not caught at compile time.
engine::AnimationEvent StepTutorialEvent(float time, const char* function, int32_t argument = 0) {
    engine::AnimationEvent event;
    event.time = time;
    event.function = function;
    event.argument.intParameter = argument;
    return event;
}

// The tutorial's box with its line (a localisation key), next and skip buttons and its clip. The clip
// waits before each step's time point with the next button shown as its touch target: next jumps to the
// following step and lets the clip run on.
template <class T>
T& BuildStepTutorialShell(engine::GameObject& parent, const char* name, const char* clipName, float length,
                          std::vector<engine::AnimationEvent> events, const char* line) {
    engine::GameObject& object = ChildPanel(name, parent, {0, -250}, {600, 128}, PanelStyle::Popup).GetGameObject();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = clipName;
    clip->length = length;
    clip->events = std::move(events);
    // Finish runs once name, length and events are in place, and before the clip is added. Where
    // there are lifts, they stand ahead of the waits in the list, whatever their times.
    clip->Finish();
    object.AddComponent<engine::Animation>().AddClip(clip, clip->name);
    auto& controller = object.AddComponent<::AnimationController>();
    SizedToFit(Localized(ChildText("TextLine", object, {-70, 0}, {420, 108}, TextRole::Body), line), Theme::FontSize(TextRole::Caption));
    CButton& next = ChildButton("ButtonNext", object, {225, -28}, {130, 48}, "word.next", ButtonStyle::Primary);
    CButton& skip = ChildButton("ButtonSkip", object, {225, 30}, {130, 48}, "word.skip", ButtonStyle::Quiet);
    T& tutorial = object.AddComponent<T>();
    tutorial.AnimationTutorial = &controller;
    // The tutorial refers to its clip by name, so this has to be the name AddClip was given above.
    tutorial.ClipName = clip->name;
    tutorial.ButtonNext = &next;
    tutorial.ButtonSkip = &skip;
    tutorial.ButtonTouchList = {&next};
    object.SetActive(false);
    return tutorial;
}

// Waits before each of `times` but the first, and once more before `length`.
void AddStepWaits(std::vector<engine::AnimationEvent>& events, const float* times, int count, float length) {
    // The first time has no step before it to wait out. Times {0, 1, 2} with length 2.6 give waits
    // at 0.9, 1.9 and 2.5. Neighbouring times need to lie more than 0.1 apart, or a wait would
    // fall at or before the previous point.
    for (int i = 1; i < count; ++i) events.push_back(StepTutorialEvent(times[i] - 0.1f, "PauseAndUserTouch", 0));
    events.push_back(StepTutorialEvent(length - 0.1f, "PauseAndUserTouch", 0));
}

// Lifts part i at its step's time point and returns the one before; the last is returned at the end.
void AddPartLifts(std::vector<engine::AnimationEvent>& events, const float* partTimes, int parts, float end) {
    // Part times {1, 2} with end 3 give: lift 0 at 1.06, return 0 at 2.05, lift 1 at 2.06, return
    // 1 at 3.05. The 0.01 between return and lift keeps one part lifted at a time. The 0.05 puts
    // both after the step's point, clear of the wait that sits 0.1 before it.
    for (int part = 0; part < parts; ++part) {
        const float at = partTimes[part] + 0.05f;
        if (part > 0) events.push_back(StepTutorialEvent(at, "ObjectReturnLastParent", part - 1));
        events.push_back(StepTutorialEvent(at + 0.01f, "ObjectMoveEventRoot", part));
    }
    // The last part has no follower to return it. At least one part is needed, since 0 would give
    // the index -1 here.
    events.push_back(StepTutorialEvent(end + 0.05f, "ObjectReturnLastParent", parts - 1));
}

}  // namespace

ControlPlaylistTutorial& BuildPlaylistTutorial(engine::GameObject& parent, const std::vector<engine::GameObject*>& moved) {
    using T = ControlPlaylistTutorial;
    // The 0.6 past the last step leaves room for the last return at StepEnd + 0.05 and the last
    // wait at StepEnd + 0.5.
    constexpr float kLength = T::StepEnd + 0.6f;
    std::vector<engine::AnimationEvent> events;
    // Each shown step lifts its part and returns the one before.
    AddPartLifts(events, T::StepTimes.data() + 1, 4, T::StepEnd);
    // The waits take the whole table, whereas the lifts above start at its second entry: part 0
    // goes with StepTimes[1], part 3 with StepTimes[4].
    AddStepWaits(events, T::StepTimes.data(), static_cast<int>(T::StepTimes.size()), kLength);
    T& tutorial = BuildStepTutorialShell<T>(parent, "ControlPlaylistTutorial", "CTR_PLAYLIST_TUTORIAL", kLength, std::move(events),
                                            "tutorial.playlist.line");
    for (engine::GameObject* part : moved) tutorial.RectMoveObject.emplace_back(part);
    return tutorial;
}

ControlDarkAreaTutorial& BuildDarkAreaTutorial(engine::GameObject& parent, const std::vector<engine::GameObject*>& moved) {
    using T = ControlDarkAreaTutorial;
    constexpr float kLength = T::StepEnd + 0.6f;
    // Parts are matched to steps by position: the first of `moved` goes with StepSelectPack, the
    // fourth with StepRanking, and that one is returned at StepEnd.
    const float parts[] = {T::StepSelectPack, T::StepDifficulty, T::StepGameStart, T::StepRanking};
    // The waits follow the steps the next button reaches: step 2's point is never waited at.
    const float waits[] = {T::StepWait_1, T::StepWait_2, T::StepWait_4, T::StepSelectPack, T::StepDifficulty, T::StepGameStart, T::StepRanking, T::StepEnd};
    std::vector<engine::AnimationEvent> events;
    AddPartLifts(events, parts, static_cast<int>(std::size(parts)), T::StepEnd);
    AddStepWaits(events, waits, static_cast<int>(std::size(waits)), kLength);
    T& tutorial = BuildStepTutorialShell<T>(parent, "ControlDarkAreaTutorial", "CTR_DARKAREA_TUTORIAL", kLength, std::move(events),
                                            "tutorial.darkarea.line");
    for (engine::GameObject* part : moved) tutorial.RectMoveObject.emplace_back(part);
    return tutorial;
}

ControlConstellationTutorial& BuildConstellationTutorial(engine::GameObject& parent, const std::vector<engine::GameObject*>& moved) {
    using T = ControlConstellationTutorial;
    constexpr float kLength = T::StepEnd + 0.6f;
    std::vector<engine::AnimationEvent> events;
    // Two parts, at StepTimes[1] and StepTimes[2]; the second stays lifted until StepEnd.
    AddPartLifts(events, T::StepTimes.data() + 1, 2, T::StepEnd);
    AddStepWaits(events, T::StepTimes.data(), static_cast<int>(T::StepTimes.size()), kLength);
    T& tutorial = BuildStepTutorialShell<T>(parent, "ControlConstellationTutorial", "CTR_CONSTELLATION_TUTORIAL", kLength, std::move(events),
                                            "tutorial.constellation.line");
    for (engine::GameObject* part : moved) tutorial.RectMoveObject.emplace_back(part);
    return tutorial;
}

ControlPlayCustomizeTutorial& BuildPlayCustomizeTutorial(engine::GameObject& parent, PopupPlayCustomize& popup,
                                                         const std::vector<engine::GameObject*>& moved) {
    using T = ControlPlayCustomizeTutorial;
    // The length is counted from the last detail step, so the final wait falls at StepDetail_3 +
    // 0.5.
    constexpr float kLength = T::StepDetail_3 + 0.6f;
    // The change steps go on by themselves once their panel is in place, so nothing waits in them.
    const float waits[] = {T::StepWait, T::StepChangePlaySkin, T::StepPlaySkin_2, T::StepChangeSticker,
                           T::StepSticker_2, T::StepChangeDetail, T::StepDetail_2, T::StepDetail_3};
    std::vector<engine::AnimationEvent> events;
    // No lift events here: this clip only waits, and `moved` is just handed to the tutorial below.
    AddStepWaits(events, waits, static_cast<int>(std::size(waits)), kLength);
    T& tutorial = BuildStepTutorialShell<T>(parent, "ControlPlayCustomizeTutorial", "CTR_PLAYCUSTOMIZE_TUTORIAL", kLength, std::move(events),
                                            "tutorial.playcustomize.line");
    tutorial.PopupGlobalPanelSetting = &popup;
    for (engine::GameObject* part : moved) tutorial.RectMoveObject.emplace_back(part);
    return tutorial;
}

}  // namespace Tonvale::UI
