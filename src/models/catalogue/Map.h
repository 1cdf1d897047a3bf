#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// A chart of one track in one difficulty mode. Read-only after construction.
class Map {
public:
    enum class StateType : uint8_t { UNRELEASED = 0, RELEASED = 1, RELEASED_ADDITIONAL_BUY = 2, DELETED = 4 };

    explicit Map(const JsonReader& node);

    // An ordinary chart by its state; a dark-moon chart that is neither unreleased nor deleted only when
    // the user unlocked it or it is the special chart of a current dark moon.
    bool IsRelease() const;

    int64_t MapID() const { return mapID; }
    // The chart file's name on the content host.
    const std::string& MapFileName() const { return mapFileName; }
    const std::string& MapItemKey() const { return mapItemKey; }
    int64_t TrackID() const { return trackID; }
    // A DifficultyMode value.
    uint8_t Mode() const { return mode; }
    // The chart's level number.
    uint8_t Difficulty() const { return difficulty; }
    bool IsSpeedChange() const { return isSpeedChange; }
    StateType State() const { return state; }
    bool IsDarkMoonChart() const { return isDarkMoonChart; }

private:
    int64_t mapID = 0;
    std::string mapFileName;
    std::string mapItemKey;
    int64_t trackID = 0;
    uint8_t mode = 0;
    uint8_t difficulty = 0;
    bool isSpeedChange = false;
    StateType state = StateType::UNRELEASED;
    bool isDarkMoonChart = false;
};

}  // namespace Tonvale::Models
