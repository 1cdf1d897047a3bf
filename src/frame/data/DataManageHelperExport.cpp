#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/data/DataManageHelper.h"
#include "frame/util/CONSTANTS.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/catalogue/ApiMapGetList.h"
#include "net/catalogue/ApiPackGetList.h"
#include "net/catalogue/ApiTrackGetList.h"
#include "net/developer/ApiGetMetadata.h"
#include "net/developer/ApiMapGetListForOffline.h"
#include "net/developer/ApiPackGetListForOffline.h"
#include "net/developer/ApiTrackGetListForOffline.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "net/downloads/ApiDownloadTrackMapBinary.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "net/items/ApiItemGetList.h"
#include "net/items/ApiUserItemGetList.h"
#include "net/shop/ApiProductListGet.h"
#include "platform/Base64.h"
#include "platform/Files.h"
#include "platform/Gzip.h"

namespace Tonvale::Helper {

namespace {

using platform::DataFolder;

constexpr int32_t kOfflinePatternLimit = 8;
constexpr const char* kNoAudio = "음원 파일이 없습니다.";
constexpr const char* kNoPreview = "프리뷰 파일이 없습니다.";
constexpr const char* kNoCover = "커버 파일이 없습니다.";
constexpr const char* kNoChart = "맵 파일이 없습니다. : ";

// The JSON text of a reply's data, unzipped when it travels compressed; none when the reply holds none.
std::optional<std::string> ReplyDataText(const VodiVoza::WebResponse& response, bool gzip) {
    const auto envelope = nlohmann::ordered_json::parse(response.BodyText(), nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object() || !envelope.contains("data")) return std::nullopt;
    const auto& data = envelope["data"];
    if (!gzip) return data.dump();
    if (!data.is_string()) return std::nullopt;
    auto zipped = platform::Base64::Decode(data.get<std::string>());
    if (!zipped) return std::nullopt;
    auto text = platform::Gzip::Decompress(zipped.Value());
    if (!text) return std::nullopt;
    return std::string(text.Value().begin(), text.Value().end());
}

// Sends the request and writes its data, enciphered, as `fileName`; a failure keeps the file there.
engine::Task<void> ExportReply(VodiVoza::WebRequest& request, std::string fileName) {
    co_await request.Send();
    std::optional<std::string> text;
    if (request.Response && request.Response->IsSucceed) text = ReplyDataText(*request.Response, request.UseGZip);
    if (!text) {
        Log::Warning("offline export: {0} kept, the request failed", fileName);
        co_return;
    }
    const auto path = platform::Files::PathIn(DataFolder::StreamingAssets, fileName);
    if (!path) co_return;
    const std::string cipher = DataManageHelper::Encrypt(*text);
    platform::Bytes bytes(cipher.begin(), cipher.end());
    auto write = platform::Files::WriteAllBytesOffFrame(path.Value(), std::move(bytes));
    auto written = co_await write;
    if (!written) Log::Warning("offline export: {0} not written: {1}", fileName, written.ErrorMessage());
}

using ExportStep = engine::Task<void> (*)(std::string, std::string);

// Builds one list request only when the one before it has been written.
template <class Request>
engine::Task<void> ExportList(std::string token, std::string fileName) {
    Request request(token);
    auto task = ExportReply(request, std::move(fileName));
    co_await task;
}

// Writes fetched bytes under a server-supplied name; an empty body never replaces a file.
engine::Task<void> WriteMedia(const VodiVoza::WebRequest& request, std::string fileName, std::string missing) {
    const bool fetched = request.Response && request.Response->IsSucceed && !request.Response->BodyBytes().empty();
    if (!fetched) {
        Log::Warning(missing);
        co_return;
    }
    const auto path = platform::Files::PathIn(DataFolder::StreamingAssets, fileName);
    if (!path) {
        Log::Warning(missing);
        co_return;
    }
    const platform::ByteView body = request.Response->BodyBytes();
    platform::Bytes bytes(body.begin(), body.end());
    auto write = platform::Files::WriteAllBytesOffFrame(path.Value(), std::move(bytes));
    auto written = co_await write;
    if (!written) Log::Warning("offline export: {0} not written: {1}", fileName, written.ErrorMessage());
}

// A name the record holds is written only as one safe file name; any other counts as missing.
bool IsExportableName(const std::string& fileName) { return !fileName.empty() && platform::Files::CheckFileName(fileName); }

// One audio or cover download of the content host, by the record's file name.
template <class Download>
engine::Task<void> ExportMedia(std::string fileName, std::string missing, std::string token) {
    if (!IsExportableName(fileName)) {
        Log::Warning(missing);
        co_return;
    }
    Download download(fileName, token);
    co_await download.Send();
    auto write = WriteMedia(download, fileName, missing);
    co_await write;
}

engine::Task<void> ExportCharts(std::shared_ptr<User> user, Models::Track track) {
    for (int32_t mode = 0; mode < kOfflinePatternLimit; ++mode) {
        const int64_t trackID = track.TrackID;
        const Models::Map* map =
            FirstOf(user->Maps, [trackID, mode](const Models::Map& m) { return m.TrackID() == trackID && m.Mode() == mode; });
        const std::string missing = track.Title + kNoChart + track.Title + " : " + std::to_string(mode);
        if (map != nullptr && !map->IsRelease()) continue;
        if (map == nullptr || !IsExportableName(map->MapFileName())) {
            Log::Warning(missing);
            continue;
        }
        const std::string fileName = map->MapFileName();
        Api::ApiDownloadTrackMapBinary download(trackID, static_cast<uint8_t>(mode), user->Token);
        co_await download.Send();
        auto write = WriteMedia(download, fileName, missing);
        co_await write;
    }
}

}  // namespace

engine::Task<void> DataManageHelper::SaveData() {
    const auto user = Global::User();
    const std::string token = user ? user->Token : std::string();
    // The exhibition build packages the full lists.
    const bool festival = Util::IsFestival();
    const std::pair<ExportStep, const char*> steps[] = {
        {festival ? &ExportList<Api::ApiTrackGetList> : &ExportList<Api::ApiTrackGetListForOffline>, "tracks.json"},
        {&ExportList<Api::ApiProductListGet>, "products.json"},
        {festival ? &ExportList<Api::ApiMapGetList> : &ExportList<Api::ApiMapGetListForOffline>, "maps.json"},
        {festival ? &ExportList<Api::ApiPackGetList> : &ExportList<Api::ApiPackGetListForOffline>, "packs.json"},
        {&ExportList<Api::ApiItemGetList>, "items.json"},
        {&ExportList<Api::ApiUserItemGetList>, "userItems.json"},
        {&ExportList<Api::ApiGetMetadata>, "metaData.json"},
    };
    for (const auto& step : steps) {
        auto task = step.first(token, step.second);
        co_await task;
    }
}

engine::Task<void> DataManageHelper::SaveFiles() {
    const auto user = Global::User();
    if (!user || !user->Tracks) co_return;
    const Collection<Models::Track> tracks = user->Tracks;
    for (const Models::Track& track : *tracks) {
        if (!Util::IsFestival() && track.PackID != CONSTANTS::ORUNA_PACK_ID) continue;
        const int64_t packID = track.PackID;
        const Models::Pack* pack = FirstOf(user->Packs, [packID](const Models::Pack& p) { return p.PackID == packID; });
        if (pack == nullptr || pack->State != Models::Pack::StateType::RELEASED || !track.IsRelease()) continue;
        {
            auto task = ExportMedia<Api::ApiDownloadTrackMp3>(track.AudioFileName, track.Title + kNoAudio, user->Token);
            co_await task;
        }
        {
            auto task = ExportMedia<Api::ApiDownloadTrackMp3>(track.AudioPreviewFileName, track.Title + kNoPreview, user->Token);
            co_await task;
        }
        {
            auto task = ExportMedia<Api::ApiDownloadImageV2>(track.CoverFileName, track.Title + kNoCover, user->Token);
            co_await task;
        }
        if (!Util::IsFestival()) continue;
        auto charts = ExportCharts(user, track);
        co_await charts;
    }
}

}  // namespace Tonvale::Helper
