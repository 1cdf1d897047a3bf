/*
 * Checks when the team competition's rewards can be claimed, when a team must still be picked and
 * when a point reward is collectable. Tests install a user in Global and, where dates matter, pin
 * engine::Clock; the helper's methods take no arguments, so they answer from that shared state. No
 * test here restores either one, so each must set up what it relies on before asking.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "frame/util/Global.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace Tonvale::Helper {
namespace {

// The event builder is given only a state, so the dates come from its defaults. These three
// constants have to match them, or the boundary checks below test the wrong instants.
const engine::DateTime TeamOpens(2025, 5, 1, 0, 0, 0, engine::DateTimeKind::Utc);
const engine::DateTime TeamPlayEnds(2025, 5, 10, 0, 0, 0, engine::DateTimeKind::Utc);
const engine::DateTime TeamClaimsEnd(2025, 5, 20, 0, 0, 0, engine::DateTimeKind::Utc);

// State 1 stands for a released event and 0 for an unreleased one. Edits made through the returned
// pointer reach the helper, because Global is given the same object.
std::shared_ptr<User> PlayerWithTeamEvent(int state, bool guest = false) {
    auto user = std::make_shared<User>(guest);
    user->TeamCompetitionEvent = std::make_shared<Models::TeamCompetitionEvent>(
        tests::ParsedJson(tests::nodes::TeamCompetitionEvent({{"state", state}})));
    Global::SetUser(user);
    return user;
}

// The claim window runs from the event's open date to its reward end date, past the end of play.
TEST(TeamCompetitionEventHelper, TheRewardWindowIsOpenFromTheOpenDateToTheRewardEndDate) {
    PlayerWithTeamEvent(1);
    const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
    // Both ends are inclusive, with false expected one second outside either. The row just after
    // May 10 would fail if the helper stopped at the end of play.
    const std::pair<engine::DateTime, bool> times[] = {
        {TeamOpens - second, false}, {TeamOpens, true}, {TeamPlayEnds + second, true}, {TeamClaimsEnd, true}, {TeamClaimsEnd + second, false}};
    for (const auto& [now, open] : times) {
        SCOPED_TRACE(now.ToString("o"));
        engine::Clock::SetFixed(now);
        EXPECT_EQ(TeamCompetitionEventHelper::IsTeamCompetitionRewardEventReleased(), open);
    }
}

TEST(TeamCompetitionEventHelper, NeverOpenForAGuestOrAnUnreleasedOrMissingEvent) {
    // This instant lies inside the claim window, so a false below can't be blamed on the date.
    engine::Clock::SetFixed(TeamPlayEnds);
    PlayerWithTeamEvent(0);
    EXPECT_FALSE(TeamCompetitionEventHelper::IsTeamCompetitionRewardEventReleased()) << "not released";
    PlayerWithTeamEvent(1, /*guest=*/true);
    EXPECT_FALSE(TeamCompetitionEventHelper::IsTeamCompetitionRewardEventReleased()) << "a guest";
    PlayerWithTeamEvent(1)->TeamCompetitionEvent.reset();
    EXPECT_FALSE(TeamCompetitionEventHelper::IsTeamCompetitionRewardEventReleased()) << "no event";
    Global::SetUser(nullptr);
    EXPECT_FALSE(TeamCompetitionEventHelper::IsTeamCompetitionRewardEventReleased()) << "no user";
    // Same clock, nothing missing: this proves that the refusals above came from the condition
    // each one changed.
    PlayerWithTeamEvent(1);
    EXPECT_TRUE(TeamCompetitionEventHelper::IsTeamCompetitionRewardEventReleased());
}

TEST(TeamCompetitionEventHelper, TheTeamSelectionIsDueWhilePlayIsOpenAndNoTeamIsChosen) {
    auto user = PlayerWithTeamEvent(1);
    // Due up to and including midnight on May 10, then false a second later, although claims run
    // until May 20.
    const std::pair<engine::DateTime, bool> times[] = {{TeamOpens, true}, {TeamPlayEnds, true},
                                                       {TeamPlayEnds + engine::TimeSpan::FromSeconds(1), false}};
    for (const auto& [now, due] : times) {
        SCOPED_TRACE(now.ToString("o"));
        engine::Clock::SetFixed(now);
        EXPECT_EQ(TeamCompetitionEventHelper::IsNeedTeamSelected(), due);
    }
    // The loop ends after play, where the answer is false anyway. Going back to the open date
    // leaves the new user record as the only reason for false.
    engine::Clock::SetFixed(TeamOpens);
    user->UserTeamCompetitionEvent =
        std::make_shared<Models::UserTeamCompetitionEvent>(tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({})));
    EXPECT_FALSE(TeamCompetitionEventHelper::IsNeedTeamSelected());
}

TEST(TeamCompetitionEventHelper, APointRewardIsCollectableOnceMyPointsReachIt) {
    auto user = PlayerWithTeamEvent(1);
    std::vector<Models::CompetitionTeamPointReward> rewards;
    // At 99 points this 50-point reward is already reached, yet false is expected below: a reward
    // of another team must not count.
    rewards.emplace_back(tests::ParsedJson(tests::nodes::CompetitionTeamPointReward({{"pk", 1}, {"requiredPoint", 50}, {"CompetitionTeamPk", 2}})));
    rewards.emplace_back(tests::ParsedJson(tests::nodes::CompetitionTeamPointReward({{"pk", 2}, {"requiredPoint", 100}})));
    user->CompetitionTeamPointRewards = std::make_shared<const std::vector<Models::CompetitionTeamPointReward>>(std::move(rewards));
    EXPECT_FALSE(TeamCompetitionEventHelper::IsPointRewradsHasCanReceived()) << "no team";
    user->TeamCompetitionEventInfo = std::make_shared<Models::TeamCompetitionEventInfo>(tests::ParsedJson("{}"));
    const std::pair<int64_t, bool> points[] = {{99, false}, {100, true}, {500, true}};
    for (const auto& [point, collectable] : points) {
        SCOPED_TRACE(point);
        user->UserTeamCompetitionEvent = std::make_shared<Models::UserTeamCompetitionEvent>(
            tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({{"point", point}})));
        EXPECT_EQ(TeamCompetitionEventHelper::IsPointRewradsHasCanReceived(), collectable);
    }
}

}  // namespace
}  // namespace Tonvale::Helper
