// The ad-play rotation rules over one account: staleness, the ad cap and its count text, the rotation's
// track list, which charts are ad charts and which modes ad play allows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/songs/SongWorld.h"
#include "frame/util/Global.h"
#include "models/catalogue/AdPlayRotationSong.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

using songworld::World;
using Tonvale::AdPlayListHelper;

// Runs without a started game. The helper's functions take no user, so each test first calls
// Publish, which puts the account and the constants into Global for them to read.
class AdPlayRules : public ::testing::Test {
protected:
    void SetUp() override {
        world.AddPack(1, "pack.one");
        // The pack itself is not held, while its track and charts are, so only the pack can make
        // track 2 an ad chart.
        world.AddPack(2, "pack.locked", songworld::NormalPack, false);
        world.AddTrackWithModes(1, 1, "Owned", {0, 1, 5});
        world.AddTrackWithModes(2, 2, "Locked pack", {0, 1, 5});
        world.AddTrack(3, 1, "Shop track", false);
        world.AddMap(30, 3, 0, 4, false);
        world.AddMap(31, 3, 1, 7, false);
        world.AddMap(35, 3, 5, 12, false);
        // A held chart on a track that is not held. It separates the two checks: the chart passes
        // the mode rule at 6, yet it still counts as an ad chart because of its track.
        world.AddMap(36, 3, 6, 13, true);
        // The closing 0 marks the track as not released, so the rotation must skip it even when a
        // list names it.
        world.AddTrack(4, 1, "Unreleased", false, 0);
        world.AddMap(40, 4, 0, 3, false);
    }
    // Can be called several times in one test, as the case tables do. Each call replaces the user
    // and the constants in Global, so nothing is left of the previous case's count or cap. A null
    // rotation leaves the user without one.
    std::shared_ptr<Tonvale::User> Publish(const nlohmann::json& rotation, int adSawCount, std::optional<int> adMaxCount) {
        auto user = world.Publish();
        if (!rotation.is_null())
            user->AdPlayRotationSong = std::make_shared<Tonvale::Models::AdPlayRotationSong>(tests::ParsedJson(rotation));
        user->AdSawCount = adSawCount;
        // Constants without "adMaxCount" read CONSTANTS::AdNotCheckMaxCount.
        auto metaData = std::make_shared<Tonvale::MetaData>();
        metaData->AdMaxCount = adMaxCount.value_or(999);
        Tonvale::Global::SetMetaData(metaData);
        return user;
    }
    // The default end is the moment at which the test clock starts, so a rotation made without an
    // end is just still current, with 0 seconds left, until a test advances the clock.
    static nlohmann::json Rotation(std::vector<int64_t> defaults, std::vector<int64_t> news, std::vector<int64_t> middles,
                                   std::vector<int64_t> finals, const std::string& endDate = "2025-04-15T08:00:00Z") {
        return tests::nodes::AdPlayRotationSong({{"defaultTrackPks", defaults}, {"newTrackPks", news},
                                                 {"middleTrackPks", middles}, {"finalTrackPks", finals}, {"endDate", endDate}});
    }
    // The reference points into the user's own track list, so the caller has to keep that user
    // alive while using it.
    const Tonvale::Models::Track& Track(const std::shared_ptr<Tonvale::User>& user, int64_t id) {
        for (const auto& track : *user->Tracks)
            if (track.TrackID == id) return track;
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the first track is returned to give the caller something valid.
        ADD_FAILURE() << "no track " << id;
        return user->Tracks->front();
    }

    World world;
};

// Pins the boundary: 0 seconds left is still current and a negative rest is stale. The remaining
// time is not held at 0 here, it goes on to -1 after one second.
TEST_F(AdPlayRules, ARotationEndingNowIsCurrentAndOneSecondLaterStale) {
    Publish(Rotation({1}, {}, {}, {}), 0, std::nullopt);
    EXPECT_FALSE(AdPlayListHelper::IsAdPlayNeedUpdate());
    EXPECT_DOUBLE_EQ(AdPlayListHelper::GetRemainTime(), 0.0);
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(AdPlayListHelper::IsAdPlayNeedUpdate());
    EXPECT_DOUBLE_EQ(AdPlayListHelper::GetRemainTime(), -1.0);
    EXPECT_EQ(AdPlayListHelper::GetAdPlayTrackIDList(), (std::vector<int64_t>{1})) << "a stale rotation still lists its tracks";
}

// Without a rotation each of the queries must still answer: stale, empty lists and no final track,
// instead of failing on the absent object.
TEST_F(AdPlayRules, NoRotationIsStaleAndListsNothing) {
    Publish(nullptr, 0, std::nullopt);
    EXPECT_TRUE(AdPlayListHelper::IsAdPlayNeedUpdate());
    EXPECT_TRUE(AdPlayListHelper::GetAdPlayTrackList().empty());
    EXPECT_TRUE(AdPlayListHelper::GetAdFinalWeekTrackIDList().empty());
    EXPECT_FALSE(AdPlayListHelper::IsFinalTrack(1));

    // A reply without the rotation gives an empty one ending when it was read: stale a moment later.
    auto user = Tonvale::Global::User();
    // An object that was made without data is not the same as no object. It ends at the time of
    // its creation, so it is current until the clock moves, even by a millisecond.
    user->AdPlayRotationSong = std::make_shared<Tonvale::Models::AdPlayRotationSong>();
    EXPECT_FALSE(AdPlayListHelper::IsAdPlayNeedUpdate());
    engine::Clock::Advance(engine::TimeSpan::FromMilliseconds(1));
    EXPECT_TRUE(AdPlayListHelper::IsAdPlayNeedUpdate());
}

// The number shown is the cap minus the ads seen: with a cap of 5 and 4 seen, 1 is left and the
// text is (1/5). At 5 or 7 seen nothing is left and play is refused. From 999 up the cap is not
// checked, so 5000 ads seen are no obstacle.
TEST_F(AdPlayRules, TheCapIsCheckedBelow999AndCountsWhatTheServerSaid) {
    struct CapCase { std::optional<int> max; int saw; bool notChecked; bool refused; std::string text; };
    const CapCase cases[] = {
        {999, 5000, true, false, ""}, {std::nullopt, 5000, true, false, ""}, {1500, 0, true, false, ""},
        {5, 5, false, true, ""}, {5, 4, false, false, "(1/5)"}, {5, 0, false, false, "(5/5)"}, {5, 7, false, true, ""},
        // The initial information without "adSawCount" reads 999: refused until a real count arrives.
        {10, 999, false, true, ""},
    };
    for (const auto& c : cases) {
        // An absent cap appears as -1 in the trace, which tells it apart from a cap of 999
        // although both must give the same answers.
        SCOPED_TRACE(std::to_string(c.max.value_or(-1)) + " " + std::to_string(c.saw));
        Publish(Rotation({1}, {}, {}, {}), c.saw, c.max);
        EXPECT_EQ(AdPlayListHelper::IsNotCheckAdSawCount(), c.notChecked);
        EXPECT_EQ(AdPlayListHelper::IsAdCountEnd(), c.refused);
        // The text is compared only where play is allowed, so the empty text in the refused cases
        // states no expectation.
        if (!c.refused) {
            EXPECT_EQ(AdPlayListHelper::GetAdCountText(), c.text);
        }
    }
}

// The lists are joined as default, new, middle, final, which gives 3, 1, 9, 4, 2, 1. Dropping 9
// and 4 leaves 3, 1, 2, 1, where track 1 stands twice because two lists name it.
TEST_F(AdPlayRules, TheListWalksTheFourListsInOrderKeepingDuplicatesAndSkippingUnreleasedTracks) {
    Publish(Rotation({3}, {1, 9}, {4, 2}, {1}), 0, std::nullopt);
    std::vector<std::string> titles;
    for (const auto& track : AdPlayListHelper::GetAdPlayTrackList()) titles.push_back(track.Title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Shop track", "Owned", "Locked pack", "Owned"}))
        << "id 9 is not in the catalogue and track 4 is not released";
    // The list of IDs is filtered like the list of tracks: 9 and 4 are absent from it too.
    EXPECT_EQ(AdPlayListHelper::GetAdPlayTrackIDList(), (std::vector<int64_t>{3, 1, 2, 1}));
    EXPECT_EQ(AdPlayListHelper::GetAdFinalWeekTrackIDList(), (std::vector<int64_t>{1}));
    EXPECT_TRUE(AdPlayListHelper::IsFinalTrack(1));
    // Track 3 is in the rotation but only in the default list, which does not make it a final
    // track.
    EXPECT_FALSE(AdPlayListHelper::IsFinalTrack(3));

    // The flag is changed on the user already published, so the helper has to look at it on each
    // call and not keep an earlier list.
    Tonvale::Global::User()->IsGuest = true;
    EXPECT_TRUE(AdPlayListHelper::GetAdPlayTrackList().empty()) << "a guest has no ad tracks";
}

// One missing item is enough. Track 1 holds all three, and the other tracks cover a missing pack,
// a missing chart and a missing track in turn.
TEST_F(AdPlayRules, AChartIsAnAdChartWhenItsChartTrackOrPackItemIsNotHeld) {
    auto user = Publish(Rotation({1, 2, 3}, {}, {}, {}), 0, std::nullopt);
    EXPECT_FALSE(AdPlayListHelper::IsAdMap(Track(user, 1), 0)) << "everything held";
    EXPECT_TRUE(AdPlayListHelper::IsAdMap(Track(user, 2), 0)) << "chart and track held, the pack locked";
    EXPECT_TRUE(AdPlayListHelper::IsAdMap(Track(user, 3), 0)) << "the chart item not held";
    EXPECT_TRUE(AdPlayListHelper::IsAdMap(Track(user, 3), 6)) << "the chart held, the track item not";
}

// Modes 0 to 4 are open to everybody. Above that the chart must be held, as with track 3 at 6 and
// track 1 at 5, or the tier must be high enough: BASIC does not open mode 5, VOVIRE does. The
// fixture gives track 3 no chart at 4 or 7, yet 4 passes and 7 is refused.
TEST_F(AdPlayRules, HighModesNeedTheCosmicMembershipOrTheChartItem) {
    struct ModeCase { songworld::Tier tier; int64_t track; int mode; bool playable; };
    const ModeCase cases[] = {
        {songworld::Tier::NONE, 3, 0, true},  {songworld::Tier::NONE, 3, 1, true},   {songworld::Tier::NONE, 3, 4, true},
        {songworld::Tier::NONE, 3, 5, false}, {songworld::Tier::NONE, 3, 6, true},   {songworld::Tier::NONE, 1, 5, true},
        {songworld::Tier::BASIC, 3, 5, false}, {songworld::Tier::VOVIRE, 3, 5, true}, {songworld::Tier::NONE, 3, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.track) + " mode " + std::to_string(c.mode));
        // The tier belongs to the world, so it has to be set before Publish makes the user from
        // it.
        world.SetMembership(c.tier);
        auto user = Publish(Rotation({1, 3}, {}, {}, {}), 0, std::nullopt);
        EXPECT_EQ(AdPlayListHelper::IsCanPlay(Track(user, c.track), c.mode), c.playable);
    }
}

// No account is published here, as the lock type passed in is the only input. A locked pack is a
// lock, but not one of level.
TEST_F(AdPlayRules, OnlyTheHighModeLevelLocksAreLevelLocks) {
    using Tonvale::PlayListMapLockType;
    EXPECT_TRUE(AdPlayListHelper::IsMapLockLevel(PlayListMapLockType::LOCK_MAP_ABYSS));
    EXPECT_TRUE(AdPlayListHelper::IsMapLockLevel(PlayListMapLockType::LOCK_MAP_CHAOS));
    EXPECT_TRUE(AdPlayListHelper::IsMapLockLevel(PlayListMapLockType::LOCK_MAP_COSMOS));
    EXPECT_FALSE(AdPlayListHelper::IsMapLockLevel(PlayListMapLockType::NONE));
    EXPECT_FALSE(AdPlayListHelper::IsMapLockLevel(PlayListMapLockType::LOCK_PACK));
}

}  // namespace
