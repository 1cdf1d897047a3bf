/*
 * Walks the player through the home screen by lifting groups of its buttons and top-bar parts
 * above the dim layer, one group after another, in time with an animation clip. The clip drives
 * the groups: its named events call the Move methods, which change the text line, put back the
 * group before and lift their own. SetStep sends the clip to the start of a step and counts the
 * repeats in lastStep and stepLoop to decide when the next button works. InitTutorial has to run
 * before the top-bar moments, since it fills the list they index.
 */
#include "features/lobby/tutorials/ControlLobbyTutorial.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "frame/indicator/ControlCurrencyDarkmatterSlot.h"
#include "frame/indicator/ControlCurrencyEnergyGreenSlot.h"
#include "frame/indicator/ControlCurrencyFragmentSlot.h"
#include "frame/indicator/ControlCurrencyVeziraDovovaSlot.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/indicator/ControlIndicatorUserProfile.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

engine::GameObject* LobbyTutorialObjectOf(const engine::Component* component) {
    return component ? &component->GetGameObject() : nullptr;
}

}  // namespace

void ControlLobbyTutorial::RegisterClipEvents() {
    ControlStepTutorial::RegisterClipEvents();
    // The strings are the link to the clip: an event reaches its method by this name, so a rename
    // here needs the same rename in the clip's events.
    RegisterAnimationMethod("MoveBottomRightButtons", [this](const engine::AnimationEventArgument&) { MoveBottomRightButtons(); });
    RegisterAnimationMethod("MoveRightButtons", [this](const engine::AnimationEventArgument&) { MoveRightButtons(); });
    RegisterAnimationMethod("MoveTopLeftButtons", [this](const engine::AnimationEventArgument&) { MoveTopLeftButtons(); });
    RegisterAnimationMethod("MoveTopRightButtons", [this](const engine::AnimationEventArgument&) { MoveTopRightButtons(); });
    RegisterAnimationMethod("ResetAllMoveObject", [this](const engine::AnimationEventArgument&) { ResetAllMoveObject(); });
    RegisterAnimationMethod("HideNextButton", [this](const engine::AnimationEventArgument&) { HideNextButton(); });
}

engine::Task<void> ControlLobbyTutorial::PlayTutorial(bool, bool autoClose) {
    // With no event popup nothing is lifted, but the clip still plays.
    if (ControlEventPopup* spotlight = PopupManager::GetEventPopup()) {
        spotlight->MoveObjectFromRoot(&GetGameObject());
        // The tutorial stands behind the spotlight's blocker; its own next and skip buttons must take the
        // player's touches, so they go into the touch root (the spotlight puts them back when it closes).
        if (ButtonNext) spotlight->MoveObjectFromTouchRoot(&ButtonNext->GetGameObject(), -1);
        if (ButtonSkip) spotlight->MoveObjectFromTouchRoot(&ButtonSkip->GetGameObject(), -1);
    }
    return ControlStepTutorial::PlayTutorial(false, autoClose);
}

void ControlLobbyTutorial::SetNextInteractable(bool value) {
    if (ButtonNext) ButtonNext->SetInteractable(value);
}

void ControlLobbyTutorial::InitTutorial() {
    // No step has the index -1, so the first SetStep after this counts as a new step and starts
    // its loop count at 0.
    lastStep = -1;
    stepLoop = 0;
    ShowLine("scene.home.tutorial.welcome");
    SetNextInteractable(false);
    RectIndicatorList.clear();
    Indicator* indicator = Indicator::singleton.Get();
    ControlIndicatorCurrency* currency = indicator ? indicator->ControlIndicatorCurrency.Get() : nullptr;
    ControlIndicatorUserProfile* profile = indicator ? indicator->ControlIndicatorUserProfile.Get() : nullptr;
    // Entries are added even when null, so that the positions stay fixed: 0 to 3 are the currency
    // slots, 4 the settings button, 5 the profile. The Move methods use these numbers, so a new
    // entry belongs at the end.
    RectIndicatorList.emplace_back(currency ? LobbyTutorialObjectOf(currency->ControlCurrencyVeziraDovova.Get()) : nullptr);
    RectIndicatorList.emplace_back(currency ? LobbyTutorialObjectOf(currency->ControlCurrencyEnergyGreen.Get()) : nullptr);
    RectIndicatorList.emplace_back(currency ? LobbyTutorialObjectOf(currency->ControlCurrencyDarkmatter.Get()) : nullptr);
    RectIndicatorList.emplace_back(currency ? LobbyTutorialObjectOf(currency->ControlCurrencyFragment.Get()) : nullptr);
    RectIndicatorList.emplace_back(currency ? currency->RectSetting.Get() : nullptr);
    RectIndicatorList.emplace_back(profile ? profile->RectUserProfile.Get() : nullptr);
    MaxStep = static_cast<int>(LobbyTutorialStep::STEP_END);
}

void ControlLobbyTutorial::SetStep(int index) {
    // The first call for a step sets stepLoop to 0 and locks next. The second gives 0 + 1 = 1,
    // still below 2; the third gives 1 + 1 = 2 and unlocks it. The min holds the count at 2
    // however long the player waits.
    if (index == lastStep) {
        const bool looped = stepLoop + 1 >= NeedNextStepLoop;
        stepLoop = std::min(stepLoop + 1, NeedNextStepLoop);
        SetNextInteractable(looped);
    } else {
        lastStep = index;
        stepLoop = 0;
        SetNextInteractable(false);
    }
    ControlStepTutorial::SetStep(index);
    if (!AnimationTutorial) return;
    // Each call sends the clip back to the step's start, repeats included. The top-left part at 3
    // s has no step of its own: STEP_RIGHT starts at 2 s and the clip runs on into it.
    switch (static_cast<LobbyTutorialStep>(index)) {
        case LobbyTutorialStep::STEP_BOTTOM_RIGHT: AnimationTutorial->SetCurrentAnimationTime(StepBottomRightTime); break;
        case LobbyTutorialStep::STEP_RIGHT: AnimationTutorial->SetCurrentAnimationTime(StepRight); break;
        case LobbyTutorialStep::STEP_TOP_RIGHT: AnimationTutorial->SetCurrentAnimationTime(StepTopRight); break;
        case LobbyTutorialStep::STEP_END: AnimationTutorial->SetCurrentAnimationTime(StepEnd); break;
        default: break;
    }
}

void ControlLobbyTutorial::LiftRange(int first, int last) {
    // Both ends are included: 7 to 10 lifts four objects.
    for (int i = first; i <= last; ++i) ObjectMoveEventRoot(i);
}

void ControlLobbyTutorial::ReturnRange(int first, int last) {
    for (int i = first; i <= last; ++i) ObjectReturnLastParent(i);
}

void ControlLobbyTutorial::LiftIndicator(int index) {
    ControlEventPopup* spotlight = PopupManager::GetEventPopup();
    // The size check covers a list that InitTutorial has not filled yet. A negative index is not
    // checked; the callers here pass 0 to 5.
    if (spotlight && index < static_cast<int>(RectIndicatorList.size())) spotlight->MoveObjectFromRoot(RectIndicatorList[index].Get());
}

void ControlLobbyTutorial::ReturnIndicator(int index) {
    ControlEventPopup* spotlight = PopupManager::GetEventPopup();
    if (spotlight && index < static_cast<int>(RectIndicatorList.size())) spotlight->ReturnObject(RectIndicatorList[index].Get());
}

void ControlLobbyTutorial::ShowLine(const char* key) {
    if (!TextLine) return;
    // The text call takes no key, so the flag and the key have to be set before it.
    TextLine->m_IsLocalizationEntry = true;
    TextLine->m_LocalizationEntryKey = key;
    TextLine->SetTextFromLocalizationEntryKey();
}

void ControlLobbyTutorial::MoveBottomRightButtons() {
    ShowLine("scene.home.tutorial.bottomright");
    // Object 0 goes into the touch root, apart from 1 to 6, and stays out through the later
    // moments until ResetAllMoveObject returns it.
    if (ControlEventPopup* spotlight = PopupManager::GetEventPopup()) spotlight->MoveObjectFromTouchRoot(MoveObject(0), -1);
    LiftRange(1, 6);
}

void ControlLobbyTutorial::MoveRightButtons() {
    ShowLine("scene.home.tutorial.right");
    // The old group goes back before the new one is lifted, so that, object 0 aside, one group
    // stands out at a time.
    ReturnRange(1, 6);
    LiftRange(7, 10);
}

void ControlLobbyTutorial::MoveTopLeftButtons() {
    ShowLine("scene.home.tutorial.topleft");
    ReturnRange(7, 10);
    // The profile goes out with this group but sits in the indicator list, so the next moment
    // returns it with a call of its own.
    LiftIndicator(5);
    LiftRange(11, 13);
}

void ControlLobbyTutorial::MoveTopRightButtons() {
    ShowLine("scene.home.tutorial.topright");
    ReturnRange(11, 13);
    ReturnIndicator(5);
    for (int i = 0; i <= 4; ++i) LiftIndicator(i);
}

void ControlLobbyTutorial::ResetAllMoveObject() {
    ShowLine("scene.home.tutorial.end");
    // Just object 0 and indicators 0 to 4 are left to return. This counts on the earlier moments
    // having run in order, each returning the group before it.
    ObjectReturnLastParent(0);
    for (int i = 0; i <= 4; ++i) ReturnIndicator(i);
}

}  // namespace Tonvale::UI
