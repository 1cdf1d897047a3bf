/*
 * Adds the friend-room behaviour to the shared socket connection: it keeps the other player's
 * profile from "joinRoom", packs a finished play into encrypted fields, returns the player to the
 * lobby when the room ends, and probes the link when focus comes back. The probe works with the
 * base class, whose "checkDisconnect" handler sets the flag that CheckDisconnectAsync polls. The
 * coroutines here hold a shared reference to the object, so it outlives their waits even if its
 * other owners let go.
 */
#include "net/socket/SocketPlayWithFriend.h"

#include <exception>

#include "engine/core/Time.h"
#include "frame/data/DataEncryptor.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneRoot.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/UserProfileFriend.h"
#include "models/json/BodyJsonWriter.h"
#include "models/json/JsonReader.h"
#include "models/play/CourseTrack.h"
#include "models/play/JudgementTally.h"
#include "models/play/PlayWithFriendEndData.h"
#include "models/social/FriendMessage.h"
#include "net/MetaData.h"
#include "platform/net/SocketEvent.h"

namespace Tonvale {

namespace {

constexpr std::string_view DefaultPlayCostMoneyType = "energy.green";
constexpr int64_t DefaultPlayCostPrice = 50;

}  // namespace

SocketPlayWithFriend::SocketPlayWithFriend(const Models::UserProfile& profile) : SocketIOBase(profile) {
    // Without metadata a play costs 50 of "energy.green"; SetPlayCost can replace both values
    // later.
    const auto metaData = Global::MetaData();
    PlayCostMoneyType = metaData ? metaData->PlayWithFriendCostMoneyType : std::string(DefaultPlayCostMoneyType);
    PlayCostPrice = metaData ? metaData->PlayWithFriendCostPrice : DefaultPlayCostPrice;
}

void SocketPlayWithFriend::InitSocket() {
    // Runs before the screen's handler, so the join popup finds the profile when "joinRoom" reaches it.
    On("joinRoom", [this](const platform::SocketEvent& event) {
        const auto message = Models::FriendMessageObject("joinRoom", event.Argument(0));
        if (!message) return;
        try {
            // The pointer is assigned only once the record is built, so a profile that throws
            // leaves the earlier one in place.
            UserProfileFriend = std::make_shared<Models::UserProfileFriend>(message->Root());
        } catch (const Models::RecordReadError& error) {
            Log::Warning("friend play: dropped a \"joinRoom\" profile that does not read: {0}", error.what());
        }
    });
}

engine::Task<void> SocketPlayWithFriend::LeaveToLobbyAsync(std::string textKey) {
    const auto keepAlive = shared_from_this();
    Routes::DisConnectSocket();
    auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(L::Get(textKey)), true,
                                                                  VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // Awaiting the alert holds back the closing of popups and the scene change until it has ended.
    co_await alert;
    UI::PopupManager::CloseAllPopup();
    Routes::SceneToSceneRoot(SceneRoot::SCENE_LOBBY);
}

engine::Task<void> SocketPlayWithFriend::OutFriendAsync() { return LeaveToLobbyAsync("popup.alert.leavefriend"); }

engine::Task<void> SocketPlayWithFriend::DuplicatedConnectAsync() { return LeaveToLobbyAsync("socket.duplicatedconnected"); }

std::optional<SocketPlayWithFriend::PlayEndData> SocketPlayWithFriend::GetPlayEndData(
    const Models::JudgementTally& tally, int32_t plusCount, int32_t minusCount, const Models::CourseTrack& courseTrack,
    GameMode gameMode, IngameEndState endState, bool isLunatic, const std::string& pubKey) const {
    const Models::PlayWithFriendEndData body(tally, courseTrack, gameMode, endState, isLunatic);
    // A std::exception from any step drops the whole result, so the caller never receives a partly
    // filled list.
    try {
        PlayEndData data;
        data.emplace_back("userPlayData", Helper::DataEncryptor::AESEncrypt(body.ToJson()));
        data.emplace_back("encryptedKey", Helper::DataEncryptor::GetEncryptedKey(pubKey));
        data.emplace_back("encryptedIV", Helper::DataEncryptor::GetEncryptedIV(pubKey));
        // The counts travel as decimal text: 12 becomes "12".
        data.emplace_back("plus", std::to_string(plusCount));
        data.emplace_back("minus", std::to_string(minusCount));
        return data;
    } catch (const std::exception& error) {
        Log::Error("friend play: the result cannot be encrypted: {0}", error.what());
        return std::nullopt;
    }
}

std::string SocketPlayWithFriend::PlayEndJson(const PlayEndData& data) {
    Models::BodyJsonWriter writer;
    for (const auto& member : data) writer.Text(member.first, member.second);
    return writer.ToString();
}

void SocketPlayWithFriend::NotifyPause(bool paused) {
    // Losing focus starts nothing; a connection that is not up has nothing to check.
    if (paused || !IsConnected()) return;
    VodiVoza::LoomTaskExtension::Run(CheckDisconnectAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SocketPlayWithFriend::CheckDisconnectAsync() {
    const auto keepAlive = shared_from_this();
    // Must come before the emit: a flag left set by an earlier answer would end the wait at once
    // and pass for a reply to this probe.
    isOnCheckDisconected = false;
    // Plain Emit, because EmitAsync would end on an event of any name, while this check needs this
    // particular answer.
    Emit("checkDisconnect", "", true);
    // A slow link is not a lost one: the answer may take what a connect phase may. Time spent reconnecting
    // is the grace's to judge.
    float waited = 0.0f;
    // With a limit of 15 s, 4 s of waiting, a 6 s reconnection and 11 s more make 21 s in all
    // before the check gives up.
    while (!isOnCheckDisconected && waited < ResponseSeconds) {
        co_await engine::NextFrame();
        if (!IsConnected() && !IsReconnecting()) co_return;  // closed or lost meanwhile: told already
        if (!IsReconnecting()) waited += engine::Time::UnscaledDeltaTime();
    }
    // Tested before the timeout is acted on, so an answer arriving in the very last frame still
    // counts.
    if (isOnCheckDisconected) {
        isOnCheckDisconected = false;
        co_return;
    }
    // Reached only when the time ran out with no answer.
    auto lost = Routes::SocketDisConnectedAsync();
    co_await lost;
}

}  // namespace Tonvale
