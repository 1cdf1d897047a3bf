/*
 * Turns the "playFriendEnd" message into a result record in two steps: FriendMessageObject yields
 * a JSON object, then TryRead runs the constructor on its root. Either step can end in an empty
 * optional, so a caller handles one kind of failure. Numbers that are merely out of range do not
 * drop the message; the helpers below move them to the nearest bound.
 */
#include "models/social/PlayWithFriendFriendRecord.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/core/Logger.h"
#include "models/json/JsonReader.h"
#include "models/social/FriendMessage.h"

namespace Tonvale::Models {

namespace {

constexpr int64_t FriendRecordMaxRate = 1000000;

// A rate of 1200000 becomes 1000000 and one of -5 becomes 0.
int64_t FriendRecordRate(const JsonReader& node, std::string_view key) {
    return std::clamp<int64_t>(node.Long(key), 0, FriendRecordMaxRate);
}

int64_t FriendRecordScore(const JsonReader& node, std::string_view key) { return std::max<int64_t>(node.Long(key), 0); }

int32_t FriendRecordCount(const JsonReader& node, std::string_view key) { return std::max(node.Int(key), 0); }

}  // namespace

PlayWithFriendFriendRecord::PlayWithFriendFriendRecord(const JsonReader& node) {
    IsNewRecord = node.Bool("isNewRecord");
    // Both conditions are needed to read a previous best; a new record that comes without one
    // leaves the two previous values at 0.
    if (IsNewRecord && node.Has("previoudBestRecord")) {
        const JsonReader previous = node.Child("previoudBestRecord");
        JsonReader::Scoped("previoudBestRecord", [&] {
            PrevioudScore = FriendRecordScore(previous, "score");
            PrevioudRate = FriendRecordRate(previous, "rate");
        });
    }
    // The result itself is asked for as required, unlike the previous best.
    const JsonReader record = node.RequiredChild("record");
    JsonReader::Scoped("record", [&] {
        LunaticMode = record.Bool("lunaticMode");
        Mode = record.Int("mode");
        // A rank of 12 becomes 9 and one of -1 becomes 0.
        Rank = std::clamp(record.Int("rank"), 0, 9);
        EndState = static_cast<IngameEndState>(static_cast<uint8_t>(record.Int("endState")));
        ResultRate = FriendRecordRate(record, "rate");
        ResultScore = FriendRecordScore(record, "score");
        ResultMiss = FriendRecordCount(record, "miss");
        ResultGood = FriendRecordCount(record, "good");
        ResultGreat = FriendRecordCount(record, "great");
        ResultPerfect = FriendRecordCount(record, "perfect");
        ResultMaxComb = FriendRecordCount(record, "maxCombo");
        ResultPlus = FriendRecordCount(record, "plus");
        ResultMinus = FriendRecordCount(record, "minus");
    });
}

std::optional<PlayWithFriendFriendRecord> PlayWithFriendFriendRecord::FromFriendMessage(const nlohmann::json& data) {
    const std::optional<JsonDocument> message = FriendMessageObject("playFriendEnd", data);
    if (!message) return std::nullopt;
    std::string error;
    std::optional<PlayWithFriendFriendRecord> record = TryRead<PlayWithFriendFriendRecord>(message->Root(), &error);
    // FriendMessageObject has already logged its own failures, so this line covers only an object
    // whose members could not be read.
    if (!record) engine::Logger::Warning(engine::Format("friend play: dropped a malformed \"playFriendEnd\" message: {0}", error));
    return record;
}

}  // namespace Tonvale::Models
