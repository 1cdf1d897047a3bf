#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/songs/PlayListHelper.h"

namespace Tonvale::UI {

class CRichText;

// The guest's read-only levels of the host's track, one text a difficulty.
class ControlPlayWithFriendGuestDifficulty : public engine::Component {
public:
    // `PlayListTrack` of the song list: its difficulty values and level strings.
    template <class Track>
    void SetDifficulty(const Track& playListTrack) {
        SetDifficulty(std::span<const int32_t>(playListTrack.Difficultys.data(), playListTrack.Difficultys.size()),
                      [&playListTrack](int32_t mode) { return PlayListHelper::GetLevelString(playListTrack, mode); });
    }
    // "-" where the value is below 1, else the level string of that difficulty.
    void SetDifficulty(std::span<const int32_t> difficultys, const std::function<std::string(int32_t)>& levelString);

    std::vector<engine::Ref<CRichText>> TextLevels;
};

}  // namespace Tonvale::UI
