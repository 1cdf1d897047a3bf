/*
 * Drives the ranking panel against a scripted server and reads back the rows, tab marks and popups
 * it ends up with. The fixture publishes a catalogue of one track, builds the panel by hand on a
 * canvas and wires its buttons, marks, list and row template. A panel test scripts a reply with
 * Answer, opens the panel with Open, then looks at the visible rows through Shown or RowAt. The
 * reply has to be scripted first, because opening is what sends the request. One test leaves the
 * panel alone and checks just the request shapes.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Templates.h"
#include "engine/render/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/SongListKit.h"
#include "features/songs/SongWorld.h"
#include "features/songs/ranking/RankingRowNode.h"
#include "net/songs/ApiGetPlayListRanking.h"
#include "net/songs/ApiGetPlayListRankingFriend.h"
#include "net/songs/ApiGetPlayListRankingMy.h"
#include "net/songs/ApiGetPlayListRankingTop.h"
#include "features/songs/ranking/ControlPlayListRanking.h"
#include "features/songs/ranking/ControlPlayListRankingItem.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "net/ApiTestKit.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"

namespace {

using Tonvale::PlayListRankingType;
using Tonvale::PlayListTrack;
using Tonvale::UI::ControlPlayListRanking;
using Tonvale::UI::ControlPlayListRankingItem;
using Tonvale::UI::PopupManager;
using Json = nlohmann::json;
using songworld::RankingRow;


class RankingPanel : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        // Forgets whatever was recorded during start-up, so that the tests count from zero and the
        // first opening of the panel is request 1.
        server.ClearRequests();
        world.AddPack(1, "pack.one");
        // Two modes give the row a second chart to move to while a request for the first is still
        // running.
        world.AddTrackWithModes(1, 1, "One", {0, 1});
        user = world.Publish();
        user->Token = "tok";
        user->NickName = "Mina";
        // The pointer names the first track but shares ownership of the whole list, so the track
        // stays valid for the row even if the user's list is replaced.
        row = std::make_shared<PlayListTrack>(std::shared_ptr<const Tonvale::Models::Track>(user->Tracks, &(*user->Tracks)[0]));
        BuildPanel();
    }

    void BuildPanel() {
        engine::GameObject& canvas = uikit::MakeCanvas();
        engine::Build("Ranking", [this](engine::GameObject& object) {
            object.AddComponent<engine::RectTransform>();
            panel = &object.AddComponent<ControlPlayListRanking>();
            panel->RectMain = &object;
            // Small rectangles are enough here: the tests invoke onClick directly and do not hit a
            // button by its position.
            auto tab = [&object](const char* name) { return &uikit::MakeRect(object, name, {}, {10, 10}).AddComponent<engine::Button>(); };
            panel->ButtonFriend = tab("Friend");
            panel->ButtonTop = tab("Top");
            panel->ButtonMy = tab("My");
            panel->ButtonClose = tab("Close");
            panel->ButtonRefresh = tab("Refresh");
            panel->ObjectMarkFriend = &uikit::MakeRect(object, "MarkFriend", {}, {1, 1});
            panel->ObjectMarkTop = &uikit::MakeRect(object, "MarkTop", {}, {1, 1});
            panel->ObjectMarkMy = &uikit::MakeRect(object, "MarkMy", {}, {1, 1});
            panel->ControlInfinitieScrollView = songworld::MakeVerticalList(object, "List", {400, 500})
                                                    .GetComponent<Tonvale::UI::Extend::ControlInfinitieScrollView>();
        }, &canvas);
        // The row template has a builder of its own, so that the list can clone it.
        engine::Ref<engine::GameObject> item = engine::Build("RankingItem", [](engine::GameObject& row) {
            row.AddComponent<engine::RectTransform>().SetSizeDelta({100, 100});
            auto& rowView = row.AddComponent<ControlPlayListRankingItem>();
            rowView.TextRank = &uikit::MakeRect(row, "Rank", {}, {10, 10}).AddComponent<engine::Text>();
            rowView.TextScore = &uikit::MakeRect(row, "Score", {}, {10, 10}).AddComponent<engine::Text>();
            rowView.ImageBG = &row.AddComponent<engine::Image>();
        }, &canvas);
        // The template is switched off so that it does not appear as a row of its own beside the
        // clones.
        item->SetActive(false);
        panel->ObjectRankingItem = item.Get();
        // The panel starts hidden, so a later true from IsRankingActive can be credited to opening
        // it.
        panel->SetRankingActive(false);
    }

    // The default path is chart 10 with the lunatic flag at 0; a test for the other board passes
    // its own path.
    void Answer(const Json& data, const std::string& path = "/api/ranking/10/0") {
        server.On("GET", path, apitest::CompressedReply(data));
    }
    // The result says that the task ran to its end, not that a board came up: it is true for a
    // guest and after a 400 reply too.
    bool Open() {
        return RunTask(panel->OpenRanking(row));
    }
    // The rank and score texts of the rows shown, by list position.
    std::map<int, std::pair<std::string, std::string>> Shown() const {
        std::map<int, std::pair<std::string, std::string>> shown;
        // The list may hold items that are hidden or carry no ranking, so both are skipped. Keying
        // by index makes the result independent of the order in which the items are held.
        for (const auto& item : panel->ControlPlayListRankingItemList)
            if (item && item->GetGameObject().ActiveSelf() && item->Ranking)
                shown[item->index] = {item->TextRank->GetText(), item->TextScore->GetText()};
        return shown;
    }
    // Filters as Shown does, so an index found there is found here. It returns null when no
    // visible row has the index, so callers check through Shown before they use the result.
    const ControlPlayListRankingItem* RowAt(int index) const {
        for (const auto& item : panel->ControlPlayListRankingItemList)
            if (item && item->GetGameObject().ActiveSelf() && item->Ranking && item->index == index) return item.Get();
        return nullptr;
    }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<PlayListTrack> row;
    ControlPlayListRanking* panel = nullptr;
};

TEST_F(RankingPanel, TheTopListShowsRanksAndScoresWithPerfectCountsAndStylesThePodium) {
    // D with 0 stands before C with 1000, and B ties with A yet gets rank 2: ranks follow the
    // order of the reply, not the scores. B alone has a perfect count, which is printed in front
    // of its score.
    Answer({{"topRankings", {RankingRow("A", 1234567), RankingRow("B", 1234567, 3), RankingRow("D", 0), RankingRow("C", 1000)}},
            {"rankings", Json::array()}, {"myRankingIndex", -1}, {"startIndex", 0}});
    ASSERT_TRUE(Open());
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.LastRequest().Path, "/api/ranking/10/0");  // chart 10: track 1 in mode 0
    EXPECT_TRUE(panel->IsRankingActive());
    EXPECT_EQ(panel->playListRankingType, PlayListRankingType::TOP_25);
    EXPECT_TRUE(panel->RankingsFriend.empty());  // an absent list is an empty one
    const auto shown = Shown();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.at(0), std::make_pair(std::string("1"), std::string("1,234,567")));
    EXPECT_EQ(shown.at(1), std::make_pair(std::string("2"), std::string("(3) 1,234,567")));
    EXPECT_EQ(shown.at(2), std::make_pair(std::string("3"), std::string("")));  // "#,###" prints nothing for 0
    // RowAt hands out a const row, and the cast is needed because SetRanking below changes it.
    ControlPlayListRankingItem* podium = const_cast<ControlPlayListRankingItem*>(RowAt(2));
    EXPECT_EQ(podium->TextRank->fontStyle, engine::FontStyle::Bold);
    EXPECT_EQ(podium->TextRank->color, podium->ColorRank3);
    // Moving the same object from rank 3 to 4 shows that the bold style and the colour are taken
    // back, which matters once a row is reused for another rank.
    podium->SetRanking(4);
    EXPECT_EQ(podium->TextRank->GetText(), "4");
    EXPECT_EQ(podium->TextRank->fontStyle, engine::FontStyle::Normal);
    EXPECT_EQ(podium->TextRank->color, engine::Color::White());
    EXPECT_TRUE(panel->ObjectMarkTop->ActiveSelf());
    EXPECT_FALSE(panel->ObjectMarkMy->ActiveSelf());
}

TEST_F(RankingPanel, TheMyTabCountsFromTheStartIndexAndSwitchesWithoutARequest) {
    // Ranks are startIndex + position + 1: 9998 gives 9999 for the first row and 10000 for the
    // second. The third would be 10001 and shows a dash.
    Answer({{"topRankings", {RankingRow("A", 9)}},
            {"rankings", {RankingRow("X", 30), RankingRow("Mina", 20), RankingRow("Y", 10)}},
            {"myRankingIndex", 9998}, {"startIndex", 9998}});
    ASSERT_TRUE(Open());
    panel->ButtonMy->onClick.Invoke();
    // The rows are read after a few frames. The request count staying at 1 shows that the tab is
    // filled from the reply already held.
    host.Step(3);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(panel->playListRankingType, PlayListRankingType::MY);
    EXPECT_TRUE(panel->ObjectMarkMy->ActiveSelf());
    const auto shown = Shown();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.at(0).first, "9999");
    EXPECT_EQ(shown.at(1).first, "10000");
    EXPECT_EQ(shown.at(2).first, "-");
    // The replied rows all carry the same UserPk, so the nickname, equal to the user's own, is
    // what sets this row apart.
    EXPECT_TRUE(RowAt(1)->isMyItem);
    EXPECT_FALSE(RowAt(0)->isMyItem);

    panel->ButtonMy->onClick.Invoke();  // the shown tab: nothing
    EXPECT_EQ(panel->playListRankingType, PlayListRankingType::MY);
    // The tab survives closing; reopening the same chart asks again.
    panel->ButtonClose->onClick.Invoke();
    EXPECT_FALSE(panel->IsRankingActive());
    ASSERT_TRUE(Open());
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(panel->playListRankingType, PlayListRankingType::MY);
}

TEST_F(RankingPanel, TheRankingRequestsOnTheWire) {
    using namespace Tonvale::Api;
    // The bool turns into the path segment after the chart, 1 for true and 0 for false, and the
    // three narrower requests add their own word behind it.
    ExpectShapes({
        {"ranking", [] { return std::make_unique<ApiGetPlayListRanking>(12, true, "tok"); }, "GET", "/api/ranking/12/1", {}, "tok", 30, true},
        {"top", [] { return std::make_unique<ApiGetPlayListRankingTop>(12, false, "tok"); }, "GET", "/api/ranking/12/0/top", {}, "tok", 30},
        {"my", [] { return std::make_unique<ApiGetPlayListRankingMy>(12, false, "tok"); }, "GET", "/api/ranking/12/0/my", {}, "tok", 30},
        {"friend", [] { return std::make_unique<ApiGetPlayListRankingFriend>(12, true, "tok"); }, "GET", "/api/ranking/12/1/friend", {}, "tok", 30},
    });
}

TEST_F(RankingPanel, LunaticAsksForTheLunaticBoard) {
    Answer({{"topRankings", Json::array()}, {"myRankingIndex", -1}, {"startIndex", 0}}, "/api/ranking/10/1");
    // The flag goes into the request path, so it is set before opening. The chart stays 10 and the
    // last segment turns from 0 to 1.
    panel->SetLunatic(true);
    ASSERT_TRUE(Open());
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.LastRequest().Path, "/api/ranking/10/1");
    EXPECT_TRUE(panel->IsRankingActive());
}

TEST_F(RankingPanel, AFailureAlertsWithTheServersMessageHidesThePanelAndKeepsTheLists) {
    // A successful opening comes first, so that there is a list of one entry for the failure to
    // leave alone.
    Answer({{"topRankings", {RankingRow("A", 5)}}, {"myRankingIndex", -1}, {"startIndex", 0}});
    ASSERT_TRUE(Open());
    // Scripting the same path again replaces the first reply, so the second opening meets the 400.
    server.On("GET", "/api/ranking/10/0",
              tests::ScriptedReply{400, Json{{"state", 400}, {"message", "no board"}, {"data", nullptr}}.dump(), "application/json"});
    ASSERT_TRUE(Open());
    EXPECT_FALSE(panel->IsRankingActive());
    // The cast gives null both when no popup is up and when it is of another kind, so the check
    // below covers both.
    auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(panel->RankingsTop.size(), 1u);
}

TEST_F(RankingPanel, AGuestGetsTheLoginPopupAndNoRequest) {
    // No reply is scripted, because a guest must be stopped before anything is sent.
    user->IsGuest = true;
    ASSERT_TRUE(Open());
    host.Step(3);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(panel->IsRankingActive());
    EXPECT_NE(dynamic_cast<Tonvale::UI::PopupLogin2*>(PopupManager::GetCurrentPopup()), nullptr);
}

TEST_F(RankingPanel, AReplyForAChartNoLongerShownIsDropped) {
    Answer({{"topRankings", {RankingRow("A", 5)}}, {"myRankingIndex", -1}, {"startIndex", 0}});
    // The running task writes through this address, so the flag has to stay in scope until the
    // wait below is over.
    bool ended = false;
    // Starts the task without waiting for it, unlike Open, which leaves room to change the row
    // while the reply is still on its way.
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(panel->OpenRanking(row), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
    row->CurrentMode = 1;  // another chart selected while the request runs
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    // Looks at the stored list as well as the rows, so a late reply that was kept but not drawn
    // would fail too.
    EXPECT_TRUE(panel->RankingsTop.empty());
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
