/*
 * Reads a play constraint from its JSON record and supplies its two display texts. The title
 * depends on the condition key alone, while the description is built by Routes from the whole
 * constraint.
 */
#include "models/album/AlbumPlayConstraint.h"

#include "engine/base/Format.h"
#include "frame/routes/Routes.h"
#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AlbumPlayConstraint::AlbumPlayConstraint(const JsonReader& node)
    : ID(node.Int("pk")),
      AlbumID(node.Int("AlbumPk")),
      Category(node.Enum<AlbumPlayConstraintCategory>("category")),
      ConditionKey(node.Text("conditionKey")),
      ConditionValue1(node.Int("conditionValue1", 0)),
      ConditionValue2(node.Int("conditionValue2", 0)),
      ConditionValue3(node.Int("conditionValue3", 0)) {}

std::string AlbumPlayConstraint::Title() const {
    // The key "miss_penalty" looks up "rezi_album.play.constraint.title.miss_penalty".
    return RecordQueries::Localized(engine::Format("rezi_album.play.constraint.title.{0}", ConditionKey));
}

std::string AlbumPlayConstraint::Description() const {
    return Routes::AlbumPlayConstraintText(*this);
}

}  // namespace Tonvale::Models
