#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

class CRichText;

// The counting figures of the album result: a counter tweened from 0 to the target over half a second
// and shown every frame, then the target itself. A zero target shows the format filled with 0 at once.
class ReziAlbumResultCounting {
public:
    static constexpr float textCountingDuration = 0.5f;

    // A rate in millionths, truncated to two decimals: 987,654 in "{0}%" reads "98.76%".
    static std::string RateText(std::string_view format, int64_t rate);
    static engine::Task<void> TextCountingRate(engine::Ref<CRichText> text, std::string format, int64_t maxCount);
    static engine::Task<void> TextCountingScore(engine::Ref<CRichText> text, std::string format, int64_t maxCount);
    // "{0:#,###}", or "{0}" for 0, which would read empty with separators.
    static std::string ScoreFormat(int64_t score) { return score == 0 ? "{0}" : "{0:#,###}"; }
};

}  // namespace Tonvale::UI
