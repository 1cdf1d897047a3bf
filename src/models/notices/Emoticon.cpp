/*
 * Reads an emoticon's id and its item key from a JSON record.
 */
#include "models/notices/Emoticon.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Emoticon::Emoticon(const JsonReader& node) : EmoticonID(node.Int("pk")), EmoticionItemKey(node.Text("emoticonItemKey")) {}

}  // namespace Tonvale::Models
