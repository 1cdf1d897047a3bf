/*
 * Fills a notice of two halves, one for the lab and one for the story, and turns a press on either
 * into a scene change. SetupAsync reads two flags on the User and for each half either calls
 * SetRozezuz or SetZove or hides the half's button. Those two search the User's lists and bind
 * their button only once they have found the records they need. The two ways out, ClosePopup and
 * Leave, both resume the music that Awake paused; they differ in isBackButtonClick, which only
 * ClosePopup sets.
 */
#include "features/missions/PopupMissionResearchable2.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/reactive/Observable.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/story/player/PopupStory2.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Pack.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

void ShowNoticePart(const engine::Ref<CButton>& button, bool on) {
    if (button) button->GetGameObject().SetActive(on);
}

void ShowNoticeLine(const engine::Ref<CRichText>& text, bool on) {
    if (text) text->GetGameObject().SetActive(on);
}

// "{0} {1}/{1}": a goal shown as reached.
std::string ReachedGoal(const std::string& kind, int64_t goal) { return engine::Format("{0} {1}/{1}", kind, goal); }

}  // namespace

void PopupMissionResearchable2::Awake() {
    SceneManager::SetBgmPause(true);
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClosePopup(); }));
}

engine::Task<void> PopupMissionResearchable2::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupMissionResearchable2>> /*popupArgs*/) {
    SceneManager::PlaySfx("sfx/sfx_popup_alert");
    const auto user = Global::User();
    if (user && user->isMissionResearchable) {
        const int64_t onResearch = user->Profile() ? user->Profile()->OnResearchLabMissionPkOrZero : 0;
        // FirstOf gives null when no mission has this id, and SetRozezuz takes null as nothing to
        // fill.
        SetRozezuz(FirstOf(user->LabMissions, [onResearch](const Models::LabMission& m) { return m.LabMissionID == onResearch; }));
    } else {
        ShowNoticePart(ButtonRozezuz, false);
    }
    if (user && user->isZoveStageRecallable) {
        SetZove();
    } else {
        ShowNoticePart(ButtonZove, false);
    }
    // Nothing in this method waits; the co_return is what makes the body a coroutine, as its Task
    // return type needs.
    co_return;
}

void PopupMissionResearchable2::SetRozezuz(const Models::LabMission* mission) {
    const auto user = Global::User();
    if (mission == nullptr || !user) return;
    const Models::Pack* pack = FirstOf(user->Packs, [mission](const Models::Pack& p) { return p.PackID == mission->PackID; });
    if (pack == nullptr) return;
    // Set only after the pack was found, so labMission stays empty when either the mission or its
    // pack is missing.
    labMission = *mission;
    if (TextRozezuzTitle) TextRozezuzTitle->SetText(L::Get("popup.result.merolabtitle", pack->PackItemKey.value_or(""), mission->Order + 1));
    // Both goal lines follow one rule: an EMPTY category hides the line, another category shows it
    // with its goal as already met. A Goal0 of 300 gives the kind followed by "300/300".
    const auto goalLine = [](const engine::Ref<CRichText>& text, Models::LabMissionCategory category, const std::string& kind, int64_t goal) {
        ShowNoticeLine(text, category != Models::LabMissionCategory::EMPTY);
        if (text && category != Models::LabMissionCategory::EMPTY) text->SetText(ReachedGoal(kind, goal));
    };
    goalLine(TextRozezuzGoal0, mission->Category0, mission->CategoryString0(), mission->Goal0);
    goalLine(TextRozezuzGoal1, mission->Category1, mission->CategoryString1(), mission->Goal1);
    // Each call adds a handler. SetupAsync calls this method once; a second call would make one
    // press change the scene twice.
    if (ButtonRozezuz)
        AddSubscription(ButtonRozezuz->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            SceneManager::PlaySfx("sfx/sfx_button_enter");
            SceneManager::SceneTo<SceneZuzuLab>();
            Leave();
        }));
}

void PopupMissionResearchable2::SetZove() {
    const auto user = Global::User();
    if (!user) return;
    // The chapter serves only for its name in the title. When it is not found the name is left
    // blank and the rest of the half is still filled.
    const Models::ZoveChapter* chapter =
        FirstOf(user->ZoveChapters, [key = engine::Format("pack.{0}", "initium")](const Models::ZoveChapter& c) { return c.Key == key; });
    // The list may be missing as well as empty, and front() must not be called in either case;
    // both give 0.
    const int64_t packID = user->ZoveChapters && !user->ZoveChapters->empty() ? user->ZoveChapters->front().PackID : 0;
    // A part counts only if it belongs to the pack and the user has a record of it that is not
    // COMPLETE. With part 1 complete, part 2 begun and part 3 without a record, part 2 is chosen.
    // If several qualify, the first in list order wins.
    const Models::ZovePart* part = FirstOf(user->ZoveParts, [&user, packID](const Models::ZovePart& p) {
        if (p.PackID != packID) return false;
        const Models::UserZovePart* record =
            FirstOf(user->UserZoveParts, [&p](const Models::UserZovePart& r) { return r.ZovePartID == p.ID; });
        return record != nullptr && record->State != Models::UserZovePartState::COMPLETE;
    });
    // Without an unfinished part the half keeps its template texts and its button does nothing.
    if (part == nullptr) return;
    // Stages are tied to the part by TrackID, and only one whose record says CAN_BE_COMPLETE is
    // taken. Finding none is allowed: the title then shows "-" for the stage and the goal line is
    // hidden.
    const Models::ZoveStage* stage = FirstOf(user->ZoveStages, [&user, part](const Models::ZoveStage& s) {
        if (s.TrackID != part->TrackID) return false;
        const Models::UserZoveStage* record =
            FirstOf(user->UserZoveStages, [&s](const Models::UserZoveStage& r) { return r.ZoveStageID == s.ID; });
        return record != nullptr && record->State == Models::ZoveState::CAN_BE_COMPLETE;
    });
    const std::string chapterName = chapter ? chapter->Name() : std::string();
    // Both orders count from zero: part Order 1 with stage Order 3 is shown as 2 and 4.
    if (TextZoveTitle)
        TextZoveTitle->SetText(stage ? L::Get("popup.result.noahtitle", chapterName, part->Order + 1, stage->Order + 1)
                                     : L::Get("popup.result.noahtitle", chapterName, part->Order + 1, "-"));
    ShowNoticeLine(TextZoveGoal, stage != nullptr);
    if (TextZoveGoal && stage) TextZoveGoal->SetText(ReachedGoal(L::Get("word.freeplay"), stage->Goal));
    // The handler holds its own copy of the part, because the pointer leads into the User's list
    // and the press comes later, when that list may have changed.
    if (ButtonZove)
        AddSubscription(ButtonZove->OnClickAsObservable().Subscribe([this, zovePart = *part, packID](const engine::Unit&) {
            StartTask(ClickZoveButton(zovePart, packID));
        }));
}

engine::Task<void> PopupMissionResearchable2::ClickZoveButton(Models::ZovePart zovePart, int64_t packid) {
    // Stops a second press while the story is showing or the scene is changing. The flag is not
    // set back, since a jump that runs to its end closes the popup.
    if (zoveJumping) co_return;
    zoveJumping = true;
    engine::Ref<PopupMissionResearchable2> self = this;
    const int32_t number = zovePart.Order + 1;
    // The key for the first part, Order 0, is "initium-1.0"; the story itself is asked for as
    // "initium-1" with the 0 passed separately.
    const std::string storyKey = engine::Format("initium-{0}.{1}", number, 0);
    if (!UserConfigs::CheckList(UserConfigs::ZoveStoryView, storyKey)) {
        // Saved before the story is shown, so a story cut short does not come up again at the next
        // jump.
        UserConfigs::SaveList(UserConfigs::ZoveStoryView, storyKey);
        auto story = PopupManager::ShowPopupAsync<PopupStory2>(PopupStory2Args("zove", engine::Format("initium-{0}", number), 0, false, true),
                                                               true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await story;
        // The popup may be gone once the story ends; going on would use its members and change the
        // scene on its behalf. The part was passed by value, so it outlasts the wait.
        if (!self) co_return;
    }
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    auto bag = VodiVoza::UI::SceneParameters::Create();
    bag->AddData("zoveTrackID", zovePart.TrackID).AddData("zovePackID", packid);
    SceneManager::SceneTo<SceneZoveStageSelect>(bag);
    Leave();
}

void PopupMissionResearchable2::Leave() {
    SceneManager::SetBgmPause(false);
    Close();
}

void PopupMissionResearchable2::ClosePopup() {
    // Set before Close, so that code reading it once the popup has closed finds it true.
    isBackButtonClick = true;
    SceneManager::SetBgmPause(false);
    Close();
}

}  // namespace Tonvale::UI
