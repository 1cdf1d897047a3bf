// The course and dark-moon requests against the stand-in server: a course is drawn from held charts of the
// chosen packs, drawn again and started with the key of its result; the dark moons of the week come with the
// player's progress, and the rerun shop, the random play and the achievement rewards spend and grant items,
// refusing what the player may not do.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "frame/data/DataEncryptor.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkMoon.h"
#include "models/course/UserDarkMoon.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "net/course/ApiDarkAreaDrawMaps.h"
#include "net/course/ApiDarkAreaRedrawMaps.h"
#include "net/course/ApiDarkAreaStart.h"
#include "net/course/ApiDarkMoonAll.h"
#include "net/course/ApiDarkMoonPurchaseRerunMap.h"
#include "net/course/ApiDarkMoonRandomPlay.h"
#include "net/course/ApiDarkMoonRanking.h"
#include "net/course/ApiDarkMoonReceiveAchievReward.h"
#include "net/course/ApiDarkareaNextResetTimeGet.h"
#include "net/play/ApiPlayStart.h"
#include "net/play/SafeApiPlayEnd.h"
#include "server/StandInServerTestKit.h"
#include "support/TestFolders.h"

namespace {

using namespace Tonvale::Api;
using standin::StandInServerTest;
using Tonvale::UI::ApiDarkMoonReceiveAchievReward;

// The packs used for every accepted draw; the first test expects the drawn stages to carry pack ID
// 1 or 2.
const std::vector<std::string> TwoPacks = {"pack.sample_daybreak", "pack.sample_nightfall"};

// Each test signs up one account. EditAccount relies on that: it rewrites every file in the
// accounts folder and expects to find exactly one, so a second sign-up within a test would break
// it.
class StandInCourseTest : public StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        if (HasFatalFailure()) return;
        token = SignUp();
        SignIn();
    }

    // A fresh User with the account's catalogue, holdings and profile.
    void SignIn() { SignInWithInitialInfo(token, user); }

    // Counts what the local user object holds, without asking the server. After the stored account
    // is edited, the number is right only once SignIn has run again.
    int64_t Fragments() const { return user->GetItemAmount("fragment"); }

    // Rewrites the account's stored file while the server is stopped, then starts it again.
    void EditAccount(const std::function<void(nlohmann::json&)>& edit) {
        // The file is changed only between Stop and Restart, so no running server reads or writes
        // it in the meantime. The user object is not refreshed here; a test that needs the new
        // holdings calls SignIn afterwards.
        standIn.Stop();
        const std::filesystem::path folder = tests::TestFolders::Root() + "/stand-in-data/accounts";
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            nlohmann::json account;
            {
                // The inner block closes the input stream before the same path is opened for
                // writing, which empties the file.
                std::ifstream in(entry.path());
                account = nlohmann::json::parse(in);
            }
            edit(account);
            // The temporary stream is flushed and closed at the end of this statement, so the text
            // is on disk before the restart.
            std::ofstream(entry.path()) << account.dump();
            ++files;
        }
        // Zero files would mean that nothing was edited, and more than one that other accounts
        // were changed as well.
        ASSERT_EQ(files, 1);
        Restart();
    }

    std::string token;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(StandInCourseTest, ACourseIsDrawnDrawnAgainAndStartedWithItsKey) {
    ASSERT_TRUE(user->Profile());
    ApiDarkareaNextResetTimeGet reset(token);
    ASSERT_TRUE(Run(reset));
    ASSERT_TRUE(reset.Response->IsSucceed) << reset.Response->Message;
    EXPECT_EQ(user->Profile()->DarkAreaPlayCount, 0);
    EXPECT_GT(user->DarkareAstralBonusResetTime, engine::Clock::UtcNow());

    // The third argument is the play count the client believes in. It is 0 here, as in the
    // profile, so the server draws.
    ApiDarkAreaDrawMaps draw(TwoPacks, 0, 0, 0, token);
    ASSERT_TRUE(Run(draw));
    ASSERT_TRUE(draw.Response->IsSucceed) << draw.Response->Message;
    EXPECT_FALSE(draw.ShouldRefresh);
    // The draw raises the count from 0 to 1, so the 0 sent by the next request is one behind.
    EXPECT_EQ(user->Profile()->DarkAreaPlayCount, 1);
    ASSERT_TRUE(draw.MapIDs);
    // A course consists of three charts, and a redraw gives three again.
    ASSERT_EQ(draw.MapIDs->size(), 3u);
    ASSERT_TRUE(draw.CourseTracks);
    for (const Tonvale::Models::CourseTrack& stage : *draw.CourseTracks) {
        EXPECT_EQ(stage.Mode, 0);
        EXPECT_TRUE(stage.PackID == 1 || stage.PackID == 2) << stage.PackID;
    }
    // The bonus index lies between 0 and 9.
    EXPECT_GE(draw.AstralBonusIndex, 0);
    EXPECT_LT(draw.AstralBonusIndex, 10);

    // A client whose count is behind the server's is asked to refresh and draws nothing.
    ApiDarkAreaDrawMaps stale(TwoPacks, 0, 0, 0, token);
    ASSERT_TRUE(Run(stale));
    // Being behind is not a refusal: the request succeeds, and only ShouldRefresh and the missing
    // charts tell it from a real draw. A caller that checks IsSucceed alone would go on without
    // charts.
    ASSERT_TRUE(stale.Response->IsSucceed);
    EXPECT_TRUE(stale.ShouldRefresh);
    EXPECT_FALSE(stale.MapIDs);
    EXPECT_EQ(user->Profile()->DarkAreaPlayCount, 1);

    // A redraw takes no play count. Its charts replace those of the first draw, so the start below
    // has to send redraw.MapIDs and not draw.MapIDs.
    ApiDarkAreaRedrawMaps redraw(TwoPacks, 0, 0, token);
    ASSERT_TRUE(Run(redraw));
    ASSERT_TRUE(redraw.Response->IsSucceed) << redraw.Response->Message;
    ASSERT_TRUE(redraw.MapIDs);
    EXPECT_EQ(redraw.MapIDs->size(), 3u);

    // Only the charts last drawn start.
    std::vector<int64_t> other = *redraw.MapIDs;
    // Swaps the first chart for one that surely differs: 10 becomes 20, and any other ID becomes
    // 10.
    other[0] = other[0] == 10 ? 20 : 10;
    if (other != *redraw.MapIDs) {
        ApiDarkAreaStart wrong(TwoPacks, other, token);
        ASSERT_TRUE(Run(wrong));
        EXPECT_FALSE(wrong.Response->IsSucceed);
        EXPECT_FALSE(wrong.PlayId);
    }
    // This start comes after the refused one on purpose of order: a wrong chart list must not use
    // up the draw, or the right list would fail here.
    ApiDarkAreaStart start(TwoPacks, *redraw.MapIDs, token);
    ASSERT_TRUE(Run(start));
    ASSERT_TRUE(start.Response->IsSucceed) << start.Response->Message;
    // With value_or a missing ID and an empty one fail in the same way, without dereferencing an
    // empty optional.
    EXPECT_FALSE(start.PlayId.value_or("").empty());
    // The key has to arrive in the XML form of an RSA key, recognised by its root element.
    EXPECT_NE(start.PublicKey.value_or("").find("<RSAKeyValue>"), std::string::npos);
    // The course has started: it does not start twice.
    ApiDarkAreaStart again(TwoPacks, *redraw.MapIDs, token);
    ASSERT_TRUE(Run(again));
    EXPECT_FALSE(again.Response->IsSucceed);
}

TEST_F(StandInCourseTest, BadCourseRequestsAreRefused) {
    // The values that vary in a draw request. The first test's accepted request has TwoPacks and
    // zeros, so the last two cases each differ from it in a single number.
    struct Case {
        const char* name;
        std::vector<std::string> packs;
        int32_t mode;
        int32_t inject;
    };
    const Case cases[] = {
        {"an unknown pack", {"pack.nowhere"}, 0, 0},
        {"no pack", {}, 0, 0},
        {"six packs", {"pack.a", "pack.b", "pack.c", "pack.d", "pack.e", "pack.f"}, 0, 0},
        {"a difficulty without charts", TwoPacks, 7, 0},
        {"the astral injector", TwoPacks, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApiDarkAreaDrawMaps draw(c.packs, c.mode, 0, c.inject, token);
        ASSERT_TRUE(Run(draw));
        EXPECT_FALSE(draw.Response->IsSucceed);
        EXPECT_FALSE(draw.Response->Message.empty());
        // A refused draw must not raise the count. This also keeps the 0 that every case sends
        // correct, so no later case is answered with a refresh instead of a refusal.
        EXPECT_EQ(user->Profile()->DarkAreaPlayCount, 0);
    }
    ApiDarkAreaRedrawMaps redraw(TwoPacks, 0, 0, token);
    ASSERT_TRUE(Run(redraw));
    EXPECT_FALSE(redraw.Response->IsSucceed);  // nothing was drawn
}

TEST_F(StandInCourseTest, TheWeeksDarkMoonsComeWithAnEmptyProgressRecord) {
    ApiDarkMoonAll all(token);
    ASSERT_TRUE(Run(all));
    ASSERT_TRUE(all.Response->IsSucceed) << all.Response->Message << standIn.Log();
    ASSERT_TRUE(all.IsThumbReleased);
    ASSERT_TRUE(all.IsMultiReleased);
    // Taken after the request. The week includes its start and excludes its end: a dark moon whose
    // EndDate equals now is already over.
    const engine::DateTime now = engine::Clock::UtcNow();
    for (const auto& darkMoon : {all.DarkMoonThumb, all.DarkMoonMulti}) {
        ASSERT_TRUE(darkMoon);
        EXPECT_LE(darkMoon->StartDate, now);
        EXPECT_GT(darkMoon->EndDate, now);
        ASSERT_TRUE(user->Maps);
        // Charts are named by ID only, so each one checked has to be found in the catalogue that
        // SignIn loaded into the user.
        for (int64_t chart : {darkMoon->DefaultMapID1, darkMoon->DefaultMapID4, darkMoon->SpecialMapID})
            EXPECT_TRUE(Tonvale::FirstOf(user->Maps, [&](const Tonvale::Models::Map& map) { return map.MapID() == chart; })) << chart;
    }
    EXPECT_TRUE(all.DarkMoonThumb->IsThumb);
    // The two finger modes have separate dark moons, each with its own ID; progress and rewards
    // are addressed by that ID.
    EXPECT_NE(all.DarkMoonThumb->ID, all.DarkMoonMulti->ID);
    ASSERT_TRUE(all.UserDarkMoonThumb);
    EXPECT_EQ(all.UserDarkMoonThumb->DarkMoonID, all.DarkMoonThumb->ID);
    EXPECT_EQ(all.UserDarkMoonThumb->CleardStageNum, 0);
    // A rerun chart is already chosen in an empty record, although it cannot be bought before
    // there are results.
    EXPECT_NE(all.UserDarkMoonThumb->RerunMapID1, 0);
    ASSERT_TRUE(all.NextDarkMoonThumb);
    // The next dark moon starts at the very moment this one ends, so there is no gap between
    // weeks.
    EXPECT_EQ(all.NextDarkMoonThumb->StartDate, all.DarkMoonThumb->EndDate);
}

TEST_F(StandInCourseTest, TheRerunShopTheRandomPlayAndTheAchievementsSpendAndGrant) {
    ApiDarkMoonAll all(token);
    ASSERT_TRUE(Run(all));
    ASSERT_TRUE(all.IsThumbReleased);
    // Both IDs are used again after the server has restarted, so the week's dark moon and its
    // rerun chart have to stay the same across the restart.
    const int32_t darkMoonID = all.DarkMoonThumb->ID;
    const int64_t rerun = all.UserDarkMoonThumb->RerunMapID1;

    // Before any result: no rerun, no reward; the random play takes its price.
    ApiDarkMoonPurchaseRerunMap early(rerun, token);
    ASSERT_TRUE(Run(early));
    EXPECT_FALSE(early.Response->IsSucceed);
    ApiDarkMoonReceiveAchievReward locked(darkMoonID, true, 1, token);
    ASSERT_TRUE(Run(locked));
    EXPECT_FALSE(locked.Response->IsSucceed);
    // Read after the two refused requests, so the difference below is the random play's price of
    // 30 alone.
    const int64_t before = Fragments();
    ApiDarkMoonRandomPlay random(token);
    ASSERT_TRUE(Run(random));
    ASSERT_TRUE(random.Response->IsSucceed) << random.Response->Message;
    EXPECT_EQ(Fragments(), before - 30);

    // The fourth and the third stage have results; the rerun chart is not held.
    const std::string rerunItem = "map." + std::to_string(rerun);
    // The record is keyed by the dark moon's ID as text, and operator[] creates it if the file has
    // none. A chart's holding has 3000 plus the chart ID as its ItemPk, so chart 12 would be 3012.
    // State 4 takes the chart away, because one that is already held cannot be bought.
    EditAccount([&](nlohmann::json& account) {
        auto& record = account["darkMoons"][std::to_string(darkMoonID)];
        record["defaultBestRate3"] = 900000;
        record["defaultBestRate4"] = 950000;
        for (auto& holding : account["holdings"])
            if (holding["ItemPk"] == 3000 + rerun) holding["state"] = 4;
    });
    // Builds a new user from the edited account. The old object would still count the rerun chart
    // as held.
    SignIn();
    ApiDarkMoonAll progressed(token);
    ASSERT_TRUE(Run(progressed));
    ASSERT_TRUE(progressed.UserDarkMoonThumb);
    // The request returns the record without the test relying on it reaching the user. It is
    // assigned here because the reward flags are later read from the user's record.
    user->UserDarkMoonThumb = progressed.UserDarkMoonThumb;
    EXPECT_EQ(progressed.UserDarkMoonThumb->DefaultBestRate4, 950000);

    // Counted again, since SignIn replaced the user the earlier amounts came from.
    const int64_t held = Fragments();
    ApiDarkMoonPurchaseRerunMap buy(rerun, token);
    ASSERT_TRUE(Run(buy));
    ASSERT_TRUE(buy.Response->IsSucceed) << buy.Response->Message;
    EXPECT_EQ(Fragments(), held - 100);
    EXPECT_EQ(user->GetItemAmount(rerunItem), 1);
    // The chart is held now, so a second purchase is refused.
    ApiDarkMoonPurchaseRerunMap twice(rerun, token);
    ASSERT_TRUE(Run(twice));
    EXPECT_FALSE(twice.Response->IsSucceed);
    // The dark moon's own first chart is refused too: only the chart offered as a rerun is for
    // sale.
    ApiDarkMoonPurchaseRerunMap notOffered(all.DarkMoonThumb->DefaultMapID1, token);
    ASSERT_TRUE(Run(notOffered));
    EXPECT_FALSE(notOffered.Response->IsSucceed);

    // Step 2 follows the third stage; step 1 (the first stage) is still locked, and the multi-finger
    // dark moon is another one.
    ApiDarkMoonReceiveAchievReward wrongMode(darkMoonID, false, 2, token);
    // The ID belongs to the thumb dark moon while the flag asks for the other mode, so the pair
    // does not match even though step 2 is reached.
    ASSERT_TRUE(Run(wrongMode));
    EXPECT_FALSE(wrongMode.Response->IsSucceed);
    ApiDarkMoonReceiveAchievReward stepOne(darkMoonID, true, 1, token);
    ASSERT_TRUE(Run(stepOne));
    EXPECT_FALSE(stepOne.Response->IsSucceed);
    const int64_t beforeReward = Fragments();
    ApiDarkMoonReceiveAchievReward stepTwo(darkMoonID, true, 2, token);
    ASSERT_TRUE(Run(stepTwo));
    ASSERT_TRUE(stepTwo.Response->IsSucceed) << stepTwo.Response->Message;
    // Step 2 grants 40 fragments, and the local holdings show them without another sign-in.
    EXPECT_EQ(Fragments(), beforeReward + 40);
    EXPECT_TRUE(user->UserDarkMoonThumb->AchievReward2State);
    EXPECT_FALSE(user->UserDarkMoonThumb->AchievReward1State);
    ApiDarkMoonReceiveAchievReward stepTwoAgain(darkMoonID, true, 2, token);
    ASSERT_TRUE(Run(stepTwoAgain));
    EXPECT_FALSE(stepTwoAgain.Response->IsSucceed);
    // The balance is compared with the same starting amount as before, so a reward paid twice
    // would show as 80 instead of 40.
    EXPECT_EQ(Fragments(), beforeReward + 40);
}

// A cleared dark-moon play of the first stage keeps its result, opens the second stage and reaches step 1; a
// free play of the same chart and a failed dark-moon play change nothing.
TEST_F(StandInCourseTest, ADarkMoonPlayKeepsItsStagesResult) {
    Tonvale::Helper::DataEncryptor::Init();  // the run's result cipher, made at start-up
    ApiDarkMoonAll all(token);
    ASSERT_TRUE(Run(all));
    ASSERT_TRUE(all.IsThumbReleased);
    const int64_t chart = all.DarkMoonThumb->DefaultMapID1;
    // Leads from the chart ID to its map and from there to its track, as a play needs both. The
    // pointers reach into the user's lists, so the user must not be replaced by SignIn while they
    // are in use.
    const Tonvale::Models::Map* map = Tonvale::FirstOf(user->Maps, [&](const Tonvale::Models::Map& m) { return m.MapID() == chart; });
    ASSERT_TRUE(map);
    const Tonvale::Models::Track* track =
        Tonvale::FirstOf(user->Tracks, [&](const Tonvale::Models::Track& t) { return t.TrackID == map->TrackID(); });
    ASSERT_TRUE(track);
    struct Case {
        const char* name;
        Tonvale::Models::PlayType playType;
        Tonvale::IngameEndState endState;
    };
    using Tonvale::IngameEndState;
    using Tonvale::Models::PlayType;
    // The rounds send the same rate and score and differ only in play type and end state. The
    // cleared dark-moon play comes last, and the record is read once after all three.
    for (const Case& c : {Case{"a free play", PlayType::FREE_PLAY, IngameEndState::CLEAR},
                          Case{"a failed dark-moon play", PlayType::DARKMOON, IngameEndState::DEAD},
                          Case{"a cleared dark-moon play", PlayType::DARKMOON, IngameEndState::CLEAR}}) {
        SCOPED_TRACE(c.name);
        ApiPlayStart start(c.playType, Tonvale::GameMode::NONE, Tonvale::RestrictionMode::DARK_AREA, false, *track, *map, token,
                           Tonvale::EventType::NONE, 0, 0);
        ASSERT_TRUE(Run(start));
        ASSERT_TRUE(start.Response->IsSucceed) << start.Response->Message;
        // The play token and public key come from this round's start, so each end has to be paired
        // with its own start.
        SafeApiPlayEnd end(track->TrackID, c.playType, 975000.0, 400, 20, 5, 2, 300, 900000, c.endState, 0.8f, start.PlayToken, false,
                           start.PublicKey.value_or(""), std::nullopt, false, token);
        ASSERT_TRUE(Run(end));
        // A play that ended in DEAD is still a valid report: the request succeeds.
        ASSERT_TRUE(end.Response->IsSucceed) << end.Response->Message;
    }
    ApiDarkMoonAll after(token);
    ASSERT_TRUE(Run(after));
    ASSERT_TRUE(after.UserDarkMoonThumb);
    // The rate is sent as 975000.0 and kept as a whole number.
    EXPECT_EQ(after.UserDarkMoonThumb->DefaultBestRate1, 975000);
    EXPECT_EQ(after.UserDarkMoonThumb->DefaultBestScore1, 900000);
    EXPECT_EQ(after.UserDarkMoonThumb->CleardStageNum, 1);
    // Clearing the first stage counts one stage as cleared but writes no result for the second.
    EXPECT_EQ(after.UserDarkMoonThumb->DefaultBestRate2, 0);
    user->UserDarkMoonThumb = after.UserDarkMoonThumb;
    ApiDarkMoonReceiveAchievReward stepOne(all.DarkMoonThumb->ID, true, 1, token);
    ASSERT_TRUE(Run(stepOne));
    // A first-stage result is what step 1 waits for; the test before this one, which has results
    // for stages three and four only, is refused the same step.
    EXPECT_TRUE(stepOne.Response->IsSucceed) << stepOne.Response->Message;
    EXPECT_TRUE(user->UserDarkMoonThumb->AchievReward1State);
}

TEST_F(StandInCourseTest, TheDarkMoonRankingOrdersByTheSumOfTheBestStageScoresOfItsMode) {
    ApiDarkMoonAll all(token);
    ASSERT_TRUE(Run(all));
    ASSERT_TRUE(all.IsThumbReleased);
    // Without a result the player has no row and no standing.
    ApiDarkMoonRanking empty(true, token);
    // The first argument picks the mode: true for thumb, false for multi-finger.
    ASSERT_TRUE(Run(empty));
    ASSERT_TRUE(empty.Response->IsSucceed) << empty.Response->Message;
    EXPECT_TRUE(empty.RankingDarkMoons.empty());
    EXPECT_FALSE(empty.MyRankingDarkMoon);
    // The format is -1 while the player has no standing and 0 once there is one.
    EXPECT_EQ(empty.FormatType, -1);

    const int32_t darkMoonID = all.DarkMoonThumb->ID;
    // The total adds the default stages and the special stage: 1000 + 234 + 5 = 1239. No SignIn
    // follows, because the checks below read the ranking's response and not the user.
    EditAccount([&](nlohmann::json& account) {
        auto& record = account["darkMoons"][std::to_string(darkMoonID)];
        record["defaultBestScore1"] = 1000;
        record["defaultBestScore2"] = 234;
        record["specialBestScore"] = 5;
        account["nickname"] = "Mina";
    });
    ApiDarkMoonRanking thumb(true, token);
    ASSERT_TRUE(Run(thumb));
    ASSERT_TRUE(thumb.Response->IsSucceed) << thumb.Response->Message;
    // The account is the only one with a result, so it fills the single row and also stands as
    // number 1.
    ASSERT_EQ(thumb.RankingDarkMoons.size(), 1u);
    EXPECT_EQ(thumb.RankingDarkMoons[0].BestTotalScore, 1239);
    EXPECT_EQ(thumb.RankingDarkMoons[0].Nickname, "Mina");
    ASSERT_TRUE(thumb.MyRankingDarkMoon);
    EXPECT_EQ(thumb.MyRankingDarkMoon->BestTotalScore, 1239);
    EXPECT_EQ(thumb.FormatType, 0);
    EXPECT_EQ(thumb.Number, 1);
    // The other finger mode keeps its own ranking.
    ApiDarkMoonRanking multi(false, token);
    // The scores were stored under the thumb dark moon's ID, so they must not appear here.
    ASSERT_TRUE(Run(multi));
    ASSERT_TRUE(multi.Response->IsSucceed) << multi.Response->Message;
    EXPECT_TRUE(multi.RankingDarkMoons.empty());
}

}  // namespace
