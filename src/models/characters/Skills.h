#pragma once

#include <optional>
#include <string>

#include "models/characters/SkillTriggered.h"

namespace Tonvale::Models {

class JsonReader;

// The skill report of a play: what triggered at play start or play end; carried back in the bodies as JSON text.
class Skills {
public:
    Skills() = default;
    // A node without "character" gives no character and a warning, not a failure; a "character" that is null
    // or fails its own read throws RecordReadError.
    explicit Skills(const JsonReader& node);

    // {"character":null} or {"character":{…}}.
    std::string ToJson() const;
    // The JSON text of a report, or the text null when there is none.
    static std::string ToJson(const std::optional<Skills>& skills);

    std::optional<SkillTriggered> character;
};

}  // namespace Tonvale::Models
