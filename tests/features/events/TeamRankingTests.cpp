// The team ranking popup against a loopback server: the player's own row found by the user id, the
// re-sorted list and the place, the hidden other team, the band rewards' badges and texts, and the look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"
#include "features/events/teamcompetition/ControlCompetitionTeamRankingScrollView.h"
#include "features/events/teamcompetition/PopupCompetitionTeamRanking.h"
#include "features/events/teamcompetition/PopupCompetitionTeamRankingReward.h"
#include "features/events/teamcompetition/TeamCompetitionTexts.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/CompetitionTeamRankingReward.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventRankingInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/LooksFinished.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UI::PopupCompetitionTeamRanking;
using Tonvale::UI::PopupCompetitionTeamRankingReward;
using Tonvale::UI::PopupManager;
using json = nlohmann::json;
namespace Models = Tonvale::Models;

// Opens the ranking popup against canned replies and compares what it shows with lists worked out
// by hand. A test sets the player's team and points with Join, registers the server's reply with
// Serve, and Open then shows the popup and steps frames until the reply has become rows. The
// signed-in user, whose id in the rows is 77, is the shared state: the popup takes team and points
// from it, and the ranking info is read back from it, so Join and Serve come before Open. A
// parameterised fixture at the end reuses the setup at two window sizes for screenshots.
constexpr const char* RankingPath = "/api/teamCompetitionEvent/moreRanking";

// UserPk comes back as UserID in the parsed row, which is what Ids reads; point is the value the
// list is sorted by.
json Row(int64_t userID, const std::string& nickname, int64_t point) {
    return tests::nodes::RankingTeamCompetitionEvent({{"UserPk", userID}, {"nickname", nickname}, {"point", point}});
}

// The user is edited directly instead of being filled by the server, so each test controls exactly
// what the popup finds there. A subclass can prepare the window through BeforeStart without
// repeating SetUp.
class TeamRanking : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        // Has to run ahead of StartGame, so that the game starts with the window size a subclass
        // sets.
        BeforeStart();
        // Before both rankings show.
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 3, 12, 0, 0, engine::DateTimeKind::Utc));
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        // The first test gives a rival the same nickname, so a search by name would stop at the
        // wrong row.
        user->NickName = "nick";
        user->TeamCompetitionEvent = std::make_shared<Models::TeamCompetitionEvent>(tests::ParsedJson(tests::nodes::TeamCompetitionEvent({})));
        // No UserTeamCompetitionEvent is set here: until a test calls Join, the player has no
        // team.
        user->CompetitionTeams = tests::nodes::Records<Models::CompetitionTeam>(
            R"([{"pk": 1, "teamKey": "team.sun", "symbolItemKey": "character.oruna"}, {"pk": 2, "teamKey": "team.moon", "symbolItemKey": "character.zove"}])", tests::nodes::CompetitionTeam);
    }
    void TearDown() override {
        // The clock is static state, so a time left fixed would carry over into the tests that run
        // afterwards.
        engine::Clock::Reset();
        ApiTest::TearDown();
    }
    // The window, for the look's tests.
    virtual void BeforeStart() {}
    // Replaces the whole record, so team and points change together. These points are the player's
    // current ones and may differ from the points in the served row, which is the case several
    // tests rely on.
    void Join(int32_t team, int64_t point) {
        user->UserTeamCompetitionEvent = std::make_shared<Models::UserTeamCompetitionEvent>(
            tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", team}, {"point", point}})));
    }
    // The order of the two arrays is the server's order, which matters between equal points.
    // myRanking is the place the server states; the popup counts its own place when the player is
    // in the list and keeps this one when not.
    void Serve(const json& team1, const json& team2, int32_t myRanking) {
        server.On("GET", RankingPath,
                  apitest::CompressedReply({{"competitionTeamRanking", {{"team1Rankings", team1}, {"team2Rankings", team2}}},
                                            {"isMyRankingInThousand", true},
                                            {"myRanking", myRanking}}));
    }
    // Can return null after a failed wait, hence the ASSERT_NE in the callers. The team that opens
    // needs at least one served row, or the wait runs out.
    PopupCompetitionTeamRanking* Open() {
        PopupManager::ShowPopup<PopupCompetitionTeamRanking>(Tonvale::UI::PopupCompetitionTeamRankingArgs(), true,
                                                             VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        EXPECT_TRUE(StepUntil([this] {
            auto* popup = PopupManager::GetPopupFromOpenPopup<PopupCompetitionTeamRanking>();
            // The reply fills the info on the user and the rows in the popup, so both are awaited.
            // Each pointer is tested before it is followed, because the condition also runs on
            // frames where the popup is only partly set up.
            return popup && user->TeamCompetitionEventRankingInfo && popup->TextMyRank && popup->ScrollView &&
                   popup->ScrollView->RankingTeam1 && !popup->ScrollView->ShownRows().empty();
        }));
        // One more frame after the rows exist, so that whatever reacts to them on the next update
        // has run before a test looks.
        host.Step();
        return PopupManager::GetPopupFromOpenPopup<PopupCompetitionTeamRanking>();
    }
    static std::vector<int64_t> Ids(const Tonvale::UI::ControlCompetitionTeamRankingScrollView::Rows& rows, size_t count) {
        std::vector<int64_t> ids;
        // Stops at the shorter of count and list, so a short list fails the comparison instead of
        // being read past its end.
        for (size_t i = 0; i < rows.size() && i < count; ++i) ids.push_back(rows[i]->UserID);
        return ids;
    }
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(TeamRanking, TheOwnRowIsFoundByTheUserIdAndTakesTheCurrentPoints) {
    Join(1, 500);
    // Another player shares the nickname; only the user id names the player.
    Serve(json::array({Row(5, "nick", 900), Row(77, "nick", 100), Row(9, "quill", 400)}), json::array({Row(30, "onyx", 50)}), 3);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto& rows = popup->ScrollView->ShownRows();
    EXPECT_EQ(Ids(rows, 3), (std::vector<int64_t>{5, 77, 9}));
    EXPECT_EQ(rows[0]->Point, 900);
    EXPECT_EQ(rows[1]->Point, 500);
    // The reply said place 3; the place is counted again from the re-sorted list.
    EXPECT_EQ(user->TeamCompetitionEventRankingInfo->MyRanking, 2);
    EXPECT_EQ(popup->TextMyRank->GetText(), Tonvale::L::Get("popup.competitionteamrank.myrank", std::string("2")));
    // The recycled item views are handed the list's rows: each row is shown by one of them.
    const auto& items = popup->ScrollView->controlScrollItemList;
    for (const auto& row : rows)
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const auto& item) { return item && item->Row == row; })) << row->UserID;
}

TEST_F(TeamRanking, EqualPointsKeepTheServersOrderWhenTheOwnRowMoves) {
    Join(2, 300);
    // Sorted as served, the rows are 1 (500), 2 (300), 3 (300), 77 (100). The own row then takes
    // 300 and stays fourth. Changing the points before a single stable sort would give 1, 2, 77, 3
    // and place 3 instead.
    Serve(json::array({Row(30, "onyx", 50)}), json::array({Row(1, "mira", 500), Row(2, "vale", 300), Row(77, "nick", 100), Row(3, "tam", 300)}), 4);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ScrollView->CurrentCompetitionTeamType, Models::CompetitionTeamType::TEAM_2);
    // The list is ordered before the own row takes its points, so the row stays behind its equals.
    EXPECT_EQ(Ids(popup->ScrollView->ShownRows(), 4), (std::vector<int64_t>{1, 2, 3, 77}));
    EXPECT_EQ(user->TeamCompetitionEventRankingInfo->MyRanking, 4);
}

TEST_F(TeamRanking, AFullListTakesThePlayerOnlyAboveItsLastRow) {
    json full = json::array();
    for (int i = 0; i < 100; ++i) full.push_back(Row(1000 + i, "p" + std::to_string(i), (100 - i) * 10));  // 1000 down to 10
    struct Case {
        const char* name;
        int64_t points;
        int32_t serverRank;
        int32_t rank;
        int64_t lastID;
    };
    // With 55 points, the 95 rows from 1000 down to 60 stay ahead, so the place is 96; row 1099
    // with 10 points drops out and 1098 becomes the last. With 5 points the player is below that
    // last row, so the list stays as served and the server's place stands, be it 345 or 0.
    for (const Case& c : {Case{"above the last", 55, 345, 96, 1098}, Case{"below the last", 5, 345, 345, 1099}, Case{"no rank", 5, 0, 0, 1099}}) {
        SCOPED_TRACE(c.name);
        PopupManager::CloseAllPopup();
        host.StepSeconds(0.5);
        // Open waits for this info and for an open popup. Left over from the case before, they
        // would end the wait before the new reply arrived.
        user->TeamCompetitionEventRankingInfo.reset();
        Join(1, c.points);
        Serve(full, json::array(), c.serverRank);
        auto* popup = Open();
        ASSERT_NE(popup, nullptr);
        const auto& rows = popup->ScrollView->ShownRows();
        // The size stays at 100 in each case: a player who enters the list pushes one row out.
        ASSERT_EQ(rows.size(), 100u);
        EXPECT_EQ(rows.back()->UserID, c.lastID);
        EXPECT_EQ(user->TeamCompetitionEventRankingInfo->MyRanking, c.rank);
        // Place 0 stands for no place and is written as a dash.
        const std::string shown = c.rank == 0 ? std::string("-") : std::to_string(c.rank);
        EXPECT_EQ(popup->TextMyRank->GetText(), Tonvale::L::Get("popup.competitionteamrank.myrank", shown));
        // The other team's tab has no place of the player and is covered before the show date.
        popup->OnClickTeam2();
        EXPECT_EQ(popup->TextMyRank->GetText(), "");
        EXPECT_TRUE(popup->RectNotMyTeam->GetGameObject().ActiveSelf());
        EXPECT_TRUE(popup->ScrollView->ShownRows().empty());
    }
}

TEST_F(TeamRanking, APlayerWithoutATeamOpensOnTheFirstTeamWithNoPlace) {
    // Join is not called, so there is no own team to open on and no place to show, not even a
    // dash.
    Serve(json::array({Row(5, "mira", 900)}), json::array({Row(6, "vale", 800)}), 0);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ScrollView->CurrentCompetitionTeamType, Models::CompetitionTeamType::TEAM_1);
    EXPECT_EQ(popup->TextMyRank->GetText(), "");
    // The clock stands before the show date here too, yet the cover stays off, because a player
    // without a team has no other team to hide.
    EXPECT_FALSE(popup->RectNotMyTeam->GetGameObject().ActiveSelf());
}

TEST_F(TeamRanking, AFailedRefreshClosesThePopup) {
    server.On("GET", RankingPath, apitest::Reply(nullptr, 500));
    PopupManager::ShowPopup<PopupCompetitionTeamRanking>(Tonvale::UI::PopupCompetitionTeamRankingArgs(), true,
                                                         VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // The refresh's alert comes first; once every alert is answered the ranking has closed too.
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>() != nullptr; }));
    // The condition acts as well as checks: on each step it presses OK on the alert that is open,
    // so several alerts in a row are answered one after another.
    EXPECT_TRUE(StepUntil([] {
        if (auto* alert = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>()) alert->ButtonOk->onClick.Invoke();
        return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>() == nullptr &&
               PopupManager::GetPopupFromOpenPopup<PopupCompetitionTeamRanking>() == nullptr;
    }));
    // One request in all: neither the failure nor the answered alert makes the popup ask again.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(TeamRanking, PlacesFromTheFourthOnShareOneSuffixAndBandsShowTheirPlaces) {
    // 21 is the telling number: English would write 21st, but the texts use th for it just as for
    // 4.
    EXPECT_EQ(Tonvale::UI::TeamCompetitionTexts::PlaceText(21), "21<size=30>th</size>");
    EXPECT_EQ(Tonvale::UI::TeamCompetitionTexts::PlaceText(4), "4<size=30>th</size>");

    // The records are out of order and pk 9 belongs to team 2. The popup for team 1 has to drop
    // that one and sort the rest by start position: 1, 4, 11.
    user->CompetitionTeamRankingRewards = tests::nodes::Records<Models::CompetitionTeamRankingReward>(
        R"([{"pk": 3, "startPosition": 11, "endPosition": 11}, {"pk": 1, "startPosition": 1, "endPosition": 1},
            {"pk": 2, "startPosition": 4, "endPosition": 10}, {"pk": 9, "startPosition": 1, "endPosition": 1, "CompetitionTeamPk": 2}])",
        tests::nodes::CompetitionTeamRankingReward);
    PopupManager::ShowPopup<PopupCompetitionTeamRankingReward>(Tonvale::UI::PopupCompetitionTeamRankingRewardArgs(1), true,
                                                               VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<PopupCompetitionTeamRankingReward>();
        return popup && popup->ItemList.size() == 3;
    }));
    auto* popup = PopupManager::GetPopupFromOpenPopup<PopupCompetitionTeamRankingReward>();
    struct Band {
        int32_t start;
        size_t badge;
        const char* text;
    };
    // The first place has a badge of its own and no text. Bands starting at 4 and 11 share the
    // badge at index 3 and write their places: a range takes two lines with a tilde, while equal
    // start and end give a single place.
    const Band bands[] = {{1, 0, nullptr}, {4, 3, "<size=24>4th~</size>\n<size=24>10th</size>"}, {11, 3, "11<size=30>th</size>"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(bands[i].start);
        const auto& row = popup->ItemList[i];
        ASSERT_TRUE(row->Band.has_value());
        EXPECT_EQ(row->Band->StartPosition, bands[i].start);
        // Checks the whole badge list, so a row with two badges lit fails as well as one with the
        // wrong badge.
        for (size_t b = 0; b < row->RectRankList.size(); ++b) EXPECT_EQ(row->RectRankList[b]->GetGameObject().ActiveSelf(), b == bands[i].badge) << b;
        EXPECT_EQ(row->TextRank->GetGameObject().ActiveSelf(), bands[i].text != nullptr);
        if (bands[i].text) {
            EXPECT_EQ(row->TextRank->GetText(), bands[i].text);
        }
    }
}

TEST_F(TeamRanking, NicknamesShowTheirTagsAsText) {
    const std::string escaped = Tonvale::UI::TeamCompetitionTexts::EscapePlayerText("<color=#ff0000>red</color>");
    std::vector<engine::StyledChar> parsed;
    engine::ParseRichText(escaped, true, parsed);
    // Every character stays, the zero-width spaces aside: no tag was read.
    size_t shown = 0;
    // The zero-width spaces are what the escaping adds to break up the tags; they take no room on
    // screen and are left out of the count.
    for (const auto& c : parsed)
        if (c.codepoint != 0x200B) ++shown;
    // The text is plain ASCII, so its 26 bytes are 26 characters. Had the colour tags been read,
    // just the three letters of the word would remain.
    EXPECT_EQ(shown, std::string("<color=#ff0000>red</color>").size());
}

// ---- The look ----

struct Window {
    int32_t width;
    int32_t height;
};

// Runs the inherited setup once per Window.
class TeamRankingLook : public TeamRanking, public ::testing::WithParamInterface<Window> {
protected:
    void BeforeStart() override {
        engine::Screen::SetSurface(GetParam().width, GetParam().height, 96.0f);
        // An empty handler ignores requests for another resolution, so they have no effect on the
        // surface set above.
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
    }
};

TEST_P(TeamRankingLook, ThePlayersTeamWithItsPlaces) {
    // The first eight rows run from 9800 down to 3500 in steps of 900. With 6400 instead of the
    // served 1200, the player passes the row with 6200 and lands fifth, so the picture shows the
    // own row amid the others.
    Join(1, 6400);
    const char* names[] = {"Starling", "Mira", "Quill", "Onyx", "Tamsin", "Vale", "Juniper", "Wren"};
    json team1 = json::array();
    for (int i = 0; i < 8; ++i) team1.push_back(Row(100 + i, names[i], 9800 - i * 900));
    team1.push_back(Row(77, "nick", 1200));
    Serve(team1, json::array({Row(30, "Onyx", 5000)}), 9);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Lets opening animations and late images settle before the picture is taken.
    host.StepSeconds(1.0);
    // The size is part of the name, so the two runs do not overwrite each other's picture.
    const std::string name = "teamcompetition-ranking-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // An optional second copy for looking at by hand; its result is not checked, so an unwritable
    // folder does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    tests::ExpectLooksFinished(popup->GetGameObject());
}

// One 16:9 window and one clearly wider, since the layout has to hold at both shapes.
INSTANTIATE_TEST_SUITE_P(Windows, TeamRankingLook, ::testing::Values(Window{1280, 720}, Window{2340, 1080}));

}  // namespace
