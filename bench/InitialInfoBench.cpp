#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "InitialInfoDocument.h"
#include "models/account/UserProfile.h"
#include "models/album/Album.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/LocalizationEntry.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "models/course/DarkAreaRecord.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/GachaItem.h"
#include "models/items/Item.h"
#include "models/items/Sticker.h"
#include "models/items/UserItem.h"
#include "models/items/UserPlaySkin.h"
#include "models/items/UserStickerInfo.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "models/lab/UserLabProduct.h"
#include "models/missions/Achievement.h"
#include "models/missions/BattlePassMission.h"
#include "models/missions/Mission.h"
#include "models/missions/PerformerLevel.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "models/shop/UserProduct.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "net/MetaData.h"
#include "net/WebResponse.h"
#include "platform/Base64.h"
#include "platform/Gzip.h"
#include "platform/net/HttpResponse.h"

namespace {

namespace Models = Tonvale::Models;
using Models::JsonReader;

constexpr std::size_t ReplyDataBytes = 5'000'000;

// The generated reply, made once: the data text, its gzip, the Base64 of that, and the whole body.
struct InitialInfoReply {
    InitialInfoReply() : data(bench::InitialInfoData(ReplyDataBytes)), body(bench::InitialInfoReplyBody(data)) {
        const auto envelope = Models::JsonDocument::Parse(body);
        if (!envelope) std::abort();
        base64 = envelope->Root().TextOr("data");
        gzip = platform::Base64::Decode(base64).Value();
        unzipped = platform::Gzip::Decompress(gzip).Value();
    }
    std::string data;
    std::string body;
    std::string base64;
    platform::Bytes gzip;
    // The data as the unzip gives it, with room after it for the parser.
    platform::Bytes unzipped;
};

const InitialInfoReply& Reply() {
    static const InitialInfoReply reply;
    return reply;
}

// The records of the initial-info data, read in the request's order with the request's reads: every required
// list, the profile, the largest optional lists and the server constants last. There is no initial-info
// request class yet; this is its reading, for the benchmark only.
struct InitialInfoTables {
    std::vector<Models::Item> Items;
    std::vector<Models::UserItem> UserItems;
    std::vector<Models::ChallengeRecord> MapRecords;
    std::vector<Models::ChallengeRecord> LunaticMapRecords;
    std::vector<Models::Map> Maps;
    std::vector<Models::Track> Tracks;
    std::vector<Models::Pack> Packs;
    std::vector<Models::Product> Products;
    std::vector<Models::UserProduct> UserProducts;
    std::optional<Models::UserProfile> UserProfile;
    std::vector<Models::UserPlaySkin> UserPlaySkins;
    std::vector<Models::UserStickerInfo> UserStickerInfo;
    std::vector<Models::Achievement> Achievements;
    std::vector<Models::Mission> Missions;
    std::vector<Models::LabProduct> LabProducts;
    std::vector<Models::UserLabProduct> UserLabProducts;
    std::vector<Models::LabMission> LabMissions;
    std::vector<Models::UserLabMission> UserLabMissions;
    std::optional<Models::DarkAreaRecord> DarkAreaBestRecord;
    std::vector<Models::ZoveChapter> ZoveChapters;
    std::vector<Models::UserZoveChapter> UserZoveChapters;
    std::vector<Models::ZovePart> ZoveParts;
    std::vector<Models::UserZovePart> UserZoveParts;
    std::vector<Models::ZoveStage> ZoveStages;
    std::vector<Models::UserZoveStage> UserZoveStages;
    std::vector<int64_t> PlayListFavorites;
    std::vector<Models::ConstellationCharacter> ConstellationCharacters;
    std::vector<Models::Skill> Skills;
    std::vector<Models::Gacha> Gachas;
    std::vector<Models::GachaItem> GachaItems;
    std::vector<Models::Sticker> Stickers;
    std::vector<Models::Album> Albums;
    std::vector<Models::UserAlbum> UserAlbums;
    std::vector<Models::BattlePassMission> BattlePassMissions;
    std::vector<Models::LocalizationEntry> LocalizationEntries;
    std::vector<Models::ProductBundle> ProductBundles;
    std::vector<Models::PerformerLevel> PerformerLevels;
    std::optional<Tonvale::MetaData> MetaData;

    size_t Rows() const {
        return Items.size() + UserItems.size() + MapRecords.size() + Maps.size() + Tracks.size() + Products.size();
    }
};

InitialInfoTables ReadTables(const JsonReader& data) {
    InitialInfoTables t;
    t.Items = data.Records<Models::Item>("items");
    t.UserItems = data.Records<Models::UserItem>("useritems");
    t.MapRecords = data.Records<Models::ChallengeRecord>("bestRecords");
    t.LunaticMapRecords = data.Records<Models::ChallengeRecord>("lunaticBestRecords");
    t.Maps = data.Records<Models::Map>("maps");
    t.Tracks = data.Records<Models::Track>("tracks");
    t.Packs = data.Records<Models::Pack>("packs");
    t.Products = data.Records<Models::Product>("products");
    t.UserProducts = data.Records<Models::UserProduct>("userproducts");
    t.UserProfile = data.Record<Models::UserProfile>("userProfile");
    t.UserPlaySkins = data.Records<Models::UserPlaySkin>("userPlaySkins");
    t.UserStickerInfo = data.Records<Models::UserStickerInfo>("userPlayDecos");
    t.Achievements = data.Records<Models::Achievement>("achievements");
    t.Missions = data.Records<Models::Mission>("missions");
    t.LabProducts = data.Records<Models::LabProduct>("labProducts");
    t.UserLabProducts = data.Records<Models::UserLabProduct>("userLabProducts");
    t.LabMissions = data.Records<Models::LabMission>("labMissions");
    t.UserLabMissions = data.Records<Models::UserLabMission>("userLabMissions");
    t.DarkAreaBestRecord = data.OptionalRecord<Models::DarkAreaRecord>("darkAreaBestRecord");
    t.ZoveChapters = data.Records<Models::ZoveChapter>("zoveChapters");
    t.UserZoveChapters = data.Records<Models::UserZoveChapter>("userZoveChapters");
    t.ZoveParts = data.Records<Models::ZovePart>("zoveParts");
    t.UserZoveParts = data.Records<Models::UserZovePart>("userZoveParts");
    t.ZoveStages = data.Records<Models::ZoveStage>("zoveStages");
    t.UserZoveStages = data.Records<Models::UserZoveStage>("userZoveStages");
    for (const JsonReader& favourite : data.Elements("userfavorites")) t.PlayListFavorites.push_back(favourite.Long("TrackPk"));
    t.ConstellationCharacters = data.OptionalRecords<Models::ConstellationCharacter>("constellCharacters");
    t.Skills = data.OptionalRecords<Models::Skill>("skills");
    t.Gachas = data.OptionalRecords<Models::Gacha>("gachas");
    t.GachaItems = data.OptionalRecords<Models::GachaItem>("gachaItems");
    t.Stickers = data.OptionalRecords<Models::Sticker>("stickers");
    t.Albums = data.OptionalRecords<Models::Album>("albums");
    t.UserAlbums = data.OptionalRecords<Models::UserAlbum>("userAlbums");
    t.BattlePassMissions = data.OptionalRecords<Models::BattlePassMission>("battlePassMissions");
    t.LocalizationEntries = data.OptionalRecords<Models::LocalizationEntry>("localizationEntries");
    t.ProductBundles = data.OptionalRecords<Models::ProductBundle>("productBundles");
    t.PerformerLevels = data.OptionalRecords<Models::PerformerLevel>("performerLevels");
    std::string error;
    t.MetaData = Tonvale::MetaData::FromJson(data.Child("metadata"), &error);
    if (!t.MetaData) {
        std::fprintf(stderr, "initial info: %s\n", error.c_str());
        std::abort();
    }
    return t;
}

platform::HttpResponse ReplyOf(const std::string& body) {
    platform::HttpResponse reply;
    reply.Status = 200;
    reply.BodyBuffer().assign(body.begin(), body.end());
    return reply;
}

void SetTextBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Reply().data.size()));
    state.counters["data_MB"] = static_cast<double>(Reply().data.size()) / 1e6;
}

// The whole path of the reply: the envelope read, "data" Base64-decoded, unzipped and parsed, then the tables
// built into their records.
void BM_InitialInfoReplyWhole(benchmark::State& state) {
    const std::string& body = Reply().body;
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::HttpResponse reply = ReplyOf(body);
        state.ResumeTiming();
        VodiVoza::WebResponse response(std::move(reply), "https://api.tonvale.example/api/initialinfo", true);
        if (!response.IsSucceed) std::abort();
        const InitialInfoTables tables = ReadTables(response.Data());
        rows = tables.Rows();
        benchmark::DoNotOptimize(rows);
    }
    SetTextBytes(state);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_InitialInfoReplyWhole)->Unit(benchmark::kMillisecond);

// The stages of the path one by one.
void BM_InitialInfoEnvelope(benchmark::State& state) {
    for (auto _ : state) {
        auto envelope = Models::JsonDocument::Parse(Reply().body);
        benchmark::DoNotOptimize(envelope);
    }
}
BENCHMARK(BM_InitialInfoEnvelope)->Unit(benchmark::kMillisecond);

void BM_InitialInfoBase64(benchmark::State& state) {
    for (auto _ : state) {
        auto bytes = platform::Base64::Decode(Reply().base64);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_InitialInfoBase64)->Unit(benchmark::kMillisecond);

void BM_InitialInfoGunzip(benchmark::State& state) {
    for (auto _ : state) {
        auto bytes = platform::Gzip::Decompress(Reply().gzip);
        benchmark::DoNotOptimize(bytes);
    }
    SetTextBytes(state);
}
BENCHMARK(BM_InitialInfoGunzip)->Unit(benchmark::kMillisecond);

void BM_InitialInfoParse(benchmark::State& state) {
    for (auto _ : state) {
        auto document = Models::JsonDocument::Parse(Reply().unzipped);
        if (!document) std::abort();
        benchmark::DoNotOptimize(document);
    }
    SetTextBytes(state);
}
BENCHMARK(BM_InitialInfoParse)->Unit(benchmark::kMillisecond);

void BM_InitialInfoRecords(benchmark::State& state) {
    const auto document = Models::JsonDocument::Parse(Reply().data);
    if (!document) std::abort();
    for (auto _ : state) {
        const InitialInfoTables tables = ReadTables(document->Root());
        benchmark::DoNotOptimize(tables.Rows());
    }
    SetTextBytes(state);
}
BENCHMARK(BM_InitialInfoRecords)->Unit(benchmark::kMillisecond);

// Baselines: simdjson's DOM parse of the same data text, with one parser kept across parses (its buffers
// already allocated, as the product keeps its parser and documents) and with a new parser each time.
void BM_InitialInfoSimdjsonDomBaseline(benchmark::State& state) {
    const simdjson::padded_string text(Reply().data);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) std::abort();
        benchmark::DoNotOptimize(root);
    }
    SetTextBytes(state);
}
BENCHMARK(BM_InitialInfoSimdjsonDomBaseline)->Unit(benchmark::kMillisecond);

void BM_InitialInfoSimdjsonDomFreshParser(benchmark::State& state) {
    const simdjson::padded_string text(Reply().data);
    for (auto _ : state) {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) std::abort();
        benchmark::DoNotOptimize(root);
    }
    SetTextBytes(state);
}
BENCHMARK(BM_InitialInfoSimdjsonDomFreshParser)->Unit(benchmark::kMillisecond);

}  // namespace
