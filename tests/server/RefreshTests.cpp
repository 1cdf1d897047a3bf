// The refresh tasks of User against the stand-in server: each list request is answered, and replaces the
// client's lists with the same records the initial information gave at sign-in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Task.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/events/TaskEvent.h"
#include "models/events/TaskEventMission.h"
#include "models/events/TaskEventRenewedMissionCycle.h"
#include "models/events/TaskEventReward.h"
#include "models/events/UserTaskEventMission.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/GachaBonusItem.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/GachaStepUp.h"
#include "models/gacha/UserGacha.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "models/lab/UserLabProduct.h"
#include "models/missions/Achievement.h"
#include "models/missions/Mission.h"
#include "models/shop/Product.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "net/User.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;
using Tonvale::User;

// One collection of User: where it is, and its records' ids (0 for records without one), sorted.
struct RefreshColumn {
    // Used in failure messages, to tell which list of a task went wrong.
    std::string name;
    // The address of the list the user holds now, or null without one. It is compared and never
    // read through: a different address after a refresh means a new list was put in place.
    std::function<const void*(const User&)> held;
    // The content in a form that can be compared across a refresh. Sorting makes the server's
    // order irrelevant, while a missing, added or doubled record still shows.
    std::function<std::vector<int64_t>(const User&)> ids;
};

// Makes the two readers from a pointer to the member and a function that picks a record's id. They
// capture those and no User, so the same column can be read before and after a refresh and sees
// the list held at that moment.
template <class T, class Id>
RefreshColumn RefreshColumnOf(std::string name, Tonvale::Collection<T> User::*member, Id id) {
    return {name, [member](const User& user) -> const void* { return (user.*member).get(); },
            [member, id](const User& user) {
                std::vector<int64_t> ids;
                // No list gives the same empty result as an empty list, which is why the test
                // checks `held` for null as well.
                if (const auto& list = user.*member) {
                    for (const T& record : *list) ids.push_back(static_cast<int64_t>(id(record)));
                }
                // Records 7 and 3 before, and 3 and 7 after, both become {3, 7} and compare equal.
                std::sort(ids.begin(), ids.end());
                return ids;
            }};
}

// Gives 0 for a record's id, so three products read as {0, 0, 0}. The comparison then comes down
// to the number of records: a changed record passes, a lost one does not.
template <class T>
RefreshColumn RefreshCountOf(std::string name, Tonvale::Collection<T> User::*member) {
    return RefreshColumnOf(std::move(name), member, [](const T&) { return 0; });
}

// One refresh task of User and the lists it is expected to replace.
struct RefreshCase {
    std::string task;
    // Starts the task on the user it is given. The task is made when this is called, so building
    // the table sends nothing.
    std::function<engine::Task<void>(User&)> run;
    // A list named here must get a new address from the task, so a column the task does not touch
    // makes the test fail.
    std::vector<RefreshColumn> columns;
};

// The table the refresh test walks through; a new refresh task is covered by adding a row with its
// lists. Where records have an id the column compares ids, otherwise the count. Best records are
// told apart by their MapID, and a favourite is itself the id. UserLabMissions stands in two rows
// because two tasks replace it.
std::vector<RefreshCase> RefreshCases() {
    using namespace Tonvale::Models;
    return {
        {"UpdateItems", [](User& u) { return u.UpdateItems(); }, {RefreshColumnOf("Items", &User::Items, [](const Item& r) { return r.ItemID; })}},
        {"UpdateUserItems", [](User& u) { return u.UpdateUserItems(); },
         {RefreshColumnOf("UserItems", &User::UserItems, [](const UserItem& r) { return r.UserItemID; })}},
        {"UpdateTracks", [](User& u) { return u.UpdateTracks(); }, {RefreshColumnOf("Tracks", &User::Tracks, [](const Track& r) { return r.TrackID; })}},
        {"UpdateMaps", [](User& u) { return u.UpdateMaps(); }, {RefreshColumnOf("Maps", &User::Maps, [](const Map& r) { return r.MapID(); })}},
        {"UpdatePacks", [](User& u) { return u.UpdatePacks(); }, {RefreshColumnOf("Packs", &User::Packs, [](const Pack& r) { return r.PackID; })}},
        {"UpdateProducts", [](User& u) { return u.UpdateProducts(); }, {RefreshCountOf("Products", &User::Products)}},
        {"UpdateUserProducts", [](User& u) { return u.UpdateUserProducts(); }, {RefreshCountOf("UserProducts", &User::UserProducts)}},
        {"UpdateMapRecords", [](User& u) { return u.UpdateMapRecords(); },
         {RefreshColumnOf("BestMapRecords", &User::BestMapRecords, [](const ChallengeRecord& r) { return r.MapID; })}},
        {"UpdateAchievements", [](User& u) { return u.UpdateAchievements(); }, {RefreshCountOf("Achievements", &User::Achievements)}},
        {"UpdateMissions", [](User& u) { return u.UpdateMissions(); }, {RefreshCountOf("Missions", &User::Missions)}},
        {"UpdatePlayListFavorites", [](User& u) { return u.UpdatePlayListFavorites(); },
         {RefreshColumnOf("PlayListFavorites", &User::PlayListFavorites, [](int64_t r) { return r; })}},
        {"UpdateLabs", [](User& u) { return u.UpdateLabs(); },
         {RefreshCountOf("LabProducts", &User::LabProducts), RefreshCountOf("UserLabProducts", &User::UserLabProducts),
          RefreshCountOf("LabMissions", &User::LabMissions), RefreshCountOf("UserLabMissions", &User::UserLabMissions)}},
        {"UpdateUserLabMissions", [](User& u) { return u.UpdateUserLabMissions(); },
         {RefreshCountOf("UserLabMissions", &User::UserLabMissions)}},
        {"UpdateZove", [](User& u) { return u.UpdateZove(); },
         {RefreshCountOf("ZoveChapters", &User::ZoveChapters), RefreshCountOf("UserZoveChapters", &User::UserZoveChapters),
          RefreshCountOf("ZoveParts", &User::ZoveParts), RefreshCountOf("UserZoveParts", &User::UserZoveParts),
          RefreshCountOf("ZoveStages", &User::ZoveStages), RefreshCountOf("UserZoveStages", &User::UserZoveStages)}},
        {"UpdateConstellations", [](User& u) { return u.UpdateConstellations(); },
         {RefreshCountOf("ConstellationCharacters", &User::ConstellationCharacters),
          RefreshCountOf("CharacterAwakens", &User::CharacterAwakens), RefreshCountOf("Skills", &User::Skills),
          RefreshCountOf("UserConstellationCharacters", &User::UserConstellationCharacters)}},
        {"UpdateGacha", [](User& u) { return u.UpdateGacha(); },
         {RefreshColumnOf("Gachas", &User::Gachas, [](const Gacha& r) { return r.ID; }),
          RefreshColumnOf("GachaGradePercentages", &User::GachaGradePercentages, [](const GachaGradePercentage& r) { return r.ID; }),
          RefreshColumnOf("Gachaitems", &User::Gachaitems, [](const GachaItem& r) { return r.ID; }),
          RefreshColumnOf("GachaBonusItems", &User::GachaBonusItems, [](const GachaBonusItem& r) { return r.ID; }),
          RefreshColumnOf("GachaStepUps", &User::GachaStepUps, [](const GachaStepUp& r) { return r.ID; }),
          RefreshColumnOf("UserGachas", &User::UserGachas, [](const UserGacha& r) { return r.ID; })}},
        {"UpdateUserMembershipAsync", [](User& u) { return u.UpdateUserMembershipAsync(); },
         {RefreshCountOf("UserMembershipRecords", &User::UserMembershipRecords)}},
    };
}

// Brings a new account to the state right after sign-in, with the lists filled from the initial
// information. The tests then run a task of User to its end and compare the lists with that state.
class StandInRefreshTest : public StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        if (HasFatalFailure()) return;
        user = CurrentUserWith(SignUp());
        user->isReadyToReceiveInfo = true;
        // Starts false and is set by the callback, so a task that ends without reporting success
        // fails the second assertion although RunToEnd was content.
        bool signedIn = false;
        ASSERT_TRUE(RunToEnd(user->UpdateInitialInfo([&](bool succeeded, const std::string&) { signedIn = succeeded; })));
        ASSERT_TRUE(signedIn) << standIn.Log();
    }

    // Runs a task to its end from code that is not a coroutine. An outer coroutine awaits it and
    // then sets `ended`, while StepUntil keeps things moving until the flag is seen. True means
    // that the task ended, not that its request succeeded, so callers check the outcome
    // themselves.
    bool RunToEnd(engine::Task<void> task) {
        bool ended = false;
        // The task and the flag's address are passed as parameters, which are kept in the
        // coroutine's own frame. Captures would live in the lambda object, a temporary gone after
        // this statement, while the coroutine may still be suspended.
        VodiVoza::LoomTask::RunTask(
            [](engine::Task<void> inner, bool* done) -> engine::Task<void> {
                co_await inner;
                *done = true;
            }(std::move(task), &ended),
            VodiVoza::LoomTaskLevel::LEVEL_0);
        return StepUntil([&] { return ended; });
    }

    std::shared_ptr<User> user;
};

// Every refresh replaces its lists with what sign-in gave, and the server has a handler for each.
TEST_F(StandInRefreshTest, EveryListRefreshReplacesItsListsWithTheSignInRecords) {
    // With no lotteries the id columns of UpdateGacha could compare two empty lists and prove
    // little.
    ASSERT_FALSE(user->Gachas->empty());  // the sample lotteries are in the initial information
    for (const RefreshCase& refresh : RefreshCases()) {
        SCOPED_TRACE(refresh.task);
        std::vector<const void*> before;
        std::vector<std::vector<int64_t>> signedIn;
        // Taken just before the task runs, in the order of the columns, so that index i below
        // refers to the same list. A list that an earlier row has refreshed is compared with what
        // that row left, which was itself checked against the state before it.
        for (const RefreshColumn& column : refresh.columns) {
            before.push_back(column.held(*user));
            signedIn.push_back(column.ids(*user));
        }
        // A refused request can end its task normally too; the checks below are what notice it,
        // through a list that kept its address.
        ASSERT_TRUE(RunToEnd(refresh.run(*user)));
        for (std::size_t i = 0; i < refresh.columns.size(); ++i) {
            const RefreshColumn& column = refresh.columns[i];
            // Checked first, because null also differs from the old address and would pass as a
            // replacement.
            ASSERT_NE(column.held(*user), nullptr) << column.name;
            EXPECT_NE(column.held(*user), before[i]) << column.name << " was not replaced";
            EXPECT_EQ(column.ids(*user), signedIn[i]) << column.name;
        }
    }
    // The log is searched as a whole, so the requests made at sign-in are covered together with
    // the refreshes.
    EXPECT_TRUE(standIn.LogLines("no handler").empty()) << standIn.Log();
}

// The requests that refresh one record or report through the common reply keys.
TEST_F(StandInRefreshTest, TheEnergyHoldingTheMissionsAndTheDarkAreaRecordRefresh) {
    // The amount should be the same after the refresh, so it cannot show that anything happened.
    // The list held before is kept for that: it must have given way to another.
    const int64_t energy = user->GetItemAmount("veziradovova");
    const auto heldBefore = user->UserItems;
    ASSERT_TRUE(RunToEnd(user->UpdateUserVeziraDovova()));
    EXPECT_NE(user->UserItems, heldBefore);
    EXPECT_EQ(user->GetItemAmount("veziradovova"), energy);

    // False until the callback says otherwise, so a callback that never comes counts as a failure.
    bool missionsSucceeded = false;
    ASSERT_TRUE(RunToEnd(user->UpdateUserMissions([&](bool succeeded, const std::string&) { missionsSucceeded = succeeded; })));
    EXPECT_TRUE(missionsSucceeded);

    ASSERT_TRUE(RunToEnd(user->UpdateDarkAreaRecords()));
    EXPECT_EQ(user->DarkAreaBestRecord, nullptr);  // no dark-area play is kept by this server
    EXPECT_TRUE(standIn.LogLines("no handler").empty()) << standIn.Log();
}

// The sample task event runs unless switched off, as the other tests' quiet world does.
class StandInTaskEventRefreshTest : public StandInRefreshTest {
protected:
    // The sample has to be named before the base SetUp, which goes straight on to sign in and read
    // the initial information. Set afterwards, it would come too late for the event to be in the
    // list.
    void SetUp() override {
        runningSamples = {"TONVALE_SAMPLE_TASK_EVENT"};
        StandInRefreshTest::SetUp();
    }
};

// The counterpart of the test below, on the fixture that names no sample. A missing list and an
// empty one both count as no event.
TEST_F(StandInRefreshTest, SwitchedOffTheSampleCatalogueRunsNoTaskEvent) {
    EXPECT_TRUE(!user->TaskEvents || user->TaskEvents->empty());
}

// The task event's own request brings its rewards, its missions with the day's renewal and the gauge held,
// and keeps one entry of the event in the sign-in list.
TEST_F(StandInTaskEventRefreshTest, TheTaskEventRefreshBringsItsRewardsMissionsAndGauge) {
    ASSERT_TRUE(user->TaskEvents);
    ASSERT_EQ(user->TaskEvents->size(), 1u);
    // Copied out, since the refresh may put another list in place of the one it is read from.
    const int32_t eventID = (*user->TaskEvents)[0].ID;
    const auto heldBefore = user->UserItems;
    ASSERT_TRUE(RunToEnd(user->UpdateTaskEvent(eventID)));
    // Still one entry: the event that the request brings has to take the place of the one from
    // sign-in, not join it.
    ASSERT_EQ(user->TaskEvents->size(), 1u);
    EXPECT_EQ((*user->TaskEvents)[0].GaugeItemKey, "taskeventgauge.sample_harbour_lights");
    ASSERT_TRUE(user->TaskEventRewards && user->TaskEventMissions && user->UserTaskEventMissions);
    EXPECT_EQ(user->TaskEventRewards->size(), 3u);
    // Every mission of the sample, with the account's record of each.
    std::ifstream sample(std::string(TONVALE_SERVER_DIR) + "/sample/taskevent.json");
    // Counted from the sample file itself, so adding a mission there needs no change here. The
    // lower bound that follows keeps the comparison from passing on a sample that has lost its
    // missions.
    const size_t missions = nlohmann::json::parse(sample)["taskEvents"][0]["missions"].size();
    EXPECT_GE(missions, 6u);
    EXPECT_EQ(user->TaskEventMissions->size(), missions);
    EXPECT_EQ(user->UserTaskEventMissions->size(), missions);
    ASSERT_TRUE(user->TaskEventRenewedMissionCycle);
    // Unlike the count, these ids are written out, so they must follow the sample when its daily
    // missions change.
    EXPECT_EQ(user->TaskEventRenewedMissionCycle->MissionIDList, (std::vector<int32_t>{2, 3}));  // the daily ones
    EXPECT_NE(user->UserItems, heldBefore);  // the gauge holding, upserted
    EXPECT_EQ(user->GetItemAmount("taskeventgauge.sample_harbour_lights"), 0);
}

// Favourites are kept by the server: a refresh and a restart give back what was added, each track once.
TEST_F(StandInRefreshTest, FavouritesAddedAndRemovedAreKeptByTheServer) {
    // Two tracks are needed to tell the order of the favourites, and the indexing below relies on
    // them being there.
    ASSERT_TRUE(user->Tracks && user->Tracks->size() >= 2);
    const int64_t first = (*user->Tracks)[0].TrackID;
    const int64_t second = (*user->Tracks)[1].TrackID;
    // Reads the list afresh at every call and returns a copy; no list at all counts as empty.
    const auto favourites = [&] { return user->PlayListFavorites ? *user->PlayListFavorites : std::vector<int64_t>{}; };
    ASSERT_TRUE(favourites().empty());

    // Added as first, then second, and expected back in that order, so this comparison is not
    // sorted as the refresh columns are.
    ASSERT_TRUE(RunToEnd(user->PlayListFavoritesAdd(first)));
    ASSERT_TRUE(RunToEnd(user->PlayListFavoritesAdd(second)));
    // RunToEnd is true here as well, since the task ends though its request is refused. The
    // refusal shows in the unchanged list and in the log counts at the end.
    ASSERT_TRUE(RunToEnd(user->PlayListFavoritesAdd(first)));  // refused: the client's list keeps one entry
    EXPECT_EQ(favourites(), (std::vector<int64_t>{first, second}));
    ASSERT_TRUE(RunToEnd(user->PlayListFavoritesAdd(987654)));  // no such track
    EXPECT_EQ(favourites(), (std::vector<int64_t>{first, second}));

    // The refresh after the restart matters: without it the comparison would read the client's own
    // list, which the restart does not empty. It also shows that the token still works on the
    // restarted server.
    Restart();
    ASSERT_TRUE(RunToEnd(user->UpdatePlayListFavorites()));
    EXPECT_EQ(favourites(), (std::vector<int64_t>{first, second}));

    ASSERT_TRUE(RunToEnd(user->PlayListFavoritesRemove(first)));
    ASSERT_TRUE(RunToEnd(user->PlayListFavoritesRemove(first)));  // refused: not a favourite any more
    // Fetched again so that the result is the server's list and not the client's idea of the two
    // removals.
    ASSERT_TRUE(RunToEnd(user->UpdatePlayListFavorites()));
    EXPECT_EQ(favourites(), std::vector<int64_t>{second});
    // Counts the log lines that have this path followed by status 400. The repeated add was
    // refused before Restart, so finding its line here relies on the log reaching back past the
    // restart.
    const auto refused = [&](const std::string& path) { return standIn.LogLines(path + " 400").size(); };
    EXPECT_EQ(refused("/api/userfavorite/" + std::to_string(first) + "/add"), 1u) << standIn.Log();
    EXPECT_EQ(refused("/api/userfavorite/987654/add"), 0u) << standIn.Log();  // 404: no such track
    EXPECT_EQ(standIn.LogLines("/api/userfavorite/987654/add 404").size(), 1u) << standIn.Log();
    EXPECT_EQ(refused("/api/userfavorite/" + std::to_string(first) + "/remove"), 1u) << standIn.Log();
}

}  // namespace
