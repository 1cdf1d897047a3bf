/*
 * Fills an album condition from one JSON record, reading each field from its own key.
 */
#include "models/album/AlbumCondition.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AlbumCondition::AlbumCondition(const JsonReader& node)
    : ID(node.Int("pk")),
      AlbumID(node.Int("AlbumPk")),
      ConditionKey(node.Text("conditionKey")),
      ConditionValue(node.Int("conditionValue")) {}

}  // namespace Tonvale::Models
