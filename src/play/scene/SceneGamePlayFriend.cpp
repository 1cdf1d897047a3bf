/*
 * Runs the friend-play side of a play scene over the room's socket: messages come in through one
 * handler, and the own rate and score go out at intervals. The own end is sent over the socket and
 * repeated after a reconnect until its reply comes; then the friend's result is awaited. Two
 * flags, one for the own reply and one for the friend's end, must both be set before the result
 * scene opens. A third, the leaving flag, is shared by the ways out so that the first one taken
 * blocks the others.
 */
#include "play/scene/SceneGamePlay.h"

#include <chrono>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "features/social/ScenePlayWithFriendResult.h"
#include "features/social/SocketHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "engine/core/Time.h"
#include "features/lobby/SceneLobby.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/items/UserItem.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "models/social/PlayWithFriendFriendRecord.h"
#include "models/social/PlayWithFriendInfo.h"
#include "net/User.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "play/field/view/hud/ControlIngameRate.h"
#include "play/field/view/hud/ControlIngameScore.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;

void SceneGamePlay::InitPlayWithFriend() {
    isPlayWithFriend = playType == Models::PlayType::PLAY_WITH_FIREND;
    if (!isPlayWithFriend) return;
    // The cast gives null both when there is no socket and when the socket is of another kind.
    // isPlayWithFriend is already true by then, so later methods test the pointer and not just the
    // flag.
    socketPlayWithFriend = std::dynamic_pointer_cast<SocketPlayWithFriend>(SocketHelper::Socket());
    if (!socketPlayWithFriend) {
        Log::Error("friend play: no room connection");
        return;
    }
    // The callback holds a Ref and tests it, so a message that arrives after the scene has gone is
    // dropped.
    socketPlayWithFriend->SetActionOnResponse([self = engine::Ref<SceneGamePlay>(this)](const std::string& name, const std::string& payload) {
        if (self) self->OnResponse(name, payload);
    });
}

void SceneGamePlay::OnResponse(const std::string& name, const std::string& response) {
    if (name == "playInfo") {
        SetFriendRateAndScore(response);
    } else if (name == "playEnd") {
        PlayWithFriendPlayEndResponse(response);
    } else if (name == "playFriendEnd") {
        PlayWithFriendPlayFriendEnd(response);
    } else if (name == "duplicatedConnect") {
        LoomTaskExtension::Run(DuplicatedConnectedAsync(), LoomTaskLevel::LEVEL_0);
    } else if (name == "outFriend") {
        PlayWithFriendFriendGone();
    } else if (name == "disconnect" || name == "NotEnoughEnergy") {
        // Several such messages may arrive for one loss; the leaving flag lets the first through,
        // so the disconnect flow runs once. It also holds back the result scene.
        if (isPlayWithFriendLeaving) return;
        isPlayWithFriendLeaving = true;
        isPaused.SetValue(true);
        LoomTaskExtension::Run(SocketHelper::DisConnectedAsync(), LoomTaskLevel::LEVEL_0);
    }
}

void SceneGamePlay::EmitMyRateAndScore() {
    // Both values are stored even without a connection; a missing control counts as 0.
    playWithFriendRate = ControlIngameRate ? ControlIngameRate->GetRate() : 0.0f;
    playWithFriendScore = ControlIngameScore ? ControlIngameScore->GetScore() : 0.0f;
    if (!socketPlayWithFriend) return;
    const Models::PlayWithFriendInfo info(playWithFriendRate, playWithFriendScore);
    socketPlayWithFriend->Emit("playInfo", info.ToJson(), false);
}

void SceneGamePlay::AutoEmitPlayInfo() {
    if (!isPlayWithFriend) return;
    currentAutoEmitTime += engine::Time::FixedDeltaTime();
    if (currentAutoEmitTime <= AutoEmitTime) return;
    // The interval is subtracted, not reset to zero, so the overshoot counts towards the next
    // send. With an AutoEmitTime of 1 and 1.01 gathered, 0.01 is kept and the average pace holds.
    currentAutoEmitTime -= AutoEmitTime;
    EmitMyRateAndScore();
}

void SceneGamePlay::SetFriendRateAndScore(const std::string& response) {
    // This wraps the text as a JSON string value and does not parse it; reading the contents is
    // left to FromFriendMessage. An unreadable message leaves the shown numbers as they are.
    const auto info = Models::PlayWithFriendInfo::FromFriendMessage(nlohmann::json(response));
    if (!info) return;
    if (ControlIngameRateFriend) ControlIngameRateFriend->ChangeRateValue(info->Rate, true);
    if (ControlingameScoreFriend) ControlingameScoreFriend->ChangeScoreValue(info->Score, true);
}

void SceneGamePlay::SetFriendRateAndScoreUIText() {
    if (ControlIngameRateFriend) ControlIngameRateFriend->SetRateUIText();
    if (ControlingameScoreFriend) ControlingameScoreFriend->SetScoreUIText();
}

void SceneGamePlay::PlayWithFriendEnd(IngameEndState endState) {
    // Stored first, because the result bag reads it much later, when both ends are in.
    ingameEndStateMy = endState;
    const std::shared_ptr<IngameLogic>& logic = Logic();
    if (!socketPlayWithFriend || !logic || !currentMap) {
        Log::Error("friend play: the end cannot be sent (no connection or no play)");
        LoomTaskExtension::Run(PlayWithFriendEndFailedAsync(), LoomTaskLevel::LEVEL_0);
        return;
    }
    const auto data = socketPlayWithFriend->GetPlayEndData(*logic, Models::CourseTrack(currentMap->MapID()), gameMode, endState,
                                                           lunaticMode, pubKey);
    if (!data) {
        LoomTaskExtension::Run(PlayWithFriendEndFailedAsync(), LoomTaskLevel::LEVEL_0);
        return;
    }
    // The finished text is kept and passed on, so a resend carries exactly the same end as this
    // first one.
    std::string playEnd = SocketPlayWithFriend::PlayEndJson(*data);
    socketPlayWithFriend->Emit("playEnd", playEnd, false);
    LoomTaskExtension::Run(AwaitPlayWithFriendEndsAsync(std::move(playEnd)), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SceneGamePlay::AwaitPlayWithFriendEndsAsync(std::string playEnd) {
    engine::Ref<SceneGamePlay> self(*this);
    // A pointer of its own keeps the connection alive across the waits, even if the scene and its
    // member go.
    const std::shared_ptr<SocketPlayWithFriend> connection = socketPlayWithFriend;
    if (!connection) co_return;
    int admissions = connection->Readmissions();
    float waited = 0.0f;
    while (self && !isPlayWithFriendMyEnd && !isPlayWithFriendLeaving) {
        // A changed count means that the room took this player back after a drop. If it was 0 at
        // the send and is 1 now, the end goes out again and the wait restarts from zero; a reply
        // to both sends is handled once by PlayWithFriendPlayEndResponse.
        if (connection->Readmissions() != admissions) {
            // Back after a drop without the reply: the end may not have reached the server.
            admissions = connection->Readmissions();
            connection->Emit("playEnd", playEnd, false);
            waited = 0.0f;
        }
        // Time spent reconnecting is not charged against the server, and unscaled time keeps a
        // changed time scale from stretching or shortening the limit.
        if (!connection->IsReconnecting()) waited += engine::Time::UnscaledDeltaTime();
        if (waited >= SocketIOBase::ResponseSeconds) {
            Log::Warning("friend play: no answer to the play's end");
            connection->LoseLink("no answer to the play's end");
            co_return;
        }
        co_await engine::NextFrame();
    }
    // The friend plays on its own clock: its result is waited for on the wall clock.
    const auto friendWait = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(FriendEndSeconds));
    auto giveUp = std::chrono::steady_clock::now() + friendWait;
    while (self && !isPlayWithFriendFriendEnd && !isPlayWithFriendLeaving) {
        // While the own link is down the friend's result cannot arrive, so the deadline keeps
        // moving and the full wait starts after the reconnect.
        if (connection->IsReconnecting()) giveUp = std::chrono::steady_clock::now() + friendWait;
        if (std::chrono::steady_clock::now() >= giveUp) {
            Log::Warning("friend play: the friend's result did not come; the own result shows alone");
            // Marks the friend's end as settled without a record, which lets the result open with
            // a null "friendRecord". A record that comes later is ignored because of this flag.
            isPlayWithFriendFriendEnd = true;
            SceneToPlayWithFriendResult();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void SceneGamePlay::PlayWithFriendFriendGone() {
    if (isPlayWithFriendLeaving) return;
    isPlayWithFriendFriendGone = true;
    // The guest's room ended with the host; a play whose reply is in, or the host's, goes to its result.
    if (isPlayWithFriendMyEnd || (socketPlayWithFriend && socketPlayWithFriend->IsHost)) {
        // For a host whose own reply is still missing, the call below does nothing yet; the result
        // opens when that reply sets isPlayWithFriendMyEnd.
        isPlayWithFriendFriendEnd = true;
        SceneToPlayWithFriendResult();
        return;
    }
    isPlayWithFriendLeaving = true;
    isPaused.SetValue(true);
    if (socketPlayWithFriend) LoomTaskExtension::Run(socketPlayWithFriend->OutFriendAsync(), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SceneGamePlay::PlayWithFriendEndFailedAsync() {
    if (isPlayWithFriendLeaving) co_return;
    // Set before the disconnect flow is awaited, so messages arriving meanwhile start neither a
    // second way out nor the result.
    isPlayWithFriendLeaving = true;
    isPaused.SetValue(true);
    auto lost = SocketHelper::DisConnectedAsync();
    co_await lost;
}

void SceneGamePlay::PlayWithFriendPlayEndResponse(const std::string& response) {
    if (isPlayWithFriendMyEnd) return;  // a second answer to an end sent again
    const auto document = Models::JsonDocument::Parse(response);
    const std::shared_ptr<User> user = Global::User();
    isNewRecordMy = false;
    if (document && document->Root().IsObject()) {
        const Models::JsonReader reply = document->Root();
        // A part that does not read ends the reading but not the flow: what was applied before it
        // stays, the rest is skipped, and the end still counts as answered.
        try {
            if (reply.Has("isNewRecord")) isNewRecordMy = reply.Bool("isNewRecord");
            if (isNewRecordMy) {
                lastBestRate = 0;
                lastBestScore = 0;
                if (const auto record = reply.OptionalRecord<Models::ChallengeRecord>("record"); record && user) {
                    // Read before the update below replaces the stored best, so the result can
                    // compare the new record with the former one. The zeros above remain if the
                    // reply has no record.
                    lastBestRate = user->GetBestRate(record->MapID, lunaticMode);
                    lastBestScore = user->GetBestScore(record->MapID, lunaticMode);
                    if (lunaticMode)
                        user->UpdateLunaticBestRecord(*record);
                    else
                        user->UpdateBestRecord(*record);
                }
            }
            for (auto& chart : reply.OptionalRecords<Models::UnlockedChart>("unlockedCharts")) unlockedCharts.push_back(std::move(chart));
            if (user)
                for (auto& item : reply.OptionalRecords<Models::UserItem>("updatedUserItems")) user->UpdateUserItem(std::move(item));
        } catch (const std::exception& error) {
            Log::Warning("friend play: part of the \"playEnd\" reply does not read: {0}", error.what());
        }
    } else {
        Log::Warning("friend play: the \"playEnd\" reply is no object");
    }
    // Set even for an unreadable reply, since this is what stops the wait and the resends in
    // AwaitPlayWithFriendEndsAsync.
    isPlayWithFriendMyEnd = true;
    SceneToPlayWithFriendResult();
}

void SceneGamePlay::PlayWithFriendPlayFriendEnd(const std::string& response) {
    auto record = Models::PlayWithFriendFriendRecord::FromFriendMessage(nlohmann::json(response));
    // The first settled end wins, be it a record, a time-out or the friend's leaving; later
    // records are dropped.
    if (!record || isPlayWithFriendFriendEnd) return;
    playWithFriendFriendRecord = std::make_shared<Models::PlayWithFriendFriendRecord>(std::move(*record));
    isPlayWithFriendFriendEnd = true;
    SceneToPlayWithFriendResult();
}

void SceneGamePlay::SceneToPlayWithFriendResult() {
    // Callers need not know which end came last: each sets its own flag and calls this, and the
    // call that finds both flags set changes the scene. Setting the leaving flag next keeps that
    // from happening twice.
    if (!isPlayWithFriendMyEnd || !isPlayWithFriendFriendEnd || isPlayWithFriendLeaving) return;
    isPlayWithFriendLeaving = true;
    auto bag = VodiVoza::UI::SceneParameters::Create();
    bag->AddData("track", track);
    bag->AddData("mode", static_cast<int32_t>(currentMap ? currentMap->Mode() : 0));
    bag->AddData("lunaticMode", lunaticMode);
    bag->AddData("newRecord", isNewRecordMy);
    bag->AddData("lastRate", lastBestRate);
    bag->AddData("lastScore", lastBestScore);
    bag->AddData("friendRecord", playWithFriendFriendRecord);
    bag->AddData("ingameLogic", Logic());
    bag->AddData("ingameEndState", ingameEndStateMy);
    bag->AddData("unlockedCharts", unlockedCharts);
    bag->AddData("friendGone", isPlayWithFriendFriendGone);
    VodiVoza::UI::SceneManager::SceneTo<ScenePlayWithFriendResult>(std::move(bag), VodiVoza::UI::SceneLoadingType::NONE);
}

engine::Task<void> SceneGamePlay::DuplicatedConnectedAsync() {
    isPaused.SetValue(true);
    // The socket is closed before the alert is shown, so the connection does not stay open while
    // the player reads it.
    SocketHelper::DisConnectSocket();
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("socket.duplicatedconnected")), true,
                                                          VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    // Clears popups that the play left open, so none is carried into the lobby.
    PopupManager::CloseAllPopup();
    VodiVoza::UI::SceneManager::SceneTo<SceneLobby>();
}

}  // namespace Tonvale::UI
