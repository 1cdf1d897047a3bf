// The course season ranking board over the course scene's stand-in, fed a finished ranking request: the
// own standing and best course, the gaps of a reply, the closing season, the tabs, the top list's rows, the
// season reward panel's bands and the one-line band row.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "features/course/ControlDarkAreaRank.h"
#include "features/course/ControlDarkAreaRankRewardItem.h"
#include "features/course/ControlDarkAreaRewardItem.h"
#include "features/course/ControlDarkareaRankItem.h"
#include "features/course/DarkAreaRewardBand.h"
#include "features/course/DarkAreaTemplates.h"
#include "features/course/SceneDarkArea2.h"
#include "features/songs/SongWorld.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/course/DarkAreaRankingInfo.h"
#include "models/course/DarkAreaReward.h"
#include "models/course/DarkAreaSeason.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "net/course/ApiDarkAreaRanking.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Json = nlohmann::json;
using Tonvale::UI::ControlDarkAreaRank;
using Tonvale::UI::DarkAreaRankType;
using Tonvale::UI::SceneDarkArea2;
namespace nodes = tests::nodes;

template <class T>
T Read(const Json& node) {
    return T(tests::ParsedJson(node).Reader());
}

Tonvale::Models::DarkAreaRankingInfo Info(const Json& fields) { return Read<Tonvale::Models::DarkAreaRankingInfo>(fields); }

// Builds one reward band: format 0 counts ranks, 1 a top percentage, and start and end are its
// bounds. The reward lines share one key and carry 10, 20, 30 and so on; the item list is emptied
// so that only those lines count.
Tonvale::Models::DarkAreaReward Band(int format, int64_t start, int64_t end, int rewards = 1) {
    // Starts as an array, since a default Json is null and would stay null with zero rewards.
    Json lines = Json::array();
    for (int i = 0; i < rewards; ++i) lines.push_back({{"key", "fragment"}, {"value", 10 * (i + 1)}});
    return Read<Tonvale::Models::DarkAreaReward>(
        nodes::DarkAreaReward({{"formatType", format}, {"startPosition", start}, {"endPosition", end}, {"rewards", lines}, {"items", Json::array()}}));
}

// The board built with the stand-in course scene, aside from the current scene; chart 31 of track 3 in the
// catalogue, the best course of the default ranking row.
class DarkAreaRank : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        world.AddPack(1, "pack.one");
        world.AddTrack(3, 1, "Night");
        world.AddMap(31, 3, 5, 9);
        user = world.Publish();
        user->Token = "tok";
        metaData = std::make_shared<Tonvale::MetaData>();
        // Season 2 is the one season known here. Its acc list has three bands, rank 1, ranks 2 to
        // 10 and the top 10 percent, its thumb list a single band and its multi list none; the
        // reward panel test counts on these numbers.
        metaData->DarkAreaSeasons.push_back(Read<Tonvale::Models::DarkAreaSeason>(nodes::DarkAreaSeason(
            {{"value", 2},
             {"rewardListV3",
              {{"acc", Json::array({nodes::DarkAreaReward({{"formatType", 0}, {"startPosition", 1}, {"endPosition", 1}}),
                                    nodes::DarkAreaReward({{"formatType", 0}, {"startPosition", 2}, {"endPosition", 10}}),
                                    nodes::DarkAreaReward({{"formatType", 1}, {"startPosition", 0}, {"endPosition", 10}})})},
               {"thumb", Json::array({nodes::DarkAreaReward({})})},
               {"multi", Json::array()}}}})));
        Tonvale::Global::SetMetaData(metaData);
        // Tests leave other values in this setting, 1 after a press on the thumb tab and 2 where
        // it serves as a marker, so it goes back to 0 before the board is built.
        Tonvale::UserConfigs::DarkAreaRankType.SetValue(0);
        engine::GameObject& canvas = uikit::MakeCanvas();
        engine::Build("DarkAreaAside", [this](engine::GameObject& object) {
            // Full screen, as the scene manager places a scene.
            object.AddComponent<engine::RectTransform>().Stretch();
            scene = &object.AddComponent<SceneDarkArea2>();
            Tonvale::UI::BuildSceneDarkArea2(object, *scene);
        }, &canvas);
        host.Step();
    }

    // Fills a ranking request by hand as if its reply had come. Season 0 would mean that no season
    // is running, and the multi finger tab gets an empty info, which carries no standing.
    std::shared_ptr<Tonvale::Api::ApiDarkAreaRanking> Request(int32_t season, const Json& acc, const Json& thumb = Json::object()) {
        auto request = std::make_shared<Tonvale::Api::ApiDarkAreaRanking>("tok");
        request->CurrentSeason = season;
        request->SeasonProgressing = season != 0;
        request->AccInfo = Info(acc);
        request->ThumbInfo = Info(thumb);
        request->MultiFingerInfo = Info(Json::object());
        return request;
    }
    ControlDarkAreaRank& Board() { return *scene->ControlRank; }
    // The board needs both tasks in this order: the first hands it the request, the second opens
    // it. If the first fails the second is not started, and callers assert on the result.
    bool Open(std::shared_ptr<Tonvale::Api::ApiDarkAreaRanking> request) {
        if (!RunTask(Board().InitAsync(std::move(request)))) return false;
        return RunTask(Board().OpenRank());
    }
    // A text reference that was not set reads as (none), so the comparison fails with a message
    // instead of the test dereferencing null.
    static std::string Text(const engine::Ref<Tonvale::UI::CRichText>& text) { return text ? text->GetText() : std::string("(none)"); }
    // The order is accumulated score, standing, then score, rate, max combo and rank of the best
    // course; the expected lists follow it.
    std::vector<std::string> OwnTexts() {
        auto& board = Board();
        return {Text(board.TextAccumulate), Text(board.TextRank), Text(board.TextBestScore), Text(board.TextBestRate),
                Text(board.TextBestMaxCombo), Text(board.TextBestRank)};
    }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<Tonvale::MetaData> metaData;
    SceneDarkArea2* scene = nullptr;
};

TEST_F(DarkAreaRank, WithoutAnOwnRecordOrStandingTheOwnTextsReadZeroAndDash) {
    // An own row with format -1 has no standing, and the board then shows none of the row's
    // figures either. The second request is the reverse: standing 3 without an own row, where the
    // row in the top list must not be taken for the own one.
    const Json withRow = {{"ranking", nodes::DarkAreaUserRanking({})}, {"formatType", -1}};
    const Json noRow = {{"formatType", 0}, {"value", 3}, {"topRankings", Json::array({nodes::DarkAreaUserRanking({})})}};
    struct Case {
        const char* name;
        std::shared_ptr<Tonvale::Api::ApiDarkAreaRanking> request;
    };
    auto unset = Request(2, Json::object());
    unset->AccInfo.reset();
    const Case cases[] = {{"no ranking of the tab", unset}, {"no own record", Request(2, noRow)}, {"no standing given", Request(2, withRow)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(c.request));
        EXPECT_TRUE(Board().RectMain->ActiveSelf());
        EXPECT_EQ(OwnTexts(), (std::vector<std::string>{"0", "-", "0", "-", "0", "-"}));
        EXPECT_FALSE(Board().RectTotalScore->ActiveSelf());
        for (const auto& cover : Board().RawImageCovers) EXPECT_FALSE(cover->GetGameObject().ActiveSelf());
    }
}

TEST_F(DarkAreaRank, TheOwnStandingAndBestCourseOfEachTab) {
    const Json mine = nodes::DarkAreaUserRanking({});
    // The same row serves both tabs and only the standing differs: format 0 with 3 reads as rank
    // 3, format 1 with 12.5 as a top percentage written with two decimals, 12.50.
    ASSERT_TRUE(Open(Request(2, {{"ranking", mine}, {"formatType", 0}, {"value", 3}}, {{"ranking", mine}, {"formatType", 1}, {"value", 12.5}})));
    EXPECT_EQ(OwnTexts(), (std::vector<std::string>{"5,000", Tonvale::L::Get("scene.darkarea.seasonrank", 3), "2,900", "96%", "300", "A+"}));
    EXPECT_TRUE(Board().RectTotalScore->ActiveSelf());
    // Chart 31 is in the catalogue, but no cover is served: a failed cover hides and the build still ends.
    for (const auto& cover : Board().RawImageCovers) EXPECT_FALSE(cover->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(Board().TextCurrentSeasonReward), Tonvale::L::Get("scene.darkarea.seasonreward", 2));

    // The press stores the tab as 1 and rebuilds the own texts from the thumb info; the touch
    // blocker must be off again once the task ends.
    ASSERT_TRUE(RunTask(Board().ClickButtonRankType(DarkAreaRankType::THUMB)));
    EXPECT_EQ(Tonvale::UserConfigs::DarkAreaRankType.Value(), 1);
    EXPECT_EQ(Text(Board().TextRank), Tonvale::L::Get("scene.darkarea.seasontoprate", "12.50"));
    EXPECT_FALSE(Board().RectTotalScore->ActiveSelf()) << "the thumb tab shows no accumulated score";
    EXPECT_FALSE(scene->ImagePreventTouch->ActiveSelf());
}

TEST_F(DarkAreaRank, PressingTheShownTabChangesNothing) {
    ASSERT_TRUE(Open(Request(2, Json::object())));
    // The 2 and the text below are markers: writing the setting would turn 2 into 0, and a rebuild
    // would replace the text. As the setting now differs from the shown tab, the early exit has to
    // compare with the tab the board shows and not with the setting.
    Tonvale::UserConfigs::DarkAreaRankType.SetValue(2);
    Board().TextRank->SetText("kept");
    ASSERT_TRUE(RunTask(Board().ClickButtonRankType(DarkAreaRankType::ACCUMULATE)));
    EXPECT_EQ(Tonvale::UserConfigs::DarkAreaRankType.Value(), 2) << "no setting written";
    EXPECT_EQ(Text(Board().TextRank), "kept") << "no rebuild";
}

TEST_F(DarkAreaRank, TheRowsShowTheirPlaceInTheListAndADashForNoAccumulatedScore) {
    // A zero accumulated score reads as a dash, and a rate of 985000 as 98.5%, ten thousand units
    // to the percent. The place shown comes from the position in this list, not from a field of
    // the entry.
    ASSERT_TRUE(Open(Request(2, {{"topRankings", Json::array({nodes::DarkAreaUserRanking({{"accumulatedScore", 0}}),
                                                              nodes::DarkAreaUserRanking({{"UserPk", 8}, {"bestAvgRate", 985000}}),
                                                              nodes::DarkAreaUserRanking({{"UserPk", 9}}), nodes::DarkAreaUserRanking({{"UserPk", 10}})})}})));
    std::vector<std::vector<std::string>> shown;
    // Null, hidden and unfilled rows are passed over, so the list holds just the visible entries,
    // from the top.
    for (const auto& row : Board().ListTopRank)
        if (row && row->GetGameObject().ActiveSelf() && row->DarkAreaUserRanking)
            shown.push_back({Text(row->TextRanking), Text(row->TextRate), Text(row->TextTotalScore)});
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], (std::vector<std::string>{"1", "96%", "-"}));
    EXPECT_EQ(shown[1], (std::vector<std::string>{"2", "98.5%", "5,000"}));
    const auto& first = *Board().ListTopRank[0];
    EXPECT_EQ(first.ImageBG->GetSprite(), first.SpriteRankBG[0]);
    EXPECT_EQ(first.TextRanking->color, Tonvale::UI::ControlDarkareaRankItem::ColorRank1);

    const std::string shot = tests::TestFolders::Root() + "/darkarea-ranking.png";
    EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(shot));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/darkarea-ranking.png");

    // Past the third place a row gets the plain background and white.
    auto& row = *Board().ListTopRank[0];
    // The index counts from zero, so 3 reads as place 4. The row that held first place is filled
    // again here, so its colour and background have to be replaced along with its number.
    row.InitItem(Board().TopList[3], 3);
    EXPECT_EQ(Text(row.TextRanking), "4");
    EXPECT_EQ(row.TextRanking->color, engine::Color::White());
    EXPECT_EQ(row.ImageBG->GetSprite(), row.SpriteRankBG[3]);
}

TEST_F(DarkAreaRank, AClosingSeasonHidesTheBadgesAndLengthensTheList) {
    // Set before the board opens, as the layout is chosen while it opens. Season 900 is not in the
    // game data either, yet the period is empty here, where an unknown season that is not closing
    // shows a dash.
    scene->IsCloseSeason = true;
    ASSERT_TRUE(Open(Request(900, Json::object())));
    EXPECT_FALSE(Board().RectReward->ActiveSelf());
    EXPECT_EQ(Text(Board().TextAccumulateRankingPeriod), "");
    EXPECT_FLOAT_EQ(Board().RectRankingScroll->SizeDelta().y, ControlDarkAreaRank::FresSeasonScrollHeight);
}

TEST_F(DarkAreaRank, ARunningSeasonShowsItsPeriodAndAMissingOneADashAndNoBands) {
    ASSERT_TRUE(Open(Request(2, Json::object())));
    EXPECT_TRUE(Board().RectReward->ActiveSelf());
    EXPECT_FLOAT_EQ(Board().RectRankingScroll->SizeDelta().y, ControlDarkAreaRank::DefaultSeasonScrollHeight);
    const Tonvale::Models::DarkAreaSeason& season = metaData->DarkAreaSeasons[0];
    EXPECT_EQ(Text(Board().TextAccumulateRankingPeriod),
              engine::Format("{0:D2}.{1:D2} {2:D2}:{3:D2} ~ {4:D2}.{5:D2} {6:D2}:{7:D2}", season.StartDateTime.Month(), season.StartDateTime.Day(),
                             season.StartDateTime.Hour(), season.StartDateTime.Minute(), season.EndDateTime.Month(), season.EndDateTime.Day(),
                             season.EndDateTime.Hour(), season.EndDateTime.Minute()));

    ASSERT_TRUE(RunTask(Board().ClickButtonBack()));
    // Season 7 has no entry in the game data. The board still opens, with a dash for the period,
    // and so does the reward panel, with its rows hidden.
    ASSERT_TRUE(Open(Request(7, Json::object())));
    EXPECT_EQ(Text(Board().TextAccumulateRankingPeriod), "-");
    ASSERT_TRUE(RunTask(Board().OpenOtherReward()));
    EXPECT_TRUE(Board().RectOtherMain->ActiveSelf());
    for (const auto& row : Board().DarkAreaRewardItemList) EXPECT_FALSE(row->GetGameObject().ActiveSelf());
    EXPECT_FALSE(scene->ImagePreventTouch->ActiveSelf());
}

TEST_F(DarkAreaRank, TheRewardPanelLabelsTheBandsMarksTheOwnRankAndStacksTheFirstBandLowest) {
    // Rank 5 falls into the band from 2 to 10, so the second row alone is marked. The third band,
    // 0 to 10, also spans the number 5, but it counts percent and not ranks.
    ASSERT_TRUE(Open(Request(2, {{"ranking", nodes::DarkAreaUserRanking({})}, {"formatType", 0}, {"value", 5}})));
    ASSERT_TRUE(RunTask(Board().OpenOtherReward()));
    EXPECT_TRUE(Board().RectOtherMain->ActiveSelf());
    EXPECT_EQ(Text(Board().TextOtherRewardTitle), Tonvale::L::Get("scene.darkarea.seasonreward", 2));
    const auto& rows = Board().DarkAreaRewardItemList;
    ASSERT_EQ(rows.size(), 3u);
    // Three label forms: one rank when start and end are equal, a range when they differ, and for
    // a percentage band the end alone.
    EXPECT_EQ(Text(rows[0]->TextRanking), Tonvale::L::Get("scene.darkarea.seasonrank", 1));
    EXPECT_EQ(Text(rows[1]->TextRanking), Tonvale::L::Get("scene.darkarea.seasonranktorank", 2, 10));
    EXPECT_EQ(Text(rows[2]->TextRanking), Tonvale::L::Get("scene.darkarea.seasontoprate", 10));
    EXPECT_EQ((std::vector<bool>{rows[0]->IsMyPosition, rows[1]->IsMyPosition, rows[2]->IsMyPosition}), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(rows[1]->RectMyPosition->ActiveSelf());
    // Each new row went first: the last band stands at the top.
    engine::GameObject* content = Board().RectOtherItemContent.Get();
    EXPECT_EQ(content->GetChild(0), &rows[2]->GetGameObject());
    EXPECT_EQ(content->GetChild(2), &rows[0]->GetGameObject());
    EXPECT_EQ(rows[1]->ItemList.size(), 2u) << "one reward line and one catalogue item";

    // The thumb tab has one band: the surplus rows hide, none is made.
    Board().ClickOtherRewardBack();
    EXPECT_FALSE(Board().RectOtherMain->ActiveSelf());
    ASSERT_TRUE(RunTask(Board().ClickButtonRankType(DarkAreaRankType::THUMB)));
    ASSERT_TRUE(RunTask(Board().OpenOtherReward()));
    // The reference taken earlier still points at the board's own list, which keeps its three row
    // objects; the one thumb band is written into the first.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows[2]->GetGameObject().ActiveSelf());
}

TEST(DarkAreaRewardBands, OwnBandRulesOfThePanelAndTheOneLineRow) {
    const auto rank = [](int64_t value) { return Info({{"formatType", 0}, {"value", value}}); };
    const auto top = [](double value) { return Info({{"formatType", 1}, {"value", value}}); };
    struct Case {
        const char* name;
        Tonvale::Models::DarkAreaReward band;
        Tonvale::Models::DarkAreaRankingInfo ranking;
        bool panel;
        bool line;
    };
    // Ranks include both ends: 2 and 10 match the band from 2 to 10, 11 does not. For percentages
    // the one-line row leaves the end out, so 5 matches 0 to 10 and 10 does not, while the panel
    // marks neither. Both rules want equal formats. The last band starts at 0, so a missing
    // standing read as rank 0 would show up as a match.
    const Case cases[] = {
        {"rank at the start", Band(0, 2, 10), rank(2), true, true},
        {"rank at the end", Band(0, 2, 10), rank(10), true, true},
        {"rank past the end", Band(0, 2, 10), rank(11), false, false},
        {"a percentage inside", Band(1, 0, 10), top(5), false, true},
        {"a percentage at the end", Band(1, 0, 10), top(10), false, false},
        {"a percentage against a rank band", Band(0, 0, 10), top(5), false, false},
        {"no standing", Band(0, 0, 10), Info(Json::object()), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tonvale::UI::DarkAreaRewardBand::IsMyPositionInPanel(c.band, c.ranking), c.panel);
        EXPECT_EQ(Tonvale::UI::DarkAreaRewardBand::IsMyPositionInLine(c.band, c.ranking), c.line);
    }
    // Format 2 has no label form and gives an empty text.
    EXPECT_EQ(Tonvale::UI::DarkAreaRewardBand::Label(Band(2, 1, 1)), "");
}

TEST_F(DarkAreaRank, TheOneLineRowGrowsAFiftyHighLineForEachTwoRewardsPastTheSecond) {
    engine::GameObject& canvas = uikit::MakeCanvas();
    auto row = engine::Build("OneLineRow", [](engine::GameObject& object) {
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<Tonvale::UI::ControlDarkAreaRankRewardItem>();
    }, &canvas);
    auto* item = row->GetComponent<Tonvale::UI::ControlDarkAreaRankRewardItem>();
    // Indexed by reward count: two rewards share a line of 50, an odd one takes a line of its own,
    // and one line is the minimum. Zero to two give 50, three gives 100 and five gives 150.
    const float heights[] = {50, 50, 50, 100, 100, 150, 150};
    for (int count = 0; count <= 6; ++count) {
        SCOPED_TRACE(count);
        // One row object takes the counts in turn, so its height has to be worked out anew and not
        // added to the last. Standing 3 is the end of the band from 1 to 3, which still counts as
        // inside.
        item->InitItem(&Board(), Band(0, 1, 3, count), Info({{"formatType", 0}, {"value", 3}}));
        EXPECT_FLOAT_EQ(item->RectHeight, heights[count]);
        EXPECT_TRUE(item->IsMyPosition);
    }
}

}  // namespace
