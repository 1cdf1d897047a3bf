/*
 * Runs the song-select list through its fill, filter, sort, selection and tick paths over a small
 * world of packs, tracks and records. A test adds its content, publishes it, builds a list with
 * MakeList and lets the fill finish before it looks at the rows, since the fill is spread over
 * frames. What the list reports back lands in the fixture: selections in `ends`, ticks in `tics`.
 * Settings go through the shared UserConfigs values, so a test writes the ones it depends on
 * before the fill or sort that should follow them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/songs/ControlPlayListItem.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/SongWorld.h"
#include "frame/settings/UserConfigs.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "ui/kit/scroll/InfiniteListFixture.h"

namespace {

using songworld::Tier;
using songworld::World;
using Tonvale::PlayListTrack;
using Tonvale::UserConfigs;
using Tonvale::UI::ControlPlayListItem;
using Tonvale::UI::ControlPlayListScrollView;

// The parts of a row as its template builds them.
void BuildRowParts(engine::GameObject& root, ControlPlayListItem& item) {
    item.TextTitle = &uikit::MakeRect(root, "Title", {}, {100, 20}).AddComponent<engine::Text>();
    item.TextArtist = &uikit::MakeRect(root, "Artist", {}, {100, 20}).AddComponent<engine::Text>();
    item.TextLevel = &uikit::MakeRect(root, "Level", {}, {100, 20}).AddComponent<engine::Text>();
    item.ObjectLock = &uikit::MakeRect(root, "Lock", {}, {1, 1});
    // The lamp is referenced twice: the object is shown or hidden, while its Image carries the
    // sprite of the result.
    auto& lamp = uikit::MakeRect(root, "Lamp", {}, {1, 1});
    item.ObjectLamp = &lamp;
    item.ImageLamp = &lamp.AddComponent<engine::Image>();
    // Each lamp gets its own sprite, so a test can tell by pointer which one was picked; a full
    // combo is expected at index 2.
    for (int i = 0; i < 4; ++i)
        item.SpriteLamps.push_back(engine::Sprite::Create(engine::Texture::CreateRenderTexture(4, 4, "lamp" + std::to_string(i))));
    item.ObjectOriginal = &uikit::MakeRect(root, "Original", {}, {1, 1});
    item.ObjectNew = &uikit::MakeRect(root, "New", {}, {1, 1});
    item.ObjectTeamBonus = &uikit::MakeRect(root, "TeamBonus", {}, {1, 1});
    item.ObjectSuperBonus = &uikit::MakeRect(root, "SuperBonus", {}, {1, 1});
    item.ObjectAdPlay = &uikit::MakeRect(root, "AdPlay", {}, {1, 1});
    item.ObjectAdFinalWeek = &uikit::MakeRect(root, "AdFinalWeek", {}, {1, 1});
}

class SongList : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        // Pack 1 is the one a guest still sees. Pack 2 exists so that the guest filter has
        // something to leave out.
        world.AddPack(1, "pack.oruna");
        world.AddPack(2, "pack.other", songworld::NormalPack, true, "PREMIUM_MUSIC");
    }
    // The list on a cycling scroll view, as the song-select template wires it.
    ControlPlayListScrollView& MakeList() {
        scrollkit::ListShape shape;
        // Cycling is what lets positions run past both ends, as the selection test does with -1
        // and 5; Unrestricted movement does not hold the content at an edge.
        shape.cycle = true;
        shape.movement = engine::ScrollRect::MovementType::Unrestricted;
        // `scrolls` owns the scroll view, so it outlives this call and the facade handed to the
        // list below stays valid. The name takes the count before the push: List0, then List1.
        scrolls.push_back(std::make_unique<scrollkit::InfiniteList>(*canvas, shape, "List" + std::to_string(scrolls.size())));
        auto rowTemplate = engine::Build("ControlPlayListItem", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({300, 100});
            BuildRowParts(root, root.AddComponent<ControlPlayListItem>());
        }, canvas);
        // The template only serves as the pattern for rows, so it is hidden. The main item built
        // next stays active, and the tests read the selected row from it.
        rowTemplate->SetActive(false);
        auto main = engine::Build("MainItem", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            BuildRowParts(root, root.AddComponent<ControlPlayListItem>());
        }, canvas);
        // Every list is a component on the one shared canvas, so a test can hold several side by
        // side and destroy one without taking the canvas along.
        auto& list = canvas->AddComponent<ControlPlayListScrollView>();
        list.ControlInfinitieScrollView = scrolls.back()->facade;
        list.ItemTemplate = rowTemplate->GetComponent<ControlPlayListItem>();
        list.MainControlPlayListItem = main->GetComponent<ControlPlayListItem>();
        // The selection callback may carry a null row, which is how an empty list reports its end,
        // so `ends` can hold nulls. The tick callback carries nothing and is only counted.
        list.SetupAction([this](std::shared_ptr<PlayListTrack> row) { ends.push_back(row); }, nullptr, [this] { ++tics; });
        return list;
    }
    // Runs the first fill to its end.
    void Fill(ControlPlayListScrollView& list, int32_t target, int32_t mode) {
        bool done = false;
        // The lambda captures nothing and takes its needs as parameters: those are copied into the
        // coroutine frame, while captures would live in the temporary closure, which is gone once
        // the coroutine has suspended and this statement is over.
        engine::Run([](ControlPlayListScrollView* owner, int32_t id, int32_t m, bool* finished) -> engine::Task<void> {
            co_await owner->InitPlayListAsync(id, m);
            *finished = true;
        }(&list, target, mode, &done));
        // The bound of 30 makes a fill that never ends fail instead of hang. ASSERT macros return
        // from the function they stand in, which is why Fill has to be void.
        ASSERT_TRUE(host.StepUntil([&] { return done; }, 30));
    }
    // Reads the filtered and sorted list, in display order. allPlayListItemInfoList holds the
    // built rows instead, which the tests index in the order the tracks were added.
    static std::vector<int64_t> Shown(const ControlPlayListScrollView& list) {
        std::vector<int64_t> ids;
        for (const auto& row : *list.currentPlayListItemInfoList) ids.push_back(row->Track->TrackID);
        return ids;
    }

    // Declared first, so the host is built before the world and the other members and is destroyed
    // after them.
    engine::TestHost host;
    World world;
    engine::GameObject* canvas = nullptr;
    std::vector<std::unique_ptr<scrollkit::InfiniteList>> scrolls;
    std::vector<std::shared_ptr<PlayListTrack>> ends;
    int tics = 0;
};

TEST_F(SongList, TheRowBuildWaitsOneFrameAfterRowsOneElevenAndTwentyOne) {
    // 25 tracks pass all three pauses and leave a last batch of four.
    for (int id = 1; id <= 25; ++id) world.AddTrackWithModes(id, 1, "t" + std::to_string(id), {0});
    world.Publish();
    auto& list = MakeList();
    bool done = false;
    engine::Run([](ControlPlayListScrollView* owner, bool* finished) -> engine::Task<void> {
        co_await owner->InitPlayListAsync(-1, 0);
        *finished = true;
    }(&list, &done));
    // The first sample is taken before any frame has run: the coroutine goes on at once up to its
    // first wait, with one row built.
    std::vector<std::size_t> built{list.allPlayListItemInfoList.size()};
    // The cap of ten samples ends the loop if the fill never does. Since sampling stops on `done`,
    // a single 25 at the end also shows that the fill finishes in the same frame as its last
    // batch.
    while (!done && built.size() < 10) {
        host.Step();
        built.push_back(list.allPlayListItemInfoList.size());
    }
    EXPECT_EQ(built, (std::vector<std::size_t>{1, 11, 21, 25}));
    EXPECT_EQ(Shown(list).size(), 25u);

    // A list that goes while its rows are built ends its fill quietly.
    auto& doomed = MakeList();
    doomed.allPlayListItemInfoList.clear();
    bool doomedDone = false;
    engine::Run([](ControlPlayListScrollView* owner, bool* finished) -> engine::Task<void> {
        co_await owner->InitPlayListAsync(-1, 0);
        *finished = true;
    }(&doomed, &doomedDone));
    // The list goes while its coroutine is suspended. The flag is set only after the co_await, so
    // it proves that the wait returned normally.
    engine::Destroy(&doomed);
    host.Step(5);
    EXPECT_TRUE(doomedDone);

    // A guest's rows are built in one go.
    world.user->IsGuest = true;
    auto& guestList = MakeList();
    // No frame is stepped between this call and the check, so finding all 25 rows means that the
    // build never waited.
    engine::Run(guestList.SetAllPlayListItemInfoListAsync());
    EXPECT_EQ(guestList.allPlayListItemInfoList.size(), 25u);
}

TEST_F(SongList, AGuestSeesOnlyTheDefaultPackAndUnreleasedPacksAndTracksAreLeftOut) {
    world.AddPack(3, "pack.unreleased", songworld::NormalPack, true, "ORIGINAL_CHARACTER", 0);
    world.AddTrackWithModes(1, 1, "oruna", {0});
    world.AddTrackWithModes(2, 2, "other", {0});
    // This track is itself released and charted, so only its pack can keep it out.
    world.AddTrackWithModes(3, 3, "hidden pack", {0});
    world.AddTrack(4, 1, "unreleased", true, 0);
    // Track 4 gets a map so that a missing chart cannot be the reason it is left out.
    world.AddMap(40, 4, 0, 3);
    UserConfigs::PlayListMainCategoryType.SetValue(0);
    world.Publish();
    auto& all = MakeList();
    Fill(all, -1, 0);
    EXPECT_EQ(Shown(all), (std::vector<int64_t>{1, 2}));

    world.user->IsGuest = true;
    auto& guest = MakeList();
    Fill(guest, -1, 0);
    // Both lists start from the same setting, yet the guest's list ends on its own category, which
    // leaves only the track of pack 1.
    EXPECT_EQ(guest.PlayListMainCategoryType, Tonvale::PlayListMainCategoryType::ORIGINAL_CHARACTER);
    EXPECT_EQ(Shown(guest), (std::vector<int64_t>{1}));
}

TEST_F(SongList, PlayableRowsComeFirstThenAdTracksThenTheSortKey) {
    // Titles, levels and records are chosen to disagree, so that each sort key gives an order of
    // its own. The trailing false makes a track locked.
    world.AddTrackWithModes(1, 1, "b playable 14", {0}, 14);
    world.AddTrackWithModes(2, 1, "a locked 12", {0}, 12, false);
    world.AddTrackWithModes(3, 1, "d locked ad 10", {0}, 10, false);
    world.AddTrackWithModes(4, 1, "c playable 3", {0}, 3);
    world.AddRecord(1, 0, 800000, 10, 3);
    world.AddRecord(4, 0, 900000, 5, 3);
    world.AddRecord(4, 0, 100000, 50, 3, true);
    world.Publish();
    auto& list = MakeList();
    Fill(list, -1, 0);
    // Levels rise within each group: playable 3 and 14, then locked 10 and 12.
    EXPECT_EQ(Shown(list), (std::vector<int64_t>{4, 1, 3, 2}));
    // Index 2 is track 3. As an ad track it must stay ahead of track 2 in every case below, even
    // where the key alone says otherwise: by title, "a" would come before "d".
    list.allPlayListItemInfoList[2]->SetAdTrack(true);

    struct Case {
        int sort;
        bool up;
        bool lunatic;
        std::vector<int64_t> order;
    };
    // Sort 0 follows the title, 1 the level and 2 the score. Sort 3 follows the fourth argument of
    // AddRecord: 10 against 5 puts track 1 first, but in lunatic mode only track 4 has a record,
    // so it leads.
    const Case cases[] = {
        {1, true, false, {4, 1, 3, 2}},  {1, false, false, {1, 4, 3, 2}}, {0, true, false, {1, 4, 3, 2}},
        {0, false, false, {4, 1, 3, 2}}, {2, false, false, {4, 1, 3, 2}}, {3, false, false, {1, 4, 3, 2}},
        {3, false, true, {4, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sort << c.up << c.lunatic);
        UserConfigs::PlayListOrderType.SetValue(c.sort);
        UserConfigs::PlayListOrderUpper.SetValue(c.up);
        UserConfigs::PlayListLunaticMode.SetValue(c.lunatic);
        // This has to come before the sort, so that the sort works with the settings written just
        // above.
        list.SetVariableToUserConfigs();
        list.SetSortPlayListItem();
        EXPECT_EQ(Shown(list), c.order);
    }
}

TEST_F(SongList, MembershipPacksLeadTheMembershipCategoryWhateverTheSort) {
    world.AddPack(4, "pack.basic", songworld::SubscriptionPack, false);
    // Track 1 belongs to an ordinary pack and enters the category through the rotation set below;
    // track 3 has neither link and is filtered out.
    world.AddTrackWithModes(1, 1, "rotation", {0}, 1, false);
    world.AddTrackWithModes(2, 4, "basic", {0}, 9, false);
    world.AddTrackWithModes(3, 1, "not a member track", {0}, 5, false);
    world.SetRotation({1}, {});
    UserConfigs::PlayListMainCategoryType.SetValue(static_cast<int>(Tonvale::PlayListMainCategoryType::MEMBERSHIP));
    world.Publish();
    auto& list = MakeList();
    Fill(list, -1, 0);
    // By rising level alone track 1, at level 1, would come before track 2, at level 9; the
    // membership pack puts track 2 first.
    EXPECT_EQ(Shown(list), (std::vector<int64_t>{2, 1}));
    EXPECT_TRUE(list.currentPlayListItemInfoList->front()->IsMembershipTrack);
    EXPECT_TRUE(list.IsNotHaveCanPlayTrack());
    // With the membership both play, and the sort key decides.
    world.SetMembership(Tier::BASIC);
    world.Publish();
    // The rows are already built, so the new membership reaches them through this refresh, without
    // another fill.
    list.RefreshSubscriptionPlayListTrack();
    list.SetSortPlayListItem();
    EXPECT_FALSE(list.IsNotHaveCanPlayTrack());
    EXPECT_EQ(Shown(list), (std::vector<int64_t>{2, 1}));
}

TEST_F(SongList, ASelectionIsSavedAndTheListReopensOnIt) {
    // The level equals the id, so position i holds track i + 1 when levels rise. Both modes are
    // charted, so the list can be reopened in mode 3.
    for (int id = 1; id <= 4; ++id) world.AddTrackWithModes(id, 1, "t" + std::to_string(id), {0, 3}, id);
    world.Publish();
    auto& list = MakeList();
    Fill(list, -1, 0);
    // The target -1 names no track, so the list opens on position 0 and reports that selection
    // once.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends.back()->Track->TrackID, 1);
    EXPECT_EQ(UserConfigs::PlayListLastTrackID.Value(), 1);
    EXPECT_EQ(list.MainControlPlayListItem->TextTitle->GetText(), "t1");

    list.InfiniteScrollEnd(2);
    EXPECT_EQ(list.CurrentPlayListTrack->Track->TrackID, 3);
    EXPECT_EQ(UserConfigs::PlayListLastTrackID.Value(), 3);
    // The list wraps both ways.
    list.InfiniteScrollEnd(-1);
    // With four rows, -1 wraps to position 3, which is track 4; 5 wraps to position 1, which is
    // track 2.
    EXPECT_EQ(list.CurrentPlayListTrack->Track->TrackID, 4);
    list.InfiniteScrollEnd(5);
    EXPECT_EQ(list.CurrentPlayListTrack->Track->TrackID, 2);

    // A new list on the saved track and mode, multi-finger this time.
    UserConfigs::PlayListDifficultyMode.SetValue(3);
    UserConfigs::PlayListThumb.SetValue(false);
    auto& reopened = MakeList();
    // The saved id is 2 here, left by the last wrapped selection.
    Fill(reopened, UserConfigs::PlayListLastTrackID.Value(), 3);
    EXPECT_EQ(reopened.CurrentPlayListTrack->Track->TrackID, 2);
    EXPECT_EQ(reopened.CurrentPlayListTrack->CurrentMode, 3);
    // In mode 3 the level text has an S before the number: track 2 at level 2 reads "S2".
    EXPECT_EQ(reopened.MainControlPlayListItem->TextLevel->GetText(), "S2");
    EXPECT_FALSE(UserConfigs::PlayListThumb.Value());
}

TEST_F(SongList, OpeningOnATrackWithoutAChartInTheSavedModeTakesItsFirstChartedMode) {
    world.AddTrackWithModes(1, 1, "thumb only", {1, 6});
    world.AddTrackWithModes(2, 1, "multi", {3});
    world.AddTrack(3, 1, "no charts");
    world.Publish();
    UserConfigs::PlayListDifficultyMode.SetValue(3);
    UserConfigs::PlayListThumb.SetValue(false);
    auto& list = MakeList();
    Fill(list, 1, 3);
    // Track 1 has no chart in mode 3, so its first charted mode, 1, is taken and saved. The thumb
    // setting turns true with it, because mode and finger setting have to agree.
    EXPECT_EQ(UserConfigs::PlayListDifficultyMode.Value(), 1);
    EXPECT_TRUE(UserConfigs::PlayListThumb.Value());
    EXPECT_EQ(list.CurrentPlayListTrack->Track->TrackID, 1);
    EXPECT_EQ(list.CurrentPlayListTrack->CurrentMode, 1);

    // No charted mode at all: the settings stay and position 0 is selected.
    UserConfigs::PlayListDifficultyMode.SetValue(3);
    UserConfigs::PlayListThumb.SetValue(false);
    auto& other = MakeList();
    Fill(other, 3, 3);
    EXPECT_EQ(UserConfigs::PlayListDifficultyMode.Value(), 3);
    // Only tracks charted in the current mode are listed. In mode 3 that leaves track 2, so it
    // stands at position 0.
    EXPECT_EQ(other.CurrentPlayListTrack->Track->TrackID, 2);
    int32_t mode = -1;
    EXPECT_TRUE(other.IsCurrentFingermodeHasMap(mode));
    EXPECT_EQ(mode, 3);
}

TEST_F(SongList, AfterAModeChangeTheFirstTickOnlyRemembersItsTrack) {
    for (int id = 1; id <= 5; ++id) world.AddTrackWithModes(id, 1, "t" + std::to_string(id), {0}, id);
    world.Publish();
    auto& list = MakeList();
    Fill(list, -1, 0);
    auto& facade = *list.ControlInfinitieScrollView;
    // Lets ticks caused by the opening itself pass first; the counts below are taken relative to
    // `before`.
    host.Step(3);
    const int before = tics;
    // The view ticks by itself when the centred row changes.
    const auto tickAt = [&](int index) {
        facade.SetScrollIndex(index);
        // The callback comes from the view as frames run, not from SetScrollIndex directly, so the
        // frames are needed before counting.
        host.Step(2);
    };
    tickAt(1);
    EXPECT_EQ(tics - before, 1);
    EXPECT_EQ(list.MainControlPlayListItem->TextTitle->GetText(), "t2");
    // Arms a flag that swallows one tick. That tick still stores its track, here 3, and clears the
    // flag, so the move to track 4 calls back again.
    list.SetPreventTicOneCount();
    tickAt(2);
    EXPECT_EQ(tics - before, 1);
    EXPECT_FALSE(list.preventTicOneCount);
    EXPECT_EQ(list.lastTicTrackID, 3);
    tickAt(3);
    EXPECT_EQ(tics - before, 2);
    // A tick on the track seen last does not call back.
    list.ScrollTic();
    EXPECT_EQ(tics - before, 2);
}

TEST_F(SongList, ARowShowsItsLevelLampTagsAndLockMarks) {
    world.AddTrackWithModes(1, 1, "lamp", {0}, 7);
    world.AddTrackWithModes(2, 1, "locked", {0}, 3, false);
    world.AddRecord(1, 0, 990000, 100, 5);
    // The locked track has a record too, so its hidden lamp comes from the lock and not from a
    // missing result.
    world.AddRecord(2, 0, 500000, 100, 2);
    world.Publish();
    auto& list = MakeList();
    Fill(list, -1, 0);
    ControlPlayListItem& item = *list.MainControlPlayListItem;
    struct Case {
        std::size_t row;
        bool ad, finalWeek;
        bool lampShown;
        bool lock, adMark;
    };
    // The last two cases use the same locked row: once it is an ad track, the ad mark takes the
    // place of the lock, and the lamp stays hidden.
    const Case cases[] = {{0, false, false, true, false, false}, {1, false, false, false, true, false}, {1, true, true, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 10 + c.ad);
        auto row = list.allPlayListItemInfoList[c.row];
        row->SetAdTrack(c.ad);
        row->SetAdFinalWeek(c.finalWeek);
        // One item is reused for all the cases, so Setup has to hide what the previous row showed
        // as well as show what this one needs.
        item.Setup(row, 7, false);
        EXPECT_EQ(item.Index, 7);
        EXPECT_EQ(item.ObjectLamp->ActiveSelf(), c.lampShown);
        EXPECT_EQ(item.ObjectLock->ActiveSelf(), c.lock);
        EXPECT_EQ(item.ObjectAdPlay->ActiveSelf(), c.adMark);
        EXPECT_EQ(item.ObjectAdFinalWeek->ActiveSelf(), c.finalWeek);
        EXPECT_FALSE(item.ObjectTeamBonus->ActiveSelf());
    }
    item.Setup(list.allPlayListItemInfoList[0], 0, false);
    EXPECT_EQ(item.TextLevel->GetText(), "7");
    EXPECT_EQ(item.ImageLamp->GetSprite(), item.SpriteLamps[2]);  // FULLCOMBO_CLEAR
    // The lunatic records have none: no lamp.
    item.Setup(list.allPlayListItemInfoList[0], 0, true);
    EXPECT_FALSE(item.ObjectLamp->ActiveSelf());
}

TEST_F(SongList, TeamCompetitionMarksShowWhileTheEventRuns) {
    world.AddTrackWithModes(1, 1, "super", {0});
    world.AddTrackWithModes(2, 1, "bonus track", {0});
    world.AddTrackWithModes(3, 2, "bonus pack", {0});
    world.AddTrackWithModes(4, 1, "favourite", {0});
    world.AddTrackWithModes(5, 1, "plain", {0});
    auto user = world.Publish();
    // The event data is set on the published user before the list is filled. The ids tie it
    // together: the user's team 7 picks the team with pk 7, whose favourite song 9 names track 4.
    user->TeamCompetitionEvent = std::make_shared<Tonvale::Models::TeamCompetitionEvent>(tests::ParsedJson(
        tests::nodes::TeamCompetitionEvent({{"openDate", "2025-04-01T00:00:00Z"}, {"closeDate", "2025-04-30T00:00:00Z"}})));
    user->UserTeamCompetitionEvent = std::make_shared<Tonvale::Models::UserTeamCompetitionEvent>(
        tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", 7}})));
    user->CompetitionTeams = std::make_shared<const std::vector<Tonvale::Models::CompetitionTeam>>(std::vector<Tonvale::Models::CompetitionTeam>{
        Tonvale::Models::CompetitionTeam(tests::ParsedJson(tests::nodes::CompetitionTeam(
            {{"pk", 7}, {"bonusPackPks", {2}}, {"bonusTrackPks", {1, 2}}, {"bonusCharacterFavoriteSongPk", 9}})))});
    user->CharacterFavoriteSongs = std::make_shared<const std::vector<Tonvale::Models::CharacterFavoriteSong>>(
        std::vector<Tonvale::Models::CharacterFavoriteSong>{Tonvale::Models::CharacterFavoriteSong(
            tests::ParsedJson(nlohmann::json{{"pk", 9}, {"rootCharacterKey", "character.mira"}, {"TrackPks", {4}}}))});
    user->UserSuperBonusTracks = std::make_shared<const std::vector<Tonvale::Models::UserSuperBonusTrack>>(std::vector<Tonvale::Models::UserSuperBonusTrack>{
        Tonvale::Models::UserSuperBonusTrack(tests::ParsedJson(tests::nodes::UserSuperBonusTrack({{"TrackPk", 1}, {"expireDate", "2025-05-01T00:00:00Z"}}))),
        Tonvale::Models::UserSuperBonusTrack(tests::ParsedJson(tests::nodes::UserSuperBonusTrack({{"TrackPk", 5}, {"expireDate", "2025-04-01T00:00:00Z"}})))});
    auto& list = MakeList();
    Fill(list, -1, 0);
    ControlPlayListItem& item = *list.MainControlPlayListItem;
    struct Case {
        std::size_t row;
        bool super, team;
    };
    // Track 1 qualifies for both marks and shows only the super bonus, which takes precedence over
    // the team mark.
    for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, true}, Case{3, false, true}, Case{4, false, false}}) {
        SCOPED_TRACE(c.row);
        item.Setup(list.allPlayListItemInfoList[c.row], 0, false);
        EXPECT_EQ(item.ObjectSuperBonus->ActiveSelf(), c.super);
        EXPECT_EQ(item.ObjectTeamBonus->ActiveSelf(), c.team);
    }
    // After the close date the marks go.
    engine::Clock::SetFixed(engine::DateTime(2025, 5, 2, 0, 0, 0, engine::DateTimeKind::Utc));
    // The row is not rebuilt: Setup compares the event with the current time, so setting the item
    // up again is enough to drop the mark.
    item.Setup(list.allPlayListItemInfoList[1], 0, false);
    EXPECT_FALSE(item.ObjectTeamBonus->ActiveSelf());
}

TEST_F(SongList, AnEmptyCategorySelectsNothingAndWritesNoSetting) {
    world.AddTrackWithModes(1, 1, "no favourite", {0});
    UserConfigs::PlayListMainCategoryType.SetValue(static_cast<int>(Tonvale::PlayListMainCategoryType::FAVORITE));
    // No track has the id 77, so any write to the setting would show.
    UserConfigs::PlayListLastTrackID.SetValue(77);
    world.Publish();
    auto& list = MakeList();
    // Track 1 exists but is filtered out by the category, so even a valid target selects nothing.
    Fill(list, 1, 0);
    EXPECT_TRUE(Shown(list).empty());
    EXPECT_EQ(list.CurrentPlayListTrack, nullptr);
    ASSERT_EQ(ends.size(), 1u);
    // The end callback still fires once, with a null row, so whoever listens has to accept null.
    EXPECT_EQ(ends.back(), nullptr);
    EXPECT_EQ(UserConfigs::PlayListLastTrackID.Value(), 77);
    // With no rows there is nothing to look up, so both calls have to return without a tick.
    list.ScrollTic();
    list.InfiniteScrollItemInit(0);
    EXPECT_EQ(tics, 0);
    int32_t mode = -1;
    EXPECT_FALSE(list.IsCurrentFingermodeHasMap(mode));
    // The out value is written even when the answer is false: it goes from -1 to 0.
    EXPECT_EQ(mode, 0);
    // A favourite joins at the next filter.
    world.user->PlayListFavorites = std::make_shared<const std::vector<int64_t>>(std::vector<int64_t>{1});
    // Filtering again reads the user's current favourites over the rows already built, so no new
    // fill is needed.
    list.SetFilterAndSort();
    EXPECT_EQ(Shown(list), (std::vector<int64_t>{1}));
}

}  // namespace
