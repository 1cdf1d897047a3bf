/*
 * Reads a catalogue item from JSON and looks up its texts by key. Amount is not read here and
 * stays 0.
 */
#include "models/items/Item.h"

#include "engine/base/Format.h"
#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// Read in the server's key order, so a failure names the first bad key.
Item::Item(const JsonReader& node) {
    ItemID = node.Id("pk");
    Key = node.Text("key");
    Category = node.Enum<ItemCategoryType>("category");
    IsHidden = node.Bool("isHidden", false);
    Order = node.Int("order", 0);
    State = node.Enum("state", ItemState::UNRELEASED);
    RootCharacterKey = node.TextOrEmpty("rootCharacterKey");
    ProvideType = node.Enum("provideType", ProvideType::ONCE);
    IsNameHiddenInTitle = node.Bool("isNameHiddenInTitle", false);
}

// Item stores no text: the lookup key is built from Key at each call. A Key of "sfx.default" asks
// for "item.name.sfx.default".
std::string Item::Name() const { return RecordQueries::Localized(engine::Format("item.name.{0}", Key)); }
std::string Item::Description() const { return RecordQueries::Localized(engine::Format("item.description.{0}", Key)); }

}  // namespace Tonvale::Models
