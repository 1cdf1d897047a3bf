#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// The one triggered skill of the equipped character, as play start and play end report it.
class SkillTriggered {
public:
    // Throws RecordReadError without "showSkillOnPopup", "skillItemKey" or "option", or for a null in a number.
    explicit SkillTriggered(const JsonReader& node);
    SkillTriggered(bool skillShown, std::optional<std::string> skillItemKey, int64_t trackPk, int32_t options);

    // {"showSkillOnPopup":…,"skillItemKey":…,"trackPk":…,"option":…}
    std::string ToJson() const;

    bool showSkillOnPopup = false;
    // None for a JSON null.
    std::optional<std::string> skillItemKey;
    int64_t trackPk = 0;
    int32_t option = 0;
};

}  // namespace Tonvale::Models
