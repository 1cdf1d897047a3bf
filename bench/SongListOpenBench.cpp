// The song list's opening at the sample catalogue's size and at a large one, beside each other: the rows
// built from the catalogue by the song list's rules (every chart of a track, whether it can be played, its
// best records), as the list builds them ten a frame when it opens. The scene and its recycling list are
// left out; the benchmarks time one frame's rows, so the figures compare what a frame of the opening costs.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListTrack.h"
#include "frame/util/Global.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

namespace Models = Tonvale::Models;
constexpr int ChartsATrack = 3;
constexpr int Packs = 3;

template <class Record>
Tonvale::Collection<Record> Records(int count, const std::function<nlohmann::json(int)>& node) {
    std::vector<Record> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) records.emplace_back(tests::ParsedJson(node(i)));
    return std::make_shared<const std::vector<Record>>(std::move(records));
}

// An account holding every pack, track and chart of a catalogue of `tracks` tracks, three charts each, in
// modes 0, 1 and 3, each with a best record.
std::shared_ptr<Tonvale::User> CatalogueOf(int tracks) {
    auto user = std::make_shared<Tonvale::User>();
    const int charts = tracks * ChartsATrack;
    const auto trackOf = [](int chart) { return chart / ChartsATrack + 1; };
    const auto modeOf = [](int chart) { return std::vector<int>{0, 1, 3}[static_cast<std::size_t>(chart % ChartsATrack)]; };
    user->Packs = Records<Models::Pack>(Packs, [](int i) {
        return tests::nodes::Pack({{"pk", i + 1}, {"packItemKey", "pack." + std::to_string(i + 1)}});
    });
    user->Tracks = Records<Models::Track>(tracks, [](int i) {
        return tests::nodes::Track({{"pk", i + 1}, {"title", "track " + std::to_string(i + 1)}, {"PackPk", i % Packs + 1},
                                    {"trackItemKey", "track." + std::to_string(i + 1)}});
    });
    user->Maps = Records<Models::Map>(charts, [&](int i) {
        return tests::nodes::Map({{"pk", i + 1}, {"TrackPk", trackOf(i)}, {"mode", modeOf(i)}, {"difficulty", i % 12 + 1},
                                  {"state", 1}, {"mapItemKey", "map." + std::to_string(i + 1)}});
    });
    // The packs' items, then the tracks', then the charts'; every one held.
    const int items = Packs + tracks + charts;
    const auto keyOf = [&](int i) {
        if (i < Packs) return "pack." + std::to_string(i + 1);
        if (i < Packs + tracks) return "track." + std::to_string(i - Packs + 1);
        return "map." + std::to_string(i - Packs - tracks + 1);
    };
    user->Items = Records<Models::Item>(items, [&](int i) { return tests::nodes::Item({{"pk", i + 1}, {"key", keyOf(i)}, {"state", 1}}); });
    user->UserItems = Records<Models::UserItem>(items, [](int i) { return tests::nodes::Holding({{"pk", i + 1}, {"ItemPk", i + 1}}); });
    const auto record = [&](int i) {
        return tests::nodes::ChallengeRecord({{"pk", i + 1}, {"TrackPk", trackOf(i)}, {"MapPk", i + 1}, {"mode", modeOf(i)}});
    };
    user->BestMapRecords = Records<Models::ChallengeRecord>(charts, record);
    user->BestLunaticMapRecords = Records<Models::ChallengeRecord>(charts, record);
    return user;
}

// One frame of the opening: the next rows of the list built, ten a frame as the list builds them, starting
// over at the top after the last.
void BM_SongListOpenFrame(benchmark::State& state) {
    const int tracks = static_cast<int>(state.range(0));
    const auto user = CatalogueOf(tracks);
    Tonvale::Global::SetUser(user);
    const auto& list = *user->Tracks;
    const std::size_t aFrame = Tonvale::UI::ControlPlayListScrollView::WAIT_INIT_ITEMINFO_MAXCOUNT;
    // The case named: every row has its three charts, each playable and with its best record.
    for (const Models::Track& track : list) {
        const Tonvale::PlayListTrack row(std::shared_ptr<const Models::Track>(user->Tracks, &track));
        for (int mode : {0, 1, 3}) {
            const auto slot = static_cast<std::size_t>(mode);
            if (row.Difficultys[slot] < 0 || !row.IsCanPlay[slot] || !row.Records[slot]) {
                state.SkipWithError(("the row of track " + std::to_string(track.TrackID) + " lacks its chart of mode " +
                                     std::to_string(mode) + ", its play or its record").c_str());
                Tonvale::Global::SetUser(nullptr);
                return;
            }
        }
    }
    std::size_t next = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < aFrame && i < list.size(); ++i) {
            auto row = std::make_shared<Tonvale::PlayListTrack>(std::shared_ptr<const Models::Track>(user->Tracks, &list[next]));
            benchmark::DoNotOptimize(row);
            next = (next + 1) % list.size();
            ++rows;
        }
    }
    Tonvale::Global::SetUser(nullptr);
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["charts"] = tracks * ChartsATrack;
}
BENCHMARK(BM_SongListOpenFrame)->Arg(6)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
