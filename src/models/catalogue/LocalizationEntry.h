#pragma once

#include <cstdint>
#include <string>

#include "models/catalogue/LocalizationEntryType.h"

namespace Tonvale::Models {

class JsonReader;

// One file of the localisation patch: the file under the content host's text folder to add or remove.
class LocalizationEntry {
public:
    explicit LocalizationEntry(const JsonReader& node);

    int32_t ID = 0;
    int32_t Version = 0;
    std::string FileName;
    Models::LocalizationEntryType LocalizationEntryType = Models::LocalizationEntryType();
};

}  // namespace Tonvale::Models
