/*
 * Runs the dark-moon screen, from loading its data to handing a chosen stage over to the play
 * options. Opening binds the buttons and reads the saved finger mode, then a task updates the
 * user's dark moons, picks the one for the mode, fills the cards and fades the parts in.
 * isThumbMode and currentDarkMoon are the state the rest works from, so both have to be settled
 * before the texts and cards are filled. Touches are blocked while the screen loads or changes
 * mode. Coroutines that go on using the scene after a wait hold a Ref to it and stop once it is
 * gone.
 */
#include "features/course/SceneDarkMoon.h"

#include <array>

#include "engine/core/GameObject.h"
#include "features/course/DarkMoonHelper.h"
#include "features/course/darkmoon/ControlDarkMoonAchievReward.h"
#include "features/course/darkmoon/ControlDarkMoonDefaultStage.h"
#include "features/course/darkmoon/ControlDarkMoonRank.h"
#include "features/course/darkmoon/ControlDarkMoonSpecialStage.h"
#include "features/course/darkmoon/PopupDarkMoonRandomPlay.h"
#include "features/course/darkmoon/PopupDarkMoonRerunShop.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/astral/AstralBoostHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupBigAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/course/DarkMoon.h"
#include "models/items/RewardItem.h"
#include "net/User.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::DarkMoonHelper;
using VodiVoza::LoomTaskExtension;
using VodiVoza::MultiTask;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneLoadingType;
using VodiVoza::UI::SceneManager;

namespace {

// The order matters: a name's position is the index of its part in AnimationControllerList, so 0
// is the scene's own clip and 1 the back button's.
constexpr std::array<std::string_view, 2> kDarkMoonClips = {"SCENE_DARKMOON", "CTR_BACKBUTTON"};

}  // namespace

// An index past the table gives an empty name, so a list with a third part would still initialise,
// only without a clip name from here.
std::string SceneDarkMoon::AnimationName(std::size_t index) {
    return index < kDarkMoonClips.size() ? std::string(kDarkMoonClips[index]) : std::string();
}

IndicatorFlags SceneDarkMoon::IndicatorFlags() const { return IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR; }

// ---- Opening ----

void SceneDarkMoon::OnInit(const VodiVoza::UI::ISceneParameters&) {
    SceneManager::PlayBGM("bgm/darkarea");
    SceneManager::SetBgmPause(false);
    InitUI();
    // The saved mode has to be read before SetupAsync gets to SetDarkMoonFromFingerMode, which
    // starts from isThumbMode.
    InitDarkMoon();
    LoomTaskExtension::Run(SetupAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void SceneDarkMoon::InitUI() {
    // Buttons the layout lacks are skipped. The subscription is handed to the scene through
    // AddSubscription, as the lambdas capture `this`.
    const auto bind = [this](CButton* button, std::function<void()> action) {
        if (button) AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
    };
    bind(ButtonThumbMode.Get(), [this] { OnClickThumbMode(); });
    bind(ButtonMultiFingerMode.Get(), [this] { OnClickMultiFingerMode(); });
    bind(ButtonDarkMoonGuide.Get(), [this] { ShowPopupDarkMoonGudie(); });
    if (ControlDarkMoonSpecialStage) bind(ControlDarkMoonSpecialStage->ButtonSelf.Get(), [this] { OnClickPlaySpecial(); });
    bind(ButtonShowRank.Get(), [this] { OnClickShowRank(); });
    bind(ButtonBack.Get(), [this] { LoomTaskExtension::Run(MoveToLobby(), VodiVoza::LoomTaskLevel::LEVEL_0); });
    for (auto& card : ControlDarkMoonPlayItemList)
        if (card) card->SetAction([this](ControlDarkMoonDefaultStage& tapped) { ActionPlayDarkMoon(tapped); });
    bind(ButtonRandomPlay.Get(), [this] { OnClickRandomPlay(); });
    bind(ButtonDarkMoonShop.Get(), [this] { OnClickDarkMoonShop(); });
    for (std::size_t i = 0; i < AnimationControllerList.size(); ++i)
        if (auto& part = AnimationControllerList[i]) part->AnimationInit(0.0f, AnimationName(i), -1.0f);
}

// Takes the saved mode as it is. Whether that mode has been released is known only after the
// user's update, so SetDarkMoonFromFingerMode may still change it.
void SceneDarkMoon::InitDarkMoon() { isThumbMode = UserConfigs::DarkMoonIsThumb.Value(); }

engine::Task<void> SceneDarkMoon::SetupAsync() {
    // The scene can be destroyed during any of the waits below. Each one is followed by a test of
    // this Ref before a member is touched.
    engine::Ref<SceneDarkMoon> self(*this);
    Indicator::SetPreventTouchIndiciatorAll(true);
    SetBlock(true);
    // The scene shows its first frame before anything is loaded.
    co_await engine::NextFrame();
    if (!self) co_return;
    // Written by the callback through a reference. It lives in this coroutine's frame, which stays
    // alive while the update is awaited.
    bool succeeded = false;
    const std::shared_ptr<User> user = Global::User();
    if (!user) {
        // Nothing signed in to load for: the screen stays open with its back button.
        Indicator::SetPreventTouchIndiciatorAll(false);
        SetBlock(false);
        co_return;
    }
    engine::Task<void> update = user->UpdateDarkMoonAsync([&succeeded](bool ok) { succeeded = ok; });
    co_await update;
    if (!self) co_return;
    if (!succeeded) {
        // The switch gives the indicator's touches back.
        SetBlock(false);
        SceneManager::SceneTo<SceneLobby>(nullptr, SceneLoadingType::NONE);
        co_return;
    }
    // Runs first after the load, because the three calls that follow read the currentDarkMoon and
    // isThumbMode it sets.
    SetDarkMoonFromFingerMode();
    SetIndicator();
    RefreshUI();
    co_await SetDarkMoonUIAsync();
    if (!self) co_return;
    co_await AnimationFadeIn();
    if (!self) co_return;
    Indicator::SetPreventTouchIndiciatorAll(false);
    SetBlock(false);
    // Comes after the touches are given back, so the guide popup opens over a usable screen. A
    // failed load returns earlier and leaves the first-visit flag set for the next time.
    ShowDarkMoonGuideFirst();
}

// A forced change of mode touches isThumbMode alone, never the saved setting. With thumb saved but
// only multi released, isThumbMode turns false and DarkMoonMulti is shown, while the setting still
// says thumb for the next visit.
void SceneDarkMoon::SetDarkMoonFromFingerMode() {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return;
    if (isThumbMode && !user->IsDarkMoonThumbReleased) isThumbMode = false;
    else if (!isThumbMode && !user->IsDarkMoonMultiReleased) isThumbMode = true;
    currentDarkMoon = isThumbMode ? user->DarkMoonThumb : user->DarkMoonMulti;
    // Without a dark moon the alarm setting keeps its old ID. Otherwise the shown moon's ID goes
    // into the setting of its own mode, and the other mode's setting is left alone.
    if (!currentDarkMoon) return;
    (isThumbMode ? UserConfigs::DarkMoonThumbAlarm : UserConfigs::DarkMoonMultiAlarm).SetValue(currentDarkMoon->ID);
}

void SceneDarkMoon::SetIndicator() {
    if (currentDarkMoon) AddMultiPurposeItem(currentDarkMoon->SpecialCostKey, false, engine::DateTime());
}

// Called on opening and again on each change of mode. TextPeriod follows the current dark moon,
// while the thumb and multi periods are both filled whatever the mode, with a null moon passed on
// when there is no user.
void SceneDarkMoon::RefreshUI() {
    const std::shared_ptr<User> user = Global::User();
    if (RectThumbAlarm) RectThumbAlarm->SetActive(DarkMoonHelper::GetDarkMoonAlarm(true));
    if (RectMultiAlarm) RectMultiAlarm->SetActive(DarkMoonHelper::GetDarkMoonAlarm(false));
    if (TextPeriod) TextPeriod->SetText(DarkMoonHelper::GetPeriodTimeString(currentDarkMoon.get()));
    if (TextThumbPeriod) TextThumbPeriod->SetText(DarkMoonHelper::GetPeriodTimeString(user ? user->DarkMoonThumb.get() : nullptr));
    if (TextMultiPeriod) TextMultiPeriod->SetText(DarkMoonHelper::GetPeriodTimeString(user ? user->DarkMoonMulti.get() : nullptr));
    for (auto& object : RectThumbModeSelectList)
        if (object) object->SetActive(isThumbMode);
    for (auto& object : RectMultiFingerModeSelectList)
        if (object) object->SetActive(!isThumbMode);
    if (ButtonDarkMoonShop) ButtonDarkMoonShop->GetGameObject().SetActive(DarkMoonHelper::IsCanOpenDarkMoonRerunShop(isThumbMode));
}

// Card setups are queued first and then awaited together, so this ends once they have run. The
// achievement strip and the random-play button are set at once, before that wait.
engine::Task<void> SceneDarkMoon::SetDarkMoonUIAsync() {
    for (std::size_t i = 0; i < ControlDarkMoonPlayItemList.size(); ++i)
        if (auto& card = ControlDarkMoonPlayItemList[i]) MultiTask::AddTask(card->SetupAsync(currentDarkMoon, static_cast<int32_t>(i)));
    if (ControlDarkMoonSpecialStage) MultiTask::AddTask(ControlDarkMoonSpecialStage->SetupAsync(currentDarkMoon));
    if (ControlDarkMoonAchievReward) ControlDarkMoonAchievReward->Setup(isThumbMode);
    if (ButtonRandomPlay) ButtonRandomPlay->GetGameObject().SetActive(DarkMoonHelper::IsCanPlayDarkMoonRandomPlay(isThumbMode));
    co_await MultiTask::RunMultiTask();
}

// ---- Finger modes ----

void SceneDarkMoon::OnClickThumbMode() {
    const std::shared_ptr<User> user = Global::User();
    // A tap on the mode already shown does nothing, and neither does one on a mode that is not
    // released, so the fallback in SetDarkMoonFromFingerMode does not undo the choice made here.
    if (isThumbMode || !user || !user->IsDarkMoonThumbReleased) return;
    isThumbMode = true;
    // Unlike the fallback, a tap is the player's own choice and is saved.
    UserConfigs::DarkMoonIsThumb.SetValue(true);
    SetDarkMoonFromFingerMode();
    LoomTaskExtension::Run(ChangeFingerModeAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void SceneDarkMoon::OnClickMultiFingerMode() {
    const std::shared_ptr<User> user = Global::User();
    if (!isThumbMode || !user || !user->IsDarkMoonMultiReleased) return;
    isThumbMode = false;
    UserConfigs::DarkMoonIsThumb.SetValue(false);
    // The new moon is picked before the animation starts, yet the cards keep the old content until
    // ChangeFingerModeAsync has played the parts out.
    SetDarkMoonFromFingerMode();
    LoomTaskExtension::Run(ChangeFingerModeAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// Plays the parts out, refills them and plays them back in. Parts from 1 on are only started, but
// part 0 is awaited to its end both ways, so the new content is set after the scene's own clip has
// run backwards and the touches return after it has run forwards.
engine::Task<void> SceneDarkMoon::ChangeFingerModeAsync() {
    engine::Ref<SceneDarkMoon> self(*this);
    SceneManager::PlaySfx("sfx/sfx_difficulty_mode");
    SceneManager::PlaySfx("sfx/sfx_deco_cebu_in");
    SetBlock(true);
    co_await StartParts(1, AnimationControllerList.size(), -1.0f);
    if (!self) co_return;
    co_await PlayPart(0, -1.0f);
    if (!self) co_return;
    co_await SetDarkMoonUIAsync();
    if (!self) co_return;
    RefreshUI();
    co_await StartParts(1, AnimationControllerList.size(), 1.0f);
    if (!self) co_return;
    co_await PlayPart(0, 1.0f);
    if (self) SetBlock(false);
}

// ---- Part animations ----

engine::Task<void> SceneDarkMoon::StartParts(std::size_t first, std::size_t last, float speed) {
    // Clips are started without being awaited, so this can end while the last ones still play. The
    // Ref is tested before each pass because the scene may go during the delay.
    engine::Ref<SceneDarkMoon> self(*this);
    for (std::size_t i = first; i < last && self; ++i) {
        if (i < AnimationControllerList.size() && AnimationControllerList[i])
            StartTask(AnimationControllerList[i]->ForcePlay(speed, "", true, nullptr));
        // The wait lies outside the test, so an empty slot takes its turn too: two slots take 2 ×
        // 0.1 = 0.2 in all, whether or not both hold a part.
        co_await engine::Delay(AnimationInterval);
    }
}

// Waits for the clip to end, unlike StartParts. A missing part ends it at once.
engine::Task<void> SceneDarkMoon::PlayPart(std::size_t index, float speed) {
    if (index >= AnimationControllerList.size() || !AnimationControllerList[index]) co_return;
    engine::Task<void> step = AnimationControllerList[index]->ForcePlay(speed, "", true, nullptr);
    co_await step;
}

engine::Task<void> SceneDarkMoon::AnimationFadeIn() {
    const std::size_t count = AnimationControllerList.size();
    // The count is unsigned, so `count - 1` on an empty list would wrap round to a huge index.
    if (count == 0) co_return;
    engine::Ref<SceneDarkMoon> self(*this);
    // All parts but the last are started in turn and the last is awaited. With two parts, part 0
    // starts, 0.1 passes, and part 1 plays to its end.
    co_await StartParts(0, count - 1, 1.0f);
    if (self) co_await PlayPart(count - 1, 1.0f);
}

// The counterpart of PlayOptionCloseAction: it plays the parts out and lifts the block
// PlayDarkMoon set.
engine::Task<void> SceneDarkMoon::AnimationBeforOpen() {
    engine::Ref<SceneDarkMoon> self(*this);
    co_await StartParts(0, AnimationControllerList.size(), -1.0f);
    if (self) SetBlock(false);
}

engine::Task<void> SceneDarkMoon::PlayOptionCloseAction() {
    engine::Ref<SceneDarkMoon> self(*this);
    SetBlock(true);
    co_await AnimationFadeIn();
    if (self) SetBlock(false);
}

// Leaves the block as it finds it, since the caller switches scenes next. Without a
// ControlPreventTouch it ends after the parts, with no closing fade.
engine::Task<void> SceneDarkMoon::AnimationFadeOutClose() {
    engine::Ref<SceneDarkMoon> self(*this);
    co_await StartParts(0, AnimationControllerList.size(), -1.0f);
    if (!self || !ControlPreventTouch) co_return;
    ControlPreventTouch->AnimationInit(1.0f, 1.0f);
    engine::Task<void> step = ControlPreventTouch->AnimationFadeOut(nullptr);
    co_await step;
}

// ---- Plays ----

void SceneDarkMoon::ActionPlayDarkMoon(ControlDarkMoonDefaultStage& card) {
    // A locked card ignores the tap silently, while an open one that can't be played now gets the
    // alert below.
    if (card.IsLock || !currentDarkMoon) return;
    if (DarkMoonHelper::IsCanPlayDarkMoon(*currentDarkMoon)) {
        LoomTaskExtension::Run(PlayDarkMoon(card.StageNum), VodiVoza::LoomTaskLevel::LEVEL_0);
        return;
    }
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("scene.darkmoon.cannotplay")), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

void SceneDarkMoon::OnClickPlaySpecial() {
    if (!currentDarkMoon) return;
    // The lock is tested before playability, so a locked special stage never shows the alert. On
    // staging or QA the tap calls the card's CheatShowAlbum instead.
    if (!DarkMoonHelper::IsSpecialStageUnlcok(*currentDarkMoon)) {
        if (Util::IsStagingOrQA() && ControlDarkMoonSpecialStage) ControlDarkMoonSpecialStage->CheatShowAlbum();
        return;
    }
    if (DarkMoonHelper::IsCanPlayDarkMoon(*currentDarkMoon)) {
        // The special card passes no StageNum; this constant stands for its stage.
        LoomTaskExtension::Run(PlayDarkMoon(DarkMoonHelper::MAX_DEFAULT_STAGE_NUM), VodiVoza::LoomTaskLevel::LEVEL_0);
        return;
    }
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("scene.darkmoon.cannotplay")), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> SceneDarkMoon::PlayDarkMoon(int32_t stageNum) {
    engine::Ref<SceneDarkMoon> self(*this);
    const std::shared_ptr<Models::DarkMoon> darkMoon = currentDarkMoon;
    if (!darkMoon) co_return;
    // Stays on while the options open. It is lifted by AnimationBeforOpen, or at the end here if
    // there is no popup.
    SetBlock(true);
    const Models::RewardItem price =
        DarkMoonHelper::GetStagePrice(*darkMoon, stageNum, Helper::AstralBoostHelper::GetUserDarkMoonAstrakBoostStep(), false);
    // Passing `this` gives the popup the scene as its IGlobalPlayOption, the interface that
    // declares AnimationBeforOpen and PlayOptionCloseAction.
    auto options = PopupManager::ShowPopupAsync<PopupGlobalPlayOption2>(PopupGlobalPlayOption2Args(darkMoon, stageNum, this, price), false,
                                                                        IndicatorFlags::DO_NOT_OVERRIDE);
    co_await options;
    // A popup that never opened cannot give the touches back itself.
    if (self && !options.Popup()) SetBlock(false);
}

engine::Task<void> SceneDarkMoon::DarkMoonRandomPlayAsync() {
    engine::Ref<SceneDarkMoon> self(*this);
    auto random = PopupManager::ShowPopupAsync<PopupDarkMoonRandomPlay>(PopupDarkMoonRandomPlayArgs(isThumbMode), true,
                                                                       IndicatorFlags::DO_NOT_OVERRIDE);
    co_await random;
    // Goes on only if the first popup opened and ended with a result; a cancelled draw leaves the
    // screen as it was.
    if (!self || !random.Popup() || !random.Popup()->Result || !currentDarkMoon) co_return;
    const int64_t mapID = random.Popup()->ResultMapID;
    // Opens the options by map ID, with no stage number or price, unlike PlayDarkMoon.
    auto options = PopupManager::ShowPopupAsync<PopupGlobalPlayOption2>(PopupGlobalPlayOption2Args(currentDarkMoon, mapID, this), false,
                                                                        IndicatorFlags::DO_NOT_OVERRIDE);
    co_await options;
}

void SceneDarkMoon::OnClickRandomPlay() { LoomTaskExtension::Run(DarkMoonRandomPlayAsync(), VodiVoza::LoomTaskLevel::LEVEL_0); }

void SceneDarkMoon::OnClickDarkMoonShop() {
    // With no rerun maps for the mode, the tap gives neither sound nor popup.
    if (DarkMoonHelper::GetRerunMapIDList(isThumbMode).empty()) return;
    SceneManager::PlaySfx("sfx/sfx_deco_in");
    PopupManager::ShowPopup<PopupDarkMoonRerunShop>(PopupDarkMoonRerunShopArgs(isThumbMode), false, IndicatorFlags::DO_NOT_OVERRIDE);
}

void SceneDarkMoon::OnClickShowRank() {
    if (ControlDarkMoonRank) LoomTaskExtension::Run(ControlDarkMoonRank->SetupRankingAsync(currentDarkMoon), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void SceneDarkMoon::ShowPopupDarkMoonGudie() {
    PopupManager::ShowPopup<PopupBigAlert>(PopupBigAlertArgs(DarkMoonHelper::GetDarkMoonGuide(), ""), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

void SceneDarkMoon::ShowDarkMoonGuideFirst() {
    if (!UserConfigs::IsFirstDarkMoon.Value()) return;
    // Cleared before the popup is shown, so the guide opens by itself only once.
    UserConfigs::IsFirstDarkMoon.SetValue(false);
    ShowPopupDarkMoonGudie();
}

engine::Task<void> SceneDarkMoon::MoveToLobby() {
    engine::Ref<SceneDarkMoon> self(*this);
    // Neither block is lifted here: both stay on through the fade until the switch to the lobby,
    // so a second tap can't start another exit.
    SetBlock(true);
    Indicator::SetPreventTouchIndiciatorAll(true);
    SceneManager::PlaySfx("sfx/sfx_button_back");
    co_await AnimationFadeOutClose();
    if (self) SceneManager::SceneTo<SceneLobby>(nullptr, SceneLoadingType::NONE);
}

// The back key closes the ranking when it is open, else leaves as the back button does; while touches
// are blocked it waits as taps do.
void SceneDarkMoon::OnBackKey() {
    if (ControlPreventTouch && ControlPreventTouch->IsPreventActive()) return;
    if (ControlDarkMoonRank && ControlDarkMoonRank->RectMainRoot && ControlDarkMoonRank->RectMainRoot->ActiveInHierarchy()) {
        // Goes through the button, so the key runs whatever a tap on it would.
        CButton::ClickIfShown(ControlDarkMoonRank->ButtonBack.Get());
        return;
    }
    CButton::ClickIfShown(ButtonBack.Get());
}

// No count of nested blocks is kept here, so a path that turns the block on has to lead to a call
// that turns it off or to a scene switch.
void SceneDarkMoon::SetBlock(bool on) {
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(on);
}

}  // namespace Tonvale::UI
