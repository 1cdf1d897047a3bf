// The initial data and the content downloads of the stand-in server's sample catalogue, read by the
// client's own requests and records.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBanks.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "features/events/EventBannerHelper.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "net/downloads/ApiDownloadText.h"
#include "net/downloads/ApiDownloadTrackMapBinary.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/localisation/CSVReader.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/ItemCategoryType.h"
#include "models/items/RewardItem.h"
#include "models/items/Sticker.h"
#include "models/notices/EventBanner.h"
#include "models/shop/Product.h"
#include "net/ApiGetInitialInfo.h"
#include "net/MetaData.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/profile/ApiGetPackIconAtlas.h"
#include "net/shop/ApiProductListGet.h"
#include "play/field/NoteInfo.h"
#include "play/field/PatternMap.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;
using Tonvale::Api::ApiGetInitialInfo;

// Its tests share one server, each with an account of its own.
class SampleCatalogueTest : public StandInServerTest {
protected:
    SampleCatalogueTest() { shareTheServer = true; }

    void SetUp() override {
        StandInServerTest::SetUp();
        if (HasFatalFailure()) return;
        token = SignUp();
        info = std::make_unique<ApiGetInitialInfo>(token);
        ASSERT_TRUE(Run(*info));
        ASSERT_TRUE(info->Response->IsSucceed) << info->Response->Message << "\n" << log;
    }

    const Tonvale::Models::Track& TrackOf(int64_t trackID) const {
        for (const auto& track : *info->Tracks)
            if (track.TrackID == trackID) return track;
        throw std::runtime_error("no track " + std::to_string(trackID));
    }

    std::string token;
    std::unique_ptr<ApiGetInitialInfo> info;
    // The catalogue's entry of the track.
    const nlohmann::json& SampleTrack(int64_t trackID) const {
        for (const auto& entry : catalogue["tracks"])
            if (entry["pk"] == trackID) return entry;
        throw std::out_of_range("no sample track " + std::to_string(trackID));
    }

    nlohmann::json catalogue = standin::SampleCatalogue();
};

TEST_F(SampleCatalogueTest, TheInitialDataHoldsEverySampleTrackUnlockedAndTheServerConstants) {
    ASSERT_TRUE(info->Tracks && info->Packs && info->Maps && info->Items && info->UserItems);
    ASSERT_EQ(info->Tracks->size(), catalogue["tracks"].size());
    ASSERT_EQ(info->Packs->size(), catalogue["packs"].size());
    std::size_t charts = 0;
    for (const auto& sample : catalogue["tracks"]) {
        SCOPED_TRACE(sample["title"].get<std::string>());
        const auto& track = TrackOf(sample["pk"].get<int64_t>());
        EXPECT_EQ(track.Title, sample["title"]);
        EXPECT_EQ(track.PackID, sample["pack"]);
        EXPECT_EQ(track.AudioFileName, sample["audio"]);
        charts += sample["charts"].size();
    }
    EXPECT_EQ(info->Maps->size(), charts);
    ASSERT_TRUE(info->MetaData);
    ASSERT_TRUE(info->MetaData->VeziraDovova);
    EXPECT_EQ(info->MetaData->VeziraDovova->VeziraDovovaMaxCount, 30);
    EXPECT_EQ(info->PackIconAtlasFilename, catalogue["iconAtlas"]);
    EXPECT_EQ(info->LocalizationEntryFilename, catalogue["textPatch"]);

    // With the catalogue and the holdings in the user, the starter packs' tracks and charts are open to play,
    // and a singles pack for its tracks to open one by one; every other pack and track is sold.
    auto user = std::make_shared<Tonvale::User>();
    user->Items = info->Items;
    user->UserItems = info->UserItems;
    user->Packs = info->Packs;
    user->Tracks = info->Tracks;
    user->Maps = info->Maps;
    Tonvale::Global::SetUser(user);
    Tonvale::Global::SetMetaData(info->MetaData);
    std::map<int64_t, bool> starter;
    for (const auto& sample : catalogue["packs"]) starter[sample["pk"].get<int64_t>()] = sample.value("starter", false);
    int sold = 0;
    for (const auto& pack : *info->Packs)
        EXPECT_EQ(user->GetPackUnlock(pack.PackID), starter[pack.PackID] || pack.PackCategory == Tonvale::Models::PackCategory::SINGLE)
            << pack.PackID;
    for (const auto& track : *info->Tracks) {
        EXPECT_EQ(user->GetTrackUnlock(track.TrackID), starter[track.PackID]) << track.TrackID;
        sold += starter[track.PackID] ? 0 : 1;
    }
    EXPECT_GT(sold, 0);
    for (const auto& map : *info->Maps) {
        const auto* track = Tonvale::FirstOf(info->Tracks, [&](const Tonvale::Models::Track& entry) { return entry.TrackID == map.TrackID(); });
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(user->GetMapUnlock(map.MapID()), starter[track->PackID]) << map.MapID();
    }
    EXPECT_EQ(user->GetItemAmount("veziradovova"), 30);
}

// Every chart downloads and reads, at its track's tempo; the audio decodes to the track's length.
TEST_F(SampleCatalogueTest, ChartsAndAudioDownloadAndDecode) {
    std::set<int64_t> tracksWithAudio;
    for (const auto& map : *info->Maps) {
        SCOPED_TRACE(map.MapFileName());
        standin::ProbeRequestGet download(Tonvale::ServerHosts::ContentBaseUrl() + "/mapfiles/" + map.MapFileName(), std::nullopt, 30, false);
        ASSERT_TRUE(Run(download));
        ASSERT_TRUE(download.Response->IsSucceed);
        const auto bytes = download.Response->BodyBytes();
        const Tonvale::PatternMap chart(std::span(bytes.data(), bytes.size()), Tonvale::GameMode::NONE);
        int32_t notes = 0;
        for (const auto& note : chart.NoteInfos()) notes += note->Trigger() == Tonvale::Trigger::NOTE ? 1 : 0;
        const auto& sample = SampleTrack(map.TrackID());
        // Every two seconds a note at least, and more than 20 in a long track.
        EXPECT_GE(notes, std::min(21, sample["seconds"].get<int32_t>() / 2));
        double sinceTempo = 0;
        EXPECT_DOUBLE_EQ(chart.GetCurrentBpm(1.0, sinceTempo), sample["tempo"][0]["bpm"].get<double>());
        tracksWithAudio.insert(map.TrackID());
    }
    for (const int64_t trackID : tracksWithAudio) {
        const auto& track = TrackOf(trackID);
        SCOPED_TRACE(track.Title);
        for (const std::string& file : {track.AudioFileName, track.AudioPreviewFileName}) {
            Tonvale::Api::ApiDownloadTrackMp3 audio(file, token);
            ASSERT_TRUE(Run(audio));
            ASSERT_TRUE(audio.IsSucceed()) << file;
            // The preview: fifteen seconds, or the whole of a shorter track.
            const double length = SampleTrack(trackID)["seconds"].get<double>();
            const double seconds = file == track.AudioFileName ? length : std::min(15.0, length);
            EXPECT_NEAR(audio.Audio->Length(), seconds, 0.05);
            EXPECT_TRUE(std::filesystem::exists(Tonvale::Api::ApiDownloadTrackMp3::CachePath(file)));
        }
    }
}

// The pack icon atlas and the text patch that the initial data names come from the content host as well.
TEST_F(SampleCatalogueTest, ThePackIconAtlasAndTheTextPatchDownload) {
    Tonvale::Api::ApiGetPackIconAtlas atlas(info->PackIconAtlasFilename, token);
    ASSERT_TRUE(Run(atlas));
    ASSERT_TRUE(atlas.Texture);
    EXPECT_EQ(atlas.Texture->Width(), atlas.Texture->Height());
    EXPECT_EQ(atlas.Texture->Width() % 16, 0);

    Tonvale::Api::ApiDownloadText patch(info->LocalizationEntryFilename);
    ASSERT_TRUE(Run(patch));
    ASSERT_TRUE(patch.Response->IsSucceed);
    const auto bytes = patch.Response->BodyBytes();
    const auto rows = Tonvale::CSVReader::Read(Tonvale::CSVReader::DecodeUtf8(std::span(bytes.data(), bytes.size())));
    ASSERT_FALSE(rows.empty());
    bool named = false;
    for (const auto& row : rows) {
        if (row.empty() || row[0].second != "item.name.pack.sample_daybreak") continue;
        named = true;
        ASSERT_EQ(row.size(), 6u);
        EXPECT_EQ(row[1], (std::pair<std::string, std::string>("en", "Daybreak")));
        EXPECT_EQ(row[3], (std::pair<std::string, std::string>("jp", "夜明け")));
    }
    EXPECT_TRUE(named);
}

// No item of the initial data shows as its raw key: each has its name in the game's own table (the built-in
// defaults) or in the sample's text patch. The charts' unlock items are left out: no screen names them.
TEST_F(SampleCatalogueTest, EveryItemButTheChartsIsNamedByTheGamesTableOrThePatch) {
    std::set<std::string> named;
    const auto keysOf = [&named](std::string_view text) {
        for (const auto& row : Tonvale::CSVReader::Read(text))
            if (row.size() > 1 && !row[1].second.empty()) named.insert(row[0].second);
    };
    std::ifstream table(std::string(TONVALE_SERVER_DIR) + "/../content/localization/frame.csv", std::ios::binary);
    ASSERT_TRUE(table);
    keysOf(std::string(std::istreambuf_iterator<char>(table), {}));
    Tonvale::Api::ApiDownloadText patch(info->LocalizationEntryFilename);
    ASSERT_TRUE(Run(patch));
    const auto bytes = patch.Response->BodyBytes();
    keysOf(Tonvale::CSVReader::DecodeUtf8(std::span(bytes.data(), bytes.size())));
    ASSERT_TRUE(info->Items);
    std::vector<std::string> unnamed;
    for (const auto& item : *info->Items)
        if (item.Category != Tonvale::Models::ItemCategoryType::MAP && !named.count("item.name." + item.Key)) unnamed.push_back(item.Key);
    EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
    EXPECT_TRUE(named.count("item.name.sfx.default"));
}

// Every item that a slot draws from the game's own pictures has its picture there.
TEST_F(SampleCatalogueTest, EveryItemDrawnFromTheGamesOwnPicturesHasOne) {
    using Tonvale::UI::ControlAddressableImageLoader;
    namespace fs = std::filesystem;
    const fs::path icons = fs::path(TONVALE_SERVER_DIR) / ".." / "content" / "sprite" / "itemicon";
    ASSERT_TRUE(info->Items);
    std::vector<std::string> missing;
    int drawn = 0;
    for (const auto& item : *info->Items) {
        if (item.Category == Tonvale::Models::ItemCategoryType::MAP) continue;
        const Tonvale::Models::RewardItem reward(item.Key, 1);
        if (ControlAddressableImageLoader::IsAssetLoad(reward.Category)) continue;
        ++drawn;
        const std::string name = "itemicon_" + ControlAddressableImageLoader::GetLoadKeyFromCategory(reward);
        if (!fs::exists(icons / (name + ".svg")) && !fs::exists(icons / (name + ".png"))) missing.push_back(item.Key + " (" + name + ")");
    }
    EXPECT_GT(drawn, 5);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// Every banner the lobby's event strip shows is a picture the content host serves.
TEST_F(SampleCatalogueTest, EveryOpenEventBannerDownloadsAsAPicture) {
    ASSERT_TRUE(info->EventBanners);
    int shown = 0;
    for (const auto& banner : *info->EventBanners) {
        if (!Tonvale::UI::EventBannerHelper::IsBannerReleased(banner)) continue;
        ++shown;
        SCOPED_TRACE(banner.FileName);
        standin::ProbeRequestGet download(Tonvale::ServerHosts::ContentBaseUrl() + "/eventbanner/" + banner.FileName, std::nullopt, 30, false);
        ASSERT_TRUE(Run(download));
        ASSERT_TRUE(download.Response->IsSucceed) << download.Response->ResponseCode;
        const auto bytes = download.Response->BodyBytes();
        const auto picture = engine::Texture::Decode(std::span(bytes.data(), bytes.size()), banner.FileName);
        ASSERT_TRUE(picture);
        EXPECT_GT(picture->Width(), picture->Height()) << "a banner is wider than tall";
    }
    EXPECT_GE(shown, 3);
}

// The pictures the shop, the lab, the collection and the rewards load for the sample packs, products and
// characters are the content's own: a pack's sleeve under its pack and its products' keys, a package's
// ribbon, a character's card and profile picture, a note skin's strip.
TEST_F(SampleCatalogueTest, EveryPackProductAndCharacterHasItsPicture) {
    namespace fs = std::filesystem;
    using Tonvale::Models::ProductCategory;
    using Category = Tonvale::Models::ItemCategoryType;
    const fs::path addressables = fs::path(TONVALE_SERVER_DIR) / ".." / "content" / "addressables";
    const auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    std::set<std::string> keys;
    ASSERT_TRUE(info->Packs && info->Items);
    for (const auto& pack : *info->Packs)
        if (pack.PackItemKey) keys.insert("dirodivopack." + lower(*pack.PackItemKey));
    for (const auto& item : *info->Items) {
        if (item.Category == Category::CHARACTER_SKIN) keys.insert("characterskin.preview." + item.Key);
        if (item.Category == Category::CHARACTER_SKIN) keys.insert("profile" + item.Key);
    }
    Tonvale::Api::ApiProductListGet products(token);
    ASSERT_TRUE(Run(products));
    ASSERT_TRUE(products.Products);
    for (const auto& product : *products.Products) {
        const std::string key = lower(product.ProductKey());
        switch (product.Category()) {
            case ProductCategory::MUSIC_PACK:
            case ProductCategory::DARK_PACKAGE: keys.insert("dirodivopack." + key); break;
            case ProductCategory::PACKAGE:
                keys.insert("dirodivopack." + key);
                keys.insert("dirodivopackage." + key);
                break;
            case ProductCategory::CHARACTER_SKIN:
                keys.insert("characterskin." + key);
                keys.insert("characterskin.preview." + key);
                break;
            case ProductCategory::NOTE_SKIN: keys.insert("product_noteskin." + product.ProductKey()); break;
            default: break;
        }
    }
    std::vector<std::string> missing;
    for (const std::string& key : keys)
        if (!fs::exists(addressables / (key + ".svg"))) missing.push_back(key);
    EXPECT_GE(keys.size(), 10u);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// The customise popup's play-skin slots and tiles show each sample part by its preview picture.
TEST_F(SampleCatalogueTest, EveryPlaySkinPartHasItsPreview) {
    namespace fs = std::filesystem;
    using Category = Tonvale::Models::ItemCategoryType;
    const fs::path addressables = fs::path(TONVALE_SERVER_DIR) / ".." / "content" / "addressables";
    ASSERT_TRUE(info->Items);
    std::vector<std::string> missing;
    std::set<Category> kinds;
    for (const auto& item : *info->Items) {
        if (item.Category < Category::PLAY_NOTE || item.Category > Category::PLAY_HITEFFECT) continue;
        kinds.insert(item.Category);
        if (!fs::exists(addressables / ("preview_" + item.Key + ".svg"))) missing.push_back(item.Key);
    }
    EXPECT_EQ(kinds.size(), 9u) << "a part of each kind";
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// Every hit-sound set of the sample is its chooser's picture, its chooser's sound and a bank whose five hit
// events and blank event play; every sticker is its list's picture and a sticker record the list filters by.
TEST_F(SampleCatalogueTest, EveryHitSoundSetAndStickerHasItsSoundsAndPictures) {
    namespace fs = std::filesystem;
    using Category = Tonvale::Models::ItemCategoryType;
    const fs::path content = fs::path(TONVALE_SERVER_DIR) / ".." / "content";
    ASSERT_TRUE(info->Items);
    std::vector<std::string> missing;
    int sets = 0;
    int stickers = 0;
    engine::Ref<engine::GameObject> owner = engine::GameObject::Create("HitSounds");
    for (const auto& item : *info->Items) {
        if (item.Category == Category::INGAME_CHARMING) {
            ++sets;
            if (!fs::exists(content / "addressables" / ("preview_" + item.Key + ".svg"))) missing.push_back("picture of " + item.Key);
            const auto chosen = engine::AudioClip::FromFile((content / "sfx" / ("sfx_playSE_perfect_" + item.Key + ".ogg")).string());
            if (!chosen) missing.push_back("the chooser's sound of " + item.Key);
            const std::string bank = item.Key.substr(item.Key.find('.') + 1);
            engine::BankLoadResult loaded = engine::BankLoadResult::Failed;
            ASSERT_TRUE(RunTask([](std::string key, engine::BankLoadResult& out) -> engine::Task<void> {
                out = co_await engine::SoundBanks::LoadBankAsync(std::move(key));
            }(bank, loaded)));
            if (loaded != engine::BankLoadResult::Success) {
                missing.push_back("bank " + bank);
                continue;
            }
            for (const char* event : {"playSE_perfect_", "playSE_great_", "playSE_good_", "playSE_long_hold_", "playSE_long_end_"})
                if (engine::SoundBanks::PostEvent(std::string(event) + bank, *owner) == 0) missing.push_back(std::string(event) + bank);
            engine::SoundBanks::StopAll(*owner);
            // The play loads the chosen set's bank alone, and a press that hits nothing still sounds.
            engine::SoundBanks::UnloadAll();
            ASSERT_TRUE(RunTask([](std::string key) -> engine::Task<void> { co_await engine::SoundBanks::LoadBankAsync(std::move(key)); }(bank)));
            if (engine::SoundBanks::PostEvent("playSE_blank", *owner) == 0) missing.push_back("playSE_blank of " + bank);
            engine::SoundBanks::StopAll(*owner);
            engine::SoundBanks::UnloadAll();
        }
        if (item.Category == Category::STICKER) {
            ++stickers;
            if (!fs::exists(content / "addressables" / ("preview_sticker_" + item.Key + ".svg"))) missing.push_back("picture of " + item.Key);
            if (!Tonvale::FirstOf(info->Stickers, [&](const Tonvale::Models::Sticker& s) { return s.StickerItemKey == item.Key; }))
                missing.push_back("sticker record of " + item.Key);
        }
    }
    EXPECT_GE(sets, 2) << "the default set and a sample one";
    EXPECT_GE(stickers, 1);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// A play's chart and a track's cover come through their download members: from the content host
// first, from the download cache the next time.
TEST_F(SampleCatalogueTest, ChartsAndCoversComeThroughTheCache) {
    auto user = std::make_shared<Tonvale::User>();
    user->Maps = info->Maps;
    Tonvale::Global::SetUser(user);
    const Tonvale::Models::Map& map = info->Maps->front();
    const Tonvale::Models::Track& track = TrackOf(map.TrackID());
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached" : "downloaded");
        Tonvale::Api::ApiDownloadTrackMapBinary chart(map.TrackID(), map.Mode(), token);
        ASSERT_TRUE(Run(chart));
        ASSERT_TRUE(chart.IsSucceed());
        EXPECT_EQ(chart.IsCache, cached);
        EXPECT_NO_THROW(Tonvale::PatternMap(std::span(chart.Data.data(), chart.Data.size()), Tonvale::GameMode::NONE));
        Tonvale::Api::ApiDownloadImageV2 cover(track.CoverFileName, token);
        ASSERT_TRUE(Run(cover));
        ASSERT_TRUE(cover.IsSucceed()) << track.CoverFileName;
        EXPECT_EQ(cover.IsCache, cached);
        EXPECT_GT(cover.Texture->Width(), 0);
    }
}

// A file the content host does not have is a 404 and a warning naming it; no alert for a download.
TEST_F(SampleCatalogueTest, AMissingFileIsA404AndAWarning) {
    StartGame();
    Tonvale::Api::ApiDownloadTrackMp3 audio("sample_none.ogg", token);
    ASSERT_TRUE(Run(audio));
    EXPECT_FALSE(audio.IsSucceed());
    EXPECT_EQ(audio.Response->ResponseCode, 404);
    EXPECT_EQ(standIn.LogLines("warning: no content at GET /audfiles/sample_none.ogg").size(), 1u) << standIn.Log();
    EXPECT_EQ(AlertOnTop(), "");
}

}  // namespace
