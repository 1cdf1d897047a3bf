#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A competition team. Stored whole; its fields come with the rest of the game data records.
class CompetitionTeam {
public:
    explicit CompetitionTeam(const JsonReader& node);
};

}  // namespace Tonvale::Models
