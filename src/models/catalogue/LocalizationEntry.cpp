/*
 * Reads one file entry of the localisation patch from JSON.
 */
#include "models/catalogue/LocalizationEntry.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

LocalizationEntry::LocalizationEntry(const JsonReader& node) {
    ID = node.Int("pk");
    Version = node.Int("version");
    FileName = node.Text("fileName");
    // Models:: is needed because the member of the same name hides the enumeration here.
    LocalizationEntryType = node.Enum<Models::LocalizationEntryType>("localizationEntryType");
}

}  // namespace Tonvale::Models
