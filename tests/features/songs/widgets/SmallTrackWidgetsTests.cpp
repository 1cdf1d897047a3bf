/*
 * Checks the small song widgets: the play list row, the banner tile, the pack tile and the
 * favourite icon. The text and mode helpers are called directly, while the widgets are put
 * together by hand on a canvas, with their tracks coming from a SongWorld. After set-up the tests
 * step the host, because the title cut, the slides and the downloads finish in later frames. Where
 * pictures are downloaded, the content host points at a loopback server and the load is run to its
 * end before the result is read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/songs/SongWorld.h"
#include "features/songs/widgets/ControlBannerTrackItem.h"
#include "features/songs/widgets/ControlChallengePackItem.h"
#include "features/songs/widgets/ControlPlayListTrackItem.h"
#include "features/songs/widgets/ControlPlaylistFavoriteIcon.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/AsyncTestKit.h"
#include "models/catalogue/TrackList.h"
#include "net/ServerHosts.h"
#include "models/shop/Product.h"
#include "tools/content/PngImage.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::UI::ControlPlayListTrackItem;
using Tonvale::UI::ControlPlayListTrackItemUI;

// Four pixels of four bytes make the 16 bytes, all opaque white. Each call creates a new sprite,
// so comparing pointers tells which one a widget took.
std::shared_ptr<engine::Sprite> WidgetSprite() {
    return engine::Sprite::Create(engine::Texture::FromPixels(2, 2, std::vector<uint8_t>(16, 255)));
}

TEST(TrackItemText, ALongTextKeepsTheShareThatFitsAndThreeDots) {
    const std::string sixty(60, 'a');
    // The share that fits is 380 / 600, and 60 * 380 / 600 = 38 letters. The dots come on top and
    // are not counted against the limit.
    EXPECT_EQ(ControlPlayListTrackItem::FitText(sixty, 600.0f, 380.0f), std::string(38, 'a') + "...");
    // A width equal to the limit still counts as fitting.
    EXPECT_EQ(ControlPlayListTrackItem::FitText("short", 380.0f, 380.0f), "short");
    EXPECT_EQ(ControlPlayListTrackItem::FitText("short", 120.0f, 380.0f), "short");
    // Characters, not bytes: ten two-byte letters 600 wide keep five under a 300 limit.
    std::string wide;
    for (int i = 0; i < 10; ++i) wide += "\xC3\xA9";
    // 10 * 300 / 600 = 5 letters, which are 10 bytes. Keeping 5 bytes instead would cut the third
    // letter in half and leave invalid UTF-8.
    EXPECT_EQ(ControlPlayListTrackItem::FitText(wide, 600.0f, 300.0f), wide.substr(0, 10) + "...");
}

TEST(TrackItemText, MultiFingerModes) {
    // Indexed by mode: 3, 4, 5, 7 and 8 are multi-finger but 6 is not, so a plain lower bound on
    // the mode would be wrong.
    const std::vector<bool> expected = {false, false, false, true, true, true, false, true, true};
    for (int32_t mode = 0; mode < static_cast<int32_t>(expected.size()); ++mode)
        EXPECT_EQ(ControlPlayListTrackItemUI::IsMultiFinger(mode), expected[static_cast<std::size_t>(mode)]) << mode;
}

// A row with every part, on a canvas.
class TrackItemRow : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        engine::GameObject& root = uikit::MakeRect(*canvas, "Row", {}, {800, 100});
        row = &root.AddComponent<ControlPlayListTrackItem>();
        engine::GameObject& main = uikit::MakeRect(root, "RectMain", {}, {800, 100});
        // The visible parts hang under this child, and it is the rectangle whose position the
        // slide test follows.
        row->RectMain = engine::RectTransformOf(main);
        row->RectInfo = &uikit::MakeRect(main, "Info", {}, {10, 10});
        row->RectDarkArea = &uikit::MakeRect(main, "DarkArea", {}, {10, 10});
        ui = &main.AddComponent<ControlPlayListTrackItemUI>();
        row->UI = ui;
        ui->ImageMainBG = &uikit::MakeImage(main, "BG", {}, {800, 100});
        ui->ImageLamp = &uikit::MakeImage(main, "Lamp", {}, {10, 10});
        ui->ImageLampGlow = &uikit::MakeImage(main, "LampGlow", {}, {10, 10});
        // Loops over the addresses of the members, so that the assignment below reaches the fields
        // of ui and not copies of them.
        for (auto* text : {&ui->TextTitle, &ui->TextArtist, &ui->TextLevel, &ui->TextSale})
            *text = &uikit::MakeRect(main, "Text", {}, {2000, 40}).AddComponent<Tonvale::UI::CRichText>();
        for (auto* mark : {&ui->ObjectOriginal, &ui->ObjectNew, &ui->ObjectLock, &ui->ObjectSale, &ui->ObjectLamp, &ui->ObjectUnpurchased,
                           &ui->ObjectLevelLock})
            *mark = &uikit::MakeRect(main, "Mark", {}, {10, 10});
        // Lamps 4 and 5 take the second and third sprite, so each list needs three entries. They
        // are separate objects, which lets a test tell the index from the pointer.
        for (int i = 0; i < 3; ++i) {
            ui->SpriteLamp.push_back(WidgetSprite());
            ui->SpriteLampGlow.push_back(WidgetSprite());
        }
    }
    // Wraps the track with this id in the list object that a row is set up from. It returns null
    // when the id was not published, so the tests assert on the result before using it.
    std::shared_ptr<Tonvale::Models::TrackList> ListOf(const Tonvale::User& user, int64_t trackID) {
        for (const auto& track : *user.Tracks)
            if (track.TrackID == trackID) return std::make_shared<Tonvale::Models::TrackList>(track);
        return nullptr;
    }
    // Passes 4 as the row's index, then steps two frames so that work the row puts off until it is
    // laid out is done before a test reads anything.
    void Init(std::shared_ptr<Tonvale::Models::TrackList> list, int32_t mode, bool lunatic = false) {
        engine::Run(row->InitItemAsync({std::move(list), mode}, 4, lunatic));
        host.Step(2);
    }
    // A mark that was not wired counts as hidden, so a check for true also proves that the object
    // is there.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

    engine::TestHost host;
    songworld::World world;
    engine::GameObject* canvas = nullptr;
    ControlPlayListTrackItem* row = nullptr;
    ControlPlayListTrackItemUI* ui = nullptr;
};

TEST_F(TrackItemRow, AnUnlockedRowShowsItsLevelLampAndMarks) {
    world.AddPack(1, "pack.oruna");
    world.AddTrack(5, 1, "Daybreak");
    world.AddMap(50, 5, 0, 7);
    world.AddMap(51, 5, 1, 12);
    world.AddMap(52, 5, 2, 15);
    world.AddMap(53, 5, 3, 13);
    // Mode 1 has lamp 4 in normal play and 5 in lunatic, mode 2 has lamp 1, and modes 0 and 3 have
    // no record. Lamp 1 is expected to leave the lamp dark, just like a missing record.
    world.AddRecord(5, 1, 990000, 980000, 4);
    world.AddRecord(5, 2, 990000, 980000, 1);
    world.AddRecord(5, 1, 990000, 980000, 5, true);
    auto user = world.Publish();
    auto list = ListOf(*user, 5);
    ASSERT_TRUE(list);
    struct Case {
        int32_t mode;
        bool lunatic;
        std::string level;
        bool lamp;
    };
    // One row goes through all the cases, so the lamp lit for mode 1 has to go out again for mode
    // 2. Mode 3 puts an S before its level, and lunatic keeps the level of the normal chart.
    for (const Case& c : {Case{0, false, "7", false}, Case{1, false, "12", true}, Case{2, false, "15", false}, Case{3, false, "S13", false},
                          Case{1, true, "12", true}}) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.lunatic ? " lunatic" : ""));
        Init(list, c.mode, c.lunatic);
        EXPECT_EQ(row->index, 4);
        EXPECT_FALSE(row->isLock);
        EXPECT_EQ(ui->TextLevel->GetText(), c.level);
        EXPECT_EQ(Shown(ui->ObjectLamp), c.lamp);
        EXPECT_FALSE(Shown(ui->ObjectLock));
        EXPECT_FALSE(Shown(ui->ObjectSale));
        EXPECT_FALSE(Shown(ui->ObjectNew));
        EXPECT_FALSE(Shown(row->RectDarkArea));
        EXPECT_TRUE(ui->ImageMainBG->Enabled());
    }
    // Lamp FULLCOMBO (4) takes the second sprite, the lunatic PERFECT (5) the third.
    Init(list, 1);
    EXPECT_EQ(ui->ImageLamp->GetSprite(), ui->SpriteLamp[1]);
    EXPECT_EQ(ui->ImageLampGlow->GetSprite(), ui->SpriteLampGlow[1]);
    Init(list, 1, true);
    EXPECT_EQ(ui->ImageLamp->GetSprite(), ui->SpriteLamp[2]);
}

// The track list keeps its records one per existing chart: a track without an EASY chart still shows each
// mode's own record.
TEST_F(TrackItemRow, ATrackWithoutItsFirstChartShowsEachModesOwnRecord) {
    world.AddPack(1, "pack.oruna");
    world.AddTrack(6, 1, "Dusk");
    world.AddMap(61, 6, 1, 12);
    world.AddMap(62, 6, 2, 15);
    world.AddRecord(6, 2, 990000, 980000, 4);
    auto user = world.Publish();
    auto list = ListOf(*user, 6);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Records.size(), 2u);
    // The charts are modes 1 and 2, so their records sit at 0 and 1, and a mode without a chart
    // gives -1, which must be ruled out before indexing. Using the mode itself as the index would
    // light mode 1 with mode 2's record and read past the end for mode 2.
    EXPECT_EQ(list->ChartIndex(0), -1);
    EXPECT_EQ(list->ChartIndex(2), 1);
    Init(list, 1);
    EXPECT_FALSE(row->isLock);
    EXPECT_FALSE(Shown(ui->ObjectLamp));
    Init(list, 2);
    EXPECT_FALSE(row->isLock);
    EXPECT_TRUE(Shown(ui->ObjectLamp));
    EXPECT_EQ(ui->TextLevel->GetText(), "15");
}

TEST_F(TrackItemRow, ALockedRowOfAnUnownedPackShowsItsSaleAndUnpurchasedMarks) {
    // The final false on the pack, the track and the map is what sets this world apart from the
    // unlocked ones above.
    world.AddPack(2, "pack.Nova", songworld::NormalPack, false);
    world.AddTrack(6, 2, "Nocturne", false);
    world.AddMap(60, 6, 0, 3, false);
    auto user = world.Publish();
    std::vector<Tonvale::Models::Product> products;
    // The item key PACK.nova and the pack key pack.Nova differ in case, and the sale is still
    // found, so keys are matched without regard to it. The badge text comes from (1000 - 700) /
    // 1000 = 30%.
    products.emplace_back(tests::ParsedJson(tests::nodes::Product(
        {{"pk", 9}, {"category", 1}, {"price", 1000}, {"discountedPrice", 700}, {"items", {{{"key", "PACK.nova"}, {"value", 1}}}}})));
    user->Products = std::make_shared<const std::vector<Tonvale::Models::Product>>(std::move(products));
    auto list = ListOf(*user, 6);
    ASSERT_TRUE(list);
    list->Track();
    Init(list, 0);
    EXPECT_TRUE(row->isLock);
    EXPECT_TRUE(Shown(ui->ObjectLock));
    EXPECT_FALSE(ui->ImageMainBG->Enabled());
    EXPECT_TRUE(Shown(ui->ObjectSale));
    EXPECT_EQ(ui->TextSale->GetText(), "30% SALE!");
    EXPECT_TRUE(Shown(ui->ObjectUnpurchased));
    EXPECT_FALSE(Shown(ui->ObjectLevelLock));

    // The row drawn unlocked hides the lock, the sale and the level lock.
    engine::Run(row->InitUnLockItemAsync({list, 0}, 1, false));
    host.Step(2);
    EXPECT_FALSE(Shown(ui->ObjectLock));
    EXPECT_FALSE(Shown(ui->ObjectSale));
    EXPECT_FALSE(Shown(ui->ObjectLevelLock));
    EXPECT_EQ(ui->TextLevel->GetText(), "3");
}

TEST_F(TrackItemRow, TheTitleIsCutOnceItIsLaidOutAndTheRowSlides) {
    world.AddPack(1, "pack.oruna");
    world.AddTrack(5, 1, std::string(200, 'W'));
    world.AddMap(50, 5, 0, 7);
    auto user = world.Publish();
    auto list = ListOf(*user, 5);
    ASSERT_TRUE(list);
    // Runs the set-up without the frames that Init adds, to catch the row before layout. The title
    // is then held at alpha 0, so the uncut text is not seen.
    engine::Run(row->InitItemAsync({list, 0}, 0, false));
    EXPECT_EQ(ui->TextTitle->color.a, 0.0f);
    host.Step(2);
    // The full title is kept here although the text on screen is cut.
    EXPECT_EQ(row->LastTitleName, std::string(200, 'W'));
    const std::string& shown = ui->TextTitle->GetText();
    // How many letters fit depends on the measured width, so the test asks just for a shorter text
    // that ends in three dots.
    EXPECT_LT(shown.size(), 200u);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_EQ(ui->TextTitle->color, engine::Color::White());

    // The dark area and the info exclude each other: turning one on hides the other.
    row->SetDarkArea(true);
    EXPECT_TRUE(Shown(row->RectDarkArea));
    EXPECT_FALSE(Shown(row->RectInfo));

    // Counts the end callbacks of the three slides below, one for each, so the restarted slide
    // must neither lose its callback nor fire an older one again.
    int finished = 0;
    engine::Run(row->FadeInAnimation([&finished] { ++finished; }));
    // The slide puts the row at its start, 1000, at once, before any frame has run; otherwise the
    // row could be seen in place first.
    EXPECT_FLOAT_EQ(row->RectMain->AnchoredPosition().x, 1000.0f);
    host.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(row->RectMain->AnchoredPosition().x, 0.0f);
    engine::Run(row->FadeOutAnimation([&finished] { ++finished; }));
    host.StepSeconds(0.15);
    // After 0.15 seconds the row is about half way, 1000 / 2 = 500, and the margin of 60 leaves
    // room for the length of a frame. The next 0.25 seconds cover the rest.
    EXPECT_NEAR(row->RectMain->AnchoredPosition().x, 500.0f, 60.0f);
    host.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(row->RectMain->AnchoredPosition().x, 1000.0f);
    // Again: the same slide restarts.
    engine::Run(row->FadeInAnimation([&finished] { ++finished; }));
    host.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(row->RectMain->AnchoredPosition().x, 0.0f);
    EXPECT_EQ(finished, 3);
    // Both calls below move the row to an end of the slide at once, with no frame stepped in
    // between.
    row->SetFadePosition();
    EXPECT_FLOAT_EQ(row->RectMain->AnchoredPosition().x, 1000.0f);
    row->ResetPosition();
    EXPECT_FLOAT_EQ(row->RectMain->AnchoredPosition().x, 0.0f);
}

TEST(BannerTrackItem, KeepsItsValuesShowsThePlaceholderWithoutACoverAndCallsBack) {
    engine::TestHost host;
    songworld::World world;
    world.AddPack(1, "pack.oruna");
    world.AddTrack(5, 1, "Daybreak");
    world.Publish();
    auto& canvas = uikit::MakeCanvas();
    auto built = engine::Build("Banner", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({100, 100});
        auto& item = root.AddComponent<Tonvale::UI::ControlBannerTrackItem>();
        item.ButtonSelf = &root.AddComponent<engine::Button>();
        item.RawImageCover = &uikit::MakeRect(root, "Cover", {}, {100, 100}).AddComponent<engine::RawImage>();
    }, &canvas);
    auto& banner = *built->GetComponent<Tonvale::UI::ControlBannerTrackItem>();
    engine::Button* button = banner.ButtonSelf.Get();
    int clicks = 0;
    // Track 999 was not published, so there is no cover to find and the texture seen below is the
    // placeholder. The id is kept all the same.
    engine::Run(banner.SetupAsync(3, 999, Tonvale::UI::BannerCategory::NEW_TRACK, [&clicks] { ++clicks; }));
    host.Step(2);
    EXPECT_EQ(banner.index, 3);
    EXPECT_EQ(banner.trackID, 999);
    EXPECT_EQ(banner.bannerCategory, Tonvale::UI::BannerCategory::NEW_TRACK);
    EXPECT_NE(banner.RawImageCover->texture, nullptr);
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    // A click without a callback has to pass quietly. The count staying at 1 also shows that the
    // callback is looked up at the time of the click, not copied when the button was wired.
    banner.ActionClick = nullptr;
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

// Tiles whose pictures come from a loopback content host.
class TrackTileDownloads : public ::testing::Test {
protected:
    void SetUp() override {
        // Pictures come from the second host, the loopback server. The setting is shared by the
        // whole process, so TearDown resets it; otherwise later tests would ask a server that is
        // gone.
        Tonvale::ServerHosts::Set("http://127.0.0.1:9", server.BaseUrl());
        world.AddPack(1, "pack.oruna");
        world.AddTrack(5, 1, "Daybreak");
        auto user = world.Publish();
        // The published list is const, so the cover name is set on a copy that then takes the
        // list's place. The last element is the one track added above.
        std::vector<Tonvale::Models::Track> tracks = *user->Tracks;
        tracks.back().CoverFileName = "daybreak.png";
        user->Tracks = std::make_shared<const std::vector<Tonvale::Models::Track>>(std::move(tracks));
        canvas = &uikit::MakeCanvas();
    }
    void TearDown() override { Tonvale::ServerHosts::Reset(); }
    void Serve(const std::string& path, int32_t width) {
        // The width is the caller's choice because it is how the tests recognise a picture after
        // it has been decoded.
        const std::vector<uint8_t> png = Tonvale::Tools::PngImage(width, 4, {200, 10, 10, 255}).EncodePng();
        server.On("GET", path, {200, std::string(png.begin(), png.end()), "application/octet-stream", {{"Connection", "close"}}});
    }

    engine::TestHost host;
    tests::LoopbackHttpServer server;
    songworld::World world;
    engine::GameObject* canvas = nullptr;
};

TEST_F(TrackTileDownloads, TheBannerShowsTheDownloadedCoverOfItsTrack) {
    // The file name is the one that set-up gave to track 5, so this picture is reached only if the
    // banner looks its track up by id.
    Serve("/covfiles/daybreak.png", 6);
    auto& banner = uikit::MakeRect(*canvas, "Banner", {}, {100, 100}).AddComponent<Tonvale::UI::ControlBannerTrackItem>();
    banner.RawImageCover = &uikit::MakeRect(banner.GetGameObject(), "Cover", {}, {100, 100}).AddComponent<engine::RawImage>();
    // The cover arrives over HTTP, so the test waits for the task itself instead of stepping a
    // fixed number of frames.
    ASSERT_TRUE(frametest::RunToEnd(host, banner.SetupAsync(0, 5, Tonvale::UI::BannerCategory::DAILY_FREE, nullptr), 2000));
    ASSERT_TRUE(banner.RawImageCover->texture);
    EXPECT_EQ(banner.RawImageCover->texture->Width(), 6);
}

TEST_F(TrackTileDownloads, ThePackTileKeepsItsIconWhenTheDownloadFails) {
    Serve("/iconfiles/nova.png", 8);
    auto& tile = uikit::MakeRect(*canvas, "Pack", {}, {100, 100}).AddComponent<Tonvale::UI::ControlChallengePackItem>();
    tile.RawImagePackIcon = &uikit::MakeRect(tile.GetGameObject(), "Icon", {}, {50, 50}).AddComponent<engine::RawImage>();
    ASSERT_TRUE(frametest::RunToEnd(host, tile.LoadCover("nova.png"), 2000));
    ASSERT_TRUE(tile.RawImagePackIcon->texture);
    // Holds on to the texture, so that the check after the 404 asks for the very same object and
    // not just one of equal size.
    const auto shown = tile.RawImagePackIcon->texture;
    EXPECT_EQ(shown->Width(), 8);
    server.On("GET", "/iconfiles/missing.png", {404, "no", "text/plain", {{"Connection", "close"}}});
    // The failed download still lets the task run to its end; the failure shows just in the icon
    // not changing.
    ASSERT_TRUE(frametest::RunToEnd(host, tile.LoadCover("missing.png"), 2000));
    EXPECT_EQ(tile.RawImagePackIcon->texture, shown);

    // An icon that does not load leaves the favourite icon's picture too.
    auto& icon = uikit::MakeRect(*canvas, "Favorite", {}, {50, 50}).AddComponent<Tonvale::UI::ControlPlaylistFavoriteIcon>();
    icon.ImageIcon = &uikit::MakeImage(icon.GetGameObject(), "Icon", {}, {50, 50});
    // Nothing is served for the key used below, so the sprite set here has to be the one still
    // shown afterwards.
    const auto before = WidgetSprite();
    icon.ImageIcon->SetSprite(before);
    ASSERT_TRUE(frametest::RunToEnd(host, icon.SetupAsync("character.nobody"), 2000));
    EXPECT_EQ(icon.ImageIcon->GetSprite(), before);
}

}  // namespace
