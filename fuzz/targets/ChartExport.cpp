// The chart exporters' input: a chart file as the content host sends it, and the track's and pack's title. The first
// byte is the title's length, the title follows, the rest is the chart. A chart that does not parse is skipped as the
// exporters skip it; one that parses gives counts that add up to its records, a JSON file of its records that reads back
// to them, and CSV rows that read back as their fields.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "features/developer/ChartExporters.h"
#include "features/developer/PatternFileExporter.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonDocument.h"
#include "play/ChartBuilder.h"
#include "play/field/NoteInfo.h"
#include "play/field/PatternMap.h"
#include "platform/CsvTable.h"
#include "platform/Utf8.h"
#include "support/RecordNodes.h"

namespace fuzz::ChartExport {

namespace {

using Tonvale::NoteInfo;
using Tonvale::PatternMap;
using Tonvale::Trigger;

int32_t Int32At(Input bytes, std::size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return static_cast<int32_t>(value);
}

void CheckCounts(const PatternMap& chart, const ChartCounts& counts) {
    int64_t notes = 0;
    int64_t speeds = 0;
    for (const NoteInfo* note : chart.NoteInfos()) {
        if (note->Trigger() == Trigger::NOTE) ++notes;
        if (note->Trigger() != Trigger::SET_SPEED) continue;
        ++speeds;
        Require(counts.TopSpeed && counts.BottomSpeed && *counts.BottomSpeed <= note->ParameterA() && note->ParameterA() <= *counts.TopSpeed,
                "every speed lies in the range");
    }
    Require(counts.ShortNoteCount >= 0 && counts.LongNoteCount >= 0 && counts.ShortNoteCount + int64_t{counts.LongNoteCount} == notes,
            "short and long notes are the chart's notes");
    Require(counts.SpeedNoteCount == speeds && counts.TopSpeed.has_value() == (speeds > 0), "the speed changes are counted");
    Require(counts.HitCount() == counts.ShortNoteCount + 2 * int64_t{counts.LongNoteCount}, "a hold is judged twice");
    Require(int64_t{counts.HitCount()} * CsvMaxPatternScore::PerfectPoints <= INT32_MAX, "the highest score fits its field");
}

// The exported records are the file's, in its order; only a speed record's class is the parse's.
void CheckNotes(Input chartBytes, const std::vector<NoteStruct>& notes) {
    Require(notes.size() == chartBytes.size() / NoteInfo::ByteSize, "every record is exported");
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::size_t at = i * NoteInfo::ByteSize;
        const NoteStruct& note = notes[i];
        Require(note.TimeMilliSecond == Int32At(chartBytes, at) && note.Lane == chartBytes[at + 4] && note.Trigger == chartBytes[at + 5] &&
                    note.ParameterA == Int32At(chartBytes, at + 6),
                "a record is exported as the file holds it");
        if (note.Trigger != static_cast<int32_t>(Trigger::SET_SPEED))
            Require(note.ParameterB == Int32At(chartBytes, at + 10), "a record keeps its second parameter");
    }
    const nlohmann::json file = nlohmann::json::parse(PatternFileExporter::ToJson(notes), nullptr, /*allow_exceptions=*/false);
    Require(file.is_array() && file.size() == notes.size(), "the chart file is a JSON array of every record");
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const nlohmann::json& node = file[i];
        Require(node.size() == 5 && node["TimeMilliSecond"] == notes[i].TimeMilliSecond && node["Trigger"] == notes[i].Trigger &&
                    node["Lane"] == notes[i].Lane && node["ParameterA"] == notes[i].ParameterA && node["ParameterB"] == notes[i].ParameterB,
                "a record of the chart file reads back as it was");
    }
}

// The rows read back from the file's text, the last line break adding the one empty row.
void CheckRows(const std::vector<std::vector<std::string>>& rows) {
    const auto table = platform::CsvTable::Parse(CsvExporter::RowsText(rows));
    Require(table.IsOk(), "the CSV file reads");
    Require(table.Value().RowCount() == rows.size() + 1, "every row reads back as one row");
    for (std::size_t row = 0; row < rows.size(); ++row) {
        Require(table.Value().FieldCount(row) == rows[row].size(), "a row reads back with all its fields");
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            Require(table.Value().Field(row, column) == rows[row][column], "a field reads back as it was");
    }
}

template <class Record>
Record Read(const nlohmann::json& node) {
    const auto document = Tonvale::Models::JsonDocument::Parse(node.dump());
    return Record(document->Root());
}

}  // namespace

void Run(Input data) {
    if (data.empty()) return;
    const std::size_t titleLength = std::min<std::size_t>(data[0], data.size() - 1);
    const std::string title(Text(data.subspan(1, titleLength)));
    const Input chartBytes = data.subspan(1 + titleLength);

    std::optional<PatternMap> chart;
    try {
        chart.emplace(chartBytes, Tonvale::GameMode::NONE);
    } catch (const std::exception&) {
        return;
    }
    const ChartCounts counts = ChartCounts::Of(*chart);
    CheckCounts(*chart, counts);
    CheckNotes(chartBytes, PatternFileExporter::Notes(*chart));

    // A title the server sends is UTF-8: its record could hold no other.
    if (!platform::IsValidUtf8(title)) return;
    const auto track = Read<Tonvale::Models::Track>(tests::nodes::Track({{"pk", 77}, {"PackPk", 5}, {"title", title}}));
    const auto map = Read<Tonvale::Models::Map>(tests::nodes::Map({{"pk", 770}, {"TrackPk", 77}, {"mode", 1}, {"difficulty", 4}}));
    CheckRows({{"Pack", "Track"}, CsvPatternExporter::ChartRow(track, title, map, 30.5f, counts), CsvMaxPatternScore::ChartRow(track, map, counts)});
}

std::vector<std::string> Seeds() {
    const auto seed = [](const std::string& title, const std::vector<uint8_t>& chart) {
        return std::string(1, static_cast<char>(title.size())) + title + std::string(chart.begin(), chart.end());
    };
    std::vector<tests::ChartRecord> notes;
    for (int i = 0; i < 20; ++i) notes.push_back(tests::Note(1000 + i * 100, static_cast<uint8_t>(i % 5), i % 4 == 0 ? 200 : 0));
    return {
        seed("Song, one \"live\"", tests::ChartBytes(notes)),
        seed("Speeds", tests::ChartBytes({tests::Speed(0, 1250), tests::Note(500, 1), tests::Speed(900, 800), tests::Note(1000, 2),
                                          tests::Note(1500, 3, 400)})),
        seed("\uD55C\uAE00", tests::ChartBytes({tests::Bpm(0, 120000, 4), tests::Stop(2000, 500), tests::Note(2500, 4, -5)})),
        seed("", {}),
        seed("Cut", {0x10, 0, 0, 0, 1}),
    };
}

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::ChartExport
