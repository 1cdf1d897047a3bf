/*
 * Fills a stage from one JSON record, reading the curation list only when the record says it has
 * one.
 */
#include "models/story/ZoveStage.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ZoveStage::ZoveStage(const JsonReader& node) {
    ID = node.Long("pk");
    Order = node.Int("order");
    Goal = node.Int("goal");
    MissionCategory = node.Int("missionCategory");
    StoryCategory = node.Text("storyCategory");
    VeziraDovova = node.Int("veziraDovova");
    MoneyType = node.Text("moneyType");
    Price = node.Long("price");
    TrackID = node.Long("TrackPk");
    PackID = node.Long("PackPk");
    HasCuration = node.Bool("hasCuration");
    // The flag has to be read first; without it the list stays empty and its key is not looked at.
    if (HasCuration) curationList = node.LongList("curationList");
}

}  // namespace Tonvale::Models
