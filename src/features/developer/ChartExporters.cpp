/*
 * Exports figures about the charts of tracks to a CSV file. StartExport wraps a run of Save in the
 * loading indicator and background running. Save looks up each track with ChartsOf, downloads and
 * parses its charts one at a time, counts their notes with ChartCounts::Of and collects the rows
 * in rowData. WriteRows writes them in one go at the end, so an exporter destroyed during the
 * downloads writes nothing. A chart that does not arrive or parse is logged and skipped, and the
 * run goes on.
 */
#include "features/developer/ChartExporters.h"

#include <algorithm>
#include <exception>

#include "engine/audio/AudioClip.h"
#include "engine/base/Format.h"
#include "engine/core/Application.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadTrackMapBinary.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "play/field/PatternMap.h"
#include "platform/Files.h"
#include "ui/kit/widgets/LoadingType.h"

using Tonvale::PatternMap;
using Tonvale::Models::Map;
using Tonvale::Models::Pack;
using Tonvale::Models::Track;

namespace {

std::optional<std::string> Token() {
    // With no signed-in user there is no token, and the request is built with nullopt.
    const auto user = Tonvale::Global::User();
    return user ? std::optional<std::string>(user->Token) : std::nullopt;
}

}  // namespace

// ---- The frame of an export ----

engine::Task<void> ChartExporterBase::StartExport(std::vector<int64_t> trackIDs) {
    VodiVoza::UI::SceneManager::SetLoading(true, Tonvale::UI::LoadingType::BASIC, false);
    // Lets the export go on when the app loses focus. Afterwards it is set to false, whatever it
    // was before.
    engine::Application::SetRunInBackground(true);
    auto save = Save(std::move(trackIDs));
    co_await save;
    // This call and the next use no member, so they do not depend on the exporter having outlived
    // Save.
    engine::Application::SetRunInBackground(false);
    VodiVoza::UI::SceneManager::SetLoading(false, Tonvale::UI::LoadingType::BASIC, false);
}

ChartExporterBase::TrackCharts ChartExporterBase::ChartsOf(int64_t trackID) {
    // The result holds pointers into the user's lists and owns nothing. An unknown track leaves it
    // empty. A track whose pack is not found still gets its maps, which CsvMaxPatternScore accepts
    // and CsvPatternExporter does not.
    TrackCharts found;
    const auto user = Tonvale::Global::User();
    if (!user || !user->Tracks) return found;
    for (const Track& track : *user->Tracks)
        if (track.TrackID == trackID) {
            found.track = &track;
            break;
        }
    if (!found.track) return found;
    if (user->Packs)
        for (const Pack& pack : *user->Packs)
            if (pack.PackID == found.track->PackID) {
                found.pack = &pack;
                break;
            }
    if (user->Maps)
        for (const Map& map : *user->Maps)
            if (map.TrackID() == trackID) found.maps.push_back(&map);
    // Rows follow the mode: modes 3, 1, 2 become 1, 2, 3. The stable sort keeps charts of equal
    // mode in catalogue order.
    std::stable_sort(found.maps.begin(), found.maps.end(), [](const Map* a, const Map* b) { return a->Mode() < b->Mode(); });
    return found;
}

// Callers pass k + 1, so counting starts at 1: the third of 20 tracks gives "3/20", set before
// that track's work begins.
void ChartExporterBase::SetProgress(std::size_t number, std::size_t count) { Progress = engine::Format("{0}/{1}", number, count); }

void ChartExporterBase::LogChartFailure(const Track& track, const Map& map) {
    // The mode follows the title directly: title "Moon" and mode 2 end the line with "Moon2".
    Tonvale::Log::Error("문제가 생겼습니다 : " + track.Title + std::to_string(map.Mode()));
}

// The arguments are references held across the wait, so the caller must keep them alive; both Save
// methods pass locals of their own coroutine and await the result. False means that the request
// failed or the data did not parse, and a chart passed in without a value still has none.
engine::Task<bool> ChartExporterBase::DownloadChart(const Track& track, const Map& map, std::optional<PatternMap>& chart) {
    Tonvale::Api::ApiDownloadTrackMapBinary download(track.TrackID, map.Mode(), Token());
    auto send = download.Send();
    co_await send;
    if (!download.IsSucceed()) co_return false;
    // A parse error is caught here so that one unreadable chart costs its own row and not the
    // whole export.
    try {
        chart.emplace(download.Data, Tonvale::GameMode::NONE);
    } catch (const std::exception& error) {
        Tonvale::Log::Error(error.what());
        co_return false;
    }
    co_return true;
}

ChartCounts ChartCounts::Of(const PatternMap& map) {
    ChartCounts counts;
    for (const Tonvale::NoteInfo* note : map.NoteInfos()) {
        // In a NOTE, ParameterA below 1 means a short note and otherwise a long one; in a
        // SET_SPEED note the same field is the speed. Other triggers are not counted. Speeds 400,
        // 250 and 600 give a count of 3, a top of 600 and a bottom of 250.
        if (note->Trigger() == Tonvale::Trigger::NOTE) {
            if (note->ParameterA() < 1) ++counts.ShortNoteCount;
            else ++counts.LongNoteCount;
        } else if (note->Trigger() == Tonvale::Trigger::SET_SPEED) {
            ++counts.SpeedNoteCount;
            const int32_t speed = note->ParameterA();
            // value_or(speed) lets the first speed note set both ends, so a chart without one
            // keeps them unset and not 0.
            counts.TopSpeed = std::max(counts.TopSpeed.value_or(speed), speed);
            counts.BottomSpeed = std::min(counts.BottomSpeed.value_or(speed), speed);
        }
    }
    return counts;
}

// ---- The CSV files ----

std::string CsvExporter::getPath() { return engine::Application::PersistentDataPath() + "/Saved_data.csv"; }

// "A, B" becomes "A B", so a comma in a title never causes quoting in RowsText.
std::string CsvExporter::WithoutCommas(std::string text) {
    std::erase(text, ',');
    return text;
}

std::string CsvExporter::RowsText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += ',';
            const std::string& field = row[i];
            // A field is quoted when it holds a comma or line break or begins with a quote. Others
            // are written as they are, so a"b stays a"b. Within a quoted field each quote is
            // doubled: a,"b" becomes "a,""b""".
            if (field.find_first_of(",\r\n") == std::string::npos && (field.empty() || field.front() != '"')) {
                text += field;
                continue;
            }
            text += '"';
            for (const char c : field) text += c == '"' ? std::string("\"\"") : std::string(1, c);
            text += '"';
        }
        text += '\n';
    }
    text += '\n';
    return text;
}

engine::Task<void> CsvExporter::WriteRows() {
    const std::string text = RowsText(rowData);
    auto write = platform::Files::WriteAllBytesOffFrame(getPath(), platform::Bytes(text.begin(), text.end()));
    // A failed write is only logged. The Save methods set isEnd all the same, so it marks the end
    // of the run and not its success.
    const platform::Status status = co_await write;
    if (!status) Tonvale::Log::Error("export of " + getPath() + " failed: " + status.ErrorMessage());
    else Tonvale::Log::Debug("작업 완료");
}

engine::Task<void> CsvPatternExporter::Save(std::vector<int64_t> trackIDs) {
    // The exporter may be destroyed during a download, so self is tested after each one before
    // rowData is touched.
    engine::Ref<CsvPatternExporter> self(*this);
    rowData.push_back({"Pack", "TrackPk", "Track", "MapPk", "Mode", "Difficulty", "SongTime", "NoteCount", "TopSpeed", "BottomSpeed",
                       "SpeedNoteCount"});
    for (std::size_t k = 0; k < trackIDs.size(); ++k) {
        SetProgress(k + 1, trackIDs.size());
        const TrackCharts charts = ChartsOf(trackIDs[k]);
        // The list must hold the catalogue's tracks; one that is not there, or has no pack, has no rows.
        if (!charts.track || !charts.pack) {
            Tonvale::Log::Error(engine::Format("no track {0} with its pack", trackIDs[k]));
            continue;
        }
        const Track track = *charts.track;
        const std::string packTitle = charts.pack->Title();
        for (const Map* chartMap : charts.maps) {
            // A chart with no file name is left out without a log line.
            if (chartMap->MapFileName().empty()) continue;
            const Map map = *chartMap;
            // The audio is fetched again for each chart; one that does not arrive or decode skips the chart.
            Tonvale::Api::ApiDownloadTrackMp3 audio(track.AudioFileName, Token());
            auto fetch = audio.Send();
            co_await fetch;
            if (!self) co_return;
            if (!audio.IsSucceed()) {
                LogChartFailure(track, map);
                continue;
            }
            const float songSeconds = audio.Audio->Length();
            std::optional<PatternMap> chart;
            auto download = DownloadChart(track, map, chart);
            const bool parsed = co_await download;
            if (!self) co_return;
            if (!parsed) {
                LogChartFailure(track, map);
                continue;
            }
            rowData.push_back(ChartRow(track, packTitle, map, songSeconds, ChartCounts::Of(*chart)));
        }
    }
    auto write = WriteRows();
    co_await write;
    if (self) isEnd = true;
}

std::vector<std::string> CsvPatternExporter::ChartRow(const Track& track, const std::string& packTitle, const Map& map, float songSeconds,
                                                     const ChartCounts& counts) {
    // The eleven fields must keep the order of the header that Save adds first. A chart without
    // speed notes leaves both speed fields blank.
    return {WithoutCommas(packTitle),
            std::to_string(track.TrackID),
            WithoutCommas(track.Title),
            std::to_string(map.MapID()),
            std::to_string(map.Mode()),
            std::to_string(map.Difficulty()),
            engine::Format("{0}", songSeconds),
            std::to_string(counts.HitCount()),
            counts.TopSpeed ? std::to_string(*counts.TopSpeed) : std::string(),
            counts.BottomSpeed ? std::to_string(*counts.BottomSpeed) : std::string(),
            std::to_string(counts.SpeedNoteCount)};
}

std::vector<std::string> CsvMaxPatternScore::ChartRow(const Track& track, const Map& map, const ChartCounts& counts) {
    // Nine fields in the order of Save's header. The last is the hit count times PerfectPoints,
    // the score when every hit earns that many points.
    return {std::to_string(track.PackID),         std::to_string(track.TrackID),        WithoutCommas(track.Title),
            std::to_string(map.MapID()),          std::to_string(map.Mode()),           std::to_string(counts.ShortNoteCount),
            std::to_string(counts.LongNoteCount), std::to_string(counts.HitCount()),    std::to_string(counts.HitCount() * PerfectPoints)};
}

void CsvMaxPatternScore::Start() {
    std::vector<int64_t> trackIDs;
    // With no user the list stays empty; the export still runs and writes just the header row.
    if (const auto user = Tonvale::Global::User(); user && user->Tracks)
        for (const Track& track : *user->Tracks) trackIDs.push_back(track.TrackID);
    VodiVoza::LoomTaskExtension::Run(StartExport(std::move(trackIDs)), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> CsvMaxPatternScore::Save(std::vector<int64_t> trackIDs) {
    engine::Ref<CsvMaxPatternScore> self(*this);
    rowData.push_back({"PackPk", "TrackPk", "TrackTitle", "MapPk", "MapModeNumber", "ShortNoteCount", "LongNoteCount", "MaxHitNoteCount",
                       "MaxScore"});
    for (std::size_t k = 0; k < trackIDs.size(); ++k) {
        SetProgress(k + 1, trackIDs.size());
        const TrackCharts charts = ChartsOf(trackIDs[k]);
        // Only the track has to be found, as the pack column is the track's own PackID. No audio
        // is fetched, since no column here needs the song's length.
        if (!charts.track) {
            Tonvale::Log::Error(engine::Format("no track {0}", trackIDs[k]));
            continue;
        }
        const Track track = *charts.track;
        for (const Map* chartMap : charts.maps) {
            if (chartMap->MapFileName().empty()) continue;
            const Map map = *chartMap;
            std::optional<PatternMap> chart;
            auto download = DownloadChart(track, map, chart);
            const bool parsed = co_await download;
            if (!self) co_return;
            if (!parsed) {
                LogChartFailure(track, map);
                continue;
            }
            rowData.push_back(ChartRow(track, map, ChartCounts::Of(*chart)));
        }
    }
    auto write = WriteRows();
    co_await write;
    if (self) isEnd = true;
}
