/*
 * Fills the User from packaged data files instead of server replies, and downloads preview files
 * that are not stored yet. Offline loading takes one list after another; a file that cannot be
 * read or parsed is logged and leaves its list as it was, so the others still load. The list
 * loaders are coroutines in form only, as they wait for nothing themselves.
 */
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "net/downloads/ApiDownloadTrackMapBinary.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "frame/data/CacheHelper.h"
#include "frame/data/DataManageHelper.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "models/shop/Product.h"
#include "net/MetaData.h"
#include "net/User.h"

namespace Tonvale {

namespace {

// The records of the array under `key` in a packaged data file; none (with an error line) when the
// file cannot be read, deciphered or parsed, or an element does not read.
template <class T>
Collection<T> OfflineFileRecords(const char* fileName, const char* key) {
    try {
        const auto document = Models::JsonDocument::Parse(Helper::DataManageHelper::LoadData(fileName));
        if (!document) {
            Log::Error("offline data {0} is not JSON", fileName);
            return nullptr;
        }
        // A list without records is still non-null and replaces the member; null is kept for
        // failure.
        return std::make_shared<const std::vector<T>>(document->Root().Records<T>(key));
    } catch (const std::exception& failure) {
        Log::Error("offline data {0} not loaded: {1}", fileName, failure.what());
        return nullptr;
    }
}

// Keeps the member as it was when the file gave nothing.
template <class T>
void AssignOffline(Collection<T>& member, Collection<T> records) {
    if (records) member = std::move(records);
}

// The path found is dropped; the yes or no alone decides whether a download is skipped.
bool IsStoredOffline(const std::string& fileName) {
    std::string path;
    return Helper::CacheHelper::GetPersistentPath(fileName, false, path);
}

}  // namespace

engine::Task<void> User::ProgressOffline() {
    const auto keepAlive = weak_from_this().lock();
    co_await LoadItems();
    co_await LoadProducts();
    co_await LoadUserItems();
    // Offline play starts without best records: new empty lists replace whatever was there.
    BestMapRecords = std::make_shared<const std::vector<Models::ChallengeRecord>>();
    BestLunaticMapRecords = std::make_shared<const std::vector<Models::ChallengeRecord>>();
    co_await LoadMaps();
    co_await LoadTracks();
    co_await LoadPacks();
    std::shared_ptr<Tonvale::MetaData> metaData = Global::MetaData();
    if (!metaData) {
        metaData = std::make_shared<Tonvale::MetaData>();
        // Set before loading, so the object stays available globally even if the load below fails.
        Global::SetMetaData(metaData);
    }
    // Caught here so that the user profile is still loaded after a metadata failure.
    try {
        co_await metaData->LoadMetaData();
    } catch (const std::exception& failure) {
        Log::Error("offline metadata not loaded: {0}", failure.what());
    }
    co_await LoadUserProfile();
}

engine::Task<void> User::LoadItems() {
    AssignOffline(Items, OfflineFileRecords<Models::Item>("items.json", "items"));
    co_return;
}

engine::Task<void> User::LoadProducts() {
    AssignOffline(Products, OfflineFileRecords<Models::Product>("products.json", "products"));
    co_return;
}

engine::Task<void> User::LoadUserItems() {
    AssignOffline(UserItems, OfflineFileRecords<Models::UserItem>("userItems.json", "useritems"));
    co_return;
}

engine::Task<void> User::LoadMaps() {
    AssignOffline(Maps, OfflineFileRecords<Models::Map>("maps.json", "maps"));
    co_return;
}

engine::Task<void> User::LoadTracks() {
    // Tracks are stored sorted by title, so this list does not go through AssignOffline. The check
    // keeps the old tracks when the file gave null, which must not be dereferenced.
    if (const auto tracks = OfflineFileRecords<Models::Track>("tracks.json", "tracks")) Tracks = SortedByTitle(*tracks);
    co_return;
}

engine::Task<void> User::LoadPacks() {
    AssignOffline(Packs, OfflineFileRecords<Models::Pack>("packs.json", "packs"));
    co_return;
}

// Track 12 in mode 0 gives 12-0. DownloadPreviews looks for a stored chart under this name, so it
// has to match the one used when the chart is saved.
std::string User::ChartStoreName(int64_t trackID, int32_t mode) { return engine::Format("{0}-{1}", trackID, mode); }

engine::Task<void> User::DownloadPreviews(engine::Ref<engine::Text> status) {
    const auto keepAlive = weak_from_this().lock();
    Log::Trace("preview download started");
    // Holds this list through all the waits, so the track references below stay valid even if
    // Tracks is replaced meanwhile.
    const Collection<Models::Track> tracks = Tracks;
    const std::size_t trackCount = tracks ? tracks->size() : 0;
    const std::optional<std::string> token = Token;
    int64_t step = 0;
    // Counts three steps per track, for audio, cover and chart, whether or not a download follows,
    // so with 10 tracks the text ends at 30 / 30.
    const auto nextStep = [&] {
        ++step;
        if (status) status->SetText(engine::Format("파일을 불러오는 중 {0} / {1}", step, trackCount * 3));
    };
    for (std::size_t i = 0; i < trackCount; ++i) {
        const Models::Track& track = (*tracks)[i];
        nextStep();
        if (!IsStoredOffline(track.AudioPreviewFileName)) {
            Api::ApiDownloadTrackMp3 audio(track.AudioPreviewFileName, token);
            co_await audio.Send();
        }
        nextStep();
        if (!IsStoredOffline(track.CoverFileName)) {
            Api::ApiDownloadImageV2 cover(track.CoverFileName, token);
            co_await cover.Send();
        }
        nextStep();
        if (!IsStoredOffline(ChartStoreName(track.TrackID, 0))) {
            Api::ApiDownloadTrackMapBinary chart(track.TrackID, 0, token);
            co_await chart.Send();
        }
    }
    co_await engine::NextFrame();
}

}  // namespace Tonvale
