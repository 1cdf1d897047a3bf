/*
 * Drives the home scene from entry to leaving. OnInit wires the buttons and starts SetupAsync,
 * which blocks touches, loads the content, shows the one-time popups in a fixed order and then
 * unblocks touches. A click goes through OnClickContentButton to ContentAction, which either opens
 * a popup over the lobby or plays the leave animation and changes scene. The coroutines share the
 * flags leaving and LobbyReady, and those that use the scene after a suspension hold a Ref to it
 * and test that Ref first.
 */
#include "features/lobby/SceneLobby.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/characters/SceneCollection.h"
#include "features/course/SceneDarkArea2.h"
#include "features/course/SceneDarkMoon.h"
#include "features/events/EventBannerHelper.h"
#include "features/events/PopupTaskEvent.h"
#include "features/events/TaskEventHelper.h"
#include "features/gacha/SceneGacha.h"
#include "features/lab/SceneZuzuLab.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/ControlLobbyEventGenerator.h"
#include "features/lobby/tutorials/ControlLobbyTutorial.h"
#include "features/lobby/ControlMainDialog.h"
#include "features/lobby/notices/PopupNotice.h"
#include "features/missions/AchieveHelper.h"
#include "net/missions/ApiPrologueAchieve.h"
#include "features/missions/SceneAchievement.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/ShopHelper.h"
#include "features/social/PopupFriend.h"
#include "features/social/PopupUserProfile2.h"
#include "features/songs/ScenePlayList.h"
#include "features/story/player/PopupStory2.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/events/TaskEvent.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "play/sync/PopupSync.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneLoadingType;
using VodiVoza::UI::SceneManager;

// Indexed by the value of LobbyAnimationType, so the order must follow that enum.
// LobbyAnimationName gives an empty string for an index of 4 or more.
constexpr std::array<std::string_view, 4> kLobbyCornerClips = {"SCENE_LOBBY_TOPLEFT", "SCENE_LOBBY_RIGHT", "SCENE_LOBBY_BOTTOMLEFT",
                                                                "SCENE_LOBBY_BOTTOMRIGHT"};
constexpr const char* kLobbyBgm = "bgm/lobby";

// A missing user counts as a guest, so after a false result the caller may dereference the
// pointer.
bool LobbyUserIsGuest(const std::shared_ptr<User>& user) { return !user || user->IsGuest; }

// Counts the finish reports of tasks started together; Wait ends once every one has reported.
struct LobbyFinishCount {
    // Shared with the callbacks, because a clip may still report after the coroutine that owned
    // this struct has ended.
    std::shared_ptr<int> reported = std::make_shared<int>(0);
    int started = 0;

    // Raises the expected count when the callback is made, not when it is called, so a quick
    // finish cannot end the wait early.
    std::function<void()> Report() {
        ++started;
        return [count = reported] { ++*count; };
    }
    // Copies the number expected at this moment, so every Report call must come before it. Two
    // reports make it wait for 2; with none, 0 >= 0 holds and it ends at once.
    engine::WaitUntil Wait() const {
        return engine::WaitUntil([count = reported, expected = started] { return *count >= expected; });
    }
};

// Starts the change to scene T without waiting, since ContentAction is a plain function and cannot
// suspend.
template <class T>
void LobbyLeaveTo(SceneLobby& scene) {
    LoomTaskExtension::Run(scene.SceneToBeforeAnim<T>(nullptr, SceneLoadingType::NONE), LoomTaskLevel::LEVEL_0);
}

}  // namespace

std::string SceneLobby::LobbyAnimationName(LobbyAnimationType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kLobbyCornerClips.size() ? std::string(kLobbyCornerClips[index]) : std::string();
}

void SceneLobby::OnInit(const VodiVoza::UI::ISceneParameters&) {
    // Both flags are reset for each entry: a leaving still true would make SetupAsync stop right
    // after the tutorial.
    LobbyReady = false;
    leaving = false;
    if (Indicator* bar = Indicator::singleton.Get()) LoomTaskExtension::Run(bar->AnimationFadeInAllIndicator(), LoomTaskLevel::LEVEL_0);
    InitUI();
    RefreshContent();
    LoomTaskExtension::Run(SetupAsync(), LoomTaskLevel::LEVEL_0);
}

// Slots that were not set come back as null Refs, so the caller has to test each entry.
std::vector<engine::Ref<ControlLobbyContentBase>> SceneLobby::ContentButtons() const {
    return {ControlLobbyFreePlay.Get(), ControlLobbyMultiPlay.Get(), ControlLobbyStoryMode.Get(), ControlLobbyStageMode.Get(),
            ControlLobbyWish.Get(), ControlLobbyDarkArea.Get(), ControlLobbyZuzuLab.Get(), ControlLobbyCollectaion.Get(),
            ControlLobbyShop.Get(), ControlLobbyMail.Get(), ControlLobbyNotice.Get(), ControlLobbyFriend.Get(),
            ControlLobbyAchievement.Get(), ControlLobbyPeriodicMission.Get()};
}

void SceneLobby::InitUI() {
    if (ButtonTutorial)
        AddSubscription(ButtonTutorial->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickShowTutorial(); }));
    for (const engine::Ref<ControlLobbyContentBase>& button : ContentButtons()) {
        if (!button || !button->ButtonSelf) continue;
        // The button is captured by value as a Ref, because the loop variable is gone by the time
        // of the click.
        AddSubscription(button->ButtonSelf->OnClickAsObservable().Subscribe([this, button](const engine::Unit&) {
            LoomTaskExtension::Run(OnClickContentButton(button), LoomTaskLevel::LEVEL_0);
        }));
    }
    // The position in the list selects the clip, so entry 0 must hold the top left group and entry
    // 3 the bottom right one.
    for (std::size_t i = 0; i < AnimationControllerList.size(); ++i)
        if (AnimationControllerList[i])
            AnimationControllerList[i]->AnimationInit(0.0f, LobbyAnimationName(static_cast<LobbyAnimationType>(i)), -1.0f);
    if (ControlPreventTouchAnimation) ControlPreventTouchAnimation->AnimationInit(0.0f, -1.0f);
}

void SceneLobby::RefreshContent() {
    // Free play and multiplay are not in this list, so their RefreshContent is not called from
    // here; a new button that shows changing state has to be added.
    const engine::Ref<ControlLobbyContentBase> buttons[] = {
        ControlLobbyCollectaion.Get(), ControlLobbyShop.Get(), ControlLobbyZuzuLab.Get(), ControlLobbyStageMode.Get(),
        ControlLobbyStoryMode.Get(), ControlLobbyWish.Get(), ControlLobbyMail.Get(), ControlLobbyNotice.Get(),
        ControlLobbyFriend.Get(), ControlLobbyAchievement.Get(), ControlLobbyPeriodicMission.Get(), ControlLobbyDarkArea.Get()};
    for (const auto& button : buttons)
        if (button) button->RefreshContent();
}

engine::Task<void> SceneLobby::SetupAsync() {
    engine::Ref<SceneLobby> self = this;
    // Touches stay blocked on the top bar and in the scene until the last step below, so that
    // nothing can be opened between two popups of the sequence.
    Indicator::SetPreventTouchCurrency(true);
    Indicator::SetPreventTouchSetting(true);
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);

    // The banners, the event column and the profile are gathered into one batch, and the prologue
    // starts only after the whole batch has been awaited.
    if (ControlEventBannerViewer) VodiVoza::MultiTask::AddTask(EventBannerHelper::SetupBanner(ControlEventBannerViewer.Get()));
    if (ControlLobbyEventGenerator) VodiVoza::MultiTask::AddTask(ControlLobbyEventGenerator->SetupAsync());
    VodiVoza::MultiTask::AddTask(RefreshUserProfileAsync());
    co_await VodiVoza::MultiTask::RunMultiTask();
    if (!self) co_return;

    co_await ShowPrologue();
    if (!self) co_return;
    co_await ShowPopupSync();
    if (!self) co_return;

    // Comes after the prologue and the calibration, so the lobby music does not start under either
    // of them.
    SetBgm();
    // The touch cover and the corner groups fade in side by side, and the tutorial waits for both.
    // Without a cover only one report is expected.
    LobbyFinishCount entry;
    if (ControlPreventTouchAnimation) LoomTaskExtension::Run(ControlPreventTouchAnimation->AnimationFadeIn(entry.Report()), LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(AnimationFadeIn(entry.Report()), LoomTaskLevel::LEVEL_0);
    co_await entry.Wait();
    if (!self) co_return;

    co_await CheckAndShowLobbyTutorial();
    // Left by the button the tutorial lets through: the notices and the rest wait for the next entry.
    if (!self || leaving) co_return;
    if (ControlLobbyEventGenerator) co_await ControlLobbyEventGenerator->ShowTeamCompetitionEventSelectTeam();
    if (!self) co_return;
    co_await ShowNoticeAsync();
    if (!self) co_return;
    if (ControlLobbyEventGenerator) co_await ControlLobbyEventGenerator->ShowCurrentReleasedEvent();
    if (!self) co_return;

    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
    Indicator::SetPreventTouchCurrency(false);
    Indicator::SetPreventTouchSetting(false);
    // Set last, when touches are free again, because it lets the top bar open the profile.
    LobbyReady = true;
}

engine::Task<void> SceneLobby::ShowPrologue() {
    const auto user = Global::User();
    // A guest leaves before the flag is cleared, so the prologue is still due once the player has
    // signed in.
    if (LobbyUserIsGuest(user) || !UserConfigs::FirstPrologue2.Value()) co_return;
    // Cleared first, so an interrupted prologue is not shown again.
    UserConfigs::FirstPrologue2.SetValue(false);
    auto story = PopupManager::ShowPopupAsync<PopupStory2>(PopupStory2Args("prologue", "0", 0, false, true), true,
                                                           IndicatorFlags::DO_NOT_OVERRIDE);
    co_await story;
    // Skipping the story ends here without the achievement. If no popup can be read back, the
    // story counts as watched and the request goes on.
    const PopupStory2* closed = story.Popup();
    if (closed && closed->isStorySkiped) co_return;
    if (Helper::AchieveHelper::IsAchieveUnlock(Helper::AchieveHelper::PROLOGUE)) co_return;
    Api::ApiPrologueAchieve request(user->Token);
    co_await request.Send();
    if (request.Response && request.Response->IsSucceed) co_return;
    // Reached on a refusal and also when no response came, in which case the alert has an empty
    // message. The lobby sequence continues once it is closed.
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(request.Response ? request.Response->Message : std::string()),
                                                          true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

engine::Task<void> SceneLobby::ShowPopupSync() {
    // A guest is asked too: the offset belongs to the device.
    if (!UserConfigs::IsFirstSync.Value()) co_return;
    auto sync = PopupManager::ShowPopupAsync<PopupSync>(PopupSyncArgs{}, true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await sync;
}

// The first released event with a track of its own wins. If the first released event gives the
// lobby path and the next two give others, the second one's track plays and the third is not
// looked at. Guests get the lobby track.
void SceneLobby::SetBgm() {
    std::string path = kLobbyBgm;
    const auto user = Global::User();
    if (!LobbyUserIsGuest(user) && user->TaskEvents) {
        for (const Models::TaskEvent& taskEvent : *user->TaskEvents) {
            if (!Helper::TaskEventHelper::IsTaskEventReleased(taskEvent)) continue;
            std::string eventPath = Helper::TaskEventHelper::GetPlayBgmPath(taskEvent);
            if (eventPath == kLobbyBgm) continue;
            path = std::move(eventPath);
            break;
        }
    }
    SceneManager::PlayBGM(path);
    SceneManager::SetBgmPause(false);
}

engine::Task<void> SceneLobby::CheckAndShowLobbyTutorial() {
    if (LobbyUserIsGuest(Global::User()) || !UserConfigs::IsFirstLobby.Value()) co_return;
    // Cleared before the tutorial plays, so leaving the lobby in the middle of it does not bring
    // it back on the next entry. A guest has already returned and keeps the flag.
    UserConfigs::IsFirstLobby.SetValue(false);
    co_await ShowLobbyTutorial();
}

// Replays on demand: IsFirstLobby is neither read nor changed, and guests can use it too.
void SceneLobby::OnClickShowTutorial() { LoomTaskExtension::Run(ShowLobbyTutorial(), LoomTaskLevel::LEVEL_0); }

engine::Task<void> SceneLobby::ShowLobbyTutorial() {
    if (ControlEventPopup* spotlight = PopupManager::GetEventPopup()) spotlight->InitEventPopup(true, true);
    if (ControlLobbyTutorial) {
        // Nothing after this wait reads a member of the scene, so no test of the scene is needed
        // here.
        engine::Ref<UI::ControlLobbyTutorial> tutorial = ControlLobbyTutorial;
        co_await tutorial->PlayTutorial(true, true);
    }
    // Fetched again instead of keeping the first pointer, which is a raw one and might not outlive
    // the wait.
    if (ControlEventPopup* spotlight = PopupManager::GetEventPopup()) spotlight->CloseEventPopup();
}

engine::Task<void> SceneLobby::ShowNoticeAsync() {
    engine::Ref<SceneLobby> self = this;
    const auto user = Global::User();
    if (LobbyUserIsGuest(user) || user->NoticeShown) co_return;
    // Marked before anything is shown and whatever the settings say, so this sequence runs once
    // per User object, however often the lobby is entered.
    user->NoticeShown = true;
    if (UserConfigs::IsShowEventStartup(UserConfigs::IgnoreEventStartup)) {
        auto notice = PopupManager::ShowPopupAsync<PopupNotice>(PopupNoticeArgs{}, false, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await notice;
        if (!self) co_return;
        // The notice button is refreshed after the popup closes, since the player may have changed
        // its state there.
        if (ControlLobbyNotice) ControlLobbyNotice->RefreshContent();
    }
    // Tested once: a task-event popup that stores the hour does not stop the ones after it.
    if (!UserConfigs::IsShowEventStartup(UserConfigs::IgnoreTaskEventStartup)) co_return;
    // The loop suspends at each popup, so it walks this local collection and does not read the
    // user's list again.
    const Collection<Models::TaskEvent> taskEvents = user->TaskEvents;
    if (!taskEvents) co_return;
    for (const Models::TaskEvent& taskEvent : *taskEvents) {
        if (!Helper::TaskEventHelper::IsTaskEventReleased(taskEvent)) continue;
        auto popup = PopupManager::ShowPopupAsync<PopupTaskEvent>(PopupTaskEventArgs(taskEvent.ID), false, IndicatorFlags::DO_NOT_OVERRIDE);
        // Waiting here shows the event popups one after another instead of stacking them.
        co_await popup;
        if (!self) co_return;
    }
}

// Types that lead to a scene go through the leave animation. The shop and the multiplay rooms open
// as popups over the lobby, which stays as it is; the shop has its own coroutine because its
// button is refreshed afterwards.
void SceneLobby::ContentAction(LobbyContentType lobbyContentType) {
    switch (lobbyContentType) {
        case LobbyContentType::FREE_PLAY: LobbyLeaveTo<ScenePlayList>(*this); return;
        case LobbyContentType::STORY_MODE: LobbyLeaveTo<SceneZoveChapterSelect>(*this); return;
        case LobbyContentType::STAGE_MODE: LobbyLeaveTo<SceneReziAlbum>(*this); return;
        case LobbyContentType::GACHA: LobbyLeaveTo<SceneGacha>(*this); return;
        case LobbyContentType::DARKAREA: LobbyLeaveTo<SceneDarkArea2>(*this); return;
        case LobbyContentType::ROZEZUZ: LobbyLeaveTo<SceneZuzuLab>(*this); return;
        case LobbyContentType::COLLECTION: LobbyLeaveTo<SceneCollection>(*this); return;
        case LobbyContentType::SHOP: LoomTaskExtension::Run(ShowPopupShopAsync(), LoomTaskLevel::LEVEL_0); return;
        case LobbyContentType::ACHIEVEMENT: LobbyLeaveTo<SceneAchievement>(*this); return;
        case LobbyContentType::DARKMOON: LobbyLeaveTo<SceneDarkMoon>(*this); return;
        case LobbyContentType::MULTIPLAY:
            PopupManager::ShowPopup<PopupFriend>(PopupFriendArgs(FriendTabType::FRIEND_MULTIPLAY_ROOMLIST), true, IndicatorFlags::DO_NOT_OVERRIDE);
            return;
        default:
            return;  // the buttons of the other types open their popups themselves, or nothing is behind them
    }
}

void SceneLobby::EndTutorialForLeaving() {
    // Called on every leave, so the usual case is that no tutorial is active and nothing has to be
    // done.
    if (!ControlLobbyTutorial || !ControlLobbyTutorial->GetGameObject().ActiveSelf()) return;
    // The tutorial lets its first lifted button (free play) take touches: leaving by it must not leave the
    // spotlight, its dim and the lifted buttons over the next scene. The buttons go home before they fade.
    // Its skip question, open with free play still lifted, is answered yes and closed with it.
    if (ControlLobbyTutorial->isShowSkipYesNo) {
        if (auto* question = PopupManager::GetPopupFromOpenPopup<PopupYesNo>()) {
            // The answer is set before the popup closes, so that whoever waits for the question
            // reads yes on resuming.
            question->Result = true;
            PopupManager::ClosePopup(question);
        }
    }
    ControlLobbyTutorial->TutorialEnd();
    ControlLobbyTutorial->GetGameObject().SetActive(false);
    if (ControlEventPopup* spotlight = PopupManager::GetEventPopup()) spotlight->CloseEventPopup();
}

engine::Task<void> SceneLobby::LeaveAnimation() {
    engine::Ref<SceneLobby> self = this;
    // Set before the tutorial is ended: SetupAsync may be waiting for that tutorial and tests this
    // flag as soon as it resumes. In the reverse order it could go on to the notices during the
    // fade.
    leaving = true;
    EndTutorialForLeaving();
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    // Blocks the bar and the scene for the length of the fade, so a second button cannot start
    // another leave.
    Indicator::SetPreventTouchIndiciatorAll(true);
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    // SceneToBeforeAnim changes scene only after this wait, so both fades have ended by then.
    LobbyFinishCount leave;
    LoomTaskExtension::Run(AnimationFadeOut(leave.Report()), LoomTaskLevel::LEVEL_0);
    if (ControlPreventTouchAnimation) LoomTaskExtension::Run(ControlPreventTouchAnimation->AnimationFadeOut(leave.Report()), LoomTaskLevel::LEVEL_0);
    co_await leave.Wait();
}

engine::Task<void> SceneLobby::OnClickContentButton(engine::Ref<ControlLobbyContentBase> controlLobbyContentBase) {
    if (!controlLobbyContentBase) co_return;
    engine::Ref<SceneLobby> self = this;
    // The button gets its action before the press is run, so the press can pass its type back to
    // ContentAction. The action holds a Ref and does nothing once the scene is gone.
    controlLobbyContentBase->SetActionSelf([self](LobbyContentType type) {
        if (self) self->ContentAction(type);
    });
    co_await controlLobbyContentBase->ButtonPressedAsync();
}

engine::Task<void> SceneLobby::ShowPopupShopAsync() {
    engine::Ref<SceneLobby> self = this;
    const std::string target = Helper::ShopHelper::IsShowBundlePopup() ? "music_bundle" : "";
    auto shop = PopupManager::ShowPopupAsync<PopupShopManager>(PopupShopManagerArgs(ShopTabType::MUSIC, target, 0), true,
                                                               IndicatorFlags::DO_NOT_OVERRIDE);
    co_await shop;
    // The shop button is brought up to date once the popup has closed, as purchases may have
    // changed what it shows.
    if (self && ControlLobbyShop) ControlLobbyShop->RefreshContent();
}

// Staggers the starts but ends with the slowest clip: four groups start at about 0, 0.1, 0.2 and
// 0.3 s, and actionFinish is called after all four have reported. It is not called if the scene
// goes away first.
engine::Task<void> SceneLobby::PlayCornerGroups(float speed, std::function<void()> actionFinish) {
    engine::Ref<SceneLobby> self = this;
    // A copy, so the loop keeps its groups and indices while it is suspended between two starts.
    const std::vector<engine::Ref<::AnimationController>> groups = AnimationControllerList;
    LobbyFinishCount ends;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) {
            co_await engine::Delay(FadeAnimationInterval);
            if (!self) co_return;
        }
        // An unset group still takes its 0.1 s step but adds no report, so the wait below does not
        // hang on it.
        if (groups[i]) LoomTaskExtension::Run(groups[i]->Play(speed, std::string(), true, ends.Report()), LoomTaskLevel::LEVEL_0);
    }
    co_await ends.Wait();
    if (!self) co_return;
    if (actionFinish) actionFinish();
}

// The same clips serve both directions: speed 1 brings the groups in and -1 takes them out.
engine::Task<void> SceneLobby::AnimationFadeIn(std::function<void()> actionFinish) { return PlayCornerGroups(1.0f, std::move(actionFinish)); }

engine::Task<void> SceneLobby::AnimationFadeOut(std::function<void()> actionFinish) { return PlayCornerGroups(-1.0f, std::move(actionFinish)); }

engine::Task<void> SceneLobby::OpenMyProfile() {
    engine::Ref<SceneLobby> self = this;
    // Dropped first, so the top bar cannot open a second profile while this one is on its way.
    LobbyReady = false;
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    if (Indicator* bar = Indicator::singleton.Get())
        LoomTaskExtension::Run(bar->AnimationFadeOutIndicator(Indicator::IndicatorType::CTR_INDICATOR_CURRENCY, nullptr), LoomTaskLevel::LEVEL_0);
    co_await AnimationFadeOut(nullptr);
    if (!self) co_return;

    const auto user = Global::User();
    // Without a user the popup gets ID 0, and without a dialog an empty character Ref. The
    // callback reloads the character and the background, and can run while the popup is still
    // open.
    PopupUserProfile2Args args(user ? user->ID : 0, ControlMainDialog ? ControlMainDialog->ControlCharacter : engine::Ref<ControlCharacterBase>(),
                               ControlBackground, nullptr, [self] {
                                   if (self) self->ActionRefreshProfile();
                               });
    auto profile = PopupManager::ShowPopupAsync<PopupUserProfile2>(std::move(args), false, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await profile;
    if (!self) co_return;

    if (Indicator* bar = Indicator::singleton.Get()) LoomTaskExtension::Run(bar->AnimationFadeInAllIndicator(), LoomTaskLevel::LEVEL_0);
    // The steps of opening are undone in reverse: the groups return first, then touches are
    // allowed, and LobbyReady comes last.
    co_await AnimationFadeIn(nullptr);
    if (!self) co_return;
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
    LobbyReady = true;
}

engine::Task<void> SceneLobby::RefreshUserProfileAsync() {
    engine::Ref<SceneLobby> self = this;
    if (ControlMainDialog) {
        engine::Ref<UI::ControlMainDialog> dialog = ControlMainDialog;
        co_await dialog->RefreshCharacterAsync(nullptr);
        // RefreshBackgroundAsync reads a member of the scene, so the scene must still exist at
        // this point.
        if (!self) co_return;
    }
    co_await RefreshBackgroundAsync(nullptr);
}

engine::Task<void> SceneLobby::RefreshBackgroundAsync(std::function<void()> onFinished) {
    engine::Ref<UI::ControlBackgroundGenerator> background = ControlBackground;
    // Without a background control the method ends here and onFinished is not called.
    if (!background) co_return;
    const auto user = Global::User();
    const auto profile = user ? user->Profile() : nullptr;
    // Stays empty without a user, a profile or an item list, or when no item matches; the
    // generator is set up with it all the same. The comparison is case-sensitive and the lowering
    // comes after it: an item "BG_Room" must match as written and is passed on as "bg_room".
    std::string key;
    if (profile && user->Items) {
        const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& entry) { return entry.Key == profile->BackgroundKey; });
        if (item) key = engine::strings::ToLowerInvariant(item->Key);
    }
    co_await background->SetupAsync(key);
    if (background && onFinished) onFinished();
}

// Starts the reload without waiting, because the profile popup's callback returns nothing and
// cannot suspend.
void SceneLobby::ActionRefreshProfile() { LoomTaskExtension::Run(RefreshUserProfileAsync(), LoomTaskLevel::LEVEL_0); }

}  // namespace Tonvale::UI
