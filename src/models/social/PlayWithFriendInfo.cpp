/*
 * Writes the running rate and score as JSON and reads the other player's back. ToJson uses the
 * very spellings that FriendInfoValue tries first, so a message written here is read without the
 * search through the keys. Reading checks each value for being finite and only then brings it into
 * range.
 */
#include "models/social/PlayWithFriendInfo.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/base/Format.h"
#include "engine/core/Logger.h"
#include "models/json/BodyJsonWriter.h"
#include "models/json/JsonReader.h"
#include "models/social/FriendMessage.h"

namespace Tonvale::Models {

namespace {

// Folds only A to Z, independent of the locale. Keys of different length do not match, because
// std::equal gets both ends.
bool SameKeyIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The member named `key` in any letter case, its exact spelling first; 0 when there is none.
float FriendInfoValue(const JsonReader& message, std::string_view key) {
    std::string_view spelled = key;
    if (!message.Contains(spelled)) {
        spelled = {};
        // When several spellings match, such as "rate" and "RATE", the first one that Keys() gives
        // is taken.
        for (const std::string_view member : message.Keys()) {
            if (!SameKeyIgnoringCase(member, key)) continue;
            spelled = member;
            break;
        }
        if (spelled.empty()) return 0.0f;
    }
    const float value = message.Float(spelled);
    // This has to come before the clamping in FromFriendMessage: comparisons with NaN are false,
    // so std::clamp and std::max would pass it on.
    if (!std::isfinite(value)) JsonReader::Fail(spelled, "is not a finite number");
    return value;
}

}  // namespace

std::string PlayWithFriendInfo::ToJson() const { return BodyJsonWriter().Number("Rate", Rate).Number("Score", Score).ToString(); }

std::optional<PlayWithFriendInfo> PlayWithFriendInfo::FromFriendMessage(const nlohmann::json& data) {
    const std::optional<JsonDocument> message = FriendMessageObject("playInfo", data);
    if (!message) return std::nullopt;
    const JsonReader root = message->Root();
    try {
        const float rate = FriendInfoValue(root, "Rate");
        const float score = FriendInfoValue(root, "Score");
        // A rate of 104.5 becomes 100 and a score of -3 becomes 0.
        return PlayWithFriendInfo(std::clamp(rate, 0.0f, 100.0f), std::max(score, 0.0f));
    } catch (const RecordReadError& error) {
        engine::Logger::Warning(engine::Format("friend play: dropped a malformed \"playInfo\" message: {0}", error.what()));
        return std::nullopt;
    }
}

}  // namespace Tonvale::Models
