#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/popups/IndicatorFlags.h"
#include "models/play/GameMode.h"
#include "models/play/IngameEndState.h"
#include "models/social/PlayWithFriendProgressState.h"
#include "net/socket/SocketIOBase.h"

namespace Tonvale::Models {
class CourseTrack;
struct JudgementTally;
class UserProfileFriend;
}  // namespace Tonvale::Models

namespace Tonvale {

// The friend-room connection: the room's state on this side (host or guest, code, the other player,
// the selections, the play cost) and the encrypted result of a friend play.
class SocketPlayWithFriend : public SocketIOBase {
public:
    // The "playEnd" object in its members' order.
    using PlayEndData = std::vector<std::pair<std::string, std::string>>;

    // Through SocketIOBase::Create, which makes it current.
    explicit SocketPlayWithFriend(const Models::UserProfile& profile);

    void SetRoomCode(std::string code) { RoomCode = std::move(code); }
    void SetFriendSelectedTrackID(int64_t id) { FriendSelectedTrackID = id; }
    void SetFriendSelectedDifficultyMode(int32_t mode) { FriendSelectedDifficultyMode = mode; }
    void SetInsteadPlayCost(bool value) { IsInsteadPlayCost = value; }
    void SetPlayCost(std::string key, int64_t price) {
        PlayCostMoneyType = std::move(key);
        PlayCostPrice = price;
    }
    void ClearFriendProfile() { UserProfileFriend.reset(); }

    // Leaves the room for the lobby after the other player left: disconnects, tells the player, closes
    // every popup.
    engine::Task<void> OutFriendAsync();
    // The same after the account connected again elsewhere.
    engine::Task<void> DuplicatedConnectAsync();

    // The "playEnd" object of a play: "userPlayData" (the result under the run's AES key), "encryptedKey"
    // and "encryptedIV" (under `pubKey`), "plus" and "minus". None, with an error in the log, when the
    // result cannot be encrypted (a public key that does not read).
    template <class Logic>
    std::optional<PlayEndData> GetPlayEndData(const Logic& logic, const Models::CourseTrack& courseTrack, GameMode gameMode,
                                              IngameEndState endState, bool isLunatic, const std::string& pubKey) const {
        return GetPlayEndData(logic.Tally(), logic.GetPlusCount(), logic.GetMinusCount(), courseTrack, gameMode, endState, isLunatic,
                              pubKey);
    }
    std::optional<PlayEndData> GetPlayEndData(const Models::JudgementTally& tally, int32_t plusCount, int32_t minusCount,
                                              const Models::CourseTrack& courseTrack, GameMode gameMode,
                                              IngameEndState endState, bool isLunatic, const std::string& pubKey) const;
    // The object's JSON text, as "playEnd" sends it.
    static std::string PlayEndJson(const PlayEndData& data);

    // Back in focus: asks the server whether the connection is alive.
    void NotifyPause(bool paused) override;

    VodiVoza::UI::IndicatorFlags indicatorFlagsPlayWithFriend = VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE;
    bool IsHost = false;
    std::string RoomCode;
    // The other player's profile from the last "joinRoom"; null before.
    std::shared_ptr<Models::UserProfileFriend> UserProfileFriend;
    int64_t FriendSelectedTrackID = 0;
    int32_t FriendSelectedDifficultyMode = 0;
    std::string PlayCostMoneyType;
    int64_t PlayCostPrice = 0;
    bool IsInsteadPlayCost = false;

protected:
    void InitSocket() override;

private:
    engine::Task<void> CheckDisconnectAsync();
    engine::Task<void> LeaveToLobbyAsync(std::string textKey);
};

}  // namespace Tonvale
