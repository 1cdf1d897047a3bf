// The friend-play room's socket messages, which the other player's client writes: its running rate and score
// ("playInfo"), its result ("playFriendEnd"), and the room list's rooms. Each is read or dropped; what is read
// stays within its clamps.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "models/social/MultiPlayRoom.h"
#include "models/social/PlayWithFriendFriendRecord.h"
#include "models/social/PlayWithFriendInfo.h"
#include "support/RecordNodes.h"

namespace fuzz::FriendRoom {

namespace {

using namespace Tonvale::Models;

// Runs one input down two paths: as a single socket message, then as a room list. ReadMessage
// offers the same value to both message readers, and a reader that returns nothing skips its
// checks, so dropping a message counts as a pass. Require holds whatever was read to its range. In
// the room list, a RecordReadError drops one element and the loop goes on.
void ReadMessage(const nlohmann::json& data) {
    if (const auto info = PlayWithFriendInfo::FromFriendMessage(data)) {
        Require(std::isfinite(info->Rate) && info->Rate >= 0.0f && info->Rate <= 100.0f, "a friend's rate is 0 to 100");
        Require(std::isfinite(info->Score) && info->Score >= 0.0f, "a friend's score is 0 or more");
        // The comparison is exact, so the written form has to carry enough digits to give back the
        // very same values.
        const auto again = PlayWithFriendInfo::FromFriendMessage(nlohmann::json(info->ToJson()));
        Require(again && again->Rate == info->Rate && again->Score == info->Score, "a sent rate and score read back");
    }
    if (const auto record = PlayWithFriendFriendRecord::FromFriendMessage(data)) {
        // These rates run to 1,000,000, not to 100 like the running rate above, so the two ranges
        // must not be mixed up.
        for (const int64_t rate : {record->ResultRate, record->PrevioudRate})
            Require(rate >= 0 && rate <= 1000000, "a friend's rate is 0 to 1,000,000");
        Require(record->ResultScore >= 0 && record->PrevioudScore >= 0, "a friend's score is 0 or more");
        Require(record->Rank >= 0 && record->Rank <= 9, "a friend's rank is 0 to 9");
        for (const int32_t count : {record->ResultMiss, record->ResultGood, record->ResultGreat, record->ResultPerfect,
                                    record->ResultMaxComb, record->ResultPlus, record->ResultMinus})
            Require(count >= 0, "a friend's counts are 0 or more");
    }
}

}  // namespace

void Run(Input data) {
    // The argument as the socket hands it over: parsed JSON, or the text itself.
    const auto parsed = nlohmann::json::parse(data.begin(), data.end(), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a text that is no JSON gives a discarded value, which is replaced by a
    // string of the raw text.
    ReadMessage(parsed.is_discarded() ? nlohmann::json(std::string(Text(data))) : parsed);
    // The text {"Rate":1} goes in as an object above and here as a string holding those
    // characters.
    ReadMessage(nlohmann::json(std::string(Text(data))));

    const auto document = JsonDocument::Parse(Text(data));
    if (!document || !document->Root().IsArray()) return;
    int32_t index = 0;
    for (const JsonReader& element : document->Root().Each()) {
        try {
            const MultiPlayRoom room(element, index);
            // Only a room with a code needs a title; one with neither passes.
            Require(!room.RoomTitle.empty() || room.RoomCode.empty(), "a room has a title");
        } catch (const RecordReadError&) {
        }
        // Counts refused elements too, so a room's index is its place in the array: after one bad
        // element the next room gets 1.
        ++index;
    }
}

std::vector<std::string> Seeds() {
    const nlohmann::json record = tests::nodes::PlayWithFriendFriendRecord(nlohmann::json::object());
    // Dumping a string that itself holds JSON adds a layer of quotes, so the parse in Run yields a
    // string, not an object.
    return {R"({"Rate":99.5,"Score":123456.0})", R"({"rate":"50","SCORE":7})", nlohmann::json(R"({"Rate":1,"Score":2})").dump(),
            record.dump(), nlohmann::json(record.dump()).dump(), R"([{"roomCode":"AB12","nicknames":["one","two"]},{"roomCode":"CD34","nicknames":[]}])"};
}

std::vector<std::string> Generated() {
    // 1e39 is past the largest float, about 3.4e38, so the finite checks are put to work; the
    // integer limits and the -1 values press on the upper and lower clamps.
    return {R"({"Rate":1e39,"Score":-1e39})", R"({"Rate":-5,"Score":-7})", R"({"Rate":"nan","Score":"inf"})",
            R"({"isNewRecord":true,"previoudBestRecord":{"score":-9223372036854775808,"rate":9223372036854775807},)"
            R"("record":{"lunaticMode":false,"mode":0,"rank":2147483647,"endState":-1,"rate":-1,"score":-1,"miss":-2147483648,)"
            R"("good":-1,"great":-1,"perfect":-1,"maxCombo":-1,"plus":-1,"minus":-1}})"};
}

}  // namespace fuzz::FriendRoom
