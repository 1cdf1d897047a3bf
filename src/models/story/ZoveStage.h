#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tonvale::Models {

class JsonReader;

// A story-mode stage: a chart played under a mission goal, with its cost and price.
class ZoveStage {
public:
    explicit ZoveStage(const JsonReader& node);

    // Track ids, only with HasCuration; nothing writes them after construction.
    const std::vector<int64_t>& CurationList() const { return curationList; }

    int64_t ID = 0;
    int32_t Order = 0;
    // Target of the stage's mission.
    int32_t Goal = 0;
    // A MissionCategory value: what the mission counts.
    int32_t MissionCategory = 0;
    std::string StoryCategory;
    // Astral-melody cost of the stage.
    int32_t VeziraDovova = 0;
    // Item key and amount of the stage's play price.
    std::string MoneyType;
    int64_t Price = 0;
    int64_t TrackID = 0;
    int64_t PackID = 0;
    bool HasCuration = false;

private:
    std::vector<int64_t> curationList;
};

}  // namespace Tonvale::Models
