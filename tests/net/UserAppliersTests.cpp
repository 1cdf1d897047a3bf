/*
 * Feeds parsed JSON records straight to User's update methods, with no server involved, and checks
 * the lists they leave, the banners they queue and what observers are told. Banners come from
 * comparing a new record with the one already held, so most mission and point tests apply an
 * earlier state before the one under test. The base fixture makes a fresh user the global one and
 * empties the static banner queue; the derived fixtures add mission definitions with an observer,
 * or a text table with team rewards. Several tests first assert that their JSON keys were really
 * read, since a misspelt key could make a check for no banner pass for the wrong reason.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/L.h"
#include "frame/toasts/ToastTopMessageManager.h"
#include "frame/util/Global.h"
#include "models/account/UserOpenContents.h"
#include "models/account/UserProfile.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/events/RankingTeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/TeamCompetitionEventMission.h"
#include "models/events/TeamCompetitionEventRankingInfo.h"
#include "models/events/UserCompetitionTeamPointReward.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "models/items/ProfileItemType.h"
#include "models/items/UpdatedUserItem.h"
#include "models/items/UserItem.h"
#include "models/json/JsonReader.h"
#include "models/missions/Achievement.h"
#include "models/missions/BattlePassMission.h"
#include "models/missions/Mission.h"
#include "models/missions/UserBattlePassMission.h"
#include "models/missions/UserMission.h"
#include "models/missions/UserPerformerHurdleMission.h"
#include "models/notices/ToastTopMessageInfo.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace Tonvale {
namespace {

using Models::JsonReader;
using Models::ToastTopMessageType;
using UI::ToastTopMessageManager;

using tests::nodes::Completed;
using tests::nodes::Records;

// T cannot be deduced from the JSON, so the caller names it; it must be constructible from a
// parsed node.
template <class T>
T Record(const nlohmann::json& node) {
    return T{tests::ParsedJson(node)};
}

// The part of a queued entry that the tests compare; the defaulted equality lets whole queues be
// checked in order with one expectation.
struct Banner {
    ToastTopMessageType type;
    std::string message;
    bool operator==(const Banner&) const = default;
};

// Lets gtest print a banner when a comparison fails, with the type as its number.
std::ostream& operator<<(std::ostream& out, const Banner& banner) {
    return out << static_cast<int>(banner.type) << " \"" << banner.message << "\"";
}

// Copies the queue into plain values in queue order, so the result stays usable after a Reset.
std::vector<Banner> Banners() {
    std::vector<Banner> banners;
    for (const auto& info : ToastTopMessageManager::ToastTopMessageInfoList()) banners.push_back({info->ToastTopMessageType, info->Message});
    return banners;
}

// The signed-in user of `Global`, with an empty banner queue.
class Appliers : public ::testing::Test {
protected:
    void SetUp() override {
        ToastTopMessageManager::Reset();
        Global::SetUser(user);
    }
    void TearDown() override { ToastTopMessageManager::Reset(); }

    // gtest builds a new fixture object for each test, so no user state passes from one test to
    // the next.
    std::shared_ptr<User> user = std::make_shared<User>();
};

// ---- Upserts ----

TEST_F(Appliers, UpsertReplacesTheFirstHoldingOfTheItemAndMovesItToTheEnd) {
    struct Case {
        const char* name;
        const char* before;  // holdings as (pk, ItemPk)
        nlohmann::json holding;
        std::vector<std::pair<int64_t, int64_t>> after;
    };
    // In the first row the holding of item 10 (pk 1) is taken out and the new one (pk 9) goes to
    // the end, giving 20, 30, 10. The row with two holdings of item 10 loses only pk 1. The row
    // where pk 9 appears twice shows that an equal pk does not make two holdings the same.
    const Case cases[] = {
        {"replaced and moved", R"([{"pk": 1, "ItemPk": 10}, {"pk": 2, "ItemPk": 20}, {"pk": 3, "ItemPk": 30}])",
         {{"pk", 9}, {"ItemPk", 10}}, {{2, 20}, {3, 30}, {9, 10}}},
        {"only the first of two", R"([{"pk": 1, "ItemPk": 10}, {"pk": 2, "ItemPk": 10}])",
         {{"pk", 9}, {"ItemPk", 10}}, {{2, 10}, {9, 10}}},
        {"new item appended", R"([{"pk": 1, "ItemPk": 10}])", {{"pk", 9}, {"ItemPk", 40}}, {{1, 10}, {9, 40}}},
        {"keyed by the item, not the holding", R"([{"pk": 9, "ItemPk": 10}])", {{"pk", 9}, {"ItemPk", 40}},
         {{9, 10}, {9, 40}}},
        {"no list yet", nullptr, {{"pk", 9}, {"ItemPk", 40}}, {{9, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->UserItems = c.before ? Records<Models::UserItem>(c.before, tests::nodes::Holding) : nullptr;
        // The second owner keeps the old list readable after the update, and the copy records the
        // size it must still have.
        const auto kept = user->UserItems;
        const auto snapshot = kept ? *kept : std::vector<Models::UserItem>();
        user->UpdateUserItem(Record<Models::UserItem>(tests::nodes::Holding(c.holding)));
        // Compared as an ordered list of pairs, since the position at the end is part of the rule.
        std::vector<std::pair<int64_t, int64_t>> after;
        for (const auto& holding : *user->UserItems) after.emplace_back(holding.UserItemID, holding.ItemID);
        EXPECT_EQ(after, c.after);
        if (kept) {
            EXPECT_EQ(kept->size(), snapshot.size()) << "the old list is not changed in place";
        }
    }
}

TEST_F(Appliers, ChangedHoldingsKeepOnlyTheHolding) {
    user->UserItems = Records<Models::UserItem>(R"([{"pk": 1, "ItemPk": 10, "amount": 3}])", tests::nodes::Holding);
    // UserItems stores plain holdings, so the gained amount has no place there. The update
    // replaces the holding of item 10 and leaves one entry with amount 8.
    user->UpdateUserItem(Record<Models::UpdatedUserItem>(
        tests::nodes::UpdatedUserItem({{"pk", 1}, {"ItemPk", 10}, {"amount", 8}}, {{"totalGainedAmount", 5}})));
    ASSERT_EQ(user->UserItems->size(), 1u);
    EXPECT_EQ(user->UserItems->at(0).Amount, 8);
}

TEST_F(Appliers, OtherUpsertsUseTheirKeys) {
    user->BestMapRecords =
        Records<Models::ChallengeRecord>(R"([{"pk": 1, "MapPk": 5, "rate": 10}, {"pk": 2, "MapPk": 6}])", tests::nodes::ChallengeRecord);
    // Records are matched by map, not by pk: pk 3 replaces pk 1 because both are for map 5, and
    // lands behind the record of map 6.
    user->UpdateBestRecord(Record<Models::ChallengeRecord>(tests::nodes::ChallengeRecord({{"pk", 3}, {"MapPk", 5}, {"rate", 99}})));
    ASSERT_EQ(user->BestMapRecords->size(), 2u);
    EXPECT_EQ(user->BestMapRecords->at(1).ID, 3);
    EXPECT_EQ(user->BestMapRecords->at(1).Rate, 99);
    // The lunatic records are a list of their own: it is null until its first update, and adding
    // map 5 there leaves the normal list at two.
    EXPECT_FALSE(user->BestLunaticMapRecords);
    user->UpdateLunaticBestRecord(Record<Models::ChallengeRecord>(tests::nodes::ChallengeRecord({{"pk", 4}, {"MapPk", 5}})));
    ASSERT_TRUE(user->BestLunaticMapRecords);
    EXPECT_EQ(user->BestMapRecords->size(), 2u);

    user->UpdateUserAlbum(Record<Models::UserAlbum>(tests::nodes::UserAlbum({{"AlbumPk", 1}})));
    ASSERT_TRUE(user->UserAlbums) << "an absent list starts empty";
    EXPECT_EQ(user->UserAlbums->size(), 1u);

    // The same empty record is applied twice to show that this update looks for no match and keeps
    // both.
    user->UpdateUserOpenContents(Record<Models::UserOpenContents>(nlohmann::json::object()));
    user->UpdateUserOpenContents(Record<Models::UserOpenContents>(nlohmann::json::object()));
    EXPECT_EQ(user->UserOpenContents->size(), 2u) << "appended without removing";
}

TEST_F(Appliers, TeamRewardUpsertsChangeTheTeamEventInformation) {
    const auto reward = [](int32_t id) {
        Models::UserCompetitionTeamPointReward record{tests::ParsedJson(tests::nodes::UserCompetitionTeamPointReward({}))};
        // The id is set after parsing because it is the key the upsert matches on; the other
        // fields do not matter here.
        record.CompetitionTeamPointRewardID = id;
        return record;
    };
    // With no event information both reward updates are dropped; neither creates the information
    // on its own.
    user->UpdateUserCompetitionTeamPointReward(reward(1));  // nothing to change yet
    user->UpdateUserCompetitionTeamMissionReward(tests::ParsedJson(tests::nodes::UserCompetitionTeamMission({})));
    EXPECT_FALSE(user->TeamCompetitionEventInfo);

    // The clock is fixed so that the time stamped on the information can be compared exactly.
    engine::Clock::SetFixed(engine::DateTime(2025, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc));
    user->UpdateTeamCompetitionEventInfo(
        std::make_shared<Models::TeamCompetitionEventInfo>(tests::ParsedJson("{}")));
    ASSERT_TRUE(user->TeamCompetitionEventInfo);
    EXPECT_EQ(user->TeamCompetitionEventInfo->LastUpdateTime, engine::Clock::UtcNow());
    user->UpdateUserCompetitionTeamPointReward(reward(1));
    user->UpdateUserCompetitionTeamPointReward(reward(2));
    // Reward 1 comes a second time, so its first entry is removed and the new one follows reward
    // 2, giving 2, 1 and not three entries.
    user->UpdateUserCompetitionTeamPointReward(reward(1));
    const auto& rewards = user->TeamCompetitionEventInfo->UserCompetitionTeamPointRewards;
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].CompetitionTeamPointRewardID, 2);
    EXPECT_EQ(rewards[1].CompetitionTeamPointRewardID, 1);
}

// ---- Plain setters ----

TEST_F(Appliers, SocialIdsBecomeEmptyWhenAbsentOrNull) {
    user->SetSocialId(tests::ParsedJson(R"({"googleSocialId": null, "gamecenterSocialId": "gc-1"})"));
    EXPECT_EQ(user->GoogleSocialId, "");
    EXPECT_EQ(user->GameCenterSocialId, "gc-1");
    // Each call sets both ids. This one leaves out the Game Center id, so the "gc-1" stored by the
    // call before is cleared and not kept.
    user->SetSocialId(tests::ParsedJson(R"({"googleSocialId": "g-1"})"));
    EXPECT_EQ(user->GoogleSocialId, "g-1");
    EXPECT_EQ(user->GameCenterSocialId, "");
    // A value of the wrong type, here a number, reads as empty just like null, and the earlier
    // "g-1" is lost.
    user->SetSocialId(tests::ParsedJson(R"({"googleSocialId": 12})"));
    EXPECT_EQ(user->GoogleSocialId, "");
}

TEST_F(Appliers, OfflineDataStartsEmpty) {
    // One holding is present beforehand, so the empty list afterwards must come from
    // SetOfflineData.
    user->UserItems = Records<Models::UserItem>(R"([{"pk": 1, "ItemPk": 10}])", tests::nodes::Holding);
    user->SetOfflineData();
    // Offline data means lists that exist and hold nothing; each pointer is tested before its
    // contents, so a null list fails the check without being dereferenced.
    for (bool empty : {user->Items && user->Items->empty(), user->Products && user->Products->empty(),
                       user->UserItems && user->UserItems->empty(), user->Maps && user->Maps->empty(),
                       user->Tracks && user->Tracks->empty(), user->Packs && user->Packs->empty()})
        EXPECT_TRUE(empty);
}

// ---- Missions ----

class MissionAppliers : public Appliers {
protected:
    void SetUp() override {
        Appliers::SetUp();
        // One definition for each period type 0, 1 and 2. User missions refer to them by
        // MissionPk, and a banner takes its text from the definition's title.
        user->Missions = Records<Models::Mission>(R"([
            {"pk": 100, "periodType": 0, "category": 1, "goal": 3},
            {"pk": 101, "periodType": 1, "category": 2, "goal": 5},
            {"pk": 102, "periodType": 2, "category": 4, "goal": 7}])", tests::nodes::Mission);
        subscription = user->UserMissionChangedAsObservable().Subscribe([this](const Collection<Models::UserMission>& list) {
            heard.push_back(list ? static_cast<int>(list->size()) : -1);
        });
        // Subscribing already delivers the current list, so that entry is dropped and the tests
        // count only what their own updates cause.
        heard.clear();
    }
    // The index is the position in the list above, not the pk: 0 stands for mission 100.
    std::string TitleOf(int index) const { return user->Missions->at(index).Title(); }

    std::vector<int> heard;  // list sizes the observers were told, -1 for none
    // Declared after heard, so it is destroyed before the vector that its callback writes to.
    engine::Subscription subscription;
};

TEST_F(MissionAppliers, OnlyAMissionThatReachedItsRewardRaisesABanner) {
    // This call lays down the earlier states. Missions 1, 2, 3 and 5 start at state 0 and mission
    // 4 already at 1.
    user->UpdateUserMissions(tests::ParsedJson(Completed(R"([
        {"pk": 1, "MissionPk": 100, "state": 0}, {"pk": 2, "MissionPk": 101, "state": 0},
        {"pk": 3, "MissionPk": 102, "state": 0}, {"pk": 4, "MissionPk": 100, "state": 1},
        {"pk": 5, "MissionPk": 999, "state": 0}])", tests::nodes::UserMission)));
    EXPECT_TRUE(Banners().empty()) << "new missions raise nothing, whatever their state";
    // Only missions 1, 2 and 3 give a banner, as they go from 0 to 1 and have a definition.
    // Mission 4 was at 1 before, mission 5 points to the undefined 999, and mission 6 is new to
    // the user.
    user->UpdateUserMissions(tests::ParsedJson(Completed(R"([
        {"pk": 1, "MissionPk": 100, "state": 1}, {"pk": 2, "MissionPk": 101, "state": 1},
        {"pk": 3, "MissionPk": 102, "state": 1}, {"pk": 4, "MissionPk": 100, "state": 1},
        {"pk": 5, "MissionPk": 999, "state": 1}, {"pk": 6, "MissionPk": 100, "state": 1}])", tests::nodes::UserMission)));
    const std::vector<Banner> expected = {
        {ToastTopMessageType::DAILY_MISSION, TitleOf(0)},
        {ToastTopMessageType::WEEKLY_MISSION, TitleOf(1)},
        {ToastTopMessageType::DAILY_MISSION, TitleOf(2)},  // a main mission toasts as a daily one
    };
    EXPECT_EQ(Banners(), expected);
    // Pins the number behind WEEKLY_MISSION, so renumbering the enum fails here as well.
    EXPECT_EQ(static_cast<int>(expected[1].type), 2);

    ToastTopMessageManager::Reset();
    // Mission 1 was left at state 1 by the update before, so this is a step from 1 to 2.
    user->UpdateUserMissions(tests::ParsedJson(Completed(R"([{"pk": 1, "MissionPk": 100, "state": 2}])", tests::nodes::UserMission)));
    EXPECT_TRUE(Banners().empty()) << "reward to completed raises nothing";
}

TEST_F(MissionAppliers, ObserversHearEveryReplacement) {
    user->UpdateUserMissions(tests::ParsedJson(Completed(R"([{"pk": 1, "MissionPk": 100}, {"pk": 2, "MissionPk": 101}])", tests::nodes::UserMission)));
    // The observers hear an empty list first and then the two missions, hence 0 before 2.
    EXPECT_EQ(heard, (std::vector<int>{0, 2})) << "the first list after sign-in is heard twice";
    user->UpdateUserMissions(tests::ParsedJson(Completed(R"([{"pk": 2, "MissionPk": 101}])", tests::nodes::UserMission)));
    ASSERT_EQ(user->UserMissions()->size(), 1u) << "a mission left out is dropped";
    EXPECT_EQ(user->UserMissions()->at(0).UserMissionID, 2);
    // An empty array is a valid list: it clears the missions and is announced with size 0. The
    // object below is not, so the count of announcements stays at four.
    user->UpdateUserMissions(tests::ParsedJson("[]"));
    EXPECT_EQ(heard, (std::vector<int>{0, 2, 1, 0}));
    user->UpdateUserMissions(tests::ParsedJson("{}"));  // not an array: left alone
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(MissionAppliers, BannersAreQueuedBeforeObserversHear) {
    user->UpdateUserMissions(tests::ParsedJson(Completed(R"([{"pk": 1, "MissionPk": 100, "state": 0}])", tests::nodes::UserMission)));
    std::vector<size_t> bannersWhenHeard;
    // This subscription hears the current list at once, while no banner is queued, which gives the
    // first 0. The update then has to queue its banner before it tells observers; in the other
    // order the second entry would be 0 too.
    auto later = user->UserMissionChangedAsObservable().Subscribe(
        [&](const Collection<Models::UserMission>&) { bannersWhenHeard.push_back(Banners().size()); });
    user->UpdateUserMissions(tests::ParsedJson(Completed(R"([{"pk": 1, "MissionPk": 100, "state": 1}])", tests::nodes::UserMission)));
    EXPECT_EQ(bannersWhenHeard, (std::vector<size_t>{0, 1}));
}

TEST_F(Appliers, BattlePassAndTeamMissionBanners) {
    // Only battle pass mission 7 and team mission 8 are defined. The user's records also name 70
    // and 80, which have no definition and so no title to show.
    user->BattlePassMissions = Records<Models::BattlePassMission>(R"([{"pk": 7, "category": 1, "goal": 2, "targetPk": 3}])", tests::nodes::BattlePassMission);
    user->TeamCompetitionEventMissions =
        Records<Models::TeamCompetitionEventMission>(R"([{"pk": 8, "category": 2, "goal": 4}])", tests::nodes::TeamCompetitionEventMission);
    user->UpdateUserBattlePassMissions(tests::ParsedJson(Completed(R"([
        {"pk": 1, "BattlePassMissionPk": 7, "state": 0}, {"pk": 2, "BattlePassMissionPk": 70, "state": 0}])", tests::nodes::UserBattlePassMission)));
    user->UpdateUserTeamCompetitionEventMissions(tests::ParsedJson(Completed(R"([
        {"TeamCompetitionEventMissionPk": 8, "state": 0}, {"TeamCompetitionEventMissionPk": 80, "state": 0}])", tests::nodes::UserTeamCompetitionEventMission)));
    // These three checks make sure the ids were read from the JSON; with unread ids no definition
    // would match, and the empty queue below would prove nothing.
    ASSERT_EQ(user->UserBattlePassMissions->size(), 2u) << "the fixture's keys";
    ASSERT_EQ(user->UserBattlePassMissions->at(0).BattlePassMissionID, 7) << "the fixture's keys";
    ASSERT_EQ(user->UserTeamCompetitionEventMissions->at(0).TeamCompetitionEventMissionID, 8) << "the fixture's keys";
    EXPECT_TRUE(Banners().empty());

    user->UpdateUserBattlePassMissions(tests::ParsedJson(Completed(R"([
        {"pk": 1, "BattlePassMissionPk": 7, "state": 1}, {"pk": 2, "BattlePassMissionPk": 70, "state": 1}])", tests::nodes::UserBattlePassMission)));
    user->UpdateUserTeamCompetitionEventMissions(tests::ParsedJson(Completed(R"([
        {"TeamCompetitionEventMissionPk": 8, "state": 1}, {"TeamCompetitionEventMissionPk": 80, "state": 1}])", tests::nodes::UserTeamCompetitionEventMission)));
    // The order follows the two update calls, battle pass first.
    const std::vector<Banner> expected = {
        {ToastTopMessageType::BATTLEPASSMISSION, user->BattlePassMissions->at(0).Title()},
        {ToastTopMessageType::TEAMCOMPETITION_MISSION, user->TeamCompetitionEventMissions->at(0).Title()},
    };
    EXPECT_EQ(Banners(), expected) << "missions without a definition raise nothing";
    // The mission id is read through the derived type, as the banner comparison above covers only
    // type and message.
    const auto* battlePass = dynamic_cast<const Models::ToastTopMessageBattlePassMissionInfo*>(
        ToastTopMessageManager::ToastTopMessageInfoList().at(0).get());
    ASSERT_NE(battlePass, nullptr);
    EXPECT_EQ(battlePass->BattlePassMissionID, 7);
}

TEST_F(Appliers, HurdleClearOnlyFromProceeding) {
    struct Case {
        int before, after;
        bool clear;
    };
    // Leaving state 0 for a higher one sets the flag, so 0 to 1 counts as well as 0 to 2. A step
    // from 1 to 2, no change, or a fall back to 0 does not.
    const Case cases[] = {{0, 2, true}, {0, 1, true}, {1, 2, false}, {0, 0, false}, {2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " to " << c.after);
        user->IsHurdleMissionClear = false;
        // The empty list makes the user forget the mission of the row before. The earlier state
        // then arrives as a new record, which does not set the flag, so only the last of the three
        // calls is a change of state.
        user->UpdateUserPerformerHurdleMissions(tests::ParsedJson("[]"));
        user->UpdateUserPerformerHurdleMissions(tests::ParsedJson(nlohmann::json::array({tests::nodes::UserPerformerHurdleMission({{"pk", 1}, {"state", c.before}})})));
        user->UpdateUserPerformerHurdleMissions(tests::ParsedJson(nlohmann::json::array({tests::nodes::UserPerformerHurdleMission({{"pk", 1}, {"state", c.after}})})));
        EXPECT_EQ(user->IsHurdleMissionClear, c.clear);
    }
    // The user ends with an empty list, not a null one.
    user->UpdateUserPerformerHurdleMissions(tests::ParsedJson("[]"));
    EXPECT_TRUE(user->UserPerformerHurdleMissions->empty());
}

TEST_F(Appliers, SuperBonusTracksAreReplaced) {
    EXPECT_FALSE(user->UserSuperBonusTracks);
    user->UpdateUserSuperBonusTracks(tests::ParsedJson(Completed(R"([{}, {}])", tests::nodes::UserSuperBonusTrack)));
    EXPECT_EQ(user->UserSuperBonusTracks->size(), 2u);
    // An empty array removes the two tracks but leaves a list in place, unlike the null the user
    // starts with.
    user->UpdateUserSuperBonusTracks(tests::ParsedJson("[]"));
    EXPECT_TRUE(user->UserSuperBonusTracks->empty());
}

// ---- Team competition ----

class TeamAppliers : public Appliers {
protected:
    void SetUp() override {
        Appliers::SetUp();
        // The texts need a ScriptManager component, and the fixture holds its game object for the
        // length of the test.
        holder = engine::GameObject::Create("Texts");
        holder->AddComponent<ScriptManager>();
        // One row is enough: {0} is filled with the required points, so a reward at 100 reads "100
        // team points".
        constexpr std::string_view table = "key,en\ntoasttopmessage.teamcompetition_point,{0} team points\n";
        // The table is handed over as raw bytes with their length, not as a terminated string.
        L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
        // The rewards are out of order on purpose, 300, 100, 200 for team 1 with team 2's 150
        // between them, so the tests can tell sorting and team choice from mere list order.
        user->CompetitionTeamPointRewards = Records<Models::CompetitionTeamPointReward>(R"([
            {"requiredPoint": 300, "CompetitionTeamPk": 1}, {"requiredPoint": 100, "CompetitionTeamPk": 1},
            {"requiredPoint": 150, "CompetitionTeamPk": 2}, {"requiredPoint": 200, "CompetitionTeamPk": 1}])",
                                                                           tests::nodes::CompetitionTeamPointReward);
    }
    // The user's own event record, reduced to the chosen team and its points.
    static nlohmann::json Team(int team, int64_t point) {
        return tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", team}, {"point", point}});
    }

    engine::Ref<engine::GameObject> holder;
};

TEST_F(TeamAppliers, PassedPointRewardsRaiseBannersInOrder) {
    ASSERT_EQ(user->CompetitionTeamPointRewards->at(0).RequiredPoint, 300) << "the fixture's keys";
    ASSERT_EQ(user->CompetitionTeamPointRewards->at(2).CompetitionTeamID, 2) << "the fixture's keys";
    struct Case {
        const char* name;
        int64_t before;  // -1: no record yet
        int64_t after;
        std::vector<std::string> banners;
    };
    // A reward counts when it lies above the old points and at or below the new ones. From 90 to
    // 250, team 1 passes 100 and 200 but not 300; from 90 to 100 it just reaches 100; from 300 on,
    // the 300 was passed before. Between 120 and 160 lies only 150, which belongs to team 2. A
    // first record has no old points to compare with and raises nothing.
    const Case cases[] = {
        {"first record", -1, 250, {}},
        {"two passed", 90, 250, {"100 team points", "200 team points"}},
        {"none passed", 90, 95, {}},
        {"exactly on a reward", 90, 100, {"100 team points"}},
        {"all passed before", 300, 900, {}},
        {"the other team's reward is not mine", 120, 160, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToastTopMessageManager::Reset();
        // The earlier record is put in place directly, so only the update below can queue banners.
        user->UserTeamCompetitionEvent =
            c.before < 0 ? nullptr : std::make_shared<Models::UserTeamCompetitionEvent>(tests::ParsedJson(Team(1, c.before)));
        user->UpdateUserTeamCompetitionEvent(tests::ParsedJson(Team(1, c.after)));
        std::vector<std::string> texts;
        for (const Banner& banner : Banners()) {
            EXPECT_EQ(banner.type, ToastTopMessageType::TEAMCOMPETITION_POINT);
            texts.push_back(banner.message);
        }
        EXPECT_EQ(texts, c.banners);
        // The new record must be stored in every row, including the first one and those without a
        // banner.
        ASSERT_TRUE(user->UserTeamCompetitionEvent);
        EXPECT_EQ(user->UserTeamCompetitionEvent->Point, c.after);
    }
}

TEST_F(TeamAppliers, RankUpdateFindsMyRowInMyTeamsList) {
    user->RefreshMyRank(10);  // no team record: nothing
    EXPECT_FALSE(user->UserTeamCompetitionEvent);

    user->NickName = "Mira";
    // The event ties team pks to the two ranking lists: team 1 goes with Team1Rankings and team 2
    // with Team2Rankings.
    user->TeamCompetitionEvent = std::make_shared<Models::TeamCompetitionEvent>(
        tests::ParsedJson(tests::nodes::TeamCompetitionEvent({{"competitionTeam1Pk", 1}, {"competitionTeam2Pk", 2}})));
    // Mira stands in both lists with the same 40 points and twice in the second one, so picking
    // the wrong team or more than the first matching row changes a number that is checked.
    const auto ranking = nlohmann::json{{"competitionTeamRanking", {
        {"team1Rankings", Completed(R"([{"nickname": "Ann", "point": 500}, {"nickname": "Mira", "point": 40}])",
                                    tests::nodes::RankingTeamCompetitionEvent)},
        {"team2Rankings", Completed(R"([{"nickname": "Bo", "point": 300}, {"nickname": "Mira", "point": 40},
                                        {"nickname": "Mira", "point": 7}])",
                                    tests::nodes::RankingTeamCompetitionEvent)}}}};
    struct Case {
        int team;
        int64_t team1Mira, team2Mira, team2Second;
    };
    // With 25 points added, the row in the user's own team goes from 40 to 65 while the other
    // team's row stays at 40.
    const Case cases[] = {{1, 65, 40, 7}, {2, 40, 65, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        // The ranking is loaded anew for each row, as the row before has already raised one of the
        // 40s to 65.
        user->UpdateCompetitionTeamRankingInfo(tests::ParsedJson(ranking));
        // Taken after the load, since the update may put new ranking information in place.
        // RefreshMyRank then edits the rows where they are, which is why this reference shows the
        // new points.
        const auto& lists = user->TeamCompetitionEventRankingInfo->CompetitionTeamRanking;
        ASSERT_EQ(lists.Team2Rankings.size(), 3u) << "the fixture's keys";
        ASSERT_EQ(lists.Team2Rankings[1].NickName, "Mira") << "the fixture's keys";
        user->UserTeamCompetitionEvent = std::make_shared<Models::UserTeamCompetitionEvent>(tests::ParsedJson(Team(c.team, 40)));
        user->RefreshMyRank(25);
        // The user's own record gains the 25 as well, 40 becoming 65, and not just the ranking
        // row.
        EXPECT_EQ(user->UserTeamCompetitionEvent->Point, 65);
        EXPECT_EQ(lists.Team1Rankings[1].Point, c.team1Mira);
        EXPECT_EQ(lists.Team2Rankings[1].Point, c.team2Mira);
        EXPECT_EQ(lists.Team2Rankings[2].Point, c.team2Second) << "only the first row of my name";
        EXPECT_EQ(lists.Team1Rankings[0].Point, 500);
    }
}

// ---- Profile ----

TEST_F(Appliers, ProfileChangesRepublishACopy) {
    user->SetProfile(std::make_shared<Models::UserProfile>(1, "nick", "icon", "title", "border", "background", "character"));
    std::vector<std::shared_ptr<Models::UserProfile>> heard;
    auto subscription = user->UserProfileChangedAsObservable().Subscribe(
        [&](const std::shared_ptr<Models::UserProfile>& profile) { heard.push_back(profile); });
    // Drops what the subscription delivered at once, so the count at the end covers only the
    // changes made here.
    heard.clear();
    struct Case {
        int type;
        // A pointer to member lets one loop read a different key for each item type.
        std::string Models::UserProfileBase::*field;
    };
    const Case cases[] = {
        {0, &Models::UserProfileBase::IconKey},        {1, &Models::UserProfileBase::TitleKey},
        {2, &Models::UserProfileBase::IconBorderKey},  {3, &Models::UserProfileBase::BackgroundKey},
        {4, &Models::UserProfileBase::CharacterSkinKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Holding the old profile keeps its memory in use, so a different pointer afterwards
        // really means a new object.
        const auto old = user->Profile();
        user->ChangeProfileItem(static_cast<Models::ProfileItemType>(c.type), "new." + std::to_string(c.type));
        ASSERT_NE(user->Profile(), old);
        EXPECT_EQ((*user->Profile()).*c.field, "new." + std::to_string(c.type));
        // Observers must receive the very object the user now holds, not another copy of it.
        EXPECT_EQ(heard.back(), user->Profile());
    }
    const auto before = user->Profile();
    // Type 9 matches none of the five fields, so the new copy carries the earlier values on, from
    // "new.0" to "new.4".
    user->ChangeProfileItem(static_cast<Models::ProfileItemType>(9), "ignored");
    EXPECT_NE(user->Profile(), before) << "an unknown type still republishes";
    EXPECT_EQ(user->Profile()->IconKey, "new.0");
    EXPECT_EQ(user->Profile()->CharacterSkinKey, "new.4");
    // Five known types and the unknown one make six announcements.
    EXPECT_EQ(heard.size(), 6u);

    const auto current = user->Profile();
    // A new nickname takes the other way: the current profile object is edited, so everyone
    // holding it sees the name at once, but observers are not told and the count stays at six.
    // User keeps its own NickName too, and both must change together.
    user->UpdateUserNickname("Mira");
    EXPECT_EQ(user->Profile(), current) << "changed in place";
    EXPECT_EQ(current->Nickname, "Mira");
    EXPECT_EQ(user->NickName, "Mira");
    EXPECT_EQ(heard.size(), 6u);
}

}  // namespace
}  // namespace Tonvale
