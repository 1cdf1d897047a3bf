// The music shop's track panel and the track preview widgets: the rows of pack and track lists, the
// owner's selection, the level labels, the looping preview and the scene music, late covers, and the
// preview list's batches.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/shop/music/ControlShopMusicTrackInfo.h"
#include "features/shop/music/ControlShopTrackPreviewItem.h"
#include "features/shop/music/ControlShopTrackPreviewScrollView.h"
#include "features/shop/preview/ControlPreviewTrackCover.h"
#include "features/shop/preview/ControlPreviewTrackItem.h"
#include "features/shop/preview/ControlPreviewTrackLevel.h"
#include "features/shop/preview/ControlPreviewTrackScroll.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/TrackMaxLevel.h"
#include "net/MetaData.h"
#include "net/ServerHosts.h"
#include "platform/Files.h"
#include "support/WavFiles.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/deco/Rotate.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using namespace Tonvale::UI;
using VodiVoza::UI::SceneManager;
namespace Models = Tonvale::Models;

// Packs 1 (4 released tracks and one unreleased), 2 (6), 3 (2) and 4 (none released); the tracks
// covers "c{pk}.png", thumbnails "t{pk}.png" and previews "p{pk}.ogg".
std::string TrackNodes() {
    // Keys follow the order of the add calls: pack 1 gets tracks 1 to 5, pack 2 tracks 6 to 11,
    // pack 3 tracks 12 and 13, and pack 4 track 14. Tracks 5 and 14 carry state 0. The tests name
    // tracks by these numbers, so a row inserted in the middle shifts the later keys and breaks
    // their expectations.
    std::string nodes = "[";
    int pk = 1;
    // The comma goes in front of a record once pk has passed 1, because JSON allows none after the
    // last element.
    const auto add = [&](int pack, int state) {
        if (pk > 1) nodes += ",";
        nodes += "{\"pk\": " + std::to_string(pk) + ", \"PackPk\": " + std::to_string(pack) + ", \"state\": " + std::to_string(state) +
                 ", \"title\": \"Track " + std::to_string(pk) + "\", \"trackItemKey\": \"track." + std::to_string(pk) +
                 "\", \"coverFileName\": \"c" + std::to_string(pk) + ".png\", \"thumbnailFileName\": \"t" + std::to_string(pk) +
                 ".png\", \"audioPreviewFileName\": \"p" + std::to_string(pk) + ".ogg\"}";
        ++pk;
    };
    for (int i = 0; i < 4; ++i) add(1, 1);
    add(1, 0);
    for (int i = 0; i < 6; ++i) add(2, 1);
    for (int i = 0; i < 2; ++i) add(3, 1);
    add(4, 0);
    return nodes + "]";
}

// Fixture that gives the player a small catalogue and has the test server answer for its files.
// Tests replace single answers with server.On when they need a late or missing file, and build
// their widgets from templates under the current scene.
class ShopTrackPanel : public accounttest::AccountPopupTest {
protected:
    void SetUp() override {
        AccountPopupTest::SetUp();
        Tonvale::ServerHosts::Set(Tonvale::ServerHosts::ApiBaseUrl(), server.BaseUrl());
        // One white picture stands for each cover and thumbnail, so the tests tell covers apart by
        // file name or by whether a texture is set, not by pixels.
        png = platform::Files::ReadAllText(tests::TestFolders::Content() + "/sprite/white.png").Value();
        const tests::TextPairs close{{"Connection", "close"}};
        // 14 is the number of tracks TrackNodes makes (5 + 6 + 2 + 1). A track added there needs
        // this bound raised, or its files have no answer here.
        for (int pk = 1; pk <= 14; ++pk) {
            server.On("GET", "/covfiles/c" + std::to_string(pk) + ".png", {200, png, "image/png", close});
            server.On("GET", "/covfiles/t" + std::to_string(pk) + ".png", {200, png, "image/png", close});
            // The bytes are a WAV even though the name and content type say ogg; the tap test
            // still expects this preview to load and play.
            server.On("GET", "/audfiles/p" + std::to_string(pk) + ".ogg", {200, tests::MonoWav16(800, 8000, 0), "audio/ogg", close});
        }
        user->Packs = tests::nodes::Records<Models::Pack>(R"([
            {"pk": 1, "packItemKey": "pack.one", "title": "One"}, {"pk": 2, "packItemKey": "pack.two", "title": "Two"},
            {"pk": 3, "packItemKey": "pack.three", "title": "Three"}, {"pk": 4, "packItemKey": "pack.four", "title": "Four"}])",
                                                          tests::nodes::Pack);
        const std::string tracks = TrackNodes();
        user->Tracks = tests::nodes::Records<Models::Track>(tracks.c_str(), tests::nodes::Track);
        // The maps all belong to track 12, one for each mode from 0 to 6, and mode 5 has state 0.
        // The other tracks have no map, which the tests use for the "-" labels.
        user->Maps = tests::nodes::Records<Models::Map>(R"([
            {"pk": 1, "TrackPk": 12, "mode": 0, "difficulty": 3, "state": 1}, {"pk": 2, "TrackPk": 12, "mode": 1, "difficulty": 14, "state": 1},
            {"pk": 3, "TrackPk": 12, "mode": 2, "difficulty": 15, "state": 1}, {"pk": 4, "TrackPk": 12, "mode": 3, "difficulty": 14, "state": 1},
            {"pk": 5, "TrackPk": 12, "mode": 4, "difficulty": 16, "state": 1}, {"pk": 6, "TrackPk": 12, "mode": 5, "difficulty": 9, "state": 0},
            {"pk": 7, "TrackPk": 12, "mode": 6, "difficulty": 20, "state": 1}])",
                                                        tests::nodes::Map);
        auto meta = std::make_shared<Tonvale::MetaData>();
        // Both caps are 15, so a difficulty of 14 is shown as it is, while 15, 16 and 20 are shown
        // as 15 with a plus sign.
        meta->TrackMaxLevel.emplace(tests::ParsedJson(nlohmann::json{{"thumb", 15}, {"multi", 15}}));
        Tonvale::Global::SetMetaData(meta);
    }
    // Builds the panel but does not call Init. Tests that load rows call Init and step two frames
    // first; the label and cover tests work on the panel as it was instantiated.
    ControlShopMusicTrackInfo& Panel() {
        engine::Ref<engine::GameObject> built = engine::TemplateRegistry::Main().Instantiate("ControlShopMusicTrackInfo", Canvas());
        // Over the scene and the bars, as the shop popup it belongs in would be.
        built->SetAsLastSibling();
        panelObject = built;
        return *built->GetComponent<ControlShopMusicTrackInfo>();
    }
    // The current scene: the widgets stand on it as on the shop's screens.
    engine::GameObject* Canvas() { return &SceneManager::GetCurrentScene()->GetGameObject(); }
    // The ids are pack keys from 1 to 4, turned into positions by subtracting 1, which holds
    // because SetUp lists the packs in key order. The given order is kept, so {1, 4, 3} puts pack
    // 4 between the other two.
    std::vector<Models::Pack> Packs(std::initializer_list<int> ids) {
        std::vector<Models::Pack> packs;
        for (int id : ids) packs.push_back((*user->Packs)[static_cast<std::size_t>(id - 1)]);
        return packs;
    }
    // Same key-to-position rule as Packs, for keys 1 to 14. The reference points into the user's
    // track list, so it is good only while that list stays in place.
    const Models::Track& TrackOf(int pk) { return (*user->Tracks)[static_cast<std::size_t>(pk - 1)]; }
    // The row view that shows the record at `index`.
    ControlShopTrackPreviewItem* RowOf(ControlShopTrackPreviewScrollView& list, int index) {
        // An inactive view is passed over even when its Index matches, since it shows nothing. The
        // result is null when no active view has the record, so callers assert on it before using
        // it.
        for (auto& row : list.controlScrollItemList)
            if (row && row->GetGameObject().ActiveInHierarchy() && row->Index == index) return row.Get();
        return nullptr;
    }
    // Keeps the order of the widgets, so one comparison covers the whole set of labels and also
    // their positions.
    static std::vector<std::string> Labels(const std::vector<engine::Ref<CRichText>>& texts) {
        std::vector<std::string> labels;
        for (const auto& text : texts) labels.push_back(text->GetText());
        return labels;
    }

    std::string png;
    engine::Ref<engine::GameObject> panelObject;
};

TEST_F(ShopTrackPanel, APackListHasATitleRowBeforeEachPacksReleasedTracks) {
    ControlShopMusicTrackInfo& panel = Panel();
    panel.Init();
    host.Step(2);
    panel.LoadTrackItemsFromPackList(Packs({1, 2, 3}));
    const auto& records = *panel.ControlShopTrackPreviewScrollView->shopTrackPreviewList;
    ASSERT_EQ(records.size(), 15u);  // 1 + 4, 1 + 6, 1 + 2
    // A title row is recognised by its empty Track; its Pack is still set.
    EXPECT_FALSE(records[0]->Track);
    EXPECT_EQ(records[0]->Pack->PackID, 1);
    // Row 4 is the last track of pack 1. Track 5 has state 0 and gets no row, so row 5 is already
    // the title of pack 2 and row 6 is track 6.
    EXPECT_EQ(records[4]->Track->TrackID, 4);
    EXPECT_FALSE(records[5]->Track);
    EXPECT_EQ(records[6]->Track->TrackID, 6);
    EXPECT_EQ(records[12]->Pack->PackID, 3);
    EXPECT_EQ(records[13]->Track->TrackID, 12);
    // The valid indexes are 0 to 14; the first one past the end gives null.
    EXPECT_EQ(panel.ControlShopTrackPreviewScrollView->GetShopTrackPreviewFromIndex(15), nullptr);

    // The third pack's title row is row 12 (4 + 1 + 6 + 1); its first track, row 13, is shown and not played.
    panel.ActionSelectShopItemPack((*user->Packs)[2]);
    // The cover arrives from the server some frames after the selection, so the test steps until
    // the texture is set and fails if that takes too long.
    ASSERT_TRUE(StepUntil([&] { return panel.ImageTrackCover->texture != nullptr; }, 120));
    EXPECT_EQ(panel.currentCoverFileName, "c12.png");
    EXPECT_FALSE(panel.isCurrentTrackPreviewPlaying);
    EXPECT_TRUE(panel.currentTrackPreview.empty());
    // Track 12's map of mode 0 has difficulty 3, which shows that the selection filled the level
    // labels as well as the cover.
    EXPECT_EQ(panel.TextLevelList[0]->GetText(), "3");
    // Row 12 is far down the list, so the list gets time to move there before the active view for
    // it is looked up.
    host.Step(30);
    ControlShopTrackPreviewItem* top = RowOf(*panel.ControlShopTrackPreviewScrollView, 12);
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->IsPackTitle);
    EXPECT_EQ(top->TextPackTitle->GetText(), "Three");

    // The picture is written only when the environment variable names a folder; an ordinary run
    // leaves no file behind.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) {
        host.Step(10);
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/shop_track_panel.png");
    }
}

TEST_F(ShopTrackPanel, APackWithoutAReleasedTrackClearsTheTrackInsteadOfReadingTheNextRow) {
    ControlShopMusicTrackInfo& panel = Panel();
    panel.Init();
    host.Step(2);
    // The rows are the title of pack 1, its four tracks, the title of pack 4 at row 5 and the
    // title of pack 3 at row 6. The row after pack 4's title is therefore another title, with no
    // track to read.
    panel.LoadTrackItemsFromPackList(Packs({1, 4, 3}));
    panel.ActionSelectShopItemPack((*user->Packs)[0]);
    // A cover has to be on show first; otherwise the checks for an empty cover would pass without
    // anything having been cleared.
    ASSERT_TRUE(StepUntil([&] { return panel.ImageTrackCover->texture != nullptr; }, 120));
    panel.ActionSelectShopItemPack((*user->Packs)[3]);
    // The extra frames leave time for a cover wrongly requested for the empty pack to turn up
    // before the checks.
    host.Step(20);
    EXPECT_TRUE(panel.currentCoverFileName.empty());
    EXPECT_EQ(panel.ImageTrackCover->texture, nullptr);
    EXPECT_EQ(panel.ImageTrackCover->color.a, 0.0f);
    for (const auto& text : panel.TextLevelList) EXPECT_EQ(text->GetText(), "-");
}

TEST_F(ShopTrackPanel, LevelLabelsWithTheCapAt15) {
    ControlShopMusicTrackInfo& panel = Panel();
    panel.SetTrackLevel(TrackOf(12));
    // The positions match modes 0 to 7. Modes 3 and 4 get the S prefix, so difficulty 14 reads S14
    // and 16 reads S15+. Mode 5 is a dash because its map has state 0, mode 7 because it has no
    // map, and mode 6 with difficulty 20 is capped to 15+.
    EXPECT_EQ(Labels(panel.TextLevelList), (std::vector<std::string>{"3", "14", "15+", "S14", "S15+", "-", "15+", "-"}));

    // The preview widget keeps its own label list, separate from the panel's, and has to produce
    // the same eight texts for the same track.
    engine::Ref<engine::GameObject> widget = engine::TemplateRegistry::Main().Instantiate("ControlPreviewTrackLevel", Canvas());
    auto* level = widget->GetComponent<ControlPreviewTrackLevel>();
    level->SetUILevel(TrackOf(12));
    EXPECT_EQ(Labels(level->TextLevelList), (std::vector<std::string>{"3", "14", "15+", "S14", "S15+", "-", "15+", "-"}));
    // Track 1 has no maps. Reusing the widget that just showed track 12 proves that each old label
    // is overwritten and none is left standing.
    level->SetUILevel(TrackOf(1));
    EXPECT_EQ(Labels(level->TextLevelList), std::vector<std::string>(8, "-"));
}

TEST_F(ShopTrackPanel, ATappedRowLoopsItsPreviewAndASecondTapGivesTheSceneItsMusicBack) {
    // Scene music must be running before the tap, or there would be nothing to see paused and
    // later given back.
    SceneManager::PlayBGMClip(engine::AudioClip::FromSamples(std::vector<float>(48000, 0.1f), 1, 48000, "bgm/test"));
    SceneManager::SetBgmPause(false);
    ASSERT_TRUE(SceneManager::GetBGMState());
    // Set before the preview starts, so the volume check further down shows that the audio source
    // takes its level from this setting.
    Tonvale::UserConfigs::GameSound.SetValue(0.3f);
    ControlShopMusicTrackInfo& panel = Panel();
    std::vector<std::string> told;
    // Records each report as pack/track, with a dash for the part that is absent.
    panel.actionScrollEnd = [&](std::optional<Models::Pack> pack, std::optional<Models::Track> track) {
        told.push_back((pack ? pack->Title() : "-") + "/" + (track ? track->Title : "-"));
    };
    panel.Init();
    host.Step(2);
    // A list made from tracks has no title rows, so row 0 is track 2 itself.
    panel.LoadTrackItemsFromTrackList({TrackOf(2), TrackOf(3)});
    host.Step(5);
    ControlShopTrackPreviewItem* row = RowOf(*panel.ControlShopTrackPreviewScrollView, 0);
    ASSERT_TRUE(row);
    Tap(*row->ButtonSelect);
    // The preview has to be fetched and decoded before it can play, hence the wait. The second tap
    // below needs none, because stopping loads nothing.
    ASSERT_TRUE(StepUntil([&] { return panel.isCurrentTrackPreviewPlaying; }, 200));
    EXPECT_TRUE(panel.audioSource->IsPlaying());
    EXPECT_TRUE(panel.audioSource->Loop());
    EXPECT_FLOAT_EQ(panel.audioSource->Volume(), 0.3f);
    EXPECT_FALSE(SceneManager::GetBGMState());
    EXPECT_TRUE(row->RectSelect->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.ControlShopTrackPreviewScrollView->CurrentPreviewTrackItemKey, "track.2");

    Tap(*row->ButtonSelect);
    EXPECT_FALSE(panel.isCurrentTrackPreviewPlaying);
    EXPECT_FALSE(panel.audioSource->IsPlaying());
    EXPECT_TRUE(SceneManager::GetBGMState());
    EXPECT_FALSE(row->RectSelect->GetGameObject().ActiveSelf());
    // Both the selecting and the deselecting tap report the track, and neither passes a pack.
    EXPECT_EQ(told, (std::vector<std::string>{"-/Track 2", "-/Track 2"}));
}

TEST_F(ShopTrackPanel, ACoverThatArrivesAfterAnotherTrackWasChosenIsDropped) {
    // The first track's cover comes late; the second track's is refused before it arrives.
    server.On("GET", "/covfiles/c2.png", {200, png, "image/png", {{"Connection", "close"}}, 0.3});
    // The failing answer matters: if track 3 had a cover of its own, its texture would hide
    // whether track 2's late one had been dropped or shown.
    server.On("GET", "/covfiles/c3.png", {404, "", "text/plain", {{"Connection", "close"}}});
    ControlShopMusicTrackInfo& panel = Panel();
    bool lateEnded = false;
    VodiVoza::LoomTaskExtension::Run(MarkTaskEnded(panel.LoadTrackCoverAsync(TrackOf(2)), &lateEnded));
    bool secondEnded = false;
    // Started while the first load is still waiting for its delayed answer, so the two overlap and
    // finish in the opposite order to their start.
    VodiVoza::LoomTaskExtension::Run(MarkTaskEnded(panel.LoadTrackCoverAsync(TrackOf(3)), &secondEnded));
    // Both loads must have ended before the checks; looking earlier could miss the late cover
    // being applied.
    ASSERT_TRUE(StepUntil([&] { return lateEnded && secondEnded; }, 600));
    // The name stays that of the last chosen track even though its download failed.
    EXPECT_EQ(panel.currentCoverFileName, "c3.png");
    EXPECT_EQ(panel.ImageTrackCover->texture, nullptr);
}

TEST_F(ShopTrackPanel, TwelvePreviewRowsAreSetUpFiveAtATime) {
    engine::Ref<engine::GameObject> widget = engine::TemplateRegistry::Main().Instantiate("ControlPreviewTrackScroll", Canvas());
    auto* scroll = widget->GetComponent<ControlPreviewTrackScroll>();
    std::vector<Models::Track> tracks;
    // The keys skip 5 and 14, the tracks with state 0. From position 4 on, key and position drift
    // apart: position 2 is track 3, but position 11 is track 13.
    for (int pk : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}) tracks.push_back(TrackOf(pk));
    bool ended = false;
    // The rows made so far, each time a batch runs: one more batch each time the count grows.
    std::vector<std::size_t> rowsWhileLoading;
    VodiVoza::LoomTaskExtension::Run(MarkTaskEnded(scroll->Setup(tracks, Tonvale::PreviewTrackType::DEFAULT, nullptr), &ended));
    ASSERT_TRUE(StepUntil([&] {
        const std::size_t rows = scroll->ControlPreviewTrackItemList.size();
        // A count is noted only while a batch is running and only when it differs from the last
        // one noted, so repeated frames in one batch add nothing. Twelve tracks give 5, 10 and 12:
        // two full batches and a rest of two.
        if (VodiVoza::MultiTask::IsTaskRunning() && (rowsWhileLoading.empty() || rowsWhileLoading.back() != rows)) rowsWhileLoading.push_back(rows);
        return ended;
    }));
    EXPECT_EQ(rowsWhileLoading, (std::vector<std::size_t>{5, 10, 12}));
    ASSERT_EQ(scroll->ControlPreviewTrackItemList.size(), 12u);
    EXPECT_EQ(scroll->ControlPreviewTrackItemList[11]->TextTitle->GetText(), "Track 13");

    // Track 3 sits at position 2; its row starts to rotate while its neighbour stays still.
    scroll->SelectTrackItem(TrackOf(3));
    EXPECT_TRUE(scroll->ControlPreviewTrackItemList[2]->Rotate->Enabled());
    EXPECT_FALSE(scroll->ControlPreviewTrackItemList[1]->Rotate->Enabled());
    // Track 5 is not in this list, so no row matches and the rotation of the earlier selection has
    // to stop too.
    scroll->SelectTrackItem(TrackOf(5));
    for (const auto& row : scroll->ControlPreviewTrackItemList) EXPECT_FALSE(row->Rotate->Enabled());

    engine::Ref<engine::GameObject> empty = engine::TemplateRegistry::Main().Instantiate("ControlPreviewTrackScroll", Canvas());
    // With no tracks the task must still complete, within a short limit, and make no rows.
    EXPECT_TRUE(RunTask(empty->GetComponent<ControlPreviewTrackScroll>()->Setup({}, Tonvale::PreviewTrackType::DEFAULT, nullptr), 5));
    EXPECT_TRUE(empty->GetComponent<ControlPreviewTrackScroll>()->ControlPreviewTrackItemList.empty());
}

TEST_F(ShopTrackPanel, AFailedLargeCoverIsTransparentNotThePreviousOne) {
    server.On("GET", "/covfiles/c3.png", {404, "", "text/plain", {{"Connection", "close"}}});
    engine::Ref<engine::GameObject> widget = engine::TemplateRegistry::Main().Instantiate("ControlPreviewTrackCover", Canvas());
    auto* cover = widget->GetComponent<ControlPreviewTrackCover>();
    // A successful load comes first, so that there is a previous texture the failed one could
    // wrongly leave in place.
    ASSERT_TRUE(RunTask(cover->Setup(TrackOf(2))));
    ASSERT_NE(cover->ImageCover->texture, nullptr);
    const auto previous = cover->ImageCover->texture;
    ASSERT_TRUE(RunTask(cover->Setup(TrackOf(3))));
    EXPECT_NE(cover->ImageCover->texture, previous);
    // This widget falls back to the transparent sprite's texture, unlike the track panel, whose
    // texture is null after a failed cover.
    EXPECT_EQ(cover->ImageCover->texture, Tonvale::Util::SpriteTransparent()->GetTexture());
}

}  // namespace
