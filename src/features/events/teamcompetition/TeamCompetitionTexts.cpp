#include "features/events/teamcompetition/TeamCompetitionTexts.h"

#include "engine/base/Format.h"

namespace Tonvale::UI {

namespace {
constexpr std::string_view ZeroWidthSpace = "\xE2\x80\x8B";
}  // namespace

std::string TeamCompetitionTexts::EscapePlayerText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        escaped.push_back(c);
        if (c == '<') escaped.append(ZeroWidthSpace);
    }
    return escaped;
}

std::string TeamCompetitionTexts::PlaceText(int32_t place) { return engine::Format("{0}<size=30>th</size>", place); }

std::string TeamCompetitionTexts::BandText(int32_t startPosition, int32_t endPosition) {
    if (startPosition == endPosition) return PlaceText(startPosition);
    return engine::Format("<size=24>{0}th~</size>\n<size=24>{1}th</size>", startPosition, endPosition);
}

}  // namespace Tonvale::UI
