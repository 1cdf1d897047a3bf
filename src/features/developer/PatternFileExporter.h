#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/developer/ChartExporters.h"

// One exported chart record.
struct NoteStruct {
    int32_t TimeMilliSecond = 0;
    int32_t Trigger = 0;
    int32_t Lane = 0;
    int32_t ParameterA = 0;
    int32_t ParameterB = 0;
};

// Copies the released charts of a list of tracks out as plain files: the audio as "musicFile/{track}.ogg"
// and the records as "patternFile/{track}-{mode}.json" in the persistent-data folder (a missing folder is
// made by the write); a chart that fails is logged with its reason and skipped.
class PatternFileExporter : public ChartExporterBase {
public:
    engine::Task<void> Save(std::vector<int64_t> trackIDs) override;

    // Both with a separator after them.
    static std::string getMusicPath();
    static std::string getPatternPath();
    // The chart's records in file order.
    static std::vector<NoteStruct> Notes(const Tonvale::PatternMap& pattern);
    // The records as a compact JSON array of NoteStruct objects; "[]" for none.
    static std::string ToJson(const std::vector<NoteStruct>& notes);
};
