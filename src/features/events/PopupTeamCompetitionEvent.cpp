/*
 * Drives the team competition screen from server refresh to closing fade. SetupAsync refreshes the
 * user's event data, keeps pointers to it, fills the texts and panels, loads the artwork, presents
 * a result if one is due, and then plays the opening; a failed refresh or a negative answer from
 * the result stage closes the popup instead. Work that runs side by side goes through EventBatch,
 * which counts finished tasks against started ones. The coroutines hold a reference to the popup
 * and test it after an await before touching members, since the popup may be gone by then. Button
 * handlers open other popups or start the closing animation.
 */
#include "features/events/PopupTeamCompetitionEvent.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "features/events/ControlCompetitionTeamMissionManager.h"
#include "features/events/PopupTeamCompetitionEventStaging.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/events/teamcompetition/ControlTeamCompetitionBackground.h"
#include "features/events/teamcompetition/ControlTeamCompetitionRankingItem.h"
#include "features/events/teamcompetition/ControlTeamCompetitionResult.h"
#include "features/events/teamcompetition/ControlTeamCompetitionSymbolCharacter.h"
#include "features/events/teamcompetition/ControlTeamCompetitionUserProgress.h"
#include "features/events/teamcompetition/PopupCompetitionTeamBonusTracks.h"
#include "features/events/teamcompetition/PopupCompetitionTeamPointReward.h"
#include "features/events/teamcompetition/PopupCompetitionTeamRanking.h"
#include "features/events/teamcompetition/TeamCompetitionRows.h"
#include "features/lobby/tutorials/PopupGuideBase.h"
#include "features/songs/ScenePlayList.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::TeamCompetitionEventHelper;
using Models::CompetitionTeamSymbolState;
using Models::CompetitionTeamType;
using Models::TeamCompetitionBackgroundType;
using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// Indexed both by AnimationUIType and by position in AnimationUIList, so the order here must match
// the enum and the list: entry 1 is the back button in all three.
constexpr std::array<std::string_view, 2> kEventUINames = {"CTR_TEAMCOMPETITIONEVENT_UI", "CTR_BACKBUTTON"};

// Hands the task to the runner and returns at once; the caller cannot await it, which is why
// EventBatch keeps its own count.
void EventFire(engine::Task<void> task) { LoomTaskExtension::Run(std::move(task), LoomTaskLevel::LEVEL_0); }

// Accepts an empty reference and does nothing with it, so optional template parts need no check at
// the call.
void EventShowRect(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (rect) rect->GetGameObject().SetActive(on);
}

// Every team type other than TEAM_2, including a value for no team, falls to the TEAM_1 side.
TeamCompetitionBackgroundType EventMySide() {
    return TeamCompetitionEventHelper::GetMyTeamType() == CompetitionTeamType::TEAM_2 ? TeamCompetitionBackgroundType::TEAM_2
                                                                                     : TeamCompetitionBackgroundType::TEAM_1;
}

// Runs the tasks side by side and ends when all have ended.
class EventBatch {
public:
    // Starts the task immediately and raises the expected count first, so a task that ends at once
    // is already accounted for.
    void Add(engine::Task<void> task) {
        ++expected;
        EventFire(TeamCompetitionRows::Counted(std::move(task), finished));
    }
    // The condition copies the expected count, so tasks added after this call are not waited for.
    // With three tasks added it holds once the counter reaches 3; with none added, 0 >= 0 holds
    // straight away.
    engine::WaitUntil Wait() const {
        return engine::WaitUntil([count = finished, all = expected] { return *count >= all; });
    }

private:
    // Shared with the running tasks and the wait condition, so the counter stays valid even if the
    // coroutine that owns the batch is destroyed while tasks still run.
    std::shared_ptr<int32_t> finished = std::make_shared<int32_t>(0);
    int32_t expected = 0;
};

}  // namespace

// The index is not checked, so a new enum value needs its own entry in kEventUINames.
std::string_view PopupTeamCompetitionEvent::AnimationUIName(AnimationUIType type) { return kEventUINames[static_cast<size_t>(type)]; }

// Works on its own copy of the rows, so the stored event info keeps the server's points. The list
// is neither cut to three nor extended: a player without a row in it is not added.
std::vector<Models::RankingTeamCompetitionEvent> PopupTeamCompetitionEvent::TopThree(std::vector<Models::RankingTeamCompetitionEvent> rows,
                                                                                     int64_t userID, int64_t points) {
    // By id: another player may carry the same nickname.
    for (auto& row : rows)
        if (row.UserID == userID) row.Point = points;
    // Stable, so equal points keep their incoming order. Given user 7 with 50 and user 9 with 40,
    // and 60 as the latest points of user 9, the result is user 9 with 60, then user 7 with 50.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Point > b.Point; });
    return rows;
}

void PopupTeamCompetitionEvent::Awake() {
    // The position in the list picks the clip name; empty references and entries beyond the known
    // names are left alone.
    for (size_t i = 0; i < AnimationUIList.size(); ++i)
        if (AnimationUIList[i] && i < kEventUINames.size()) AnimationUIList[i]->AnimationInit(0.0f, std::string(kEventUINames[i]), -1.0f);
    if (ControlTeamCompetitionSymbolCharacter) ControlTeamCompetitionSymbolCharacter->SetDialogueActive(false);
    // The handler captures a plain pointer to the popup, so it relies on the subscription ending
    // no later than the popup does. Missing buttons are skipped.
    const auto bind = [this](const engine::Ref<CButton>& button, void (PopupTeamCompetitionEvent::*action)()) {
        if (button) AddSubscription(ListenTo(*button, button->onClick, [this, action] { (this->*action)(); }));
    };
    bind(ButtonGoToPlay, &PopupTeamCompetitionEvent::OnClickGoToPlay);
    bind(ButtonMoreRank, &PopupTeamCompetitionEvent::OnClickMoreRank);
    bind(ButtonTeamBonus, &PopupTeamCompetitionEvent::OnClickTeamBonus);
    bind(ButtonPointReward, &PopupTeamCompetitionEvent::OnClickPointReward);
    bind(ButtonClosePopup, &PopupTeamCompetitionEvent::OnClickClosePopup);
    bind(ButtonGuide, &PopupTeamCompetitionEvent::OnClickGuide);
}

void PopupTeamCompetitionEvent::SetPreventTouch(bool on) {
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(on);
}

void PopupTeamCompetitionEvent::SetLoading(bool on) {
    if (ControlLoading) ControlLoading->SetLoading(on, LoadingType::SIMPLE);
}

// The arguments are ignored because the event comes from the current user. The order matters: data
// first, then artwork, then the result stage, which is given the loaded background, and the
// opening last.
engine::Task<void> PopupTeamCompetitionEvent::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupTeamCompetitionEvent>>) {
    engine::Ref<PopupTeamCompetitionEvent> self = this;
    SetPreventTouch(false);
    if (ControlTeamCompetitionResult) ControlTeamCompetitionResult->GetGameObject().SetActive(false);
    SetLoading(true);

    const std::shared_ptr<User> user = Global::User();
    // Shared with the callback so that it can be written whatever becomes of this coroutine. It
    // starts as false, which also covers a missing user: the check after the refresh then stops
    // before it reads through the null pointer.
    auto succeeded = std::make_shared<bool>(false);
    if (user) {
        auto refresh = user->RefreshTeamCompetitionEventInfo([succeeded](bool ok) { *succeeded = ok; });
        co_await refresh;
    }
    if (!self) co_return;
    // The refresh has shown the server's message.
    if (!*succeeded || !user->TeamCompetitionEvent) {
        Close();
        co_return;
    }
    // Must be set before the artwork loads, because the title and background loaders read the
    // event key through this pointer without a check.
    currentTeamCompetitionEvent = user->TeamCompetitionEvent;
    teamCompetitionEventInfo = user->TeamCompetitionEventInfo;
    // FillScreen reads the user's event record unchecked, so this test is its precondition.
    // Without a record the texts and panels stay as the template has them, and the flow goes on.
    if (user->UserTeamCompetitionEvent) FillScreen();

    {
        auto decoration = LoadDecorationAsync();
        co_await decoration;
    }
    if (!self) co_return;
    bool stays = true;
    {
        auto result = PresentResultAsync();
        stays = co_await result;
    }
    if (!self) co_return;
    // Reached with the popup still alive, so false here means the result stage asked not to show
    // the team screen; it closes without an opening animation.
    if (!stays) {
        Close();
        co_return;
    }
    auto open = DoAnimationOpen();
    co_await open;
}

// Needs a user with an event record. It runs before the artwork loads and does not wait for
// anything.
void PopupTeamCompetitionEvent::FillScreen() {
    const std::shared_ptr<User> user = Global::User();
    const std::string period = TeamCompetitionEventHelper::GetEventDateString();
    if (TextPeriod) TextPeriod->SetText(period);
    if (TextPeriodShadow) TextPeriodShadow->SetText(period);
    RefreshPoints();

    EventShowRect(RectWin, false);
    EventShowRect(RectDefeat, false);
    EventShowRect(RectPlay, true);
    // The conditional yields a copy of the optional, and the reference keeps that copy alive to
    // the end of the function.
    const auto& result = teamCompetitionEventInfo ? teamCompetitionEventInfo->TeamCompetitionEventResult : std::nullopt;
    // The play panel is the default. Only a final result replaces it, with exactly one of the win
    // and defeat panels; an interim standing leaves it in place.
    if (result && result->IsFinalResult) {
        const bool won = TeamCompetitionEventHelper::IsMyTeamWin();
        EventShowRect(RectWin, won);
        EventShowRect(RectDefeat, !won);
        EventShowRect(RectPlay, false);
        if (ControlTeamCompetitionSymbolCharacter)
            ControlTeamCompetitionSymbolCharacter->State = won ? CompetitionTeamSymbolState::WIN : CompetitionTeamSymbolState::DEFEAT;
    }

    // The user's current points are laid over the ranking list, so the player's row agrees with
    // the user record even where the list holds an older figure.
    const std::vector<Models::RankingTeamCompetitionEvent> rows =
        TopThree(teamCompetitionEventInfo ? teamCompetitionEventInfo->CompetitionTeamTop3rankings : std::vector<Models::RankingTeamCompetitionEvent>{},
                 user->ID, user->UserTeamCompetitionEvent->Point);
    for (size_t i = 0; i < ControlTeamCompetitionRankingItemList.size(); ++i) {
        const auto& item = ControlTeamCompetitionRankingItemList[i];
        if (!item) continue;
        // Slots without a row are hidden. With two rows, slots 0 and 1 are filled and slot 2 is
        // switched off; the position passed to Setup counts from zero.
        const bool shown = i < rows.size();
        item->GetGameObject().SetActive(shown);
        if (shown) item->Setup(rows[i], static_cast<int32_t>(i));
    }

    if (ControlCompetitionTeamMissionManager) {
        engine::Ref<PopupTeamCompetitionEvent> self = this;
        // The callback may run later, so it tests the popup before it sets up the progress display
        // again.
        ControlCompetitionTeamMissionManager->Init([self] {
            if (self && self->ControlTeamCompetitionUserProgress) self->ControlTeamCompetitionUserProgress->Setup();
        });
    }
}

// Used for the first fill and again after the point reward popup, so the progress display and the
// alarm mark are updated together.
void PopupTeamCompetitionEvent::RefreshPoints() {
    if (ControlTeamCompetitionUserProgress) ControlTeamCompetitionUserProgress->Setup();
    EventShowRect(RectPointAlarm, TeamCompetitionEventHelper::IsPointRewradsHasCanReceived());
}

// The parts load at the same time, so the wait lasts as long as the slowest. Character and icon
// need the user's event record, and the icon also needs a known team.
engine::Task<void> PopupTeamCompetitionEvent::LoadDecorationAsync() {
    const std::shared_ptr<User> user = Global::User();
    EventBatch batch;
    batch.Add(LoadTitleAsync());
    batch.Add(LoadBackgroundAsync());
    if (user && user->UserTeamCompetitionEvent) {
        if (ControlTeamCompetitionSymbolCharacter) batch.Add(ControlTeamCompetitionSymbolCharacter->SetupAsync(user->UserTeamCompetitionEvent->SelectedTeamID, true));
        if (const auto team = TeamCompetitionEventHelper::GetMyTeam()) batch.Add(LoadTeamIconAsync(team->TeamKey));
    }
    co_await batch.Wait();
}

engine::Task<void> PopupTeamCompetitionEvent::LoadTitleAsync() {
    engine::Ref<PopupTeamCompetitionEvent> self = this;
    auto place = TeamCompetitionStaging::PlaceTitleAsync(currentTeamCompetitionEvent->EventKey, RectTitle);
    engine::Ref<ControlTeamCompetitionTitle> title = co_await place;
    if (self) controlTeamCompetitionTitle = title;
}

engine::Task<void> PopupTeamCompetitionEvent::LoadBackgroundAsync() {
    engine::Ref<PopupTeamCompetitionEvent> self = this;
    // Without it the opening, closing and result presentation run on the plain popup.
    auto place = TeamCompetitionStaging::PlaceBackgroundAsync(currentTeamCompetitionEvent->EventKey, RectBackground);
    engine::Ref<ControlTeamCompetitionBackground> background = co_await place;
    // Without a background the member stays empty, and the opening and closing skip their
    // background step.
    if (!self || !background) co_return;
    controlTeamCompetitionBackground = background;
    // Placed fully transparent; DoAnimationOpen later brings the same side to white over half a
    // second.
    background->SetBackgorund(EventMySide(), Util::ColorTransparentWhite);
}

// The key is taken by value because the caller's team object goes out of scope while the load is
// still running.
engine::Task<void> PopupTeamCompetitionEvent::LoadTeamIconAsync(std::string teamKey) {
    engine::Ref<PopupTeamCompetitionEvent> self = this;
    auto loader = std::make_shared<VodiVoza::LoadAssetSprite>(engine::Format("teamcompetition_image_team.{0}", teamKey));
    auto load = loader->Load();
    co_await load;
    // A missing icon leaves the image as it was.
    if (self && ImageTeamIcon && loader->Result) ImageTeamIcon->SetSprite(loader->Result);
}

// Returns true when the team screen should open. The loading display stays on until the result
// stage is ready, and each path that goes on with a living popup turns it off.
engine::Task<bool> PopupTeamCompetitionEvent::PresentResultAsync() {
    engine::Ref<PopupTeamCompetitionEvent> self = this;
    const auto& result = teamCompetitionEventInfo ? teamCompetitionEventInfo->TeamCompetitionEventResult : std::nullopt;
    if (!ControlTeamCompetitionResult || !result) {
        SetLoading(false);
        co_return true;
    }
    if (TeamCompetitionEventHelper::IsNeedShowResultAnimation()) {
        // Recorded before the first await, so the day counts as shown even if the popup goes away
        // during the presentation.
        TeamCompetitionEventHelper::SaveEventUserDay(result->Day);
        {
            auto setup = ControlTeamCompetitionResult->Setup(controlTeamCompetitionBackground);
            co_await setup;
        }
        if (!self) co_return false;
        SetLoading(false);
        // The UI qualifier is needed because the member of the same name hides the type inside
        // this class.
        engine::Ref<UI::ControlTeamCompetitionResult> stage = ControlTeamCompetitionResult;
        if (result->IsFinalResult) {
            TeamCompetitionEventHelper::SaveEventFinalResultKey();
            auto play = stage->DoAnimationWinResult();
            co_await play;
        } else {
            auto play = stage->DoAnimationSuperiority();
            co_await play;
        }
        if (!self) co_return false;
        ControlTeamCompetitionResult->GetGameObject().SetActive(false);
        co_return true;
    }
    // Reached when no result animation is due. A final result is still shown, in its settled form,
    // on every such opening.
    if (result->IsFinalResult) {
        {
            auto setup = ControlTeamCompetitionResult->Setup(controlTeamCompetitionBackground);
            co_await setup;
        }
        if (!self) co_return false;
        SetLoading(false);
        engine::Ref<UI::ControlTeamCompetitionResult> stage = ControlTeamCompetitionResult;
        {
            auto shown = stage->SetResultAsync();
            co_await shown;
        }
        if (!self) co_return false;
        ControlTeamCompetitionResult->GetGameObject().SetActive(false);
        // The stage itself decides whether the team screen follows; false makes SetupAsync close
        // the popup.
        co_return ControlTeamCompetitionResult->IsShowTeamPopup();
    }
    SetLoading(false);
    co_return true;
}

// Touch stays blocked until the slowest animation ends. The character takes 0.3 seconds and the
// background 0.5, so the character is ready first.
engine::Task<void> PopupTeamCompetitionEvent::DoAnimationOpen() {
    engine::Ref<PopupTeamCompetitionEvent> self = this;
    SetPreventTouch(true);
    EventBatch batch;
    if (controlTeamCompetitionBackground) batch.Add(controlTeamCompetitionBackground->DoAnimationChageSprite(EventMySide(), engine::Color::White(), HalfSecond));
    batch.Add(TeamCompetitionStaging::FadeCharacterAsync(ControlTeamCompetitionSymbolCharacter, engine::Color::White(), CharacterFadeDuration, 1.0f));
    for (size_t i = 0; i < AnimationUIList.size() && i < kEventUINames.size(); ++i)
        if (AnimationUIList[i]) batch.Add(AnimationUIList[i]->ForcePlay(1.0f, std::string(kEventUINames[i]), true, nullptr));
    co_await batch.Wait();
    if (!self) co_return;
    SetPreventTouch(false);
    // Dialogue is off from Awake onwards and comes on only once the opening animations have
    // finished.
    if (ControlTeamCompetitionSymbolCharacter) ControlTeamCompetitionSymbolCharacter->SetDialogueActive(true);
    opened = true;
}

// Mirrors the opening: the same clips run with -1 instead of 1, and background and character fade
// out. The touch block is not lifted, because Close follows.
engine::Task<void> PopupTeamCompetitionEvent::DoAnimationClose() {
    engine::Ref<PopupTeamCompetitionEvent> self = this;
    SetPreventTouch(true);
    if (ControlTeamCompetitionSymbolCharacter) ControlTeamCompetitionSymbolCharacter->SetDialogueActive(false);
    EventBatch batch;
    if (controlTeamCompetitionBackground) batch.Add(controlTeamCompetitionBackground->DoAnimationFade(0.0f, HalfSecond));
    batch.Add(TeamCompetitionStaging::FadeCharacterAsync(ControlTeamCompetitionSymbolCharacter, Util::ColorTransparentWhite, CharacterFadeDuration, 0.0f));
    for (size_t i = 0; i < AnimationUIList.size() && i < kEventUINames.size(); ++i)
        if (AnimationUIList[i]) batch.Add(AnimationUIList[i]->ForcePlay(-1.0f, std::string(kEventUINames[i]), true, nullptr));
    co_await batch.Wait();
    if (self) Close();
}

// ---- Buttons ----

void PopupTeamCompetitionEvent::OnClickGoToPlay() {
    SceneManager::PlaySfx("sfx/sfx_button_home");
    SceneManager::SceneTo<ScenePlayList>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
    // This way out does not run DoAnimationClose.
    PopupManager::CloseAllPopup();
}

void PopupTeamCompetitionEvent::OnClickMoreRank() {
    SceneManager::PlaySfx("sfx/sfx_open");
    PopupManager::ShowPopup<PopupCompetitionTeamRanking>(PopupCompetitionTeamRankingArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

void PopupTeamCompetitionEvent::OnClickTeamBonus() {
    // Checked before the user record, so an unreleased event gives the alert even to a player who
    // has no record.
    if (!TeamCompetitionEventHelper::IsTeamCompetitionEventReleased()) {
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("global.event_unreleased")), true, IndicatorFlags::DO_NOT_OVERRIDE);
        return;
    }
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->UserTeamCompetitionEvent) return;
    SceneManager::PlaySfx("sfx/sfx_open");
    PopupManager::ShowPopup<PopupCompetitionTeamBonusTracks>(PopupCompetitionTeamBonusTracksArgs(user->UserTeamCompetitionEvent->SelectedTeamID), true,
                                                            IndicatorFlags::DO_NOT_OVERRIDE);
}

void PopupTeamCompetitionEvent::OnClickPointReward() { StartTask(PointRewardAsync()); }

engine::Task<void> PopupTeamCompetitionEvent::PointRewardAsync() {
    engine::Ref<PopupTeamCompetitionEvent> self = this;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->UserTeamCompetitionEvent) co_return;
    SceneManager::PlaySfx("sfx/sfx_open");
    auto shown = PopupManager::ShowPopupAsync<PopupCompetitionTeamPointReward>(
        PopupCompetitionTeamPointRewardArgs(user->UserTeamCompetitionEvent->SelectedTeamID), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await shown;
    // Points may have been claimed in the other popup, so the progress and the alarm are read
    // again, provided this popup still exists.
    if (self) RefreshPoints();
}

void PopupTeamCompetitionEvent::OnClickClosePopup() {
    // A second click while the closing animation runs is ignored, so the sound and the animation
    // start once. The flag is never reset, as the popup ends with this.
    if (closing) return;
    closing = true;
    SceneManager::PlaySfx("sfx/sfx_button_back");
    StartTask(DoAnimationClose());
}

void PopupTeamCompetitionEvent::OnClickGuide() {
    PopupManager::ShowPopup<PopupGuideTeamCompetitionEvent>(PopupGuideTeamCompetitionEventArgs{}, true, IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::UI
