/*
 * Builds a lab mission from one JSON record and words the categories of its two goals. The
 * constructor copies every field out of the reader once. The category texts aren't stored: each
 * call looks them up again from the kept enum value.
 */
#include "models/lab/LabMission.h"

#include "engine/base/Format.h"
#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

std::string LabMissionCategoryText(LabMissionCategory category) {
    // The key takes the enum's number, not its name, so WEEKLY asks for "labmission.category.2".
    return RecordQueries::Localized(engine::Format("labmission.category.{0}", static_cast<int32_t>(category)));
}

}  // namespace

LabMissionStoryCategory LabMissionStoryCategoryOf(std::string_view text) {
    if (text == "none") return LabMissionStoryCategory::NONE;
    if (text == "article") return LabMissionStoryCategory::ARTICLE;
    if (text == "journal") return LabMissionStoryCategory::LAB_TYPE;
    if (text == "calm_journal") return LabMissionStoryCategory::CALM_LAB_TYPE;
    if (text == "calm_simulation") return LabMissionStoryCategory::CALM_SIMULATION;
    return LabMissionStoryCategory::SIMULATION;
}

LabMission::LabMission(const JsonReader& node) {
    LabMissionID = node.Id("pk");
    PackID = node.Id("PackPk");
    Order = node.Int("order");
    MoneyType = node.Text("moneyType");
    Price = node.Price("price");
    Category0 = node.Enum<LabMissionCategory>("category0");
    Goal0 = node.Count("goal0");
    Category1 = node.Enum<LabMissionCategory>("category1");
    Goal1 = node.Count("goal1");
    // An absent text becomes an empty one, which matches none of the names, so the mission turns
    // into SIMULATION and not NONE.
    StoryCategory = LabMissionStoryCategoryOf(node.OptionalText("storyCategory").value_or(std::string()));
    HasCuration = node.Bool("hasCuration", false);
    // Without the flag the list isn't read, and CurationTrackIDs stays empty.
    if (HasCuration) CurationTrackIDs = node.LongList("curationList");
}

std::string LabMission::CategoryString0() const { return LabMissionCategoryText(Category0); }

std::string LabMission::CategoryString1() const { return LabMissionCategoryText(Category1); }

}  // namespace Tonvale::Models
