// The team competition's rules over a user built from records: the windows' edges, the point ladder of
// my team, the bonus tracks, the dialogue keys and the result days kept for the signed-in user only.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace Tonvale::Helper {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Models::CompetitionTeamSymbolState;

// Each test shapes one signed-in user and a frozen clock, then asks TeamCompetitionEventHelper,
// whose methods take no user and read the one published through Global. The order is fixed: SetUp
// stops the clock and publishes the user, Join, Info or a record list fills it in, and the queries
// follow. SignedIn can be called again in mid-test to change the account or the event. The shown
// days also pass through UserConfigs, which outlives a user object. This one-second step takes a
// date just past an edge.
const engine::TimeSpan OneSecond = engine::TimeSpan::FromSeconds(1);

class TeamRules : public ::testing::Test {
protected:
    void SetUp() override {
        // 3 May lies before each edge that the window test steps over, and between the 1 May and 1
        // June expiry dates of the super bonus test.
        engine::Clock::SetFixed(DateTime(2025, 5, 3, 0, 0, 0, DateTimeKind::Utc));
        user = SignedIn(41);
    }
    void TearDown() override {
        // The user is global, so it is cleared here; otherwise helper calls in a later test could
        // still read this test's records.
        Global::SetUser(nullptr);
        engine::Clock::Reset();
    }
    // A signed-in user with the fixture's event, its two teams (1 "team.sun", 2 "team.moon") and no team chosen.
    static std::shared_ptr<User> SignedIn(int64_t id, const nlohmann::json& event = nlohmann::json::object()) {
        auto signedIn = std::make_shared<User>(false);
        signedIn->ID = id;
        // The event argument holds just the fields that differ from the node's usual ones, so
        // {"eventKey": "team.second"} gives another event with the same windows.
        signedIn->TeamCompetitionEvent =
            std::make_shared<Models::TeamCompetitionEvent>(tests::ParsedJson(tests::nodes::TeamCompetitionEvent(event)));
        // Team 1 names pack 3, track 5 and favourite-song record 2, one id for each way to earn a
        // bonus. Team 2 names none, so a bonus seen while in team 2 could come only from the other
        // team.
        signedIn->CompetitionTeams = tests::nodes::Records<Models::CompetitionTeam>(
            R"([{"pk": 1, "teamKey": "team.sun", "bonusPackPks": [3], "bonusTrackPks": [5], "bonusCharacterFavoriteSongPk": 2},
                {"pk": 2, "teamKey": "team.moon", "bonusPackPks": [], "bonusTrackPks": [], "bonusCharacterFavoriteSongPk": 0}])",
            tests::nodes::CompetitionTeam);
        // The returned pointer and the global one share a single object, so records that a test
        // adds later through its user member reach the helper.
        Global::SetUser(signedIn);
        return signedIn;
    }
    // Replaces the whole record, so a loop may call it once per case. Until the first call the
    // user has no team, a state that several tests check first.
    void Join(int team, int64_t point) {
        user->UserTeamCompetitionEvent = std::make_shared<Models::UserTeamCompetitionEvent>(
            tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", team}, {"point", point}})));
    }
    // The data is parsed as given, with no usual fields merged in, so a test has to name each
    // field that its query depends on.
    void Info(const nlohmann::json& data) {
        user->TeamCompetitionEventInfo = std::make_shared<Models::TeamCompetitionEventInfo>(tests::ParsedJson(data));
    }
    std::shared_ptr<User> user;
};

TEST_F(TeamRules, EachWindowIncludesItsEndAndTheOtherRankingShowsOnlyAfterItsDate) {
    // These dates have to agree with those of the event that SignedIn builds; they are repeated
    // here, not read from it.
    const DateTime closes(2025, 5, 10, 0, 0, 0, DateTimeKind::Utc);
    const DateTime rewardsEnd(2025, 5, 20, 0, 0, 0, DateTimeKind::Utc);
    const DateTime bothShown(2025, 5, 5, 0, 0, 0, DateTimeKind::Utc);
    struct Case {
        DateTime now;
        bool play, reward, other;
    };
    // The cases come in pairs, an edge and one second after it. Play is still open at 10 May
    // 00:00:00 and closed at 00:00:01, and rewards end likewise on 20 May. The other ranking works
    // the opposite way: hidden at 5 May 00:00:00 exactly, shown from 00:00:01 and still shown
    // after the rewards end.
    const Case cases[] = {
        {bothShown, true, true, false},       {bothShown + OneSecond, true, true, true}, {closes, true, true, true},
        {closes + OneSecond, false, true, true}, {rewardsEnd, false, true, true},       {rewardsEnd + OneSecond, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString("o"));
        engine::Clock::SetFixed(c.now);
        EXPECT_EQ(TeamCompetitionEventHelper::IsTeamCompetitionEventReleased(), c.play);
        EXPECT_EQ(TeamCompetitionEventHelper::IsTeamCompetitionRewardEventReleased(), c.reward);
        EXPECT_EQ(TeamCompetitionEventHelper::IsTeamCompetitionShowOtherRank(), c.other);
    }
}

TEST_F(TeamRules, ThePointLadderIsMyTeamsAndAThresholdReachedIsClaimableNotNext) {
    // Catalogue order: two equal thresholds of my team (ids 2 and 3), the other team's lower one, and 300.
    user->CompetitionTeamPointRewards = tests::nodes::Records<Models::CompetitionTeamPointReward>(
        R"([{"pk": 1, "requiredPoint": 100, "CompetitionTeamPk": 1}, {"pk": 2, "requiredPoint": 200, "CompetitionTeamPk": 1},
            {"pk": 3, "requiredPoint": 200, "CompetitionTeamPk": 1}, {"pk": 4, "requiredPoint": 150, "CompetitionTeamPk": 2},
            {"pk": 5, "requiredPoint": 300, "CompetitionTeamPk": 1}])",
        tests::nodes::CompetitionTeamPointReward);
    // State 2 marks reward 1 as received, so 100 points leave nothing to claim. Rewards 2 and 3
    // have no user record at all, yet count as claimable once 200 points are reached.
    Info({{"userCompetitionTeamPointRewards", {{{"state", 2}, {"CompetitionTeamPointRewardPk", 1}}}}});
    struct Case {
        int64_t point;
        int next;  // 0: none
        bool nextAvailable, claimable;
    };
    // At 100 points reward 1 is reached, so the next is 2, the first of the equal pair. At 150 it
    // stays 2, because the threshold of 150 is team 2's. At 200 both equal rewards are passed
    // together and 5 follows. From 300 on there is no next reward, but unclaimed ones remain.
    const Case cases[] = {{99, 1, true, false}, {100, 2, true, false}, {150, 2, true, false},
                          {200, 5, true, true}, {300, 0, false, true}, {900, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        Join(1, c.point);
        const auto next = TeamCompetitionEventHelper::GetNextCompetitionTeamPointReward();
        EXPECT_EQ(next ? next->ID : 0, c.next);
        EXPECT_EQ(TeamCompetitionEventHelper::IsNextRewardAvailability(), c.nextAvailable);
        EXPECT_EQ(TeamCompetitionEventHelper::IsPointRewradsHasCanReceived(), c.claimable) << "reward 1 is received";
    }
    std::vector<int32_t> ids;
    // The upper bound is included, as reward 5 at 300 shows. Reward 4 sits on the lower bound but
    // is left out for its team, and both rewards at 200 are kept.
    for (const auto& reward : TeamCompetitionEventHelper::GetTeamPointRewardListFromMinMax(150, 300)) ids.push_back(reward.ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 3, 5}));
    // The user still has 900 points from the last case, so the missing information alone turns the
    // answer to false.
    user->TeamCompetitionEventInfo = nullptr;
    EXPECT_FALSE(TeamCompetitionEventHelper::IsPointRewradsHasCanReceived()) << "without the event information";
}

TEST_F(TeamRules, BonusTracksComeFromReleasedPackTracksTheTrackListAndTheFavouriteSongs) {
    user->Tracks = tests::nodes::Records<Models::Track>(
        R"([{"pk": 30, "PackPk": 3, "state": 1}, {"pk": 31, "PackPk": 3, "state": 0}, {"pk": 5, "PackPk": 3, "state": 0},
            {"pk": 40, "PackPk": 4, "state": 1}])",
        tests::nodes::Track);
    user->CharacterFavoriteSongs = tests::nodes::Records<Models::CharacterFavoriteSong>(
        R"([{"pk": 2, "rootCharacterKey": "character.mira", "TrackPks": [40]}])");
    // Track 30 counts through pack 3 and its state 1, while 31 is in the same pack with state 0.
    // Track 5 also has state 0 but is named by the team itself. Track 40 is in another pack and
    // counts as a favourite song, and 41 is in no list.
    const std::pair<int64_t, bool> tracks[] = {{30, true}, {31, false}, {5, true}, {40, true}, {41, false}};
    EXPECT_FALSE(TeamCompetitionEventHelper::IsBonusTrack(30)) << "no team";
    Join(1, 0);
    for (const auto& [track, bonus] : tracks) {
        SCOPED_TRACE(track);
        EXPECT_EQ(TeamCompetitionEventHelper::IsBonusTrack(track), bonus);
    }
    Join(2, 0);
    EXPECT_FALSE(TeamCompetitionEventHelper::IsBonusTrack(30)) << "the other team's bonus";
}

TEST_F(TeamRules, TheFirstUnreceivedSuperBonusOfATrackDecidesUntilItExpires) {
    EXPECT_FALSE(TeamCompetitionEventHelper::IsSuperBonusTrack(1)) << "no list";
    // Track 1's record has not expired but has state 1. Track 2 has an expired record before a
    // valid one, and the later record does not rescue it.
    user->UserSuperBonusTracks = tests::nodes::Records<Models::UserSuperBonusTrack>(
        R"([{"TrackPk": 1, "state": 1, "expireDate": "2025-06-01T00:00:00Z"}, {"TrackPk": 2, "state": 0, "expireDate": "2025-05-01T00:00:00Z"},
            {"TrackPk": 2, "state": 0, "expireDate": "2025-06-01T00:00:00Z"}, {"TrackPk": 3, "state": 0, "expireDate": "2025-06-01T00:00:00Z"}])",
        tests::nodes::UserSuperBonusTrack);
    EXPECT_FALSE(TeamCompetitionEventHelper::IsSuperBonusTrack(1)) << "received";
    EXPECT_FALSE(TeamCompetitionEventHelper::IsSuperBonusTrack(2)) << "its first record expired";
    EXPECT_TRUE(TeamCompetitionEventHelper::IsSuperBonusTrack(3));
    // An expiry date is outside its own period, unlike the event windows above, which include
    // their last instant.
    engine::Clock::SetFixed(DateTime(2025, 6, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(TeamCompetitionEventHelper::IsSuperBonusTrack(3)) << "at its expiry";
}

TEST_F(TeamRules, DialogueKeysMatchByContainment) {
    const engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Texts");
    holder->AddComponent<ScriptManager>();
    // The rows tell containment from equality: "x." before and "_after" behind the wanted text
    // still match. The moon row has the right state but the wrong team, and default_1 the right
    // team but another state.
    constexpr std::string_view table =
        "key,en\nteamcompetition.team.sun.win_1,a\nteamcompetition.team.moon.win_1,b\nx.teamcompetition.team.sun.win_after,c\n"
        "teamcompetition.team.sun.default_1,d\n";
    L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    EXPECT_EQ(TeamCompetitionEventHelper::GetSymbolCharacterDialogue(1, CompetitionTeamSymbolState::WIN),
              (std::vector<std::string>{"teamcompetition.team.sun.win_1", "x.teamcompetition.team.sun.win_after"}));
    // No state is named 9, so only the team part filters: win_1, win_after and default_1 make
    // three, and the moon row stays out.
    EXPECT_EQ(TeamCompetitionEventHelper::GetSymbolCharacterDialogue(1, static_cast<CompetitionTeamSymbolState>(9)).size(), 3u)
        << "an unknown state matches every line of the team";
    // The texts are shared by the process, so they are dropped for later tests. A failed EXPECT
    // does not end the test, so this line is still reached.
    L::Reset();
}

TEST_F(TeamRules, TheResultDaysShownAreKeptForEachAccountAndEvent) {
    // These settings are static and may hold earlier values, so they are emptied before the first
    // reading is expected to be 0.
    UserConfigs::TeamCompetitionDay.SetValue(std::string());
    UserConfigs::TeamCompetitionResult.SetValue(std::string());
    EXPECT_EQ(TeamCompetitionEventHelper::GetEventUserDay(), 0);
    TeamCompetitionEventHelper::SaveEventUserDay(3);
    EXPECT_EQ(TeamCompetitionEventHelper::GetEventUserDay(), 3);
    // Saving a day does not mark the final result as shown; the two are stored apart.
    EXPECT_FALSE(TeamCompetitionEventHelper::IsEventFinalResultShown());
    TeamCompetitionEventHelper::SaveEventFinalResultKey();
    EXPECT_TRUE(TeamCompetitionEventHelper::IsEventFinalResultShown());

    Join(1, 0);
    Info({{"teamCompetitionEventResult", {{"superiorityTeamPk", 1}, {"day", 3}, {"isFinalResult", false}}}});
    EXPECT_FALSE(TeamCompetitionEventHelper::IsNeedShowResultAnimation()) << "day 3 was shown";
    // Day 4 is not the saved day 3, so the animation is due. Team 2 leads while the user is in
    // team 1, hence no win.
    Info({{"teamCompetitionEventResult", {{"superiorityTeamPk", 2}, {"day", 4}, {"isFinalResult", false}}}});
    EXPECT_TRUE(TeamCompetitionEventHelper::IsNeedShowResultAnimation());
    EXPECT_FALSE(TeamCompetitionEventHelper::IsMyTeamWin());

    // Another event starts afresh for the same user.
    user = SignedIn(41, {{"eventKey", "team.second"}});
    EXPECT_EQ(TeamCompetitionEventHelper::GetEventUserDay(), 0);
    EXPECT_FALSE(TeamCompetitionEventHelper::IsEventFinalResultShown());

    // Another account on the device starts afresh; what it saves leaves the first one's days as they were.
    user = SignedIn(42);
    EXPECT_EQ(TeamCompetitionEventHelper::GetEventUserDay(), 0);
    EXPECT_FALSE(TeamCompetitionEventHelper::IsEventFinalResultShown());
    TeamCompetitionEventHelper::SaveEventUserDay(5);
    TeamCompetitionEventHelper::SaveEventFinalResultKey();
    // This is a new User object with the same id, so day 3 can come only from the settings and not
    // from anything the earlier object held.
    user = SignedIn(41);
    EXPECT_EQ(TeamCompetitionEventHelper::GetEventUserDay(), 3);
    EXPECT_TRUE(TeamCompetitionEventHelper::IsEventFinalResultShown());
    user = SignedIn(42);
    EXPECT_EQ(TeamCompetitionEventHelper::GetEventUserDay(), 5);
    EXPECT_TRUE(TeamCompetitionEventHelper::IsEventFinalResultShown());
}

TEST_F(TeamRules, MyTeamAndTheOpposingTeam) {
    // Without a team the type still reads TEAM_1, so a caller that must tell the two apart has to
    // check GetMyTeam for null.
    EXPECT_EQ(TeamCompetitionEventHelper::GetMyTeamType(), Models::CompetitionTeamType::TEAM_1) << "no team yet";
    EXPECT_FALSE(TeamCompetitionEventHelper::GetMyTeam());
    Join(2, 0);
    EXPECT_EQ(TeamCompetitionEventHelper::GetMyTeamType(), Models::CompetitionTeamType::TEAM_2);
    EXPECT_EQ(TeamCompetitionEventHelper::GetMyTeam()->TeamKey, "team.moon");
    EXPECT_EQ(TeamCompetitionEventHelper::GetOpposingTeam()->TeamKey, "team.sun");
    Join(1, 0);
    EXPECT_EQ(TeamCompetitionEventHelper::GetOpposingTeam()->TeamKey, "team.moon");
}

}  // namespace
}  // namespace Tonvale::Helper
