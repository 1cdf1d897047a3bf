/*
 * Takes a click on the ready button through to the play scene. The click is checked against the
 * play type, courses and friend rooms leave for their own routines, and for the rest the chart is
 * looked up and a task is started that ends in either the normal or the event-play start. Both
 * starts fill a parameter bag, wait for audio, cover and loading, then switch scene and close the
 * popup. They share targetMap, currentPlayListTrack, playType and param, so the chart must be set
 * before the normal start runs. Each wait can outlive the popup, which is why a reference to it is
 * tested before its members are used again.
 */
#include "play/options/PopupGlobalPlayOption2.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "features/course/DarkMoonHelper.h"
#include "features/events/EventPlayHelper.h"
#include "features/events/SpecialEventHelper.h"
#include "features/lobby/tutorials/TutorialHelper.h"
#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "features/shop/ProductHelper.h"
#include "engine/render/Texture.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/ScenePlayList.h"
#include "features/songs/astral/AstralBoostHelper.h"
#include "features/songs/popups/PopupDownloadAssets.h"
#include "features/story/player/PopupStory2.h"
#include "frame/data/CacheHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupAprilFoolsDayYesNo.h"
#include "frame/popups/PopupBrambulNotice.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/characters/Skills.h"
#include "models/course/DarkMoon.h"
#include "models/lab/LabMission.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "play/options/PlayOptionSteps.h"
#include "net/play/ApiPlayStart.h"
#include "play/scene/SceneGamePlay.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// The guest artists' character skills that move the play to the artist's own track.
constexpr std::array<std::string_view, 3> kTrackSwitchSkills = {
    "skill.rootcharacter.salvemo.reverse.3", "skill.rootcharacter.arnoth.reverse.3", "skill.rootcharacter.zoth.reverse.3"};

// The modes the option widgets show.
GameMode StartGameMode(const PopupGlobalPlayOption2& popup) {
    // The mode is read from the widget at each call, so the server request and the scene
    // parameters each ask for it anew. A popup without the widget counts as NONE.
    return popup.ControlOptionPatternMode ? popup.ControlOptionPatternMode->GameMode : GameMode::NONE;
}

RestrictionMode StartRestrictionMode(const PopupGlobalPlayOption2& popup) {
    return popup.ControlOptionGameRestictionMode ? popup.ControlOptionGameRestictionMode->RestrictionMode : RestrictionMode::NONE;
}

}  // namespace

// The order of the branches matters: a course has no track, so it has to leave before the last
// branch, which drops a click without one. The started tasks are not waited for, and the method
// returns while they run.
void PopupGlobalPlayOption2::ClickGameStart() {
    const int32_t mode = currentDifficultiMode;
    if (IsDarkareaMode()) {
        LoomTaskExtension::Run(DarkAreaStartAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
        return;
    }
    if (playType == Models::PlayType::DARKMOON) {
        // A dark-moon play is tested as a whole and skips the slot and lock tests below. A stage
        // without a chart is stopped later, when GameStart finds targetMap empty.
        if (!darkMoon || !Helper::DarkMoonHelper::IsCanPlayDarkMoon(*darkMoon)) {
            PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("scene.darkmoon.cannotplay")), true,
                                                IndicatorFlags::DO_NOT_OVERRIDE);
            return;
        }
    } else if (playType == Models::PlayType::PLAY_WITH_FIREND) {
        // In a friend room the button only reports this player as ready; no chart is looked up and
        // no start task runs from here.
        PlayWithFriendReady();
        return;
    } else {
        // IsSlot has to come before the cast, because mode then indexes the per-difficulty arrays
        // and a negative value would turn into a huge index.
        if (!currentPlayListTrack || !PlayListTrack::IsSlot(mode)) return;
        const auto slot = static_cast<std::size_t>(mode);
        if (currentPlayListTrack->Difficultys[slot] < 1) return;
        // From the song list the track's own flags decide whether the slot is locked; a popup
        // opened from elsewhere asks the helper instead.
        const bool locked = sceneRoot == SceneRoot::SCENE_PLAYLIST
                                ? !currentPlayListTrack->IsCanPlay[slot]
                                : PlayListHelper::IsLockFromNotPlayList(*currentPlayListTrack, mode);
        if (locked) return;
    }
    // GameStart reads targetMap, so it is set before the task starts. It may end up empty, which
    // GameStart reports, and the event play replaces it with its own chart.
    SetTargetMap(mode);
    LoomTaskExtension::Run(GameStartAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupGlobalPlayOption2::GameStartAsync() {
    // This reference turns false once the popup is destroyed. After a wait it must be tested
    // before any member is touched, since the coroutine itself keeps running.
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    co_await Helper::TutorialHelper::ShowFirstGamePlayTutorial();
    if (!self) co_return;
    // This block covers the whole screen and is lifted at the end of the method, also when the
    // popup has gone or a start gave up early. A return added between the two would leave touch
    // blocked.
    Indicator::SetPreventTouchIndiciatorAll(true);
    bool aprilFools = false;
    if (playType == Models::PlayType::FREE_PLAY && Helper::EventPlayHelper::IsAprilFoolsCanPlay()) {
        auto notice = PopupManager::ShowPopupAsync<PopupBrambulNotice>(PopupBrambulNoticeArgs(L::Get("scene.challenge.brambul")),
                                                                       true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await notice;
        // A notice that is no longer there counts as a refusal, so the normal start follows.
        aprilFools = notice.Popup() && notice.Popup()->Result;
    }
    if (self) {
        // This is the popup's own blocker, separate from the screen-wide one. The start routines
        // lift it on their failure paths and leave it on when the scene switches.
        SetPreventTouch(true);
        if (aprilFools)
            co_await AprilFoolsPlay();
        else
            co_await GameStart();
    }
    Indicator::SetPreventTouchIndiciatorAll(false);
}

// Checks run from local to remote: chart, audio, cost, then the server request. Only after the
// server has agreed are the cover loaded and the scene parameters filled, because a triggered
// skill may still change the track. A failure before the switch leaves the popup open for another
// try.
engine::Task<void> PopupGlobalPlayOption2::GameStart() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    // Worked out first because playType may become ADMIN further down, and the answer depends on
    // it.
    const bool canRetry = IsCanRetry();
    SceneManager::PlaySfx("sfx/sfx_playstart");
    // A new bag for each attempt keeps values of an earlier failed start, such as its play token,
    // out of this one.
    param = std::make_shared<VodiVoza::UI::SceneParameters>();
    if (addParam) param->AddAll(*addParam);
    const std::shared_ptr<User> user = Global::User();
    if (!user || !currentPlayListTrack || !currentPlayListTrack->Track || !targetMap) {
        Log::Error("play not started: no chart to play");
        SetPreventTouch(false);
        co_return;
    }

    // Waiting for the audio before the request means that a track whose audio is not ready never
    // asks the server for a play.
    auto audio = PlayOptionSteps::AudioReady(currentPlayListTrack->Track);
    const bool audioReady = co_await audio;
    if (!self) co_return;
    if (!audioReady) {
        SetPreventTouch(false);
        co_return;
    }

    if (ControlPlayListReady)
        for (const auto& cost : ControlPlayListReady->CostRewardItemList()) {
            // Holding exactly the cost is enough: a cost of 10 passes with 10 held and fails with
            // 9. The first cost that falls short ends the start, so only one popup is shown.
            if (!cost || cost->Value <= user->GetItemAmount(cost->Key())) continue;
            // Touch is given back before the popup is waited for. Nothing of this object is used
            // afterwards, so no liveness test follows.
            SetPreventTouch(false);
            auto notEnough = Helper::ProductHelper::ShowPopupNotEnoughMoney(cost->Key());
            co_await notEnough;
            co_return;
        }

    // Unlike the offer in GameStartAsync, this question does not change the chart. Either answer
    // goes on with the play; a yes adds the flag, and a no leaves the key out.
    if (playType == Models::PlayType::FREE_PLAY && Helper::SpecialEventHelper::IsSepcialEventOpen(SpecialEventType::FOOLS_DAY) &&
        Helper::SpecialEventHelper::IsSpecalEventApply(SpecialEventType::FOOLS_DAY)) {
        auto question = PopupManager::ShowPopupAsync<PopupAprilFoolsDayYesNo>(
            PopupAprilFoolsDayYesNoArgs(L::Get("popup.globalplayoption.aprilfoolsday")), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await question;
        if (!self) co_return;
        if (question.Popup() && question.Popup()->Result) param->AddData("isAprilFoolsDay", true);
    }

    int32_t astralBoostStep = 0;
    // The change is made on the member, so the request, the scene parameters and the play-start
    // event all carry ADMIN, and the later tests for DARKMOON and ROZEZUZ_CURATION no longer match
    // for this user.
    if (user->Permission == 1) playType = Models::PlayType::ADMIN;

    // A guest play sends no request, so its parameters hold no play token, public key or triggered
    // skills, and its boost step stays 0.
    if (!user->IsGuest) {
        // The song list takes precedence over the play type. A play from elsewhere that is not a
        // dark-moon one keeps step 0.
        if (sceneRoot == SceneRoot::SCENE_PLAYLIST)
            astralBoostStep = Helper::AstralBoostHelper::GetUserAstralBoostStepMaxResult();
        else if (playType == Models::PlayType::DARKMOON)
            astralBoostStep = Helper::AstralBoostHelper::GetUserDarkMoonAstrakBoostStep();
        auto start = std::make_shared<Api::ApiPlayStart>(playType, StartGameMode(*this), StartRestrictionMode(*this), lunaticMode,
                                                         *currentPlayListTrack->Track, *targetMap, user->Token,
                                                         ControlPlayListReady ? ControlPlayListReady->GetEventType() : EventType::NONE,
                                                         ControlPlayListReady ? ControlPlayListReady->GetEventID() : 0, astralBoostStep);
        co_await start->Send();
        if (!self) co_return;
        // The missing response is tested first in both conditions, as the later parts read through
        // it. The server's own message is shown only if the network call itself succeeded.
        if (!start->Response || !start->Response->IsSucceed) {
            const std::string message = !start->Response || !start->Response->IsNetworkSucceed ? L::Get("scene.message.networkerror")
                                                                                                : start->Response->Message;
            auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(message), true, IndicatorFlags::DO_NOT_OVERRIDE);
            co_await alert;
            if (self) SetPreventTouch(false);
            co_return;
        }
        if (start->TriggeredSkills && start->TriggeredSkills->character) {
            const Models::SkillTriggered& skill = *start->TriggeredSkills->character;
            const bool switchesTrack = skill.skillItemKey && std::find(kTrackSwitchSkills.begin(), kTrackSwitchSkills.end(),
                                                                       *skill.skillItemKey) != kTrackSwitchSkills.end();
            // The request above was sent with the chosen track; the switch affects what is loaded
            // and played from here on. It needs one of the listed skills, the show flag and option
            // 0 together.
            if (switchesTrack && skill.showSkillOnPopup && skill.option == 0) SetOtherTrackAndMap(skill.trackPk);
        }
        param->AddData("playToken", start->PlayToken.value_or(""));
        param->AddData("pubKey", start->PublicKey.value_or(""));
        if (start->TriggeredSkills) param->AddData("skillTriggered", *start->TriggeredSkills);
    }

    // Read only now, after a possible switch by a skill; taken earlier, the cover and the
    // parameters would belong to the track the player picked.
    const std::shared_ptr<const Models::Track> track = currentPlayListTrack->Track;
    auto coverDownload = PlayOptionSteps::DownloadCover(track);
    std::shared_ptr<engine::Texture> cover = co_await coverDownload;
    if (!self) co_return;

    param->AddData("playType", playType);
    param->AddData("track", *track);
    param->AddData("map", targetMap);
    param->AddData("restrictionMode", StartRestrictionMode(*this));
    param->AddData("gameMode", StartGameMode(*this));
    param->AddData("lunaticMode", lunaticMode);
    param->AddData("coverTexture", cover);
    param->AddData("sceneRoot", sceneRoot);
    param->AddData("eventType", ControlPlayListReady ? ControlPlayListReady->GetEventType() : EventType::NONE);
    param->AddData("eventID", ControlPlayListReady ? ControlPlayListReady->GetEventID() : 0);
    param->AddData("retry", canRetry);
    param->AddData("astralBoostStep", astralBoostStep);
    // These values live in the song-select scene, so they are passed on only while that scene is
    // there.
    if (IsFestival() && scenePlayList) {
        param->AddData("stepDoRhythmGameValue", scenePlayList->stepDoRhythmGameValue);
        param->AddData("stepWhatRhythmGameValue", scenePlayList->stepWhatRhythmGameValue);
        param->AddData("stepDetailGameValue", scenePlayList->stepDetailGameValue);
    }

    // A missing profile, mission or pack only skips the story, and the play goes on. Both pointers
    // lead into the user's lists, so they are used up before the wait, and the popup gets its own
    // copy of the pack.
    if (playType == Models::PlayType::ROZEZUZ_CURATION) {
        const std::shared_ptr<Models::UserProfile> profile = user->Profile();
        const int64_t missionID = profile ? profile->OnResearchLabMissionPkOrZero : 0;
        const Models::LabMission* mission =
            FirstOf(user->LabMissions, [&](const Models::LabMission& m) { return m.LabMissionID == missionID; });
        const Models::Pack* pack =
            mission ? FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == mission->PackID; }) : nullptr;
        if (mission && pack) {
            auto story = PopupManager::ShowPopupAsync<PopupStory2>(
                PopupStory2Args("beforelabmissioncuration", std::make_shared<const Models::Pack>(*pack), mission->Order, false, true),
                true, IndicatorFlags::DO_NOT_OVERRIDE);
            co_await story;
            if (!self) co_return;
        }
    }

    AmplitudeManager::SendLazy(AmplitudeEventPlayStart(Models::PlayTypeName(playType), track->PackID, track->TrackID,
                                                       targetMap->Mode(), targetMap->Difficulty()));
    auto loading = SceneManager::GamePlayLoading(*track);
    co_await loading;
    if (!self) co_return;
    SceneManager::SceneTo<SceneGamePlay>(param);
    // Raised before the close, so that a back key from here on counts as pressed on an ending
    // popup.
    IsEnd = true;
    Close();
}

// This path shows no cost check and sends no start request. It replaces targetMap but leaves
// currentPlayListTrack and the popup's playType alone; the event's play type goes only into the
// parameters.
engine::Task<void> PopupGlobalPlayOption2::AprilFoolsPlay() {
    engine::Ref<PopupGlobalPlayOption2> self(*this);
    const std::shared_ptr<User> user = Global::User();
    targetMap = Helper::EventPlayHelper::GetAprilFoolsMap();
    // The search reads targetMap inside its test, so it runs only when both the user and the map
    // exist.
    const Models::Track* found =
        user && targetMap ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == targetMap->TrackID(); }) : nullptr;
    if (!found) {
        SetPreventTouch(false);
        Log::Error("no event-play chart to play");
        co_return;
    }
    // Copied because the found track sits in the user's list, and the waits below could outlast
    // that entry.
    const auto track = std::make_shared<const Models::Track>(*found);
    param = std::make_shared<VodiVoza::UI::SceneParameters>();
    auto audio = PlayOptionSteps::AudioReady(track);
    const bool audioReady = co_await audio;
    if (!self) co_return;
    if (!audioReady) {
        SetPreventTouch(false);
        co_return;
    }
    auto coverDownload = PlayOptionSteps::DownloadCover(track);
    std::shared_ptr<engine::Texture> cover = co_await coverDownload;
    if (!self) co_return;
    param->AddData("playType", Models::PlayType::EVENT_PLAY);
    param->AddData("track", *track);
    param->AddData("map", targetMap);
    // The modes are fixed here, whatever the option widgets show, and a retry is allowed without
    // asking IsCanRetry.
    param->AddData("restrictionMode", RestrictionMode::NONE);
    param->AddData("gameMode", GameMode::NONE);
    param->AddData("lunaticMode", false);
    param->AddData("coverTexture", cover);
    param->AddData("sceneRoot", sceneRoot);
    param->AddData("retry", true);
    if (Helper::EventPlayHelper::IsAprilFoolsFixNoteSpeed(track->TrackID)) {
        param->AddData("isFixedSpeed", true);
        param->AddData("fixedSpeedValue", Helper::EventPlayHelper::APRIL_FOOLS_FIX_NOTESPEED);
    }
    auto loading = SceneManager::GamePlayLoading(*track);
    co_await loading;
    if (!self) co_return;
    SceneManager::SceneTo<SceneGamePlay>(param);
    IsEnd = true;
    Close();
}

void PopupGlobalPlayOption2::SetTargetMap(int32_t mode) {
    // Cleared first, so a failed lookup leaves no chart instead of the previous one. For a track
    // with charts at modes 1 and 2 only, asking for 3 gives none.
    targetMap = nullptr;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !currentPlayListTrack || !currentPlayListTrack->Track) return;
    const int64_t trackID = currentPlayListTrack->Track->TrackID;
    if (const Models::Map* map =
            FirstOf(user->Maps, [&](const Models::Map& m) { return m.TrackID() == trackID && m.Mode() == mode; }))
        targetMap = std::make_shared<Models::Map>(*map);
}

// Changes the track and the chart together or not at all, so the two cannot end up belonging to
// different tracks.
void PopupGlobalPlayOption2::SetOtherTrackAndMap(int64_t trackPk) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !targetMap) return;
    const Models::Track* track = FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackPk; });
    if (!track) return;
    const auto chartAt = [&](int32_t mode) {
        return FirstOf(user->Maps, [&](const Models::Map& m) { return m.TrackID() == trackPk && m.Mode() == mode; });
    };
    int32_t mode = targetMap->Mode();
    const Models::Map* chart = chartAt(mode);
    if (!chart || chart->MapFileName().empty()) {
        // When the other track lacks the chart, or its file name is empty, a lower mode is tried
        // once: 5 becomes 2, and 6 or 7 becomes 4. Other modes stay as they are, so the second
        // lookup repeats the first.
        if (mode == 5) mode = 2;
        else if (mode == 6 || mode == 7) mode = 4;
        chart = chartAt(mode);
    }
    // A track without a chart to play keeps the chosen track and chart.
    if (!chart || chart->MapFileName().empty()) {
        // The logged mode is the one tried last: a chosen 7 is logged as 4.
        Log::Warning("the skill's track {0} has no chart at mode {1}; the chosen track is played", trackPk, mode);
        return;
    }
    currentPlayListTrack = std::make_shared<PlayListTrack>(std::make_shared<const Models::Track>(*track));
    targetMap = std::make_shared<Models::Map>(*chart);
}

bool PopupGlobalPlayOption2::IsCanRetry() const {
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest) return false;
    if (ControlPlayListReady && ControlPlayListReady->IsEventOn()) return false;
    switch (playType) {
        case Models::PlayType::FREE_PLAY:
        case Models::PlayType::TRIALTICKET:
        case Models::PlayType::REZI_ALBUM:
        case Models::PlayType::AD_PLAY:
            return true;
        default:
            // This relies on the numeric order of PlayType: a type placed above DARKMOON can be
            // retried without a case of its own, while DARKMOON and those below it cannot unless
            // listed. Reordering the enumeration changes the answer.
            return playType > Models::PlayType::DARKMOON;
    }
}

}  // namespace Tonvale::UI
