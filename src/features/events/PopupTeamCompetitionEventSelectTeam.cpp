/*
 * Stages the choice between the two teams of the user's current competition event, from loading to
 * the request that sends the choice. Setup reads the event, puts the pieces at their starting
 * places, loads the parts side by side and only then starts a timed introduction, which hands over
 * to the player. Clicks then switch between the selection and one team's detail, and the team held
 * by that detail is the one sent. The flows are coroutines, so those that go on using the popup
 * after a wait hold a reference to it and test that first. Touch stays blocked while the
 * introduction or a switch runs.
 */
#include "features/events/PopupTeamCompetitionEventSelectTeam.h"

#include <string>
#include <utility>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/events/ControlTeamCompetitionTeamDetail.h"
#include "features/events/PopupTeamCompetitionEventStaging.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/events/teamcompetition/ControlTeamCompetitionBackground.h"
#include "features/events/teamcompetition/ControlTeamCompetitionSymbolCharacter.h"
#include "features/events/teamcompetition/TeamCompetitionRows.h"
#include "features/lobby/tutorials/PopupGuideBase.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/events/TeamCompetitionEvent.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/events/ApiTeamCompetitionRequests.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::TeamCompetitionEventHelper;
using Models::CompetitionTeamType;
using Models::TeamCompetitionBackgroundType;
using TeamCompetitionStaging::FadeCharacter;
using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// Half-bright tint the background takes before the title comes in; DoAnimationOpen brings it back
// to white two seconds into its sequence.
constexpr engine::Color ChoiceGrey{0.5f, 0.5f, 0.5f, 1.0f};
// Mirror of the shown height: with BottomUIPositionY at 120 the hidden groups wait at -120 and
// travel 240 units to come in.
constexpr float ChoiceHiddenY = -PopupTeamCompetitionEventSelectTeam::BottomUIPositionY;

// Starts a task without waiting for it. The caller may be gone before it ends, so the task has to
// keep what it uses in its own parameters or references.
void ChoiceFire(engine::Task<void> task) { LoomTaskExtension::Run(std::move(task), LoomTaskLevel::LEVEL_0); }

// A missing rect is skipped, so a layout without one of the optional parts still works.
void ChoiceShowRect(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (rect) rect->GetGameObject().SetActive(on);
}

// Keeps x, replaces y and resets z to zero.
void ChoiceSetLocalY(const engine::Ref<engine::RectTransform>& rect, float y) {
    if (!rect) return;
    const engine::Vector3 at = rect->LocalPosition();
    rect->SetLocalPosition({at.x, y, 0.0f});
}

// The share is taken of the user's own music setting, so 1.0 returns to that setting and not to
// full volume. With a setting of 0.8, a share of 0.25 gives 0.2.
void ChoiceMusicTo(float share) { ChoiceFire(SceneManager::SetBgmFade(UserConfigs::PlayBgm.Value() * share, 1.0f)); }

}  // namespace

void PopupTeamCompetitionEventSelectTeam::Awake() {
    // The team IDs are read at the click and not here, because the event is assigned only later,
    // in SetupAsync. Until then a click on a detail button does nothing.
    if (ButtonShowDetailTeam1) AddSubscription(ListenTo(*ButtonShowDetailTeam1, ButtonShowDetailTeam1->onClick, [this] {
        if (currentTeamCompetitionEvent) OnClickShowDetail(currentTeamCompetitionEvent->CompetitionTeam1ID);
    }));
    if (ButtonShowDetailTeam2) AddSubscription(ListenTo(*ButtonShowDetailTeam2, ButtonShowDetailTeam2->onClick, [this] {
        if (currentTeamCompetitionEvent) OnClickShowDetail(currentTeamCompetitionEvent->CompetitionTeam2ID);
    }));
    if (ButtonDetailBack) AddSubscription(ListenTo(*ButtonDetailBack, ButtonDetailBack->onClick, [this] { OnClickDetailBack(); }));
    if (ButtonSelectTeam) AddSubscription(ListenTo(*ButtonSelectTeam, ButtonSelectTeam->onClick, [this] { OnClickSelectTeam(); }));
}

void PopupTeamCompetitionEventSelectTeam::SetPreventTouch(bool on) {
    if (ControlPrevnetTouch) ControlPrevnetTouch->SetPreventTouch(on);
}

// Both characters' dialogue goes on and off together. It is on only while the selection stands
// still: the flows turn it off before the characters fade out and on again after everything has
// moved in.
void PopupTeamCompetitionEventSelectTeam::SetBubbles(bool on) {
    if (ControlTeamCompetitionSymbolCharacterTeam1) ControlTeamCompetitionSymbolCharacterTeam1->SetDialogueActive(on);
    if (ControlTeamCompetitionSymbolCharacterTeam2) ControlTeamCompetitionSymbolCharacterTeam2->SetDialogueActive(on);
}

engine::Task<void> PopupTeamCompetitionEventSelectTeam::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupTeamCompetitionEventSelectTeam>>) {
    engine::Ref<PopupTeamCompetitionEventSelectTeam> self = this;
    // Stays blocked through loading and the whole introduction; DoAnimationOpen lifts it at its
    // end.
    SetPreventTouch(true);
    ChoiceShowRect(RectSelectUI, false);
    if (ControlCompetitionTeamDetail) ControlCompetitionTeamDetail->GetGameObject().SetActive(false);
    const std::shared_ptr<User> user = Global::User();
    currentTeamCompetitionEvent = user ? user->TeamCompetitionEvent : nullptr;
    // Everything below dereferences the event without further tests, so the popup has to leave
    // here when there is no user or no event.
    if (!currentTeamCompetitionEvent) {
        Log::Warning("the team choice opened without a team competition");
        Close();
        co_return;
    }
    // Runs before the first wait, so the starting places are set before the selection is turned
    // on.
    Prepare();

    // Shared between this coroutine and the loads, which run on their own and may outlive it if
    // the popup goes away; a plain local would leave them with a dangling counter.
    auto finished = std::make_shared<int32_t>(0);
    int32_t expected = 0;
    // Every load goes through here, so the number expected matches the number started.
    const auto start = [&](engine::Task<void> task) {
        ++expected;
        ChoiceFire(TeamCompetitionRows::Counted(std::move(task), finished));
    };
    start(LoadBackgroundAsync());
    start(LoadTitleAsync());
    // A control that is absent is neither started nor counted, so it can't hold up the wait. With
    // both characters and the reward present five loads are expected, without the reward four.
    if (ControlTeamCompetitionSymbolCharacterTeam1) start(ControlTeamCompetitionSymbolCharacterTeam1->SetupAsync(currentTeamCompetitionEvent->CompetitionTeam1ID, true));
    if (ControlTeamCompetitionSymbolCharacterTeam2) start(ControlTeamCompetitionSymbolCharacterTeam2->SetupAsync(currentTeamCompetitionEvent->CompetitionTeam2ID, true));
    if (ControlItemWinReward) start(ControlItemWinReward->SetupAsync(currentTeamCompetitionEvent->WinReward, Models::RewardState::REWARD, nullptr));
    // The expected count is copied at this point, so a further load has to be started above this
    // line or the wait won't include it.
    auto loaded = engine::WaitUntil([finished, expected] { return *finished >= expected; });
    co_await loaded;
    if (!self) co_return;
    // Turned on only after the loads, so the player doesn't see the parts arrive one by one.
    ChoiceShowRect(RectSelectUI, true);
    // Setup ends here without waiting for the introduction, which runs as a task of the popup.
    StartTask(DoAnimationOpen());
}

void PopupTeamCompetitionEventSelectTeam::Prepare() {
    const Models::TeamCompetitionEvent& event = *currentTeamCompetitionEvent;
    // An ID below 1 means no recommendation. With teams 3 and 4 and a recommended ID of 4 only the
    // second mark shows; with 0 neither does.
    const int32_t recommended = event.RecommendTeamID;
    ChoiceShowRect(RectHelpTeam1, recommended >= 1 && event.CompetitionTeam1ID == recommended);
    ChoiceShowRect(RectHelpTeam2, recommended >= 1 && event.CompetitionTeam2ID == recommended);
    const bool bonus = recommended >= 1 && event.RecommendTeamSelectBonusItem.has_value();
    // Both teams' bonus parts are hidden first, and SetupRecommendBonusItem then turns on just one
    // side.
    if (TextRecommendTeam1Reward) TextRecommendTeam1Reward->GetGameObject().SetActive(false);
    if (TextRecommendTeam2Reward) TextRecommendTeam2Reward->GetGameObject().SetActive(false);
    if (ControlAddressableImageLoaderRecommendTeam1Reward) ControlAddressableImageLoaderRecommendTeam1Reward->GetGameObject().SetActive(false);
    if (ControlAddressableImageLoaderRecommendTeam2Reward) ControlAddressableImageLoaderRecommendTeam2Reward->GetGameObject().SetActive(false);
    if (bonus) SetupRecommendBonusItem();
    SetBubbles(false);
    // The light and the versus mark start out invisible; the introduction fades the one in and
    // switches the other on.
    if (ImageLight) ImageLight->color = Util::ColorTransparentWhite;
    if (ImageVersus) ImageVersus->color = Util::ColorTransparentWhite;
    ChoiceSetLocalY(RectBottomRewardUI, ChoiceHiddenY);
    ChoiceSetLocalY(RectTeam1Info, ChoiceHiddenY);
    ChoiceSetLocalY(RectTeam2Info, ChoiceHiddenY);
}

// Needs a bonus item to be present, since it dereferences the optional without a test; Prepare
// calls it only after checking that.
void PopupTeamCompetitionEventSelectTeam::SetupRecommendBonusItem() {
    const Models::TeamCompetitionEvent& event = *currentTeamCompetitionEvent;
    const bool second = event.RecommendTeamID != event.CompetitionTeam1ID;
    const Models::RewardItem& item = *event.RecommendTeamSelectBonusItem;
    const engine::Ref<CRichText>& text = second ? TextRecommendTeam2Reward : TextRecommendTeam1Reward;
    const engine::Ref<ControlAddressableImageLoader>& loader =
        second ? ControlAddressableImageLoaderRecommendTeam2Reward : ControlAddressableImageLoaderRecommendTeam1Reward;
    if (text) {
        text->GetGameObject().SetActive(true);
        text->SetText(L::Get("popup.teamcompetitionevent.bonusitem", item.Value));
    }
    if (!loader) return;
    loader->GetGameObject().SetActive(true);
    // The task gets its own reference and its own copy of the item, so it depends on neither this
    // popup's fields nor the event while the image loads.
    engine::Ref<ControlAddressableImageLoader> target = loader;
    // The lambda captures nothing on purpose: its closure dies at the end of this statement, while
    // the coroutine's parameters live on in its frame.
    ChoiceFire([](engine::Ref<ControlAddressableImageLoader> picture, Models::RewardItem reward) -> engine::Task<void> {
        auto load = picture->LoadImageFromRewardItem(std::move(reward));
        co_await load;
        // The size can be fitted only once the image is there, and the picture may have been
        // destroyed during the load.
        if (picture) picture->SetNativeMaxSize(MaxBonusRewardSize);
    }(target, item));
}

engine::Task<void> PopupTeamCompetitionEventSelectTeam::LoadBackgroundAsync() {
    engine::Ref<PopupTeamCompetitionEventSelectTeam> self = this;
    // Without it the choice goes on over the plain popup.
    auto place = TeamCompetitionStaging::PlaceBackgroundAsync(currentTeamCompetitionEvent->EventKey, RectBackground);
    engine::Ref<ControlTeamCompetitionBackground> background = co_await place;
    if (!self || !background) co_return;
    // DoAnimationOpen chooses its first step by this field, so it has to be set before the
    // introduction starts; the counted wait in SetupAsync sees to that.
    controlTeamCompetitionBackground = background;
    // Starts fully transparent, so the first thing the introduction shows is the background coming
    // up in grey.
    background->SetBackgorund(TeamCompetitionBackgroundType::BOTH, Util::ColorTransparentWhite);
}

engine::Task<void> PopupTeamCompetitionEventSelectTeam::LoadTitleAsync() {
    engine::Ref<PopupTeamCompetitionEventSelectTeam> self = this;
    auto place = TeamCompetitionStaging::PlaceTitleAsync(currentTeamCompetitionEvent->EventKey, RectTitle);
    engine::Ref<ControlTeamCompetitionTitle> title = co_await place;
    // A missing title isn't an error: the field stays empty and the introduction leaves out the
    // title's steps.
    if (!self || !title) co_return;
    // It rises from below into its place.
    if (RectBottomHide) title->GetTransform().SetPosition(RectBottomHide->Position());
    controlTeamCompetitionTitle = title;
}

engine::Task<void> PopupTeamCompetitionEventSelectTeam::DoAnimationOpen() {
    engine::Ref<PopupTeamCompetitionEventSelectTeam> self = this;
    ChoiceMusicTo(IntroductionMusicShare);
    // Doubled while still transparent, so that it can shrink into place when it appears.
    if (ImageVersus) ImageVersus->GetTransform().SetLocalScale({2, 2, 1});
    if (controlTeamCompetitionBackground) {
        auto grey = controlTeamCompetitionBackground->DoAnimationChageSprite(TeamCompetitionBackgroundType::BOTH, ChoiceGrey, 1.0f);
        co_await grey;
        if (!self) co_return;
    } else {
        // Takes as long as the background's change would, so the sound and the sequence start
        // after one second either way.
        auto pause = engine::Delay(1.0);
        co_await pause;
        if (!self) co_return;
    }

    SceneManager::PlaySfx("sfx/sfx_teamevent_start");
    // The times below count from here, after that first second. The last move starts at 3.5 and
    // takes 0.25, so with all parts present the sequence lasts 3.75 seconds.
    engine::Sequence sequence = engine::tweens::NewSequence();
    sequence.SetTarget(*this);
    if (controlTeamCompetitionTitle) {
        engine::Transform& title = controlTeamCompetitionTitle->GetTransform();
        // A quick rise to just below its place, then a slow drift over the remaining 40 units that
        // ends at 0.3 + 1.7 = 2.0, when the title's anchor starts to move.
        sequence.Insert(0.0f, engine::tweens::LocalMoveY(title, -40.0f, 0.3f));
        sequence.Insert(0.3f, engine::tweens::LocalMoveY(title, 0.0f, 1.7f));
        engine::Ref<ControlTeamCompetitionTitle> shine = controlTeamCompetitionTitle;
        // The callback holds a reference and tests it, as the title may be destroyed before the
        // sequence gets there.
        sequence.InsertCallback(1.0f, [shine] {
            if (shine) shine->PlayShine();
        });
    }
    if (ImageLight) {
        sequence.Insert(0.0f, engine::tweens::Fade(*ImageLight, 1.0f, 0.3f));
        // The light, the title's anchor and the background's tint all change from 2.0 to 2.5,
        // clearing the stage for the versus mark at 2.5.
        sequence.Insert(2.0f, engine::tweens::Fade(*ImageLight, 0.0f, HalfSecond));
    }
    if (RectTitle) {
        // Moves the anchor and not the title, whose own local position has just settled at zero.
        // MoveSelection later moves the same anchor.
        sequence.Insert(2.0f, engine::tweens::LocalMoveY(*RectTitle, TitlePositionY, HalfSecond));
        sequence.Insert(2.0f, engine::tweens::Scale(*RectTitle, TitleScale, HalfSecond));
    }
    if (controlTeamCompetitionBackground && controlTeamCompetitionBackground->ImageBackground)
        sequence.Insert(2.0f, engine::tweens::ColorTo(*controlTeamCompetitionBackground->ImageBackground, engine::Color::White(), HalfSecond));
    if (ImageVersus) {
        // Made visible at once at double size, then shrunk to normal within a tenth of a second,
        // so it seems to strike the screen.
        sequence.InsertCallback(2.5f, [versus = ImageVersus] {
            if (versus) versus->color = engine::Color::White();
        });
        sequence.Insert(2.5f, engine::tweens::Scale(ImageVersus->GetTransform(), 1.0f, 0.1f));
    }
    // These fades run outside the sequence, which doesn't wait for them. They end at 3.3 and 3.5,
    // before the last group has arrived. The opposite offsets bring the two characters in from
    // opposite directions.
    sequence.InsertCallback(2.8f, [team1 = ControlTeamCompetitionSymbolCharacterTeam1] { FadeCharacter(team1, engine::Color::White(), HalfSecond, -1.0f); });
    sequence.InsertCallback(3.0f, [team2 = ControlTeamCompetitionSymbolCharacterTeam2] { FadeCharacter(team2, engine::Color::White(), HalfSecond, 1.0f); });
    if (RectTeam1Info) sequence.Insert(3.2f, engine::tweens::LocalMoveY(*RectTeam1Info, BottomUIPositionY, FastDuration));
    if (RectTeam2Info) sequence.Insert(3.4f, engine::tweens::LocalMoveY(*RectTeam2Info, BottomUIPositionY, FastDuration));
    if (RectBottomRewardUI) sequence.Insert(3.5f, engine::tweens::LocalMoveY(*RectBottomRewardUI, BottomUIPositionY, FastDuration));
    auto played = sequence.AsTween().WaitForCompletion();
    co_await played;
    // If the popup went away during the sequence, the steps below, including the guide, are left
    // out.
    if (!self) co_return;

    ChoiceMusicTo(1.0f);
    SetBubbles(true);
    // Ends the block set at the start of SetupAsync; from here on the player can click.
    SetPreventTouch(false);
    introductionDone = true;
    PopupManager::ShowPopup<PopupGuideTeamCompetitionEvent>(PopupGuideTeamCompetitionEventArgs{}, true, IndicatorFlags::DO_NOT_OVERRIDE);
}

// Moves everything at once within FastDuration. The characters, their dialogue and the background
// aren't part of it, so the callers handle those themselves. No member is used after the wait, so
// the test of the popup is left to the callers too.
engine::Task<void> PopupTeamCompetitionEventSelectTeam::MoveSelection(bool shown) {
    engine::Sequence sequence = engine::tweens::NewSequence();
    sequence.SetTarget(*this);
    const float groupY = shown ? BottomUIPositionY : ChoiceHiddenY;
    // The same three groups the introduction brings in one after another; here they share one
    // start time.
    for (const auto& group : {RectTeam1Info, RectTeam2Info, RectBottomRewardUI})
        if (group) sequence.Insert(0.0f, engine::tweens::LocalMoveY(*group, groupY, FastDuration));
    if (RectTitle) {
        if (shown)
            sequence.Insert(0.0f, engine::tweens::LocalMoveY(*RectTitle, TitlePositionY, FastDuration));
        else if (RectTitleHide)
            sequence.Insert(0.0f, engine::tweens::LocalMove(*RectTitle, RectTitleHide->LocalPosition(), FastDuration));
    }
    const float alpha = shown ? 1.0f : 0.0f;
    if (ImageShadow) sequence.Insert(0.0f, engine::tweens::Fade(*ImageShadow, alpha, FastDuration));
    if (ImageVersus) sequence.Insert(0.0f, engine::tweens::Fade(*ImageVersus, alpha, FastDuration));
    auto played = sequence.AsTween().WaitForCompletion();
    co_await played;
}

void PopupTeamCompetitionEventSelectTeam::OnClickShowDetail(int32_t teamID) {
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    StartTask(ShowDetailAsync(teamID));
}

engine::Task<void> PopupTeamCompetitionEventSelectTeam::ShowDetailAsync(int32_t teamID) {
    engine::Ref<PopupTeamCompetitionEventSelectTeam> self = this;
    // Tested before touch is blocked, so leaving here has nothing to undo.
    if (!ControlCompetitionTeamDetail) co_return;
    SetPreventTouch(true);
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    // The detail sets itself up while still hidden.
    ControlCompetitionTeamDetail->GetGameObject().SetActive(true);
    {
        auto setup = ControlCompetitionTeamDetail->SetupAsync(teamID);
        co_await setup;
    }
    // Taken down before the popup is tested: the loading display belongs to the scene manager, and
    // would stay up if the popup had gone during the setup.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    // Off again until the selection has moved away; the detail's opening needs the freed space.
    ControlCompetitionTeamDetail->GetGameObject().SetActive(false);

    if (controlTeamCompetitionBackground) {
        // Whatever isn't team 1 gets team 2's side.
        const TeamCompetitionBackgroundType side = TeamCompetitionEventHelper::GetTeamTypeFromTeamID(teamID) == CompetitionTeamType::TEAM_1
                                                       ? TeamCompetitionBackgroundType::TEAM_1
                                                       : TeamCompetitionBackgroundType::TEAM_2;
        // Not awaited: it takes 0.5 seconds against 0.25 for the moves below, so it runs on into
        // the detail's opening.
        ChoiceFire(controlTeamCompetitionBackground->DoAnimationChageSprite(side, engine::Color::White(), HalfSecond));
    }
    SetBubbles(false);
    // With no offset the characters fade where they stand, in the same time MoveSelection takes.
    FadeCharacter(ControlTeamCompetitionSymbolCharacterTeam1, Util::ColorTransparentWhite, FastDuration, 0.0f);
    FadeCharacter(ControlTeamCompetitionSymbolCharacterTeam2, Util::ColorTransparentWhite, FastDuration, 0.0f);
    {
        auto hide = MoveSelection(false);
        co_await hide;
    }
    if (!self) co_return;

    // The swap happens only after the selection has moved out, so the two don't cover each other.
    ControlCompetitionTeamDetail->GetGameObject().SetActive(true);
    ChoiceShowRect(RectSelectUI, false);
    {
        auto open = ControlCompetitionTeamDetail->DoAnimationOpen();
        co_await open;
    }
    if (!self) co_return;
    // Given back only when the detail stands open, so a click on back can't start while it is
    // still coming in.
    SetPreventTouch(false);
}

void PopupTeamCompetitionEventSelectTeam::OnClickDetailBack() { StartTask(BackFromDetailAsync()); }

engine::Task<void> PopupTeamCompetitionEventSelectTeam::BackFromDetailAsync() {
    engine::Ref<PopupTeamCompetitionEventSelectTeam> self = this;
    SceneManager::PlaySfx("sfx/sfx_button_back");
    // Blocks touch for the whole way back, so a second click can't start another return.
    SetPreventTouch(true);
    if (controlTeamCompetitionBackground)
        ChoiceFire(controlTeamCompetitionBackground->DoAnimationChageSprite(TeamCompetitionBackgroundType::BOTH, engine::Color::White(), HalfSecond));
    if (ControlCompetitionTeamDetail) {
        auto hide = ControlCompetitionTeamDetail->DoAnimationHide();
        co_await hide;
        if (!self) co_return;
        // Turned off only after its hiding animation has played to the end.
        ControlCompetitionTeamDetail->GetGameObject().SetActive(false);
    }
    // Comes back with the groups still at the hidden height where MoveSelection(false) left them,
    // so the move below starts from there.
    ChoiceShowRect(RectSelectUI, true);
    // Same directions as in the introduction, at half its duration.
    FadeCharacter(ControlTeamCompetitionSymbolCharacterTeam1, engine::Color::White(), FastDuration, -1.0f);
    FadeCharacter(ControlTeamCompetitionSymbolCharacterTeam2, engine::Color::White(), FastDuration, 1.0f);
    {
        auto show = MoveSelection(true);
        co_await show;
    }
    if (!self) co_return;
    SetBubbles(true);
    SetPreventTouch(false);
}

void PopupTeamCompetitionEventSelectTeam::OnClickSelectTeam() { StartTask(SelectTeamAsync()); }

engine::Task<void> PopupTeamCompetitionEventSelectTeam::SelectTeamAsync() {
    engine::Ref<PopupTeamCompetitionEventSelectTeam> self = this;
    // The choice is taken from the detail, so nothing can be sent before a detail has been set up.
    if (!ControlCompetitionTeamDetail || !ControlCompetitionTeamDetail->CurrentCompetitionTeam) co_return;
    // Copied before the waits, so the question and the request name the same team.
    const int32_t teamID = ControlCompetitionTeamDetail->CurrentCompetitionTeam->ID;
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(
        PopupYesNoArgs(L::Get("popup.teamcompetitionevent.select_team", TeamCompetitionEventHelper::GetTeamCharacterNameFromTeamID(teamID))), true,
        IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    // Goes on only with a clear yes: no answer, a no, or a question or popup that has gone all end
    // here with nothing sent.
    if (!self || !question.Popup() || !question.Popup()->Result) co_return;

    SceneManager::SetLoading(true, LoadingType::BASIC);
    const std::shared_ptr<User> user = Global::User();
    auto request = std::make_shared<Api::ApiTeamCompetitionEventSelectTeam>(teamID, user ? user->Token : std::string());
    {
        auto send = request->Send();
        co_await send;
    }
    // Removed before any test of the popup, for the same reason as in ShowDetailAsync.
    SceneManager::SetLoading(false, LoadingType::BASIC);
    // A request without any response counts as a failure.
    const bool succeeded = request->Response && request->Response->IsSucceed;
    std::string message = succeeded ? L::Get("popup.teamcompetitionevent.select_complete") : request->Response ? request->Response->Message : std::string();
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(message)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    // Waits until the player has closed the message, so the popup doesn't vanish beneath it.
    co_await alert;
    if (!self) co_return;
    // After a failure the detail stays open and the player can choose again. ClosePopup is
    // overridden to do nothing, so leaving goes through Close.
    if (succeeded) Close();
}

}  // namespace Tonvale::UI
