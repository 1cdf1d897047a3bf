#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

// One ended play of an exhibition kiosk visitor, as the play scene hands it to the exhibition play log.
struct KioskPlayRecord {
    int64_t mapID = 0;
    int64_t trackID = 0;
    std::string title;
    int32_t speed = 0;
    // The judgement score on the scale 0 to 1,000,000.
    double rate = 0.0;
    int32_t perfect = 0;
    int32_t great = 0;
    int32_t good = 0;
    int32_t miss = 0;
    int32_t plus = 0;
    int32_t minus = 0;
    int32_t maxcombo = 0;
    int32_t score = 0;
    // The play's IngameEndState as a number.
    int32_t endstate = 0;
    float hpValue = 0.0f;
    bool isDead = false;
    // The running platform's name ("Android", "LinuxPlayer").
    std::string platform;
    // The visitor's answers to the kiosk questions.
    bool stepDoRhythmGameValue = false;
    int32_t stepWhatRhythmGameValue = 0;
    int32_t stepDetailGameValue = 0;
};

}  // namespace Tonvale::Models
