#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "models/play/IngameEndState.h"

namespace Tonvale::Models {

class JsonReader;

// The other player's result after a friend play, from the socket message "playFriendEnd". The other
// player's client is not trusted: counts and scores below 0 are kept at 0, rates within 0 to 1,000,000
// and the rank within 0 to 9.
class PlayWithFriendFriendRecord {
public:
    explicit PlayWithFriendFriendRecord(const JsonReader& node);

    // The record of the message's data (an object or its text); a malformed message is dropped with a
    // log line.
    static std::optional<PlayWithFriendFriendRecord> FromFriendMessage(const nlohmann::json& data);

    // Whether the result is the friend's new best.
    bool IsNewRecord = false;
    // The previous best, only for a new record; else 0.
    int64_t PrevioudScore = 0;
    int64_t PrevioudRate = 0;
    bool LunaticMode = false;
    int32_t Mode = 0;
    int32_t Rank = 0;
    IngameEndState EndState = IngameEndState::DEAD;
    // On the engine-score scale.
    int64_t ResultRate = 0;
    int64_t ResultScore = 0;
    int32_t ResultMiss = 0;
    int32_t ResultGood = 0;
    int32_t ResultGreat = 0;
    int32_t ResultPerfect = 0;
    int32_t ResultMaxComb = 0;
    int32_t ResultPlus = 0;
    int32_t ResultMinus = 0;
};

}  // namespace Tonvale::Models
