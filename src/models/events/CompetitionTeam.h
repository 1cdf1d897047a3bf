#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tonvale::Models {

class JsonReader;

// One team of the team competition, with its bonus tracks.
class CompetitionTeam {
public:
    explicit CompetitionTeam(const JsonReader& node);

    int32_t ID = 0;
    // Names the team's texts and assets.
    std::string TeamKey;
    // Packs whose tracks are the team's bonus tracks.
    std::vector<int64_t> BonusPackIDs;
    std::vector<int64_t> BonusTrackIDs;
    // A character's favourite songs that also count as bonus; 0 for none.
    int64_t BonusCharacterFavoriteSongID = 0;
    // Character key of the team's symbol character.
    std::string SymbolItemKey;
};

}  // namespace Tonvale::Models
