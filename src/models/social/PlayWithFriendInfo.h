#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Tonvale::Models {

// The running rate (percent of the notes judged so far) and points score of one player during a friend
// play, as the "playInfo" socket message carries them both ways.
class PlayWithFriendInfo {
public:
    PlayWithFriendInfo(float rate, float score) : Rate(rate), Score(score) {}

    void SetInfo(float rate, float score) {
        Rate = rate;
        Score = score;
    }

    // {"Rate":…,"Score":…}.
    std::string ToJson() const;
    // The other player's "playInfo" data: an object (or its text) whose keys match "Rate" and "Score" in
    // any letter case; an absent one is 0. A message that is no object or whose values are no finite
    // numbers is dropped with a log line; the rate is kept within 0 to 100 and the score at 0 or more.
    static std::optional<PlayWithFriendInfo> FromFriendMessage(const nlohmann::json& data);

    float Rate = 0.0f;
    float Score = 0.0f;
};

}  // namespace Tonvale::Models
