/*
 * Downloads the audio and the chart of each map that passes IsExported, turns the chart's records
 * into JSON and writes both files. Save takes the charts one after another; Notes and ToJson
 * convert, and Write turns a failed write into an exception. One catch per chart collects the
 * reason, so the loop can go on with the next. The component can be destroyed while a download or
 * write is awaited, so Save tests its own reference before it goes on.
 */
#include "features/developer/PatternFileExporter.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/core/Application.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/downloads/ApiDownloadTrackMapBinary.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "play/field/PatternMap.h"
#include "platform/Files.h"

using Tonvale::Models::Map;
using Tonvale::Models::Pack;
using Tonvale::Models::StateType;
using Tonvale::Models::Track;

namespace {

// The track, its pack and the map must all pass; a map without a file name or a track without a
// pack counts as not exported.
bool IsExported(const Track& track, const Pack* pack, const Map& map) {
    if (map.MapFileName().empty()) return false;
    if (track.State == StateType::UNRELEASED || track.State == StateType::DELETED_SERVER) return false;
    if (!pack || pack->State == Pack::StateType::UNRELEASED || pack->State == Pack::StateType::DELETED) return false;
    return map.State() == Map::StateType::RELEASED;
}

// Writes the file whole off the frame; throws with the reason when it cannot.
engine::Task<void> Write(std::string path, platform::Bytes bytes) {
    auto write = platform::Files::WriteAllBytesOffFrame(path, std::move(bytes));
    const platform::Status status = co_await write;
    if (!status) throw std::runtime_error(path + ": " + status.ErrorMessage());
}

}  // namespace

std::string PatternFileExporter::getMusicPath() { return engine::Application::PersistentDataPath() + "/musicFile/"; }

std::string PatternFileExporter::getPatternPath() { return engine::Application::PersistentDataPath() + "/patternFile/"; }

std::vector<NoteStruct> PatternFileExporter::Notes(const Tonvale::PatternMap& pattern) {
    std::vector<NoteStruct> notes;
    notes.reserve(pattern.NoteInfos().size());
    for (const Tonvale::NoteInfo* note : pattern.NoteInfos())
        notes.push_back({note->TimeMilliseconds(), static_cast<int32_t>(note->Trigger()), note->Lane(), note->ParameterA(), note->ParameterB()});
    return notes;
}

std::string PatternFileExporter::ToJson(const std::vector<NoteStruct>& notes) {
    std::string json = "[";
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const NoteStruct& note = notes[i];
        if (i > 0) json += ',';
        // Doubled braces in the pattern print as single ones. A record at 1500 ms in lane 2 with
        // zeros elsewhere gives
        // {"TimeMilliSecond":1500,"Trigger":0,"Lane":2,"ParameterA":0,"ParameterB":0}.
        json += engine::Format(R"({{"TimeMilliSecond":{0},"Trigger":{1},"Lane":{2},"ParameterA":{3},"ParameterB":{4}}})", note.TimeMilliSecond,
                               note.Trigger, note.Lane, note.ParameterA, note.ParameterB);
    }
    return json + "]";
}

engine::Task<void> PatternFileExporter::Save(std::vector<int64_t> trackIDs) {
    engine::Ref<PatternFileExporter> self(*this);
    const auto user = Tonvale::Global::User();
    const std::optional<std::string> token = user ? std::optional<std::string>(user->Token) : std::nullopt;
    for (std::size_t k = 0; k < trackIDs.size(); ++k) {
        SetProgress(k + 1, trackIDs.size());
        const TrackCharts charts = ChartsOf(trackIDs[k]);
        if (!charts.track) {
            Tonvale::Log::Error(engine::Format("no track {0}", trackIDs[k]));
            continue;
        }
        const Track track = *charts.track;
        for (const Map* chartMap : charts.maps) {
            if (!IsExported(track, charts.pack, *chartMap)) continue;
            const Map map = *chartMap;
            // Carries the reason out of the catch, so that the check of self comes before the
            // logging.
            std::string failure;
            try {
                Tonvale::Api::ApiDownloadTrackMp3 audio(track.AudioFileName, token);
                auto fetchAudio = audio.Send();
                co_await fetchAudio;
                if (!self) co_return;
                Tonvale::Api::ApiDownloadTrackMapBinary chart(track.TrackID, map.Mode(), token);
                auto fetchChart = chart.Send();
                co_await fetchChart;
                if (!self) co_return;
                // Both downloads are over before either is judged, and the audio is written before
                // the chart is checked, so a failed chart can leave an audio file without records.
                if (!audio.Response || !audio.Response->IsSucceed) throw std::runtime_error("the audio did not download");
                const platform::ByteView sound = audio.Response->BodyBytes();
                auto writeAudio = Write(getMusicPath() + std::to_string(track.TrackID) + ".ogg", platform::Bytes(sound.begin(), sound.end()));
                co_await writeAudio;
                if (!chart.IsSucceed()) throw std::runtime_error("the chart did not download");
                // The PatternMap is a temporary that lasts to the end of this statement, which is
                // enough because Notes copies the values out and ToJson returns a string of its
                // own.
                const std::string json = ToJson(Notes(Tonvale::PatternMap(chart.Data, Tonvale::GameMode::NONE)));
                // Track 12 with mode value 1 becomes 12-1.json, so charts of different modes get
                // separate files, while they share the track's one audio file.
                auto writeChart = Write(engine::Format("{0}{1}-{2}.json", getPatternPath(), track.TrackID, static_cast<int>(map.Mode())),
                                        platform::Bytes(json.begin(), json.end()));
                co_await writeChart;
            } catch (const std::exception& error) {
                failure = error.what();
            }
            if (!self) co_return;
            if (!failure.empty()) {
                LogChartFailure(track, map);
                Tonvale::Log::Error(failure);
            }
        }
    }
    // Reached also for an empty list or when charts failed. The early returns skip it, but by then
    // the exporter is gone, and the popup's wait ends on that too.
    isEnd = true;
}
