// The album list (filter, order, target, rows), the detail panel (progress strip, chart rows, lamps) and
// the not-owned popup; and a look at the list beside an open detail panel.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "features/album/list/AlbumWidgetTemplates.h"
#include "features/album/list/ControlReziAlbumInfo.h"
#include "features/album/list/ControlReziAlbumItem.h"
#include "features/album/list/ControlReziAlbumLamp.h"
#include "features/album/list/ControlReziAlbumLampReward.h"
#include "features/album/list/ControlReziAlbumListScrollView.h"
#include "features/album/list/ControlReziAlbumMapItem.h"
#include "features/album/list/ControlReziAlbumMapNotOwnItem.h"
#include "features/album/list/PopupAlbumMapNotOwn.h"
#include "features/album/ReziAlbumHelper.h"
#include "frame/AsyncTestKit.h"
#include "frame/FrameTestKit.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/album/Album.h"
#include "models/album/AlbumLampCondition.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "engine/render/Sprite.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {
namespace {

using Json = nlohmann::json;
namespace nodes = tests::nodes;

// Moves the records into a shared, read-only vector, the form in which User holds its collections.
// Since the contents are const, a test changes its data by putting a whole new collection in
// place, as SetAlbums and SetRecords do.
template <class T>
Collection<T> AlbumViewList(std::vector<T> records) {
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// A small cover in one colour, so that a row's picture is seen in the screenshot.
std::shared_ptr<engine::Texture> AlbumViewCover(uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Diagonal bands eight pixels wide alternate between the full colour and half of it.
            // The centre pixel (16, 16) gives 32 / 8 = 4, an even band, so it has the full colour.
            const bool stripe = ((x + y) / 8) % 2 == 0;
            rgba.insert(rgba.end(), {static_cast<uint8_t>(stripe ? r : r / 2), static_cast<uint8_t>(stripe ? g : g / 2), static_cast<uint8_t>(stripe ? b : b / 2), 255});
        }
    return engine::Texture::FromPixels(32, 32, std::move(rgba));
}

// Four packs with a track (11..14) and a chart (21..24) each, covers in the cache; packs 1 and 2 owned.
class AlbumView : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = std::make_shared<User>();
        user->ID = 77;
        std::vector<Models::Item> items;
        std::vector<Models::Pack> packs;
        std::vector<Models::Track> tracks;
        std::vector<Models::Map> maps;
        const char* titles[] = {"Morning Tide", "Glass Harbor", "Lantern Rain", "Velvet Comet"};
        // One index ties the four records together. For i = 3 they are item 103 with the key
        // pack.p3, pack 3 that names this key, track 13 in pack 3 and chart 23 on track 13, whose
        // mode is 2.
        for (int i = 1; i <= 4; ++i) {
            const std::string packKey = "pack.p" + std::to_string(i);
            items.emplace_back(tests::ParsedJson(nodes::Item({{"pk", 100 + i}, {"key", packKey}})));
            packs.emplace_back(tests::ParsedJson(nodes::Pack({{"pk", i}, {"packItemKey", packKey}, {"title", "Pack " + std::to_string(i)}})));
            tracks.emplace_back(tests::ParsedJson(nodes::Track({{"pk", 10 + i}, {"PackPk", i}, {"title", titles[i - 1]}, {"coverFileName", "cover" + std::to_string(i) + ".png"}})));
            maps.emplace_back(tests::ParsedJson(nodes::Map({{"pk", 20 + i}, {"TrackPk", 10 + i}, {"mode", i - 1}})));
        }
        items.emplace_back(tests::ParsedJson(nodes::Item({{"pk", 200}, {"key", "album.global"}})));
        user->Items = AlbumViewList(std::move(items));
        user->Packs = AlbumViewList(std::move(packs));
        user->Tracks = AlbumViewList(std::move(tracks));
        user->Maps = AlbumViewList(std::move(maps));
        std::vector<Models::UserItem> holdings;
        // Ownership runs through the items: holding items 101 and 102 makes packs 1 and 2 owned,
        // and with them charts 21 and 22. Charts 23 and 24 stay not owned, which the lock and
        // popup tests build on.
        for (const int pack : {1, 2}) holdings.emplace_back(tests::ParsedJson(nodes::Holding({{"pk", pack}, {"ItemPk", 100 + pack}})));
        user->UserItems = AlbumViewList(std::move(holdings));
        user->SetProfile(std::make_shared<Models::UserProfile>(tests::ParsedJson(nodes::UserProfile({}))));
        Global::SetUser(user);
        const uint8_t colours[4][3] = {{79, 210, 255}, {255, 92, 158}, {255, 203, 82}, {79, 224, 166}};
        // The keys equal the tracks' coverFileName, so a row finds its picture in the cache and a
        // test can compare the texture itself.
        for (int i = 1; i <= 4; ++i)
            PlayPoolingHelper::GetDictionaryCover()["cover" + std::to_string(i) + ".png"] = AlbumViewCover(colours[i - 1][0], colours[i - 1][1], colours[i - 1][2]);
        // These settings are static and outlive a test, so they are set here and not taken as an
        // earlier test left them.
        UserConfigs::Language.SetValue("en");
        UserConfigs::AlbumShown.SetValue("");
    }
    void TearDown() override {
        engine::Logger::SetSink(nullptr);
        // The cover cache is static too and would carry this fixture's textures into the next
        // test.
        PlayPoolingHelper::ClearAllPool();
        FrameTest::TearDown();
    }

public:
    // Builds an album of three charts, 21 to 23, where only the third belongs to a pack that is
    // not owned. It is public because AlbumCatalogue, a free function, calls it as well.
    static Json AlbumNode(int id, int type, int finger, int difficulty, const Json& more = Json::object()) {
        Json node = nodes::Album({{"pk", id}, {"albumKey", "a" + std::to_string(id)}, {"type", type}, {"finger", finger}, {"difficulty", difficulty},
                                  {"isTemporary", false}, {"mapCount", 3}, {"mapPk1", 21}, {"mapPk2", 22}, {"mapPk3", 23},
                                  {"hiddenCoverMapPks", Json::array()}, {"hiddenModeMapPks", Json::array()}});
        // Keys in more replace the defaults set above, so {"mapCount", 1} turns the three charts
        // into one; an empty object changes nothing.
        node.update(more);
        return node;
    }
protected:
    // Replaces all albums at once. A list or panel that is already built shows the new ones only
    // after the test calls its setup method again.
    void SetAlbums(const std::vector<Json>& albums) {
        std::vector<Models::Album> records;
        for (const Json& node : albums) records.emplace_back(tests::ParsedJson(node));
        user->Albums = AlbumViewList(std::move(records));
    }
    // Replaces all play records at once. A record belongs to its album through AlbumPk, and
    // nodes::UserAlbum takes the fields a test names. An empty list leaves every album without a
    // record, a case of its own for order, lock and rewards.
    void SetRecords(const std::vector<Json>& records) {
        std::vector<Models::UserAlbum> list;
        for (const Json& node : records) list.emplace_back(tests::ParsedJson(nodes::UserAlbum(node)));
        user->UserAlbums = AlbumViewList(std::move(list));
    }
    // The reference points into the current collection, so it should be fetched again after
    // SetAlbums and not kept across it. An unknown id throws, which fails the test at once instead
    // of handing out a wrong album.
    const Models::Album& AlbumOf(int id) const {
        for (const Models::Album& album : *user->Albums)
            if (album.AlbumID == id) return album;
        throw std::runtime_error("no album");
    }

    engine::GameObject& Canvas() { return Current<frametest::SceneAlpha>()->GetGameObject(); }
    // Builds the list under the scene's canvas and runs one frame before handing it out. It holds
    // no rows until InitAlbumList is called.
    ControlReziAlbumListScrollView& MakeList(engine::Vector2 position = {0, 0}) {
        auto built = engine::Build("ControlReziAlbumListScrollView", Album::BuildReziAlbumListScrollView, &Canvas());
        engine::RectTransformOf(*built)->SetAnchoredPosition(position);
        host.Step();
        return *built->GetComponent<ControlReziAlbumListScrollView>();
    }
    ControlReziAlbumInfo& MakeInfo(engine::Vector2 position = {0, 0}) {
        auto built = engine::Build("ControlReziAlbumInfo", Album::BuildReziAlbumInfo, &Canvas());
        engine::RectTransformOf(*built)->SetAnchoredPosition(position);
        host.Step();
        return *built->GetComponent<ControlReziAlbumInfo>();
    }
    static std::vector<int> Ids(const ControlReziAlbumListScrollView& list) {
        std::vector<int> ids;
        for (const auto& info : *list.currentAlbumItemInfoList) ids.push_back(info->Album->AlbumID);
        return ids;
    }
    // Writes the filter and the order into the user's settings. InitAlbumList reads them when it
    // builds the rows, so this has to come before that call; a list that stands already does not
    // need to be made anew.
    static void ListSettings(bool challenge, bool thumb, int order, bool upper) {
        UserConfigs::AlbumShowChallengeMode.SetValue(challenge);
        UserConfigs::AlbumShowThumbMode.SetValue(thumb);
        UserConfigs::AlbumSortOrderType.SetValue(order);
        UserConfigs::AlbumSortOrderUpper.SetValue(upper);
    }

    std::shared_ptr<User> user;
};

// Challenge albums: 1 thumb, 2 multi-finger, 3 both (played), 4 thumb of difficulty 1, 5 hidden and
// unplayed, 6 hidden and played. General albums: 7 and 10 normal, 8 membership, 9 event, 11 multi-finger.
std::vector<Json> AlbumCatalogue() {
    // The arguments are id, type, finger mode and difficulty. Type 1 is a challenge album; finger
    // mode 0 is thumb, 1 multi-finger, and 2 belongs to both, so albums 3 and 9 must turn up under
    // either setting.
    return {AlbumView::AlbumNode(1, 1, 0, 10), AlbumView::AlbumNode(2, 1, 1, 11), AlbumView::AlbumNode(3, 1, 2, 12),
            AlbumView::AlbumNode(4, 1, 0, 1),  AlbumView::AlbumNode(5, 1, 0, 11, {{"isHidden", true}}),
            AlbumView::AlbumNode(6, 1, 0, 11, {{"isHidden", true}}),
            AlbumView::AlbumNode(7, 0, 0, 3),  AlbumView::AlbumNode(8, 6, 0, 9), AlbumView::AlbumNode(9, 2, 2, 5),
            AlbumView::AlbumNode(10, 0, 0, 2), AlbumView::AlbumNode(11, 0, 1, 4)};
}

TEST_F(AlbumView, TheListTakesItsKindFingerModeAndUnlockedHiddenAlbumsInTheChosenOrder) {
    SetAlbums(AlbumCatalogue());
    SetRecords({{{"AlbumPk", 3}}, {{"AlbumPk", 6}}});
    ControlReziAlbumListScrollView& list = MakeList();
    struct ListCase { bool challenge; bool thumb; int order; bool upper; std::vector<int> ids; };
    // The first case traced: challenge albums for thumbs are 1, 3, 4, 5 and 6, and 5 drops out as
    // hidden without a record. Of the rest, 6 and 3 have records and come first, with difficulties
    // 11 and 12; then follow 4 and 1 with 1 and 10. With upper off the difficulty turns round
    // inside each group, but the groups keep their places.
    const ListCase cases[] = {
        // Playable first (12 before 1), then the difficulty; hidden album 5 has no record.
        {true, true, 0, true, {6, 3, 4, 1}},
        {true, true, 0, false, {3, 6, 1, 4}},
        {true, false, 0, true, {3, 2}},
        // The higher type first in both directions, then the difficulty.
        {false, true, 0, true, {8, 9, 10, 7}},
        {false, true, 0, false, {8, 9, 7, 10}},
        {false, false, 0, true, {9, 11}},
        // A key outside the three leaves the catalogue's order.
        {true, true, 7, true, {1, 3, 4, 6}},
        {true, true, -1, false, {1, 3, 4, 6}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.challenge << c.thumb << c.order << c.upper);
        ListSettings(c.challenge, c.thumb, c.order, c.upper);
        list.InitAlbumList(0);
        EXPECT_EQ(Ids(list), c.ids);
    }
}

TEST_F(AlbumView, RateAndLampCompareOnTheRecordAndAnAlbumWithoutOneGoesAfter) {
    SetAlbums({AlbumNode(1, 0, 0, 1), AlbumNode(2, 0, 0, 2), AlbumNode(3, 0, 0, 3), AlbumNode(4, 0, 0, 4)});
    // The two records pull in opposite directions: album 1 has the lower rate but two lamps, album
    // 2 the higher rate but one lamp. A comparison that used the wrong field would give the wrong
    // sign.
    SetRecords({{{"AlbumPk", 1}, {"avgRate", 900000}, {"lamp1Status", true}, {"lamp2Status", true}, {"lamp3Status", false}},
                {{"AlbumPk", 2}, {"avgRate", 950000}, {"lamp1Status", true}, {"lamp2Status", false}, {"lamp3Status", false}}});
    using Order = ReziAlbumOrderType;
    // A result of -1 puts a before b, 1 puts it after, and 0 leaves them equal. With upper set the
    // smaller value goes first: 900000 comes before 950000, so comparing 1 with 2 by rate gives
    // -1.
    struct CompareCase { int a; int b; Order order; bool upper; int expected; };
    const CompareCase cases[] = {
        {1, 2, Order::RATE, true, -1}, {1, 2, Order::RATE, false, 1}, {1, 2, Order::LAMP, true, 1}, {1, 2, Order::LAMP, false, -1},
        {1, 1, Order::RATE, true, 0},
        // Exactly one record: the other goes after, whichever way and whichever side.
        {1, 3, Order::RATE, true, -1}, {3, 1, Order::RATE, true, 1}, {1, 3, Order::LAMP, false, -1}, {3, 1, Order::LAMP, false, 1},
        // Neither has one.
        {3, 4, Order::RATE, true, 0}, {4, 3, Order::LAMP, false, 0},
        {3, 4, Order::DIFFICULTY, true, -1}, {3, 4, Order::DIFFICULTY, false, 1},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b << " key " << static_cast<int>(c.order) << " up " << c.upper);
        EXPECT_EQ(ControlReziAlbumListScrollView::Compare(AlbumOf(c.a), AlbumOf(c.b), c.order, c.upper), c.expected);
    }
    ControlReziAlbumListScrollView& list = MakeList();
    // Key 1 with upper off puts the higher rate first, so album 2 leads with 950000. By lamps
    // album 1 would lead, which tells the two keys apart. Only the first two places are checked,
    // since albums 3 and 4 have no record and compare as equal.
    ListSettings(false, true, 1, false);
    list.InitAlbumList(0);
    EXPECT_EQ(Ids(list).front(), 2);
    EXPECT_EQ(Ids(list)[1], 1);
}

TEST_F(AlbumView, TheListRestsOnItsTargetOrTheFirstAndTheMainRowShowsIt) {
    SetAlbums(AlbumCatalogue());
    SetRecords({{{"AlbumPk", 3}}, {{"AlbumPk", 6}}});
    ListSettings(true, true, 0, true);
    ControlReziAlbumListScrollView& list = MakeList();
    std::vector<int> selected;
    // The action has to be in place before InitAlbumList, because building the list already
    // selects a row and reports it.
    list.SetupAction([&selected](const std::shared_ptr<ControlReziAlbumItemInfo>& info) { selected.push_back(info->Album->AlbumID); }, nullptr);
    list.InitAlbumList(4);
    // Neither 999 nor 0 is an album in the list, so both calls fall back to the first row, album
    // 6, and report it again although it is selected already.
    list.SetScrollToList(999);
    list.SetScrollToList(0);
    EXPECT_EQ(selected, (std::vector<int>{4, 6, 6}));
    ASSERT_TRUE(list.MainControlReziAlbumItem->Album);
    EXPECT_EQ(list.MainControlReziAlbumItem->Album->AlbumID, 6);

    std::vector<std::string> errors;
    engine::Logger::SetSink([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    // The settings ask for general multi-finger albums while the only album is a challenge one, so
    // the filter leaves nothing.
    ListSettings(false, false, 0, true);
    SetAlbums({AlbumNode(1, 1, 0, 10)});
    ControlReziAlbumListScrollView& empty = MakeList();
    // The second list reports into the same vector, so its size staying at 3 shows that the empty
    // list called no action.
    empty.SetupAction([&selected](const std::shared_ptr<ControlReziAlbumItemInfo>& info) { selected.push_back(info->Album->AlbumID); }, nullptr);
    empty.InitAlbumList(0);
    EXPECT_TRUE(empty.currentAlbumItemInfoList->empty());
    EXPECT_EQ(selected.size(), 3u) << "an empty list selects nothing";
    EXPECT_EQ(errors, std::vector<std::string>{"없음"});
    EXPECT_FALSE(empty.MainControlReziAlbumItem->GetGameObject().ActiveSelf()) << "no blank main card for an empty list";
    EXPECT_TRUE(list.MainControlReziAlbumItem->GetGameObject().ActiveSelf());
}

TEST_F(AlbumView, AHiddenAlbumIsRevealedInPlaceAndItsMainRowMarkedShown) {
    SetAlbums({AlbumNode(1, 1, 0, 10), AlbumNode(2, 1, 0, 11, {{"isHidden", true}})});
    // Without this record the hidden album would not be in the list at all, and there would be
    // nothing to reveal.
    SetRecords({{{"AlbumPk", 2}}});
    ListSettings(true, true, 0, true);
    ControlReziAlbumListScrollView& list = MakeList();
    list.InitAlbumList(2);
    ASSERT_EQ(list.MainControlReziAlbumItem->Album->AlbumID, 2);
    EXPECT_TRUE(Helper::ReziAlbumHelper::IsAlbumShown(AlbumOf(2))) << "the main row marks what it shows";
    // Sets the stage for the reveal: the main row's content goes and the animation's object
    // appears. Nothing moves until HiddenAlbumUnlockAsync is run.
    list.InitHiddenAlbumUnlock();
    EXPECT_FALSE(list.MainControlReziAlbumItem->RectMain->GetGameObject().ActiveSelf());
    EXPECT_TRUE(list.ControlSpriteSwapAction->GetGameObject().ActiveSelf());
    bool done = false;
    engine::Run(frametest::Flagging(list.HiddenAlbumUnlockAsync(), &done));
    // The four frames end at 0.4 s and the pause at 0.9 s. The checks fall at 0.3 s, with the row
    // still covered, at 0.45 s, with the row back but the task waiting, and at 1.0 s, with the
    // task done.
    host.StepSeconds(0.3);
    EXPECT_FALSE(list.MainControlReziAlbumItem->RectMain->GetGameObject().ActiveSelf()) << "four frames of 0.1 s";
    host.StepSeconds(0.15);
    EXPECT_TRUE(list.MainControlReziAlbumItem->RectMain->GetGameObject().ActiveSelf());
    EXPECT_FALSE(list.ControlSpriteSwapAction->GetGameObject().ActiveSelf());
    EXPECT_FALSE(done) << "then half a second's pause";
    host.StepSeconds(0.55);
    EXPECT_TRUE(done);
}

// Sets TZ for the life of the object.
class AlbumViewZone {
public:
    explicit AlbumViewZone(const char* zone) {
        // The value is copied into a string, because the pointer from getenv may no longer hold
        // once setenv has changed the variable.
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
        // Makes the C library read the changed variable; the destructor needs the same call after
        // it restores the old value.
        tzset();
    }
    ~AlbumViewZone() {
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty if TZ was not set before. The destructor then removes the variable, which is not the
    // same as setting it to an empty text.
    std::optional<std::string> previous;
};

TEST_F(AlbumView, ARowShowsItsDifficultyDateWindowLampsAndLock) {
    // POSIX counts zones westward, so KST-9 is nine hours ahead of UTC. That turns 00:00 UTC on 5
    // March into 09:00, and 14:59 UTC on 19 March into 23:59 of the same day.
    const AlbumViewZone zone("KST-9");
    // The fixed time lies inside album 3's window, 5 to 19 March, and before album 4's, which
    // starts on 5 April. The real clock would make the lock depend on the day the test runs.
    engine::Clock::SetFixed(engine::DateTime(2025, 3, 10, 3, 0, 0, engine::DateTimeKind::Utc));
    SetAlbums({AlbumNode(1, 0, 1, 7), AlbumNode(2, 0, 0, 7),
               AlbumNode(3, 2, 0, 4, {{"isTemporary", true}, {"startDate", "2025-03-05T00:00:00Z"}, {"endDate", "2025-03-19T14:59:00Z"}}),
               AlbumNode(4, 2, 0, 4, {{"isTemporary", true}, {"startDate", "2025-04-05T00:00:00Z"}, {"endDate", "2025-04-19T14:59:00Z"}}),
               AlbumNode(5, 1, 0, 3), AlbumNode(6, 1, 0, 13)});
    SetRecords({{{"AlbumPk", 1}, {"lamp1Status", true}, {"lamp2Status", true}, {"lamp3Status", false}},
                {{"AlbumPk", 2}, {"lamp1Status", true}, {"lamp2Status", true}, {"lamp3Status", true}},
                {{"AlbumPk", 3}, {"lamp1Status", false}, {"lamp3Status", false}}, {{"AlbumPk", 4}}});
    ControlReziAlbumListScrollView& list = MakeList();
    ControlReziAlbumItem& row = *list.MainControlReziAlbumItem;
    const auto show = [&](int id) {
        // This shared pointer points to one album but shares ownership of the whole collection.
        // The row thus keeps the collection alive and no album is copied.
        row.Setup(std::shared_ptr<const Models::Album>(user->Albums, &AlbumOf(id)), 0);
    };
    const auto lamps = [&row] {
        std::vector<bool> drawn;
        for (const auto& lamp : row.ImageLampList) drawn.push_back(lamp->Enabled());
        return drawn;
    };
    show(1);
    EXPECT_EQ(row.TextDifficulty->GetText(), "S7");
    EXPECT_EQ(lamps(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(row.RectLock->GetGameObject().ActiveSelf());
    EXPECT_EQ(row.TextDate->GetText(), "");
    show(2);
    EXPECT_EQ(row.TextDifficulty->GetText(), "7");
    EXPECT_EQ(lamps(), (std::vector<bool>{true, false, true})) << "three lamps draw the first and the third";
    show(3);
    EXPECT_EQ(row.TextDate->GetText(), "3.5 09:00 ~ 3.19 23:59");
    EXPECT_FALSE(row.RectLock->GetGameObject().ActiveSelf());
    EXPECT_EQ(lamps(), (std::vector<bool>{false, false, false}));
    // Album 4 has a record, so the lock can only come from the dates. Album 5 below is the
    // opposite case: it has no window, and the missing record locks it.
    show(4);
    EXPECT_TRUE(row.RectLock->GetGameObject().ActiveSelf()) << "outside its window, though it can be played";
    EXPECT_TRUE(row.RectTypeMain->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row.RectTypeList[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row.RectTypeList[0]->GetGameObject().ActiveSelf());
    show(5);
    EXPECT_TRUE(row.RectLock->GetGameObject().ActiveSelf()) << "no record: not playable";
    EXPECT_FALSE(row.RectTypeMain->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row.ImageDiffculty->GetGameObject().ActiveSelf());
    // The sprites count from zero, so difficulty 3 uses index 2. A challenge album shows this
    // picture in place of the number, which is why the text is empty.
    EXPECT_EQ(row.ImageDiffculty->GetSprite(), row.SpriteLevelRomanList[2]);
    EXPECT_EQ(row.TextDifficulty->GetText(), "");
    show(6);
    EXPECT_FALSE(row.ImageDiffculty->GetGameObject().ActiveSelf()) << "no sprite past the twelfth";
    // The clock is shared by the whole process, so the tests that follow must not stay on this
    // fixed time.
    engine::Clock::Reset();
}

TEST_F(AlbumView, TheProgressStripWidensForFewerChartsAndFillsBetweenTheStages) {
    ControlReziAlbumInfo& info = MakeInfo();
    struct WidthCase { int charts; float width; };
    // The widths follow 300 * n / (n - 1): 600 for two charts, 450 for three, 400 for four, 375
    // for five. Split into n equal cells, such a strip always keeps 300 between the middle of the
    // first step and that of the last.
    for (const WidthCase c : {WidthCase{2, 600}, WidthCase{3, 450}, WidthCase{4, 400}, WidthCase{5, 375}}) {
        SCOPED_TRACE(c.charts);
        Json node = AlbumNode(1, 0, 0, 3, {{"mapCount", c.charts}});
        // There are only four charts, so the fifth slot wraps round to chart 21 again.
        for (int i = 1; i <= c.charts; ++i) node["mapPk" + std::to_string(i)] = 20 + (i - 1) % 4 + 1;
        SetAlbums({node});
        SetRecords({});
        info.SetUIWithAlbum(AlbumOf(1));
        EXPECT_FLOAT_EQ(info.RectProgressLayout->SizeDelta().x, c.width);
        int shown = 0;
        for (const auto& step : info.RectProgressStepList) shown += step->GetGameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.charts);
    }

    SetAlbums({AlbumNode(1, 0, 0, 3)});
    struct FillCase { int progress; float fill; int marker; };
    // With three charts the fill is (progress - 1) / 2, because the bar runs between the steps:
    // stage 1 is at 0, stage 2 at 0.5 and stage 3 at 1. The marker has the index progress - 1 and
    // is absent, given here as -1, both before the start and after the last stage.
    for (const FillCase c : {FillCase{0, 0.0f, -1}, FillCase{1, 0.0f, 0}, FillCase{2, 0.5f, 1}, FillCase{3, 1.0f, -1}}) {
        SCOPED_TRACE(c.progress);
        SetRecords({{{"AlbumPk", 1}, {"progress", c.progress}}});
        info.SetUIWithAlbum(AlbumOf(1));
        EXPECT_FLOAT_EQ(info.ImageProgress->FillAmount(), c.fill);
        for (int i = 0; i < static_cast<int>(info.RectCurrentPosition.size()); ++i)
            EXPECT_EQ(info.RectCurrentPosition[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf(), i == c.marker) << "marker " << i;
        // A step is coloured active if its index is below the progress, so progress 2 lights steps
        // 0 and 1 and leaves step 2 disabled.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(info.ImageProgressStepList[static_cast<std::size_t>(i)]->color,
                      i < c.progress ? Helper::ReziAlbumHelper::ColorProgressActive : Helper::ReziAlbumHelper::ColorProgressDisabled);
    }
    // One chart has no gap between steps, and the rule used for more charts would divide by zero.
    // The bar must be full and the strip keep the width it had, so the width is read before the
    // call.
    SetAlbums({AlbumNode(1, 0, 0, 3, {{"mapCount", 1}})});
    SetRecords({{{"AlbumPk", 1}, {"progress", 1}}});
    const float before = info.RectProgressLayout->SizeDelta().x;
    info.SetUIWithAlbum(AlbumOf(1));
    EXPECT_FLOAT_EQ(info.ImageProgress->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(info.RectProgressLayout->SizeDelta().x, before) << "one chart keeps the width";
}

TEST_F(AlbumView, ChartRowsDimWhatIsNotOwnedHideWhatTheAlbumHidesAndPopNewLamps) {
    // Chart 23 is the third row. It is both hidden by the album and in a pack that is not owned,
    // so this row has to show the hidden picture and the lock colour together.
    SetAlbums({AlbumNode(1, 0, 0, 3, {{"hiddenCoverMapPks", {23}}})});
    SetRecords({{{"AlbumPk", 1}, {"progress", 1}, {"lamp1Status", true}, {"lamp2Status", false}, {"lamp3Status", false}}});
    std::vector<Models::AlbumLampCondition> conditions;
    for (int i = 1; i <= 3; ++i)
        conditions.emplace_back(tests::ParsedJson(nodes::AlbumCondition({{"pk", i}, {"AlbumPk", 1}, {"conditionKey", "clear_default"}, {"conditionValue", 0}})));
    user->AlbumLampConditions = AlbumViewList(std::move(conditions));
    ControlReziAlbumInfo& info = MakeInfo();
    info.SetUIWithAlbum(AlbumOf(1));
    host.Step(5);
    const auto& rows = info.ControlReziAlbumMapItemList;
    EXPECT_TRUE(rows[0]->GetGameObject().ActiveSelf());
    // The panel has more rows than this album has charts, and the spare ones must be switched off.
    EXPECT_FALSE(rows[3]->GetGameObject().ActiveSelf());
    EXPECT_EQ(rows[1]->TextIndex->GetText(), "2");
    EXPECT_FALSE(rows[0]->RectlockMap->ActiveSelf());
    EXPECT_EQ(rows[0]->ImageAlbumCover->color, engine::Color::White());
    EXPECT_EQ(rows[0]->ImageAlbumCover->texture, PlayPoolingHelper::GetDictionaryCover().at("cover1.png"));
    EXPECT_TRUE(rows[2]->RectlockMap->ActiveSelf()) << "pack 3 is not owned";
    EXPECT_EQ(rows[2]->ImageAlbumCover->color, rows[2]->colorLock);
    EXPECT_EQ(rows[2]->ImageAlbumCover->texture, rows[2]->SpriteHidden->GetTexture());

    ControlReziAlbumLamp& lamp = *info.ControlReziAlbumLampItem;
    EXPECT_TRUE(lamp.ImageLampList[0]->Enabled());
    EXPECT_FALSE(lamp.ImageLampList[1]->Enabled());
    // The panel has drawn the first lamp alone. Now the record changes beneath it, and
    // ShowOpenNewLamp has to find that lamps 2 and 3 are new. The record must therefore change
    // after the panel was set up and before this call.
    SetRecords({{{"AlbumPk", 1}, {"progress", 3}, {"lamp1Status", true}, {"lamp2Status", true}, {"lamp3Status", true}}});
    lamp.ShowOpenNewLamp();
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(lamp.ImageLampList[static_cast<std::size_t>(i)]->Enabled());
        EXPECT_FLOAT_EQ(lamp.ImageLampList[static_cast<std::size_t>(i)]->GetTransform().LocalScale().x, 1.5f);
    }
    EXPECT_FLOAT_EQ(lamp.ImageLampList[0]->GetTransform().LocalScale().x, 1.0f) << "lit before: no pop";
    // The new lamps start at 1.5 times their size and are back at 1 within 0.3 s.
    host.StepSeconds(0.3);
    for (int i = 1; i < 3; ++i) EXPECT_FLOAT_EQ(lamp.ImageLampList[static_cast<std::size_t>(i)]->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(AlbumView, LampRewardsAreCompletedByTheNumberOfLampsLitNotWhichOnes) {
    SetAlbums({AlbumNode(1, 0, 0, 3)});
    auto built = engine::Build("ControlReziAlbumLampReward", Album::BuildReziAlbumLampReward, &Canvas());
    auto& reward = *built->GetComponent<ControlReziAlbumLampReward>();
    host.Step();
    EXPECT_TRUE(reward.IsOpen()) << "it starts open";
    ASSERT_EQ(reward.ControlItemList.size(), 3u);
    EXPECT_TRUE(reward.ControlItemList[0]->IsShowItemTooltip);
    EXPECT_TRUE(reward.ControlItemList[0]->IsNotShowTooltipDetail);
    struct RewardCase { bool lamps[3]; std::vector<bool> completed; };
    // In the first case only the third lamp is lit, yet the first reward is the one completed: one
    // lamp lit means one reward, counted from the start.
    const RewardCase cases[] = {{{false, false, true}, {true, false, false}}, {{true, true, true}, {true, true, true}}, {{false, false, false}, {false, false, false}}};
    for (const RewardCase& c : cases) {
        SetRecords({{{"AlbumPk", 1}, {"lamp1Status", c.lamps[0]}, {"lamp2Status", c.lamps[1]}, {"lamp3Status", c.lamps[2]}}});
        reward.SetLampReward(AlbumOf(1));
        host.Step(5);
        std::vector<bool> completed;
        for (const auto& slot : reward.ControlItemList) completed.push_back(slot->ImageComplete->GetGameObject().ActiveSelf());
        EXPECT_EQ(completed, c.completed);
    }
    // Without a record the rewards must go back to open, as with no lamp lit. The slots are reused
    // from the cases above, so marks left there would show here.
    SetRecords({});
    reward.SetLampReward(AlbumOf(1));
    host.Step(5);
    for (const auto& slot : reward.ControlItemList) EXPECT_FALSE(slot->ImageComplete->GetGameObject().ActiveSelf()) << "no record: every reward still to win";
    reward.CloseRewardList();
    EXPECT_FALSE(reward.IsOpen());
    EXPECT_FALSE(reward.RectList->GetGameObject().ActiveSelf());
}

TEST_F(AlbumView, TheNotOwnedRowsAreCentredByTheirCount) {
    struct MarginCase { int count; int margin; };
    // One row has a margin of 390 on each side, and each further row takes 95 from it: five rows
    // leave 390 - 4 * 95 = 10. Six would give -85, so from there on the margin stays at 0.
    for (const MarginCase c : {MarginCase{1, 390}, MarginCase{2, 295}, MarginCase{3, 200}, MarginCase{4, 105}, MarginCase{5, 10}, MarginCase{6, 0}, MarginCase{9, 0}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(PopupAlbumMapNotOwn::GetItemMargin(c.count), c.margin);
    }
}

TEST_F(AlbumView, TheNotOwnedPopupListsTheMissingChartsIgnoresBackAndClosesWhenNoneIsLeft) {
    // Of album 1's charts 21, 22 and 23 only the last is in a pack that is not owned, which makes
    // one row and the margin of 390. Album 2 has just the first two charts, both owned, so nothing
    // is missing there.
    SetAlbums({AlbumNode(1, 0, 0, 3, {{"hiddenCoverMapPks", {23}}}), AlbumNode(2, 0, 0, 3, {{"mapCount", 2}})});
    PopupManager::ShowPopup<PopupAlbumMapNotOwn>(PopupAlbumMapNotOwnArgs(AlbumOf(1)), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step(10);
    PopupAlbumMapNotOwn* popup = PopupManager::GetPopupFromOpenPopup<PopupAlbumMapNotOwn>();
    ASSERT_NE(popup, nullptr);
    int shown = 0;
    for (const auto& row : popup->ControlReziAlbumMapNotOwnItemList) shown += row->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "the chart of pack 3, though its cover is hidden";
    EXPECT_FLOAT_EQ(popup->LayoutItems->padding.left, 390.0f);
    EXPECT_FLOAT_EQ(popup->LayoutItems->padding.right, 390.0f);
    // ClosePopup is the path of the back key, and this popup does not close on it. Its play button
    // is tried next and does close it.
    popup->ClosePopup();
    host.Step(2);
    EXPECT_NE(PopupManager::GetPopupFromOpenPopup<PopupAlbumMapNotOwn>(), nullptr) << "the back key leaves it open";
    popup->ButtonPlay->onClick.Invoke();
    host.Step(2);
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlbumMapNotOwn>(), nullptr);

    // This popup closes by itself, so looking for it among the open ones could come too late. The
    // handle from ShowPopupAsync tells when it has finished and still leads to its result flags.
    auto owned = PopupManager::ShowPopupAsync<PopupAlbumMapNotOwn>(PopupAlbumMapNotOwnArgs(AlbumOf(2)), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    host.StepUntil([&owned] { return owned.IsFinished(); }, 30);
    ASSERT_TRUE(owned.IsFinished()) << "every chart owned: it closes by itself";
    ASSERT_NE(owned.Popup(), nullptr);
    EXPECT_TRUE(owned.Popup()->IsRefresh);
    EXPECT_FALSE(owned.Popup()->IsPlay);
}

TEST_F(AlbumView, TheListBesideAnOpenDetailPanel) {
    Tonvale::Util::convertedWidth = 1280;
    const std::vector<std::string> rows = {
        "rezi_album.title.a1,Moonlit Overture", "rezi_album.title.a2,Tide of Stars", "rezi_album.title.a3,Ember Waltz",
        "rezi_album.title.a4,Glass Harbor Suite", "rezi_album.title.a5,Velvet Comet", "rezi_album.title.a6,Lantern Rain",
    };
    std::string table = "key,en\n";
    for (const std::string& row : rows) table += row + "\n";
    L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    engine::Clock::SetFixed(engine::DateTime(2025, 3, 10, 3, 0, 0, engine::DateTimeKind::Utc));
    // None of these is of type 1 and each has finger mode 0 or 2, so all six pass the filter set
    // below. Album 4's window contains the fixed time, which lets the picture show a row with
    // dates.
    SetAlbums({AlbumNode(1, 0, 0, 3), AlbumNode(2, 2, 2, 5), AlbumNode(3, 6, 0, 9),
               AlbumNode(4, 3, 0, 7, {{"isTemporary", true}, {"startDate", "2025-03-05T00:00:00Z"}, {"endDate", "2025-03-19T14:59:00Z"}}),
               AlbumNode(5, 4, 2, 2), AlbumNode(6, 0, 0, 6)});
    SetRecords({{{"AlbumPk", 1}, {"progress", 2}, {"lamp1Status", true}, {"lamp2Status", true}, {"lamp3Status", false}},
                {{"AlbumPk", 2}, {"progress", 3}, {"lamp1Status", true}, {"lamp2Status", true}, {"lamp3Status", true}},
                {{"AlbumPk", 4}, {"progress", 0}, {"lamp1Status", false}, {"lamp2Status", false}, {"lamp3Status", false}}});
    std::vector<Models::AlbumLampCondition> lamps;
    const char* lampKeys[] = {"clear_default", "maxcombo_over", "score_over"};
    for (int i = 0; i < 3; ++i)
        lamps.emplace_back(tests::ParsedJson(nodes::AlbumCondition({{"pk", i + 1}, {"AlbumPk", 1}, {"conditionKey", lampKeys[i]}, {"conditionValue", 500 * (i + 1)}})));
    user->AlbumLampConditions = AlbumViewList(std::move(lamps));
    std::vector<Models::AlbumPlayConstraint> constraints;
    constraints.emplace_back(tests::ParsedJson(nodes::AlbumPlayConstraint({{"pk", 1}, {"AlbumPk", 1}, {"conditionKey", "miss_count"}, {"conditionValue1", 15}})));
    constraints.emplace_back(tests::ParsedJson(nodes::AlbumPlayConstraint({{"pk", 2}, {"AlbumPk", 1}, {"conditionKey", "speed_fixed"}, {"conditionValue1", 45}})));
    user->AlbumPlayConstraints = AlbumViewList(std::move(constraints));
    ListSettings(false, true, 0, true);
    // The offsets put the list to the left and the panel to the right, so that neither covers the
    // other in the picture.
    ControlReziAlbumListScrollView& list = MakeList({-355, 0});
    ControlReziAlbumInfo& info = MakeInfo({270, 0});
    // The list drives the panel: each selection passes its album on. Because of this the panel is
    // built first, and InitAlbumList(1) alone fills both sides.
    list.SetupAction([&info](const std::shared_ptr<ControlReziAlbumItemInfo>& entry) { info.SetUIWithAlbum(*entry->Album); }, nullptr);
    list.InitAlbumList(1);
    host.Step(10);
    EXPECT_EQ(list.MainControlReziAlbumItem->Album->AlbumID, 1);
    const std::string path = tests::TestFolders::Root() + "/album-list-and-detail.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // The checks use the file in the test's own folder. The extra copy is only for looking at and
    // is made when the variable is set.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/album-list-and-detail.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The first chart's cover, sky blue, at its middle.
    const engine::Rect cover = engine::TestHost::ScreenRect(info.ControlReziAlbumMapItemList[0]->ImageAlbumCover->GetGameObject());
    // The first chart is 21, on track 11, with the cover (79, 210, 255). Its other bands have half
    // of each value, so blue exceeds red wherever in the cover the sample falls.
    const engine::Color middle = shot->GetPixel(static_cast<int32_t>(cover.x + cover.width / 2), static_cast<int32_t>(cover.y + cover.height / 2));
    EXPECT_GT(middle.b, middle.r);
    engine::Clock::Reset();
}

}  // namespace
}  // namespace Tonvale::UI
