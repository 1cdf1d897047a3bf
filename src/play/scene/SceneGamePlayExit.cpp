// The end of a play: the one entry `Exit`, the end flows of a single play and of an ad play with their
// result bags and routes, and the way out after a play that could not start.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/characters/SceneCollection.h"
#include "features/course/SceneDarkMoon.h"
#include "features/gacha/SceneGacha.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/lobby/SceneLobby.h"
#include "features/missions/SceneAchievement.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/ScenePlayList.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "features/story/mode/SceneZovePartSelect.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/services/CFirebaseEvent.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Util.h"
#include "frame/routes/Routes.h"
#include "frame/settings/UserConfigs.h"
#include "engine/core/Application.h"
#include "models/festival/KioskPlayRecord.h"
#include "models/account/UserProfile.h"
#include "models/play/AstralRating.h"
#include "net/User.h"
#include "net/WebRequest.h"
#include "net/WebResponse.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/IngameLogic.h"
#include "play/field/view/hud/ControlIngameHp.h"
#include "net/play/SafeApiADPlayEnd.h"
#include "net/play/SafeApiPlayEnd.h"
#include "play/result/SceneResult3.h"
#include "play/scene/SceneGamePlay.h"
#include "play/scene/SceneGamePlayEndSteps.h"
#include "ui/kit/widgets/TouchManager.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;
using VodiVoza::UI::SceneParameters;

// The grade counts, misses and combo that a play end reports.
struct PlayEndCounts {
    // PlayEndCountsOf fills these by position in a braced list, so the order of the fields is part
    // of its contract: swapping two of them would swap the reported numbers with no compile error,
    // as all are int32_t.
    int32_t perfect = 0;
    int32_t great = 0;
    int32_t good = 0;
    int32_t miss = 0;
    int32_t maxCombo = 0;
};
PlayEndCounts PlayEndCountsOf(const IngameLogic* logic) {
    // Without a logic all five counts stay at their zero defaults, so the end flows can still
    // build a request or a kiosk record.
    if (logic == nullptr) return {};
    // Grade index 0 is perfect, 1 great and 2 good; misses and combo come from fields of the
    // logic, not from a grade index.
    return {logic->GetGradeCount(0), logic->GetGradeCount(1), logic->GetGradeCount(2), logic->MissCount, logic->MaxCombo};
}

// A play without a token sends none.
std::optional<std::string> TokenOfPlayEnd(const std::string& playToken) {
    // The empty string is this scene's mark for having no token; it becomes nullopt here so that
    // the request can tell an absent token from a present one.
    return playToken.empty() ? std::nullopt : std::optional<std::string>(playToken);
}

// "play.failtorecord": true when the player asks to send again.
engine::Task<bool> AskToResendPlayEnd() {
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("play.failtorecord")), true,
                                                             VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    const PopupYesNo* answer = question.Popup();
    // A popup that is no longer there counts as a no, which DeliverPlayEnd turns into DECLINED.
    co_return answer != nullptr && answer->Result;
}

// One send of a play's end, flagging its end.
engine::Task<void> SendFlaggingItsEnd(std::shared_ptr<VodiVoza::WebRequest> request, std::shared_ptr<bool> ended) {
    // The flag is set after Send has finished, whether the reply was good or bad; a send that is
    // stopped earlier leaves it false. The parameters are taken by value because this coroutine
    // runs beside its caller and must own what it uses.
    co_await request->Send();
    *ended = true;
}

// Stops the send when the flow that waits for it goes, so no transfer outlives the play.
struct StopsTheSend {
    engine::TaskHandle sending;
    // Runs on every way out of SendAskingWhileItHangs, including the destruction of its suspended
    // coroutine frame, which no statement at the end of the function could cover.
    ~StopsTheSend() { sending.Stop(); }
};

// Sends the play's end once; whenever `patience` seconds pass with no reply, the player is asked whether to
// keep waiting for it or to send it again ("play.endwaiting"). A reply that comes while the question is
// open answers it. True once the send has ended; false when the player chose to send again, the running
// send then stopped.
engine::Task<bool> SendAskingWhileItHangs(std::shared_ptr<VodiVoza::WebRequest> request, int32_t patience) {
    // Shared between the sending coroutine and the wait conditions below, each of which holds its
    // own pointer, so the flag stays valid whichever of them goes first.
    auto ended = std::make_shared<bool>(false);
    const StopsTheSend stop{engine::Run(SendFlaggingItsEnd(request, ended))};
    for (;;) {
        // The deadline is set anew on each round, so the patience counts from the player's answer
        // and not from the last question. With a patience of 10, a question opened at second 10
        // and answered with "wait" at second 13 is followed by the next one at second 23.
        const double askAt = engine::Time::RealtimeSinceStartupAsDouble() + patience;
        engine::WaitUntil patienceEnds([ended, askAt] { return *ended || engine::Time::RealtimeSinceStartupAsDouble() >= askAt; });
        co_await patienceEnds;
        // The wait ends on either condition; the flag tells which one, and a finished send needs
        // no question.
        if (*ended) co_return true;
        auto question = PopupManager::ShowPopupAsync<PopupYesNo>(
            PopupYesNoArgs(L::Get("play.endwaiting"), "play.endwaiting.resend", "play.endwaiting.wait"), true,
            VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        // The question is not simply awaited, because the send goes on behind it and its end has
        // to close the question too.
        engine::WaitUntil answeredOrEnded([ended, question] { return *ended || question.IsFinished(); });
        co_await answeredOrEnded;
        // Still open here means that the send ended first. The popup is closed and then awaited,
        // so that it is gone before DeliverPlayEnd shows an alert or a question of its own.
        if (!question.IsFinished()) {
            if (PopupYesNo* open = question.Popup()) PopupManager::ClosePopup(open);
            co_await question;
        }
        // Tested before the answer: if the send ends while the player presses resend, its reply is
        // used and no second send starts.
        if (*ended) co_return true;
        const PopupYesNo* answer = question.Popup();
        // True means resend. A "wait" or a missing popup falls through to the next round with the
        // same send still running.
        if (answer != nullptr && answer->Result) co_return false;
    }
}

// The analytics of a play's end: "PLAY_END" for every recorded play, and "FreePlayEnd" for a free play.
void SendPlayEndAnalytics(Models::PlayType playType, const Models::Track& track, int32_t mode, int32_t difficulty,
                          IngameEndState endState) {
    // Both flags must be set before the event goes out; the free-play event below does not depend
    // on them. The end state is the one the end flow settled on, so a play whose delivery was
    // refused is reported as ABANDON.
    if (AmplitudeManager::isAmplitudeInitiated && AmplitudeManager::isAmplitudeUserSetted)
        AmplitudeManager::SendLazy(AmplitudeEventPlayEnd(Models::PlayTypeName(playType), track.PackID, track.TrackID, mode, difficulty, endState));
    if (playType == Models::PlayType::FREE_PLAY) CFirebaseEvent("FreePlayEnd").Send();
}

}  // namespace

// The message is taken by value since the coroutine may outlive the caller's string. It returns
// once the alert has closed, so a caller that awaits it changes scene after the player has read
// the message.
engine::Task<void> AlertPlayEndRefused(std::string message) {
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(message)), true,
                                                          VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

engine::Task<PlayEndDelivery> DeliverPlayEnd(std::shared_ptr<VodiVoza::WebRequest> request, bool alertRefusal) {
    // The player, not a silent retry, decides whether to go on waiting: asked after each time-out the
    // request names, while the transfer itself may run as long as the four attempts did.
    request->Attempts = 1;
    // Read before Timeout is overwritten, and outside the loop, so that resends do not multiply it
    // again. With a Timeout of 10 and a MaxAttempts of 4 the player is asked every 10 seconds
    // while one transfer may take 40. The request is left changed, so passing the same one to a
    // second call would start from 40.
    const int32_t patience = request->Timeout;
    request->Timeout = patience * VodiVoza::WebRequest::MaxAttempts;
    for (;;) {
        const bool answered = co_await SendAskingWhileItHangs(request, patience);
        // The player has already chosen to send again in the waiting question, so the next send
        // starts at once, without looking at a response or asking a second time.
        if (!answered) continue;
        const std::shared_ptr<VodiVoza::WebResponse> response = request->Response;
        // Only the server's envelope refuses; no reply, a server error, an error page or a cut body may
        // have lost a play the server never recorded, or recorded without the player hearing of it.
        if (response && !response->IsNetworkFailure()) {
            // By here the server has answered with an envelope, so both outcomes are final and
            // leave the loop: a refusal would not change by sending the same end again.
            if (response->IsSucceed) co_return PlayEndDelivery::SENT;
            if (alertRefusal) co_await AlertPlayEndRefused(response->Message);
            co_return PlayEndDelivery::REFUSED;
        }
        // The reply layer's network-error alert is closed before the question, so none is left behind.
        const std::shared_ptr<const engine::CustomYieldInstruction> alert = response ? response->NetworkErrorAlert() : nullptr;
        if (alert) co_await *alert;
        const bool resend = co_await AskToResendPlayEnd();
        // The single way to DECLINED: no readable reply came and the player does not want another
        // try. The server may still have recorded the play.
        if (!resend) co_return PlayEndDelivery::DECLINED;
    }
}

void QueueAstralRatingOfPlayEnd(const Models::AstralRating& rating) {
    const auto user = Global::User();
    if (!user || !user->Profile()) return;
    // The ratings are changed on a clone that is handed over through SetProfile, so holders of the
    // current profile never see it half updated.
    std::shared_ptr<Models::UserProfile> profile = user->Profile()->GetClone();
    bool changed = false;
    const auto update = [&](bool needUpdate, bool shown, float& stored, float updated, const char* title) {
        // Both conditions are needed: a rating that the profile hides gets no toast, and its
        // stored value stays as it was too.
        if (!needUpdate || !shown) return;
        // Built before the stored value is overwritten, because the toast needs the old number as
        // its starting point; `stored` refers straight into the cloned profile.
        ToastMessage toast(title, "{0}", "{0}", stored, updated, "N2", -1.0f);
        toast.PlaySFX_ON = true;
        toast.PlaySFX = "sfx/sfx_result_nr";
        ToastMessageManager::AddMessage(std::move(toast));
        stored = updated;
        changed = true;
    };
    update(rating.ThumbAstralRatingNeedUpdate, profile->ShowThumbRating, profile->ThumbAstralRating,
           rating.UpdatedThumbAstralRating, "Thumb Astral Rating");
    update(rating.MultiAstralRatingNeedUpdate, profile->ShowMultiRating, profile->MultiAstralRating,
           rating.UpdatedMultiAstralRating, "Multi Astral Rating");
    // With neither rating changed the clone is dropped and the user keeps the present profile.
    if (changed) user->SetProfile(std::move(profile));
}

engine::Task<void> SceneGamePlay::Exit(IngameEndState endState, bool isDead) {
    // Lets one end run at a time: a second call while the first waits for the server or for an
    // answer returns at once. The single and ad flows clear the flag again when the player
    // declines to resend, so that Exit can be entered once more.
    if (apiProgressing) co_return;
    apiProgressing = true;
    exitEndState = endState;
    exitIsDead = isDead;
    Log::Trace("play ended ({0}, dead {1})", static_cast<int32_t>(endState), isDead);
    // Both are stopped before the first co_await, so neither can carry on with the play while the
    // end waits on the server or the player.
    iEnumeratorUnPauseProgressing.Stop();
    iEnumeratorCountDown.Stop();
    // Done before the branches below, since they read the score and counts from the logic.
    if (const auto& logic = Logic()) logic->Ceiling();
    if (UI && UI->AudioPlayer) UI->AudioPlayer->Stop();
    switch (playType) {
        case Models::PlayType::DARK_AREA: co_await CoursePlayEnd(endState); co_return;
        case Models::PlayType::REZI_ALBUM: co_await ReziAlbumPlayEnd(endState); co_return;
        // A friend play's end travels over the room's socket.
        case Models::PlayType::PLAY_WITH_FIREND: PlayWithFriendEnd(endState); co_return;
        case Models::PlayType::AD_PLAY: co_await AdPlayEnd(endState); co_return;
        // Takes each type not named above. ADMIN and EVENT_PLAY come here as well, but
        // IsCanApiPlayEnd keeps them from sending anything.
        default: co_await SinglePlayEnd(endState, isDead); co_return;
    }
}

Models::KioskPlayRecord SceneGamePlay::KioskPlayOf(IngameEndState endState, bool isDead) const {
    const std::shared_ptr<IngameLogic> logic = Logic();
    const PlayEndCounts counts = PlayEndCountsOf(logic.get());
    Models::KioskPlayRecord play;
    play.mapID = currentMap ? currentMap->MapID() : 0;
    play.trackID = track.TrackID;
    play.title = track.Title;
    play.speed = UserConfigs::NoteSpeed.Value();
    // The record's rate is the logic's Score, while its score further down is computed from the
    // perfect, great and good counts; the two must not be exchanged.
    play.rate = logic ? logic->Score : 0.0;
    play.perfect = counts.perfect;
    play.great = counts.great;
    play.good = counts.good;
    play.miss = counts.miss;
    play.maxcombo = counts.maxCombo;
    play.score = Util::GetScore(counts.perfect, counts.great, counts.good);
    // SinglePlayEnd passes its end state after the delivery, so an end that was refused or
    // declined is logged as ABANDON here.
    play.endstate = static_cast<int32_t>(endState);
    play.hpValue = CurrentHp();
    play.isDead = isDead;
    play.platform = engine::Application::Platform();
    play.stepDoRhythmGameValue = Step_DoRhythmGameValue;
    play.stepWhatRhythmGameValue = Step_WhatRhythmGameValue;
    play.stepDetailGameValue = Step_DetailGameValue;
    return play;
}

// Decides whether SinglePlayEnd contacts the server at all. When false, the flow goes on to its
// scene change with no new record and with the members as they stand.
bool SceneGamePlay::IsCanApiPlayEnd() const {
    const auto user = Global::User();
    if (!user || user->IsGuest) return false;
    return playType != Models::PlayType::ADMIN && playType != Models::PlayType::EVENT_PLAY;
}

engine::Task<void> SceneGamePlay::SinglePlayEnd(IngameEndState endState, bool isDead) {
    // The scene can go away during any co_await in this flow, so `self` is tested after each one
    // before a member is touched.
    engine::Ref<SceneGamePlay> self(this);
    Models::Skills retrySkills;
    bool newRecord = false;
    if (IsCanApiPlayEnd()) {
        const auto user = Global::User();
        const std::shared_ptr<IngameLogic> logic = Logic();
        const PlayEndCounts counts = PlayEndCountsOf(logic.get());
        // Kept in this frame through its shared pointer, because the reply's values are read from
        // the request itself once DeliverPlayEnd returns.
        auto request = std::make_shared<Api::SafeApiPlayEnd>(
            track.TrackID, playType, logic ? logic->Score : 0.0, counts.perfect, counts.great, counts.good, counts.miss,
            counts.maxCombo, Util::GetScore(counts.perfect, counts.great, counts.good), endState, CurrentHp(),
            TokenOfPlayEnd(playToken), isDead, pubKey, TriggeredSkills, PlayListHelper::IsThumbByMode(mode), user->Token);
        const PlayEndDelivery delivery = co_await DeliverPlayEnd(request);
        if (!self) co_return;
        if (delivery == PlayEndDelivery::DECLINED) apiProgressing = false;
        // Whatever end was asked for, a play that was not accepted becomes ABANDON: a cleared play
        // then shows no result and a retry does not start. The skills for a retry are taken from
        // an accepted reply.
        if (delivery != PlayEndDelivery::SENT)
            endState = IngameEndState::ABANDON;
        else if (endState == IngameEndState::RETRY)
            retrySkills = request->RetryTriggeredSkills.value_or(Models::Skills());
        // The token just used is replaced by the one in the reply, or by an empty string if there
        // is none; a retry hands this value to the next play.
        playToken = request->PlayToken.value_or(std::string());
        EndTriggeredSkills = request->EndTriggeredSkills;
        if (request->BestRecord) {
            const int64_t mapID = currentMap ? currentMap->MapID() : 0;
            // The old bests must be read before the update below overwrites them, as the result
            // shows them as the last record. With a stored rate of 98.5 and a new one of 99.2,
            // lastBestRate is 98.5; after the update it would read 99.2 as well.
            lastBestRate = user->GetBestRate(mapID, lunaticMode);
            lastBestScore = user->GetBestScore(mapID, lunaticMode);
            if (lunaticMode)
                user->UpdateLunaticBestRecord(*request->BestRecord);
            else
                user->UpdateBestRecord(*request->BestRecord);
        }
        newRecord = request->IsNewRecord;
        // An empty list in the reply leaves the member as it was; the map items and unlocked
        // charts below follow the same rule.
        if (!request->UpdatedUserItems.empty()) playRewardItems = request->UpdatedUserItems;
        if (!request->UpdatedUserItemMaps.empty()) playRewardMapItems = request->UpdatedUserItemMaps;
        if (!request->UnlockedCharts.empty()) unlockedCharts = request->UnlockedCharts;
        if (playType != Models::PlayType::TRIALTICKET && request->AstralRating) QueueAstralRatingOfPlayEnd(*request->AstralRating);
        if (request->TeamCompetitionPoint) teamCompetitionPoint = std::make_shared<Models::ItemAmount>(*request->TeamCompetitionPoint);
        // Unlike the lists above, Exp is cleared when the reply has none, and the result bag then
        // leaves out its "exp" key.
        Exp = request->Exp ? std::make_shared<Models::Exp>(*request->Exp) : nullptr;
        SendPlayEndAnalytics(playType, track, mode, currentMap ? currentMap->Difficulty() : 0, endState);
    }
    // Stands outside the server block, so plays by guests and other unsent plays are logged too.
    if (Util::IsFestival() && UserConfigs::SaveResultToCSV.Value()) {
        co_await Routes::LogKioskPlay(KioskPlayOf(endState, isDead));
        if (!self) co_return;
    }
    // Built after the reply has been stored, because the bag takes rewards, bests and Exp from the
    // members.
    std::shared_ptr<SceneParameters> bag = SinglePlayResultBag(endState, newRecord);
    if (endState == IngameEndState::ABANDON) {
        TouchManager::SetTouchEffect(true);
        SceneToAbandonRoot(std::move(bag));
        co_return;
    }
    if (endState == IngameEndState::RETRY) {
        // These keys are added for a retry alone: the next play starts with the new token, the
        // same key and the skills that the server triggered for it.
        bag->AddData("playToken", playToken).AddData("pubKey", pubKey).AddData("skillTriggered", retrySkills);
        // The loading screen is awaited before the scene changes. This path, unlike the two
        // others, leaves the touch effect as it is, since another play follows.
        co_await SceneManager::GamePlayLoading(track);
        if (!self) co_return;
        SceneManager::SceneTo<SceneGamePlay>(bag);
        co_return;
    }
    TouchManager::SetTouchEffect(true);
    SceneManager::SceneTo<SceneResult3>(bag);
}

// Follows SinglePlayEnd with three differences: there is no check for guests, the user's stored
// best is read but not updated, and RETRY has no branch of its own, so it leads to the result like
// any other end but ABANDON.
engine::Task<void> SceneGamePlay::AdPlayEnd(IngameEndState endState) {
    engine::Ref<SceneGamePlay> self(this);
    const bool newRecord = false;
    const auto user = Global::User();
    const std::shared_ptr<IngameLogic> logic = Logic();
    const PlayEndCounts counts = PlayEndCountsOf(logic.get());
    // Fixed before the delivery so that the request, the best-record lookup and the bag all name
    // the same map; 0 stands for no map.
    const int64_t mapID = currentMap ? currentMap->MapID() : 0;
    auto request = std::make_shared<Api::SafeApiADPlayEnd>(
        gameMode, restrictionMode, track.TrackID, mapID, mode, AdPlayEndRate(logic ? logic->Score : 0.0), endState,
        counts.perfect, counts.great, counts.good, TokenOfPlayEnd(playToken), TriggeredSkills, CurrentHp(), pubKey,
        user ? user->Token : std::string(), Util::GetScore(counts.perfect, counts.great, counts.good), currentEventType,
        currentEventID);
    const PlayEndDelivery delivery = co_await DeliverPlayEnd(request);
    if (!self) co_return;
    // An end the player gave up on still shows its result; one the server refused does not.
    if (delivery == PlayEndDelivery::DECLINED) apiProgressing = false;
    if (delivery == PlayEndDelivery::REFUSED) endState = IngameEndState::ABANDON;
    if (!request->UpdatedUserItems.empty()) playRewardItems = request->UpdatedUserItems;
    // The user may be missing here, as the request was then sent with an empty user token; the
    // last bests keep their earlier values in that case.
    if (user) {
        lastBestRate = user->GetBestRate(mapID, lunaticMode);
        lastBestScore = user->GetBestScore(mapID, lunaticMode);
    }
    Exp = request->Exp ? std::make_shared<Models::Exp>(*request->Exp) : nullptr;
    if (request->TeamCompetitionPoint) teamCompetitionPoint = std::make_shared<Models::ItemAmount>(*request->TeamCompetitionPoint);
    SendPlayEndAnalytics(playType, track, mode, currentMap ? currentMap->Difficulty() : 0, endState);

    auto bag = SceneParameters::Create();
    if (Exp) bag->AddData("exp", Exp);
    bag->AddData("sceneRoot", sceneRoot)
        .AddData("retry", false)
        .AddData("playType", playType)
        .AddData("track", track)
        .AddData("packID", track.PackID)
        .AddData("mode", mapInfo.second)
        .AddData("ingameLogic", logic)
        .AddData("map", currentMap ? std::make_shared<Models::Map>(*currentMap) : std::shared_ptr<Models::Map>())
        .AddData("mapID", mapID)
        .AddData("updatedUserItems", playRewardItems)
        .AddData("unlockedCharts", unlockedCharts)
        .AddData("endState", endState)
        .AddData("restrictionMode", restrictionMode)
        .AddData("gameMode", gameMode)
        .AddData("lunaticMode", lunaticMode)
        .AddData("hp", CurrentHp())
        .AddData("newRecord", newRecord);
    // The key is left out when there are no skills, as with "exp" and "teamCompetitionPoint", so
    // its presence tells that there is a value.
    if (EndTriggeredSkills) bag->AddData("skillTriggeredResult", *EndTriggeredSkills);
    bag->AddData("playToken", playToken)
        .AddData("pubKey", pubKey)
        .AddData("coverTexture", TextureCover)
        .AddData("lastRate", lastBestRate)
        .AddData("lastScore", lastBestScore)
        .AddData("eventType", currentEventType);
    if (teamCompetitionPoint) bag->AddData("teamCompetitionPoint", teamCompetitionPoint);
    TouchManager::SetTouchEffect(true);
    // An abandoned ad play goes to the play list whatever its sceneRoot is; SceneToAbandonRoot is
    // not used on this path.
    if (endState == IngameEndState::ABANDON)
        SceneManager::SceneTo<ScenePlayList>(bag);
    else
        SceneManager::SceneTo<SceneResult3>(bag);
}

// Rounds up to a whole number: 98.01 becomes 99, while 98.0 stays 98. The single play sends its
// score unrounded.
int64_t SceneGamePlay::AdPlayEndRate(double score) { return static_cast<int64_t>(std::ceil(score)); }

std::shared_ptr<SceneParameters> SceneGamePlay::SinglePlayResultBag(IngameEndState endState, bool newRecord) const {
    auto bag = SceneParameters::Create();
    if (Exp) bag->AddData("exp", Exp);
    // The map goes in as a copy of its own, so the next scene does not share this scene's object.
    // Without a map the entry is a null pointer and "mapID" is 0.
    bag->AddData("sceneRoot", sceneRoot)
        .AddData("retry", retry)
        .AddData("playType", playType)
        .AddData("track", track)
        .AddData("packID", track.PackID)
        .AddData("mode", mapInfo.second)
        .AddData("ingameLogic", Logic())
        .AddData("map", currentMap ? std::make_shared<Models::Map>(*currentMap) : std::shared_ptr<Models::Map>())
        .AddData("mapID", currentMap ? currentMap->MapID() : int64_t{0})
        .AddData("updatedUserItems", playRewardItems)
        .AddData("playRewardMapItems", playRewardMapItems);
    if (teamCompetitionPoint) bag->AddData("teamCompetitionPoint", teamCompetitionPoint);
    bag->AddData("unlockedCharts", unlockedCharts)
        .AddData("endState", endState)
        .AddData("restrictionMode", restrictionMode)
        .AddData("gameMode", gameMode)
        .AddData("lunaticMode", lunaticMode)
        .AddData("hp", CurrentHp())
        .AddData("newRecord", newRecord)
        .AddData("lastRate", lastBestRate)
        .AddData("lastScore", lastBestScore);
    if (EndTriggeredSkills) bag->AddData("skillTriggeredResult", *EndTriggeredSkills);
    bag->AddData("eventType", currentEventType)
        .AddData("coverTexture", TextureCover)
        .AddData("astralBoostStep", astralBoostStep)
        .AddData("isAprilFoolsDay", isAprilFoolsDay)
        .AddData("isFixedSpeed", isFixedSpeed)
        .AddData("fixedSpeedValue", fixedSpeedValue);
    const auto user = Global::User();
    // Added for guests and when there is no user; otherwise the key is absent, not false.
    if (!user || user->IsGuest) bag->AddData("showInterstitial", true);
    // A curation play carries its track and its pack, a ZOVE free play just the pack; both are
    // marked with "isBackGame".
    if (playType == Models::PlayType::ZOVE_CURATION) bag->AddData("zoveTrackID", zoveTrackID);
    if (playType == Models::PlayType::ZOVE_CURATION || playType == Models::PlayType::ZOVE_FREE_PLAY)
        bag->AddData("zovePackID", zovePackID).AddData("isBackGame", true);
    return bag;
}

void SceneGamePlay::SceneToAbandonRoot(std::shared_ptr<SceneParameters> bag) const {
    constexpr auto none = VodiVoza::UI::SceneLoadingType::NONE;
    switch (sceneRoot) {
        case SceneRoot::SCENE_ROZEZUZ_MISSION: SceneManager::SceneTo<SceneZuzuLab>(nullptr, none, true); return;
        case SceneRoot::SCENE_ROZEZUZ_LINKEDMELODY:
            // The one play type for which this root takes the bag along; other plays return to the
            // lab without data.
            if (playType == Models::PlayType::ROZEZUZ_CURATION)
                SceneManager::SceneTo<SceneZuzuLab>(std::move(bag), none, true);
            else
                SceneManager::SceneTo<SceneZuzuLab>(nullptr, none, true);
            return;
        case SceneRoot::SCENE_COLLECTION: SceneManager::SceneTo<SceneCollection>(nullptr, none, true); return;
        case SceneRoot::SCENE_ZOVE_STAGESELECT: SceneManager::SceneTo<SceneZoveStageSelect>(std::move(bag), none, true); return;
        case SceneRoot::SCENE_ZOVE_PARTSELECT: SceneManager::SceneTo<SceneZovePartSelect>(std::move(bag), none, true); return;
        case SceneRoot::SCENE_DARK_MOON: SceneManager::SceneTo<SceneDarkMoon>(nullptr, none, true); return;
        case SceneRoot::SCENE_PLAYLIST: SceneManager::SceneTo<ScenePlayList>(std::move(bag), none, true); return;
        // Roots without a case of their own, such as SCENE_GACHA or SCENE_STAGEMODE, end in the
        // lobby here, whereas SceneToRoot has scenes for them. A new root has to be considered in
        // both switches.
        default: SceneManager::SceneTo<SceneLobby>(nullptr, none, true); return;
    }
}

engine::Task<void> SceneGamePlay::LeaveAfterFailedDownload() {
    engine::Ref<SceneGamePlay> self(this);
    // Started without being awaited, so the alert opens while the loading screen is still being
    // taken down.
    VodiVoza::LoomTaskExtension::Run(VodiVoza::UI::SceneManager::GamePlayLoadingOff(), VodiVoza::LoomTaskLevel::LEVEL_0);
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("scene.message.networkerror")), true,
                                                           VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    if (!self) co_return;
    // No play took place, so the way back uses SceneToRoot, which passes no result bag.
    SceneToRoot(sceneRoot);
}

void SceneGamePlay::SceneToRoot(SceneRoot root) {
    using VodiVoza::UI::SceneManager;
    switch (root) {
        case SceneRoot::SCENE_LOBBY:
        case SceneRoot::SCENE_SHOP: SceneManager::SceneTo<SceneLobby>(); return;
        case SceneRoot::SCENE_ROZEZUZ:
        case SceneRoot::SCENE_ROZEZUZ_MISSION:
        case SceneRoot::SCENE_ROZEZUZ_LINKEDMELODY: SceneManager::SceneTo<SceneZuzuLab>(); return;
        case SceneRoot::SCENE_COLLECTION: SceneManager::SceneTo<SceneCollection>(); return;
        case SceneRoot::SCENE_ZOVE:
        case SceneRoot::SCENE_ZOVE_STAGESELECT:
        case SceneRoot::SCENE_ZOVE_PARTSELECT: SceneManager::SceneTo<SceneZoveChapterSelect>(); return;
        case SceneRoot::SCENE_DARK_MOON: SceneManager::SceneTo<SceneDarkMoon>(); return;
        case SceneRoot::SCENE_STAGEMODE: SceneManager::SceneTo<SceneReziAlbum>(); return;
        case SceneRoot::SCENE_GACHA: SceneManager::SceneTo<SceneGacha>(); return;
        case SceneRoot::SCENE_ACHIEVEMENT: SceneManager::SceneTo<SceneAchievement>(); return;
        // These two leave the switch for the play list below. There is no default case, so a value
        // that matches no case ends there as well.
        case SceneRoot::NONE:
        case SceneRoot::SCENE_PLAYLIST: break;
    }
    SceneManager::SceneTo<ScenePlayList>();
}

}  // namespace Tonvale::UI
