#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace songworld {

// One row of a ranking reply; the perfect count only when there is one.
inline nlohmann::json RankingRow(const std::string& nickname, int64_t score, int perfect = 0) {
    nlohmann::json row = {{"iconKey", "icon.a"}, {"iconBorderKey", "border.a"}, {"titleKey", "title.a"}, {"nickname", nickname},
                          {"score", score}, {"UserPk", 5}, {"MapPk", 11}};
    if (perfect > 0) row["perfectCount"] = perfect;
    return row;
}

}  // namespace songworld
