/*
 * Sets up small worlds of packs, tracks, charts, items and memberships, publishes them as the user
 * and checks what a play list row makes of them. A row answers per mode: the level, whether the
 * chart can be played, why it is locked and which record belongs to it. The usual path is to fill
 * the world, publish, then build a row, or refresh one that exists after the user has changed. The
 * remaining tests put the helper functions for modes, packs, titles and the membership list
 * through the same worlds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TestHost.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/SongWorld.h"
#include "features/songs/TrackListHelper.h"
#include "frame/localisation/L.h"
#include "models/catalogue/TrackList.h"

namespace {

using songworld::Tier;
using songworld::World;
using Tonvale::PlayListHelper;
using Tonvale::PlayListMapLockType;
using Tonvale::PlayListTrack;
using Lock = PlayListMapLockType;

// The row of the published user's track with that id.
PlayListTrack RowOf(const World& world, int64_t trackID) {
    // Needs a published world, as it searches the user's list and not what was added. The pointer
    // given to the row points into that list and shares its ownership, so replacing the user's
    // list later does not free the track under it. An unknown id throws, which fails the test at
    // once.
    for (std::size_t i = 0; i < world.user->Tracks->size(); ++i) {
        if ((*world.user->Tracks)[i].TrackID != trackID) continue;
        return PlayListTrack(std::shared_ptr<const Tonvale::Models::Track>(world.user->Tracks, &(*world.user->Tracks)[i]));
    }
    throw std::runtime_error("no such track");
}

// What one mode of a row should say. The level is -1 for a slot without a chart, and canPlay and
// lock are separate because a chart can be unplayable and still have no lock type.
struct SlotExpectation {
    int level;
    bool canPlay;
    Lock lock;
};

// The slots are indexed without a check, so the caller has to pass all eight in mode order. A
// record is expected exactly where there is a chart, also when the player never played it.
void ExpectSlots(const PlayListTrack& row, const std::vector<SlotExpectation>& slots) {
    for (int mode = 0; mode < 8; ++mode) {
        SCOPED_TRACE(mode);
        const auto& slot = slots[static_cast<std::size_t>(mode)];
        EXPECT_EQ(row.Difficultys[static_cast<std::size_t>(mode)], slot.level);
        EXPECT_EQ(row.IsCanPlay[static_cast<std::size_t>(mode)], slot.canPlay);
        EXPECT_EQ(row.GetPlayListMapLockTypeFromMode(mode), slot.lock);
        EXPECT_EQ(row.Records[static_cast<std::size_t>(mode)].has_value(), slot.level > 0);
    }
}

// A mode without a released chart reads as not released, whatever the user holds.
constexpr SlotExpectation NoChart{-1, false, Lock::LOCK_NOT_RELEASE};

class PlayListLockRules : public ::testing::Test {
protected:
    engine::TestHost host;
    World world;
};

// Tells apart charts that are locked and charts that are not there. Modes 0 and 3 keep their
// levels and name the track as the lock; modes 1 and 2 are left out of the row entirely.
TEST_F(PlayListLockRules, OnlyReleasedChartsFillSlotsAndAnAdminPlaysEachOfThem) {
    world.AddPack(1, "pack.oruna");
    world.AddTrack(10, 1, "two charts", false);
    world.AddMap(100, 10, 0, 3, false);
    world.AddMap(103, 10, 3, 9, true);
    world.AddMap(101, 10, 1, 4, true, false, 0);  // not released
    world.AddMap(102, 10, 2, 0, true);            // no difficulty: logged, left out
    world.AddRecord(10, 3, 900000, 800, 4);
    world.Publish();

    // The track item is not held: no chart plays, each slot says why.
    PlayListTrack row = RowOf(world, 10);
    ExpectSlots(row, {{3, false, Lock::LOCK_TRACK}, NoChart, NoChart, {9, false, Lock::LOCK_TRACK}, NoChart, NoChart, NoChart,
                      NoChart});
    EXPECT_EQ(row.Records[3]->Rate, 900000);
    EXPECT_EQ(row.Records[0]->Rate, 0);          // an empty record stands in
    EXPECT_FALSE(row.LunaticRecords[2].has_value());

    // The permission is changed on the user already published, and Refresh makes the row work out
    // its slots again. The track is still not held, yet both charts open; the left out modes stay
    // empty even for an admin.
    world.user->Permission = 1;
    row.Refresh();
    ExpectSlots(row, {{3, true, Lock::NONE}, NoChart, NoChart, {9, true, Lock::NONE}, NoChart, NoChart, NoChart, NoChart});
}

// The low and the high chart without an item differ only in the reason. Mode 1 is unplayable with
// lock NONE, while mode 5 reports LOCK_MAP_CHAOS. Mode 7 shows that a high chart with its item
// plays like any other.
TEST_F(PlayListLockRules, AnOwnedTrackPlaysItsHeldChartsAndALowChartWithoutItsItemIsUnplayableYetUnlocked) {
    world.AddPack(1, "pack.oruna");
    world.AddTrack(10, 1, "owned");
    world.AddMap(100, 10, 0, 3, true);
    world.AddMap(101, 10, 1, 5, false);
    world.AddMap(105, 10, 5, 12, false);
    world.AddMap(107, 10, 7, 14, true);
    world.Publish();
    const PlayListTrack row = RowOf(world, 10);
    ExpectSlots(row, {{3, true, Lock::NONE}, {5, false, Lock::NONE}, NoChart, NoChart, NoChart, {12, false, Lock::LOCK_MAP_CHAOS},
                      NoChart, {14, true, Lock::NONE}});
}

TEST_F(PlayListLockRules, TheBasicPackPlaysLowModesForAnyMemberAndEverythingForACosmicOne) {
    // Neither the pack nor the track is held, so whatever plays later comes from the membership or
    // a chart's own item.
    world.AddPack(4, "pack.basic", songworld::SubscriptionPack, false);
    world.AddTrack(40, 4, "basic", false);
    for (int mode : {0, 1, 2, 3, 4}) world.AddMap(400 + mode, 40, mode, 6, false);
    world.AddMap(405, 40, 5, 13, false);
    world.AddMap(407, 40, 7, 15, true);
    world.Publish();

    // Without a membership the pack itself is what locks it.
    PlayListTrack row = RowOf(world, 40);
    // Modes 0, 4 and 5 give the same answer: the lock of the pack comes before the lock of a
    // single high chart.
    for (int mode : {0, 4, 5}) EXPECT_EQ(row.GetPlayListMapLockTypeFromMode(mode), Lock::LOCK_SUBSCRIPTION_BASIC);

    world.SetMembership(Tier::BASIC);
    world.Publish();
    row.Refresh();
    const SlotExpectation low{6, true, Lock::NONE};
    // BASIC opens modes 0 to 4 without their items, and mode 7 through the item it has. Mode 5 now
    // falls through to its own chart lock, which the higher membership can lift and the basic one
    // cannot, as the two calls after this show.
    ExpectSlots(row, {low, low, low, low, low, {13, false, Lock::LOCK_MAP_CHAOS}, NoChart, {15, true, Lock::NONE}});
    EXPECT_TRUE(row.IsLockLevel(5));
    EXPECT_TRUE(row.IsLockAndCanUnlockMembershipVovire(5));
    EXPECT_FALSE(row.IsLockAndCanUnlockMembershipBasic(5));

    world.SetMembership(Tier::VOVIRE);
    world.Publish();
    row.Refresh();
    ExpectSlots(row, {low, low, low, low, low, {13, true, Lock::NONE}, NoChart, {15, true, Lock::NONE}});
}

TEST_F(PlayListLockRules, AnUnownedCosmicPackTrackWantsTheCosmicMembershipInEveryMode) {
    world.AddPack(5, "pack.vovire", songworld::SubscriptionPack, false);
    world.AddTrackWithModes(50, 5, "cosmic", {0, 3, 5, 6}, 7, false);
    // BASIC has to give the same result as no membership at all. Even mode 0, which that tier
    // opens in the basic pack, stays locked here.
    for (Tier tier : {Tier::NONE, Tier::BASIC}) {
        SCOPED_TRACE(static_cast<int>(tier));
        world.SetMembership(tier);
        world.Publish();
        const PlayListTrack row = RowOf(world, 50);
        const SlotExpectation locked{7, false, Lock::LOCK_SUBSCRIPTION_VOVIRE};
        ExpectSlots(row, {locked, NoChart, NoChart, locked, NoChart, locked, locked, NoChart});
        EXPECT_TRUE(row.IsLockAndCanUnlockMembershipVovire(0));
    }
    world.SetMembership(Tier::VOVIRE);
    world.Publish();
    const SlotExpectation open{7, true, Lock::NONE};
    ExpectSlots(RowOf(world, 50), {open, NoChart, NoChart, open, NoChart, open, open, NoChart});
}

// Three high charts, none of them held, end in three ways for the same member: the special one is
// locked, the other dark moon chart is not in the row, and the ordinary one plays. The special
// lock is no level lock and no membership offer, because a membership would not lift it.
TEST_F(PlayListLockRules, TheCurrentDarkMoonSpecialChartStaysLockedEvenForACosmicMember) {
    world.AddPack(1, "pack.oruna");
    world.AddTrack(60, 1, "moon");
    world.AddMap(605, 60, 5, 14, false, true);  // the special chart of the current dark moon
    world.AddMap(607, 60, 7, 15, false, true);  // another locked dark-moon chart: not released
    world.AddMap(606, 60, 6, 13, false);        // an ordinary locked high chart
    world.SetSpecialDarkMoonChart(605);
    world.SetMembership(Tier::VOVIRE);
    world.Publish();
    const PlayListTrack row = RowOf(world, 60);
    ExpectSlots(row, {NoChart, NoChart, NoChart, NoChart, NoChart, {14, false, Lock::LOCK_DARKMOON}, {13, true, Lock::NONE},
                      NoChart});
    EXPECT_FALSE(row.IsLockLevel(5));
    EXPECT_FALSE(row.IsLockAndCanUnlockMembershipVovire(5));
}

TEST_F(PlayListLockRules, TheRotationCountsForTheLockOnlyOnMembershipRows) {
    world.AddPack(1, "pack.oruna");
    world.AddTrack(70, 1, "rotating", false);
    world.AddMap(700, 70, 0, 4, false);
    world.AddMap(705, 70, 5, 12, false);
    // The first list is the basic rotation, the second the cosmic one. The track is not held, so
    // the rotation is the only thing that lets mode 0 play.
    world.SetRotation({70}, {});
    world.SetMembership(Tier::BASIC);
    world.Publish();
    PlayListTrack row = RowOf(world, 70);
    EXPECT_TRUE(row.IsCanPlay[0]);
    EXPECT_FALSE(row.IsCanPlay[5]);
    // Not a membership row: the track's own lock.
    EXPECT_EQ(row.GetPlayListMapLockTypeFromMode(5), Lock::LOCK_TRACK);
    // The flag changes only the reason given for mode 5: from the track that is missing to the
    // chart that the basic tier does not cover.
    row.SetMembershipTrack(true);
    EXPECT_EQ(row.GetPlayListMapLockTypeFromMode(5), Lock::LOCK_MAP_CHAOS);
    // A guest has no membership branch at all.
    world.user->IsGuest = true;
    // The row still carries the membership flag and the user still has the tier, but being a guest
    // outweighs both, so mode 0 closes again and the lock is back to the track.
    row.Refresh();
    EXPECT_FALSE(row.IsCanPlay[0]);
    EXPECT_EQ(row.GetPlayListMapLockTypeFromMode(0), Lock::LOCK_TRACK);
}

// Each track is locked in mode 0 in its own way, through the type of its pack, an obtain condition
// on the pack or one on the track itself. Track 15 is in a held pack, so its reason has to come
// from the track's own condition.
TEST_F(PlayListLockRules, LockReasonsNameTheWayToUnlock) {
    world.AddPack(1, "pack.lab");
    world.AddPack(2, "pack.shop", songworld::NormalPack, false);
    world.AddPack(3, "pack.zove", songworld::ZovePack, false);
    world.AddPack(6, "pack.single", songworld::SinglePack, true);
    world.AddPack(7, "pack.labtwo", songworld::NormalPack, false);
    world.AddTrackWithModes(11, 2, "bought", {0}, 5, false);
    world.AddTrackWithModes(12, 3, "story", {0}, 5, false);
    world.AddTrackWithModes(13, 6, "single", {0}, 5, false);
    world.AddTrackWithModes(14, 7, "lab", {0}, 5, false);
    world.AddTrackWithModes(15, 1, "level reward", {0}, 5, false);
    world.AddObtainCondition("pack.shop", "DirodivoShop", false);  // the purchase test ignores the release
    world.AddObtainCondition("pack.labtwo", "ZuzuLab", true);
    world.AddObtainCondition("pack.labtwo", "DirodivoShop", true);
    world.AddObtainCondition(World::TrackKey(15), "PerformerLevel", true);
    world.Publish();
    struct Case {
        int64_t track;
        bool purchase, rozezuz, zove, single, performer;
    };
    // One true per line, so a reason that also answers for a neighbour's lock fails. Track 14 is
    // the telling case: its pack has both a lab and a shop condition, and the lab one suppresses
    // the purchase.
    const Case cases[] = {
        {11, true, false, false, false, false}, {12, false, false, true, false, false}, {13, false, false, false, true, false},
        {14, false, true, false, false, false}, {15, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        const PlayListTrack row = RowOf(world, c.track);
        EXPECT_EQ(row.IsLockAndPurchase(0), c.purchase);
        EXPECT_EQ(row.IsLockAndRozezuz(0), c.rozezuz);
        EXPECT_EQ(row.IsLockAndZove(0), c.zove);
        EXPECT_EQ(row.IsLockAndSingleTrack(0), c.single);
        EXPECT_EQ(row.IsLockAndPerformerLevel(0), c.performer);
        EXPECT_FALSE(row.IsLockLevel(0));
    }
}

TEST_F(PlayListLockRules, BattlePassDarkMoonAndMembershipReasons) {
    world.AddPack(1, "pack.pass");
    world.AddPack(4, "pack.basic", songworld::SubscriptionPack, false);
    world.AddTrackWithModes(30, 1, "pass", {0}, 5, false);
    world.AddTrack(31, 1, "moon");
    world.AddMap(315, 31, 5, 14, false, true);
    world.AddTrackWithModes(32, 4, "member", {0}, 5, false);
    world.AddObtainCondition("pack.pass", "BattlePass", true);
    // This condition hangs on the chart, while the battle pass one hangs on the pack; the reasons
    // have to find both. Naming the chart as the special one is a separate step.
    world.AddObtainCondition(World::MapKey(315), "DarkMoon", true);
    world.SetSpecialDarkMoonChart(315);
    world.Publish();
    const PlayListTrack pass = RowOf(world, 30);
    EXPECT_TRUE(pass.IsLockAndBattlePass(0));
    EXPECT_FALSE(pass.IsLockAndCanUnlockMembershipBasic(0));
    const PlayListTrack moon = RowOf(world, 31);
    EXPECT_TRUE(moon.IsLockAndDarkMoon(5));
    EXPECT_FALSE(moon.IsLockAndCanUnlockMembershipVovire(5));
    const PlayListTrack member = RowOf(world, 32);
    // The chart is in the basic pack and in a low mode, so either membership would open it and
    // both calls say yes.
    EXPECT_TRUE(member.IsLockAndCanUnlockMembershipBasic(0));
    EXPECT_TRUE(member.IsLockAndCanUnlockMembershipVovire(0));
    EXPECT_FALSE(member.IsLockAndBattlePass(0));
    // A playable chart has no reason at all.
    world.user->Permission = 1;
    const PlayListTrack admin = RowOf(world, 30);
    EXPECT_FALSE(admin.IsLockAndBattlePass(0));
}

// These entries carry their own TrackUnLocked flag, which the test sets by hand and the lock
// follows. The order of the checks shows in the closed pack: its entry says the track is unlocked,
// and the answer is still LOCK_PACK.
TEST_F(PlayListLockRules, TrackListEntriesLockByPackThenTrackThenHighChart) {
    world.AddPack(1, "pack.open");
    world.AddPack(2, "pack.closed", songworld::NormalPack, false);
    world.AddTrack(20, 1, "open");
    world.AddMap(205, 20, 5, 12, false);
    world.AddMap(204, 20, 4, 10, false);
    world.AddTrack(21, 2, "closed");
    world.Publish();
    Tonvale::Models::TrackList open((*world.user->Tracks)[0]);
    open.TrackUnLocked = true;
    // Chart 204 has no item either, but mode 4 is not a high mode, so no lock is named. Mode 5 of
    // the same entry is locked by its chart.
    EXPECT_EQ(Tonvale::TrackListHelper::GetMapLockType(open, 4), Lock::NONE);
    EXPECT_EQ(Tonvale::TrackListHelper::GetMapLockType(Tonvale::TrackListItemInfo{std::make_shared<Tonvale::Models::TrackList>(open), 5}),
              Lock::LOCK_MAP_CHAOS);
    open.TrackUnLocked = false;
    EXPECT_EQ(Tonvale::TrackListHelper::GetMapLockType(open, 4), Lock::LOCK_TRACK);
    Tonvale::Models::TrackList closed((*world.user->Tracks)[1]);
    closed.TrackUnLocked = true;
    EXPECT_EQ(Tonvale::TrackListHelper::GetMapLockType(closed, 0), Lock::LOCK_PACK);
    world.user->Permission = 1;
    EXPECT_EQ(Tonvale::TrackListHelper::GetMapLockType(closed, 0), Lock::NONE);
}

TEST(PlayListHelperRules, ModesTitlesOrderAndLockGroups) {
    // The range runs one past each end on purpose: -1 and 8 belong to neither finger set, so multi
    // finger is not simply the opposite of thumb.
    for (int mode = -1; mode <= 8; ++mode) {
        SCOPED_TRACE(mode);
        const bool thumb = mode == 0 || mode == 1 || mode == 2 || mode == 6;
        EXPECT_EQ(PlayListHelper::IsThumbByMode(mode), thumb);
        EXPECT_EQ(PlayListHelper::IsCurrentFingerModeToDifficultyMode(Tonvale::PlayListFingerModeType::THUMB, mode), thumb);
        EXPECT_EQ(PlayListHelper::IsCurrentFingerModeToDifficultyMode(Tonvale::PlayListFingerModeType::MULTYFINGER, mode),
                  mode >= 0 && mode <= 7 && !thumb);
    }
    // Read as the place of each mode. Mode 6 comes fourth, right after 0, 1 and 2, which keeps the
    // thumb modes together, and modes 3, 4 and 5 each move back by one. Modes 7 and 8 keep their
    // number.
    const int order[] = {0, 1, 2, 4, 5, 6, 3, 7, 8};
    for (int mode = 0; mode <= 8; ++mode) EXPECT_EQ(PlayListHelper::GetModeUIOrderToMode(mode), order[mode]) << mode;
    EXPECT_EQ(PlayListHelper::DifficultyTitle[2], "HARD+");
    EXPECT_EQ(PlayListHelper::DifficultyTitle[4], "S.HARD+");
    for (int value = 0; value <= 9; ++value) {
        SCOPED_TRACE(value);
        const auto lock = static_cast<Lock>(value);
        // The two groups never overlap, and the values 0 and 8 are in neither, so a false from one
        // call does not imply a true from the other.
        EXPECT_EQ(PlayListHelper::IsLockLevel(lock), value == 1 || value == 2 || value == 3 || value == 9);
        EXPECT_EQ(PlayListHelper::IsLockCanNotPlay(lock), value >= 4 && value <= 7);
    }
}

TEST_F(PlayListLockRules, LevelTextsShowTheCapWithAPlus) {
    world.AddPack(1, "pack.oruna");
    world.AddTrack(10, 1, "levels");
    world.AddMap(100, 10, 0, 14);
    world.AddMap(101, 10, 1, 15);
    world.AddMap(102, 10, 2, 17);
    world.AddMap(103, 10, 3, 9);
    world.AddMap(104, 10, 4, 16);
    world.AddMap(106, 10, 6, 15);
    world.AddMap(107, 10, 7, 15);
    // The first cap is for thumb modes and the second for multi finger ones: 15 in mode 1 gives
    // "15+", in mode 7 it gives "S15".
    world.SetCaps(15, 16);
    world.Publish();
    const PlayListTrack row = RowOf(world, 10);
    const char* texts[] = {"14", "15+", "15+", "S9", "S16+", nullptr, "15+", "S15"};
    for (int mode = 0; mode < 8; ++mode) {
        if (texts[mode] == nullptr) continue;
        SCOPED_TRACE(mode);
        EXPECT_EQ(PlayListHelper::GetLevelString(row, mode), texts[mode]);
        // Mode 5 has no chart, so the charts after it sit one place earlier in the list: mode 6 is
        // at index 5 and mode 7 at index 6. Both helpers have to agree on the text, one from the
        // row and one from the chart.
        EXPECT_EQ(PlayListHelper::GetTrackLevelString(&(*world.user->Maps)[static_cast<std::size_t>(mode < 5 ? mode : mode - 1)]),
                  texts[mode]);
    }
}

TEST_F(PlayListLockRules, PackReleaseUnlockAndCategories) {
    world.AddPack(1, "pack.oruna", songworld::NormalPack, true, "ORIGINAL_CHARACTER");
    world.AddPack(2, "pack.hidden", songworld::NormalPack, false, "PREMIUM_MUSIC", 1, true);
    world.AddPack(3, "pack.shown", songworld::NormalPack, false, "COLLABORATION", 3);
    world.AddPack(4, "pack.gone", songworld::NormalPack, true, "ORIGINAL_CHARACTER", 2);
    world.AddPack(5, "pack.members", songworld::MembershipPack, false, "PREMIUM_MUSIC");
    world.AddPack(6, "pack.single", songworld::SinglePack, false, "COLLABORATION");
    world.AddPack(7, "pack.other", songworld::NormalPack, false, "SOMETHING");
    world.Publish();
    const auto& packs = *world.user->Packs;
    EXPECT_TRUE(PlayListHelper::IsPackReleased(packs[0]));
    EXPECT_FALSE(PlayListHelper::IsPackReleased(packs[1]));  // hidden and not held
    EXPECT_TRUE(PlayListHelper::IsPackReleased(packs[2]));   // only on the play list, not hidden
    // This pack is held, so holding a pack does not make up for its release state.
    EXPECT_FALSE(PlayListHelper::IsPackReleased(packs[3]));
    EXPECT_TRUE(PlayListHelper::IsPackUnlock("pack.oruna"));
    EXPECT_FALSE(PlayListHelper::IsPackUnlock("pack.hidden"));
    // No pack of that name is in the world; the name alone counts as unlocked, while another
    // unknown name does not.
    EXPECT_TRUE(PlayListHelper::IsPackUnlock("pack.membership"));
    EXPECT_FALSE(PlayListHelper::IsPackUnlock("pack.unknown"));

    using Category = Tonvale::PlayListMainCategoryType;
    struct Case {
        int64_t pack;
        Category category;
        const char* filter;
    };
    // The type of a pack goes before its category: pack 5 is filed under PREMIUM_MUSIC and pack 6
    // under COLLABORATION, yet they land in MEMBERSHIP and SINGLE and share those words as filter.
    // A category text that is not known, as in pack 7, falls back to ALL and keeps the pack name
    // as filter.
    const Case cases[] = {{1, Category::ORIGINAL_CHARACTER, "pack.oruna"}, {2, Category::PREMIUM_MUSIC, "pack.hidden"},
                          {3, Category::COLLABORATION, "pack.shown"},      {5, Category::MEMBERSHIP, "MEMBERSHIP"},
                          {6, Category::SINGLE, "SINGLE"},                 {7, Category::ALL, "pack.other"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        EXPECT_EQ(PlayListHelper::GetPlayListMainCategoryTypeFromPack(c.pack), c.category);
        EXPECT_EQ(PlayListHelper::GetFilterTypeFromPack(c.pack), c.filter);
    }
    EXPECT_EQ(PlayListHelper::GetCategoryTitle(Category::AD_PLAY, "pack.oruna"), Tonvale::L::Get("word.adplay"));
    EXPECT_EQ(PlayListHelper::GetCategoryTitle(static_cast<Category>(12), "x"), Tonvale::L::Get("scene.playlist.all"));
    // The title comes from the pack named by the filter, even though that pack belongs to another
    // category. SINGLE ignores the filter and takes the title of the single pack.
    EXPECT_EQ(PlayListHelper::GetCategoryTitle(Category::PREMIUM_MUSIC, "pack.shown"), "pack pack.shown");
    EXPECT_EQ(PlayListHelper::GetCategoryTitle(Category::SINGLE, "whatever"), "pack pack.single");
}

TEST_F(PlayListLockRules, TheMembershipListGroupsPacksThenRotationsEachByTitle) {
    world.AddPack(4, "pack.basic", songworld::SubscriptionPack, false);
    world.AddPack(5, "pack.vovire", songworld::SubscriptionPack, false);
    world.AddPack(1, "pack.oruna");
    world.AddTrack(1, 4, "b-basic");
    world.AddTrack(2, 4, "a-basic");
    world.AddTrack(3, 5, "c-cosmic");
    world.AddTrack(4, 1, "z-rotation");
    world.AddTrack(5, 1, "y-rotation");
    world.AddTrack(6, 4, "unreleased", true, 0);
    // Id 99 has no track and has to drop out without leaving a gap. Track 2 is in the basic pack
    // and in the second rotation as well.
    world.SetRotation({4, 5, 99}, {2});
    world.Publish();
    std::vector<std::string> titles;
    for (const auto& track : PlayListHelper::GetSubscriptionTrackList()) titles.push_back(track.Title);
    // Four groups in a row, each sorted by title on its own: basic pack, cosmic pack, first
    // rotation, second rotation. "a-basic" appears twice because a track is not removed from a
    // later group, and the unreleased track is missing although it is held.
    EXPECT_EQ(titles, (std::vector<std::string>{"a-basic", "b-basic", "c-cosmic", "y-rotation", "z-rotation", "a-basic"}));
}

TEST_F(PlayListLockRules, MapPlayabilityByIdAndOutsideTheSongList) {
    world.AddPack(1, "pack.oruna");
    world.AddTrack(10, 1, "by id");
    world.AddMap(100, 10, 0, 3, false);
    world.AddMap(105, 10, 5, 12, false);
    world.AddMap(106, 10, 6, 12, true);
    world.Publish();
    // By id the chart's item decides: 100 belongs to a held track but has no item of its own. An
    // id without a chart is simply not playable.
    EXPECT_FALSE(PlayListHelper::IsMapCanPlay(100));
    EXPECT_TRUE(PlayListHelper::IsMapCanPlay(106));
    EXPECT_FALSE(PlayListHelper::IsMapCanPlay(999));
    const PlayListTrack row = RowOf(world, 10);
    EXPECT_FALSE(PlayListHelper::IsLockFromNotPlayList(row, 0));  // a locked low chart still counts as open
    EXPECT_TRUE(PlayListHelper::IsLockFromNotPlayList(row, 5));
    EXPECT_FALSE(PlayListHelper::IsLockFromNotPlayList(row, 6));
    // Mode 3 has no chart, which counts as a lock here.
    EXPECT_TRUE(PlayListHelper::IsLockFromNotPlayList(row, 3));
    world.SetMembership(Tier::VOVIRE);
    world.Publish();
    EXPECT_TRUE(PlayListHelper::IsMapCanPlay(105));
}

}  // namespace

// A row's best and lunatic records are the first of its track and mode in each list, and follow lists
// that are replaced; so do its track's and charts' unlocks.
TEST_F(PlayListLockRules, RowsReadTheFirstRecordsOfTheirTrackAndModeAndFollowReplacedLists) {
    // Track 20's record is added before those of track 10, so a lookup that took the first record
    // of a mode without comparing the track would give 700000 for the row of track 10.
    world.AddPack(1, "pack.oruna");
    world.AddTrack(10, 1, "ten");
    world.AddTrack(20, 1, "twenty");
    world.AddMap(100, 10, 0, 3);
    world.AddMap(101, 10, 1, 5);
    world.AddMap(200, 20, 0, 4);
    world.AddRecord(20, 0, 700000, 70, 1);
    world.AddRecord(10, 1, 910000, 91, 2);
    world.AddRecord(10, 0, 900000, 90, 3);
    world.AddRecord(10, 0, 100000, 10, 1);  // a later record of the same track and mode
    world.AddRecord(10, 0, 800000, 80, 2, true);
    world.Publish();

    PlayListTrack ten = RowOf(world, 10);
    EXPECT_EQ(ten.Records[0]->Rate, 900000);
    EXPECT_EQ(ten.Records[1]->Rate, 910000);
    EXPECT_EQ(ten.LunaticRecords[0]->Rate, 800000);
    EXPECT_EQ(ten.LunaticRecords[1]->Rate, 0);
    EXPECT_EQ(RowOf(world, 20).Records[0]->Rate, 700000);
    EXPECT_TRUE(ten.IsCanPlay[0]);

    // New lists in place of the old: the rows read the new ones.
    auto records = std::make_shared<std::vector<Tonvale::Models::ChallengeRecord>>(*world.user->BestLunaticMapRecords);
    // The best records were copied just before, so nothing is lost when the two lists trade
    // places.
    world.user->BestLunaticMapRecords = world.user->BestMapRecords;
    world.user->BestMapRecords = records;
    ten.Refresh();
    EXPECT_EQ(ten.Records[0]->Rate, 800000);
    // The list now read for best records holds a single record, for mode 0, so mode 1 falls back
    // to the empty record with rate 0.
    EXPECT_EQ(ten.Records[1]->Rate, 0);
    EXPECT_EQ(ten.LunaticRecords[0]->Rate, 900000);

    // A track list without the row's track: its item is no longer found, so none of its charts plays.
    world.user->Tracks = std::make_shared<std::vector<Tonvale::Models::Track>>(std::vector{(*world.user->Tracks)[1]});
    // The row still has its track, but the user's list now holds only track 20. Refresh looks the
    // unlock up in that list, so the items held for charts 100 and 101 do not help.
    ten.Refresh();
    EXPECT_FALSE(ten.IsCanPlay[0]);
    EXPECT_FALSE(ten.IsCanPlay[1]);
}
