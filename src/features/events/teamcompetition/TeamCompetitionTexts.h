#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tonvale::UI {

// The texts the team competition's lists draw.
struct TeamCompetitionTexts {
    // A text a player chose (a nickname): each "<" is followed by a zero-width space, so no tag in it
    // styles the row; what it reads stays the same.
    static std::string EscapePlayerText(std::string_view text);
    // "21<size=30>th</size>": every place from 4 on has the same suffix.
    static std::string PlaceText(int32_t place);
    // The text of a band of places: one place as PlaceText, else the two-line range.
    static std::string BandText(int32_t startPosition, int32_t endPosition);
};

}  // namespace Tonvale::UI
