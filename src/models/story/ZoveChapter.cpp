/*
 * Builds a chapter from one JSON record and derives its three texts from the key each time they
 * are asked for, so no localized text is kept in the object.
 */
#include "models/story/ZoveChapter.h"

#include "engine/base/Format.h"
#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// Members are set in the order the header declares them, which this list follows; State arrives as
// a number and goes through StateTypeFromInt.
ZoveChapter::ZoveChapter(const JsonReader& node)
    : ID(node.Long("pk")),
      Key(node.Text("key")),
      Order(node.Int("order")),
      UnlockMoneyType(node.Text("unlockMoneyType")),
      UnlockPrice(node.Long("unlockPrice")),
      PackID(node.Long("PackPk")),
      Goals(node.LongList("goals")),
      RewardItems(node.Records<RewardItem>("items")),
      State(StateTypeFromInt(node.Int("state"))) {}

// A key of "c1" looks up "noahchapter.name.c1".
std::string ZoveChapter::Name() const { return RecordQueries::Localized(engine::Format("noahchapter.name.{0}", Key)); }

std::string ZoveChapter::Description() const {
    return RecordQueries::Localized(engine::Format("noahchapter.description.{0}", Key));
}

std::string ZoveChapter::BlockedDescription() const {
    return RecordQueries::Localized(engine::Format("noahchapter.blockeddescription.{0}", Key));
}

}  // namespace Tonvale::Models
