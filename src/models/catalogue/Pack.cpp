/*
 * Reads a pack from its JSON record and chooses the title to show.
 */
#include "models/catalogue/Pack.h"

#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Pack::Pack(const JsonReader& node) {
    PackID = node.Long("pk");
    packTitle = node.Text("title");
    PackItemKey = node.OptionalText("packItemKey");
    State = node.Enum<StateType>("state");
    PackCategory = node.Enum("category", PackCategory::NORMAL);
    Order = node.Long("order");
    PackLabelColor = node.TextOrEmpty("packLabelColor");
    // An empty colour becomes white, so PackLabelColor is never empty after construction.
    if (PackLabelColor.empty()) PackLabelColor = "#FFFFFF";
    PackFilterCategory = node.Text("packCategory");
    ReleaseDate = node.Date("releaseDate");
    IconAtlasPositionID = node.Int("iconAtlasPositionID", 1);
}

std::string Pack::Title() const {
    // Only SUBSCRIPTION is replaced; a MEMBERSHIP pack keeps its stored title. Before ::,
    // PackCategory means the enumeration, since name lookup there ignores the data member.
    return PackCategory == PackCategory::SUBSCRIPTION ? RecordQueries::Localized("word.membershippack") : packTitle;
}

}  // namespace Tonvale::Models
