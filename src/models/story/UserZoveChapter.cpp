/*
 * Reads a chapter's progress and works out its percentage from goals that the caller passes in.
 */
#include "models/story/UserZoveChapter.h"

#include <numeric>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserZoveChapter::UserZoveChapter(const JsonReader& node)
    : ID(node.Long("pk")),
      State(node.Enum<UserZoveChapterState>("state")),
      Currents(node.LongList("currents")),
      UserID(node.Long("UserPk")),
      ZoveChapterID(node.Long("ZoveChapterPk")) {}

float UserZoveChapter::ProgressPercent(const std::vector<int64_t>& goals) const {
    // The int64_t start value sets the type of the sum; a plain 0 would add in int.
    const int64_t goal = std::accumulate(goals.begin(), goals.end(), int64_t{0});
    if (goal == 0) return 0.0f;
    const int64_t current = std::accumulate(Currents.begin(), Currents.end(), int64_t{0});
    // Currents of 10 and 20 against goals of 20 and 40 give 30 / 60 * 100, so 50.
    return static_cast<float>(current) / static_cast<float>(goal) * 100.0f;
}

}  // namespace Tonvale::Models
