/*
 * Copies one JSON record into a part, with both sets of texts side by side; choosing between the
 * blocked and the plain ones is left to the code that shows them.
 */
#include "models/story/ZovePart.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// The two comments are stored as received, with their line breaks still in the travelling form.
ZovePart::ZovePart(const JsonReader& node)
    : ID(node.Long("pk")),
      Order(node.Int("order")),
      StartStoryCategory(node.Text("startStoryCategory")),
      EndStoryCategory(node.Text("endStoryCategory")),
      BlockedTitle(node.Text("blockedTitle")),
      BlockedArtist(node.Text("blockedArtist")),
      BlockedComment(node.Text("blockedComment")),
      Title(node.Text("title")),
      Artist(node.Text("artist")),
      Comment(node.Text("comment")),
      MoneyType(node.Text("moneyType")),
      Price(node.Long("price")),
      TrackID(node.Long("TrackPk")),
      PackID(node.Long("PackPk")) {}

}  // namespace Tonvale::Models
