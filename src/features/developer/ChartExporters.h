#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tonvale {
class PatternMap;
namespace Models {
class Map;
class Pack;
class Track;
}  // namespace Models
}  // namespace Tonvale

// The frame of the chart exporters: the loading overlay and the run-in-background flag around one
// export, its "k/n" progress and its end flag. A component is meant for one export: nothing is reset.
class ChartExporterBase : public engine::Component {
public:
    // Shows the overlay, keeps the app running in the background, runs Save, then undoes both.
    engine::Task<void> StartExport(std::vector<int64_t> trackIDs);
    virtual engine::Task<void> Save(std::vector<int64_t> trackIDs) = 0;

    std::optional<std::string> Progress;
    bool isEnd = false;

protected:
    // The list's track, its pack and its charts by mode; the track and pack are null when missing.
    struct TrackCharts {
        const Tonvale::Models::Track* track = nullptr;
        const Tonvale::Models::Pack* pack = nullptr;
        std::vector<const Tonvale::Models::Map*> maps;
    };
    static TrackCharts ChartsOf(int64_t trackID);
    void SetProgress(std::size_t number, std::size_t count);
    // Downloads the chart and parses it with no lane change into `chart`; false when either fails.
    static engine::Task<bool> DownloadChart(const Tonvale::Models::Track& track, const Tonvale::Models::Map& map,
                                            std::optional<Tonvale::PatternMap>& chart);
    static void LogChartFailure(const Tonvale::Models::Track& track, const Tonvale::Models::Map& map);
};

// The counts a chart's records give the exporters.
struct ChartCounts {
    int32_t ShortNoteCount = 0;
    int32_t LongNoteCount = 0;
    int32_t SpeedNoteCount = 0;
    std::optional<int32_t> TopSpeed;
    std::optional<int32_t> BottomSpeed;
    // A hold is judged at its head and at its tail.
    int32_t HitCount() const { return ShortNoteCount + 2 * LongNoteCount; }

    static ChartCounts Of(const Tonvale::PatternMap& map);
};

// The rows of the CSV exporters, written to "Saved_data.csv" (RowsText).
class CsvExporter : public ChartExporterBase {
public:
    std::vector<std::vector<std::string>> rowData;
    static std::string getPath();
    // The file's text of `rows`: fields joined by ",", a line break after each row and one more at the end. A
    // field that holds a comma or a line break, or begins with a quote, is quoted, its quotes doubled, so that
    // every row reads back as its fields.
    static std::string RowsText(const std::vector<std::vector<std::string>>& rows);

protected:
    // Writes the rows off the frame; logs "작업 완료" once written.
    engine::Task<void> WriteRows();
    static std::string WithoutCommas(std::string text);
};

// Per chart: pack, track, mode, difficulty, song length, judgements and the speed changes' range.
class CsvPatternExporter : public CsvExporter {
public:
    engine::Task<void> Save(std::vector<int64_t> trackIDs) override;
    // A chart's row; `songSeconds` is the length of the track's audio.
    static std::vector<std::string> ChartRow(const Tonvale::Models::Track& track, const std::string& packTitle,
                                             const Tonvale::Models::Map& map, float songSeconds, const ChartCounts& counts);
};

// Per chart: short and long notes, judgements and the highest score; exports the whole catalogue when it
// starts.
class CsvMaxPatternScore : public CsvExporter {
public:
    static constexpr int32_t PerfectPoints = 100;
    engine::Task<void> Save(std::vector<int64_t> trackIDs) override;
    // A chart's row.
    static std::vector<std::string> ChartRow(const Tonvale::Models::Track& track, const Tonvale::Models::Map& map,
                                             const ChartCounts& counts);

protected:
    void Start() override;
};
