/*
 * Builds a guide mission from its JSON record. State, mission number, category and story flag are
 * read with a default, while the goal, "parameter1" and the ids are read without one.
 */
#include "models/missions/ViziGuideMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ViziGuideMission::ViziGuideMission(const JsonReader& node)
    : ID(node.Long("pk")),
      State(StateTypeFromInt(node.Int("state", 0))),
      MissionNumber(node.Int("missionNum", 0)),
      Category(node.Enum("category", ViziGuideMissionCategory::DEFAULT)),
      MissionKey(node.Contains("missionKey") ? node.Text("missionKey") : std::string("err")),
      Goal(node.Int("goal")),
      IsStory(node.Bool("isStory", false)),
      RewardsForShow(node.OptionalRecords<RewardItem>("rewardsForShow")),
      ParameterA(node.Long("parameter1")),
      ViziGuideStepID(node.Long("GuideStepPk")) {}

}  // namespace Tonvale::Models
