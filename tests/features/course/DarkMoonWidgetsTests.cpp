/*
 * Drives the parts of the dark moon page one at a time: the reward strip, the rerun shop, the
 * random play popup, the special card, the number texts and the ranking panel. The scene is built
 * from its template but not entered, so the tests set the models on the user themselves and then
 * call a widget's setup or press its button. The effects are read from the widget's objects, from
 * the popup on top and from the requests that reached the scripted server. Request counts are
 * cleared just before the action under test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "features/course/SceneDarkMoon.h"
#include "features/course/darkmoon/ControlDarkMoonAchievReward.h"
#include "features/course/darkmoon/ControlDarkMoonRank.h"
#include "features/course/darkmoon/ControlDarkMoonRankItem.h"
#include "features/course/darkmoon/ControlDarkMoonRerunItem.h"
#include "features/course/darkmoon/ControlDarkMoonSpecialStage.h"
#include "features/course/darkmoon/DarkMoonDisplay.h"
#include "features/course/darkmoon/DarkMoonTemplates.h"
#include "features/course/darkmoon/PopupDarkMoonRandomPlay.h"
#include "features/course/darkmoon/PopupDarkMoonRerunShop.h"
#include "features/gacha/PopupReward3.h"
#include "features/songs/SongWorld.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "models/course/DarkMoon.h"
#include "models/course/UserDarkMoon.h"
#include "net/ApiTestKit.h"
#include "play/field/screen/ControlGameLoadingProgressItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Json = nlohmann::json;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneDarkMoon;
namespace nodes = tests::nodes;

Json Line(const char* key, int64_t value) { return {{"key", key}, {"value", value}}; }

// Fields that are not given keep the node's defaults. Among them is pk 1, which the reward request
// below sends as darkmoonPk.
std::shared_ptr<Tonvale::Models::DarkMoon> MakeDarkMoon(const Json& fields, bool isThumb = true) {
    return std::make_shared<Tonvale::Models::DarkMoon>(tests::ParsedJson(nodes::DarkMoon(fields)).Reader(), isThumb);
}
std::shared_ptr<Tonvale::Models::UserDarkMoon> MakeProgress(const Json& fields) {
    return std::make_shared<Tonvale::Models::UserDarkMoon>(tests::ParsedJson(nodes::UserDarkMoon(fields)).Reader());
}

// The scene's template built aside, not as the current scene, so that its widgets can be driven one by one;
// charts 11 (mode 0), 12 (mode 1, not released), 13 (mode 3, the dark moon's own stage) and 77 (mode 0).
class DarkMoonWidgets : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        world.AddPack(1, "pack.one");
        world.AddTrack(1, 1, "Moon");
        world.AddMap(11, 1, 0, 5);
        // The last argument is the chart's state, and 0 leaves it unreleased. It is the one chart
        // of mode 1, so that mode has nothing to play.
        world.AddMap(12, 1, 1, 6, true, false, 0);
        world.AddMap(13, 1, 3, 8);
        // The rerun track and its chart 77 are not owned, otherwise the shop would have nothing to
        // sell.
        world.AddTrack(7, 1, "Rerun", false);
        world.AddMap(77, 7, 0, 9, false);
        user = world.Publish();
        user->Token = "tok";
        metaData = std::make_shared<Tonvale::MetaData>();
        metaData->DarkmoonRerunPurchaseCostKey = "fragment";
        // A price of 0 lets the purchase test get through without giving the player any currency.
        // The test for too little currency raises it.
        metaData->DarkmoonRerunPurchaseCostValue = 0;
        metaData->DarkMoonRandomPlayCostKey = "fragment";
        Tonvale::Global::SetMetaData(metaData);
        // Three stages share chart 11, and chart 13 is both the fourth stage and the special
        // stage. The three reward lines are what makes the strip visible.
        darkMoon = MakeDarkMoon({{"defaultMapPk1", 11}, {"defaultMapPk2", 11}, {"defaultMapPk3", 11}, {"defaultMapPk4", 13},
                                 {"specialMapPk", 13},
                                 {"achievRewardItems", Json::array({Line("fragment", 1), Line("fragment", 2),
                                                                    Line("fragment", 3)})}});
        user->DarkMoonThumb = darkMoon;
        user->IsDarkMoonThumbReleased = true;
        user->UserDarkMoonThumb = MakeProgress({});
        engine::GameObject& canvas = uikit::MakeCanvas();
        // The template is built with a callback that adds the scene component first and then lets
        // BuildSceneDarkMoon create the widgets and connect them to its fields. Nothing is loaded
        // from the server on this path.
        engine::Build("DarkMoonAside", [this](engine::GameObject& object) {
            object.AddComponent<engine::RectTransform>();
            scene = &object.AddComponent<SceneDarkMoon>();
            Tonvale::UI::BuildSceneDarkMoon(object, *scene);
        }, &canvas);
    }
    template <class T>
    T* Top() {
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<Tonvale::MetaData> metaData;
    std::shared_ptr<Tonvale::Models::DarkMoon> darkMoon;
    // The game object owns the scene; this pointer is set while the template is built in SetUp.
    SceneDarkMoon* scene = nullptr;
};

// Step 1 lies at the start of the bar and adds nothing; steps 2 and 3 add 0.5 each, whether or not
// the steps before them were reached. Step 3 alone therefore gives 0.5, but with the marker on the
// last position.
TEST_F(DarkMoonWidgets, TheAchievementBarFillsByHalfForStepsTwoAndThreeAndMarksTheLastReached) {
    struct Case {
        const char* name;
        int32_t stage1, stage3, special;
        float fill;
        int marker;  // -1: none
    };
    const Case cases[] = {
        {"only step 1", 900000, 0, 0, 0.0f, -1},
        {"steps 1 and 2", 900000, 900000, 0, 0.5f, 1},
        {"step 3 only", 0, 0, 900000, 0.5f, 2},
        {"all three", 900000, 900000, 900000, 1.0f, 2},
    };
    auto& strip = *scene->ControlDarkMoonAchievReward;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The received flags are all false, so the fill can come from the reached steps alone.
        user->UserDarkMoonThumb = MakeProgress({{"defaultBestRate1", c.stage1}, {"defaultBestRate3", c.stage3}, {"specialBestRate", c.special},
                                                {"achievReward1State", false}, {"achievReward2State", false}, {"achievReward3State", false}});
        // The same strip is set up for case after case, so Setup must also undo what the last case
        // left, such as an old marker.
        strip.Setup(true);
        EXPECT_TRUE(strip.RectMainRoot->ActiveSelf());
        EXPECT_FLOAT_EQ(strip.ImageProgress->FillAmount(), c.fill);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(strip.ControlGameLoadingProgressItemList[static_cast<std::size_t>(i)]->RectCurentPosition->GetGameObject().ActiveSelf(),
                      i == c.marker) << "marker " << i;
    }
    // Without reward lines the strip is hidden.
    user->DarkMoonThumb = MakeDarkMoon({{"achievRewardItems", Json::array()}});
    // The strip was visible until here, so this shows that Setup hides it again, not that it
    // merely starts out hidden.
    strip.Setup(true);
    EXPECT_FALSE(strip.RectMainRoot->ActiveSelf());
}

TEST_F(DarkMoonWidgets, AReceivedStepSendsNothingAndAReachedOneIsReceivedAndShown) {
    user->UserDarkMoonThumb = MakeProgress({{"defaultBestRate1", 900000}, {"achievReward1State", true}, {"defaultBestRate3", 900000},
                                            {"achievReward2State", false}});
    auto& strip = *scene->ControlDarkMoonAchievReward;
    strip.Setup(true);
    server.On("POST", "/api/darkmoon/receiveachievreward", apitest::Reply(Json::object()));
    // Clearing comes after Setup so that the count below covers the button presses alone.
    server.ClearRequests();
    strip.ButtonReciveFirstReward->onClick.Invoke();
    strip.ButtonReciveThirdReward->onClick.Invoke();
    // These frames let a request sent by mistake arrive before the count is read.
    host.Step(10);
    EXPECT_EQ(server.RequestCount(), 0u) << "received and locked steps";
    strip.ButtonReciveSeconRewardd->onClick.Invoke();
    // Waiting for the popup as well as the request shows that the reward is presented after the
    // server has accepted it.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1 && PopupManager::Count() == 1; }));
    // The server counts steps from 1, while the helper's reward index starts at 0: the second
    // button has index 1 and sends step 2.
    EXPECT_EQ(server.LastRequest().FormFields, (tests::TextPairs{{"darkmoonPk", "1"}, {"isThumb", "1"}, {"step", "2"}}));
}

TEST_F(DarkMoonWidgets, ARerunPurchasePostsTheChartOnceAndTheShopShowsOneItemAnId) {
    // Slots of 0 are left out, so just one of the shop's three item views is filled.
    user->UserDarkMoonThumb = MakeProgress({{"rerunMapPk1", 77}, {"rerunMapPk2", 0}, {"rerunMapPk3", 0}});
    server.On("POST", "/api/darkmoon/purchasererunmap", apitest::Reply(Json::object()));
    auto shop = PopupManager::ShowPopupAsync<Tonvale::UI::PopupDarkMoonRerunShop>(Tonvale::UI::PopupDarkMoonRerunShopArgs(true), false,
                                                                                 VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // The shop's pictures come from the loopback content host: the wait awaits their replies.
    ASSERT_TRUE(StepUntil([this] {
        auto* popup = Top<Tonvale::UI::PopupDarkMoonRerunShop>();
        return popup && !popup->ControlPreventTouch->IsPreventActive();
    }));
    auto* popup = Top<Tonvale::UI::PopupDarkMoonRerunShop>();
    // The three views exist whatever the progress holds. Those without a chart are switched off,
    // not removed.
    ASSERT_EQ(popup->ControlDarkMoonRerunItemList.size(), 3u);
    EXPECT_TRUE(popup->ControlDarkMoonRerunItemList[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ControlDarkMoonRerunItemList[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ControlDarkMoonRerunItemList[2]->GetGameObject().ActiveSelf());
    auto& item = *popup->ControlDarkMoonRerunItemList[0];
    EXPECT_EQ(item.TextTitle->GetText(), "Rerun");
    EXPECT_TRUE(item.ButtonPurchase->GetGameObject().ActiveSelf()) << "not owned";
    // The shop has been opened by now, and the count must cover the purchase alone.
    server.ClearRequests();
    item.ButtonPurchase->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
    EXPECT_EQ(server.LastRequest().Path, "/api/darkmoon/purchasererunmap");
    // The request names the chart and nothing else; the price is not sent along.
    EXPECT_EQ(server.LastRequest().FormFields, (tests::TextPairs{{"mapPk", "77"}}));
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupReward3>() != nullptr; }));
    Top<Tonvale::UI::PopupReward3>()->Close();
    // The shop stayed open below the reward popup, so popup is still valid for the call that
    // follows.
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupDarkMoonRerunShop>() != nullptr; }));
    // The back key leaves the shop open.
    popup->ClosePopup();
    host.Step(5);
    EXPECT_NE(Top<Tonvale::UI::PopupDarkMoonRerunShop>(), nullptr);
}

TEST_F(DarkMoonWidgets, NotEnoughRerunCurrencyIsToldBeforeAnyRequest) {
    // The player holds less than 100 of this currency, so the purchase has to stop at the client's
    // own check.
    metaData->DarkmoonRerunPurchaseCostValue = 100;
    user->UserDarkMoonThumb = MakeProgress({{"rerunMapPk1", 77}});
    engine::GameObject& canvas = uikit::MakeCanvas("Items");
    Tonvale::UI::ControlDarkMoonRerunItem* item = nullptr;
    // The item is built bare, without its template or a shop around it. Setting mapID by hand is
    // enough for PurchaseAsync to get as far as the price check.
    engine::Build("Item", [&item](engine::GameObject& object) {
        object.AddComponent<engine::RectTransform>();
        item = &object.AddComponent<Tonvale::UI::ControlDarkMoonRerunItem>();
    }, &canvas);
    item->mapID = 77;
    server.ClearRequests();
    // The purchase may be waiting for its alert to be closed and then does not finish within the
    // limit. An open alert is accepted in place of a finished task.
    ASSERT_TRUE(RunTask(item->PurchaseAsync(), 30) || Top<Tonvale::UI::PopupAlert>());
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), Tonvale::L::Get("popup.notenoughmoney.etc", "fragment"));
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(DarkMoonWidgets, RandomPlayModeButtonsAreEnabledExactlyForModesWithAPlayableChart) {
    // The handle is kept because the popup's result is read from it after the popup has closed.
    auto random = PopupManager::ShowPopupAsync<Tonvale::UI::PopupDarkMoonRandomPlay>(Tonvale::UI::PopupDarkMoonRandomPlayArgs(true), true,
                                                                                     VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupDarkMoonRandomPlay>() != nullptr; }));
    auto* popup = Top<Tonvale::UI::PopupDarkMoonRandomPlay>();
    ASSERT_EQ(popup->ButtonModeList.size(), 8u);
    for (std::size_t mode = 0; mode < popup->ButtonModeList.size(); ++mode) {
        // A button looks at whether the mode has a playable chart, not at whether one is left once
        // the stage charts are taken out. Mode 3 is therefore enabled although a draw in it must
        // fail.
        SCOPED_TRACE(mode);
        // Mode 0 has the owned chart 11, mode 3 the stage chart 13; mode 1's chart is not released.
        EXPECT_EQ(popup->ButtonModeList[mode]->Interactable(), mode == 0 || mode == 3);
    }
    EXPECT_TRUE(popup->RectThumb->ActiveSelf());
    EXPECT_FALSE(popup->RectMulti->ActiveSelf());
    // An enabled mode whose only chart is a stage chart draws nothing and pays nothing.
    server.ClearRequests();
    // The draw finds no chart, and that has to be noticed before anything is paid: the player sees
    // an alert and no request goes out.
    popup->OnClickSelectMode(3);
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), Tonvale::L::Get("popup.darkmoon.nonedifficulty"));
    EXPECT_EQ(server.RequestCount(), 0u);
    Top<Tonvale::UI::PopupAlert>()->Close();
    // The popup remains open after the alert, so the player can choose another mode.
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupDarkMoonRandomPlay>() != nullptr; }));
    // The back key closes it without a result.
    popup->ClosePopup();
    ASSERT_TRUE(StepUntil([&] { return random.IsFinished(); }));
    // The handle still gives access to the popup after it has closed, which is how a caller learns
    // whether a mode was chosen.
    ASSERT_NE(random.Popup(), nullptr);
    EXPECT_FALSE(random.Popup()->Result);
}

// The picture index is the number of stages at the required rate, in whatever order they were
// reached: stages 1 and 3 give 2, so the third sprite is shown. With four the album takes the
// moon's place.
TEST_F(DarkMoonWidgets, TheSpecialCardFillsItsMoonUntilAllFourStagesReachTheRate) {
    metaData->DarkmoonRequiredRate = 950000;
    auto& special = *scene->ControlDarkMoonSpecialStage;
    struct Case {
        const char* name;
        int32_t rates[4];
        bool unlocked;
        std::size_t sprite;
    };
    const Case cases[] = {
        {"none", {0, 0, 0, 0}, false, 0},
        {"two", {950000, 0, 960000, 0}, false, 2},
        {"four", {950000, 950000, 950000, 999999}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->UserDarkMoonThumb = MakeProgress({{"defaultBestRate1", c.rates[0]}, {"defaultBestRate2", c.rates[1]},
                                                {"defaultBestRate3", c.rates[2]}, {"defaultBestRate4", c.rates[3]},
                                                {"specialBestRate", 987659}, {"specialBestScore", 0}, {"specialClearCount", 1}});
        ASSERT_TRUE(RunTask(special.SetupAsync(darkMoon)));
        EXPECT_EQ(special.RectAlbum->ActiveSelf(), c.unlocked);
        EXPECT_EQ(special.RectMoon->ActiveSelf(), !c.unlocked);
        // The moon is hidden once the stage is unlocked, so the sprite given in the last case is
        // not looked at.
        if (!c.unlocked) {
            EXPECT_EQ(special.ImageMoon->GetSprite(), special.SpriteStepList[c.sprite]);
        }
        // 987659 is 98.7659%, which is cut to 98.76 and not rounded up to 98.77.
        EXPECT_EQ(special.TextBestRate->GetText(), "98.76%");
        EXPECT_EQ(special.TextBestScore->GetText(), "0");
        EXPECT_EQ(special.TextClearCount->GetText(), "1/4");
    }
}

TEST_F(DarkMoonWidgets, RatesDropTheDigitsPastTheSecondDecimalAndScoresOfZeroRead0) {
    using Tonvale::UI::DarkMoonDisplay::BestRateText;
    using Tonvale::UI::DarkMoonDisplay::BestScoreText;
    // There are 10000 units to a percent. Cutting keeps a rate just below a border from being
    // shown as if it had reached it.
    EXPECT_EQ(BestRateText(0), "0.00%");
    EXPECT_EQ(BestRateText(1000000), "100.00%");
    EXPECT_EQ(BestRateText(987659), "98.76%");
    EXPECT_EQ(BestScoreText(0), "0");
    // Scores are grouped in thousands.
    EXPECT_EQ(BestScoreText(1234567), "1,234,567");
}

// ---- The ranking panel ----

TEST_F(DarkMoonWidgets, TheRankingShowsTheOwnStandingTheTopListAndItsBadgesOfTheMode) {
    // The panel is the same object throughout, so each case also shows that texts and rows from
    // the one before are replaced.
    auto& rank = *scene->ControlDarkMoonRank;
    struct Case {
        const char* name;
        Json reply;
        std::string myRank;
        std::string myScore;
    };
    // formatType decides how value is read: 1 shows 5 as the percentage 5.00, 0 shows 3 as a rank.
    // Without an own ranking the texts are "-" and "0". A topRankings that is not a list must be
    // tolerated and must not lose the own standing.
    const Case cases[] = {
        {"no own ranking", {{"topRankings", Json::array({nodes::RankingDarkMoon({})})}}, "-", "0"},
        {"a top percentage", {{"topRankings", "not a list"}, {"ranking", nodes::RankingDarkMoon({{"bestTotalScore", 0}})}, {"formatType", 1}, {"value", 5}},
         Tonvale::L::Get("scene.darkarea.seasontoprate", "5.00"), "0"},
        {"a rank", {{"topRankings", Json::array()}, {"ranking", nodes::RankingDarkMoon({{"bestTotalScore", 12345}})}, {"formatType", 0}, {"value", 3}},
         Tonvale::L::Get("scene.darkarea.seasonrank", 3), "12,345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is scripted again for each case, and the newest reply is the one served.
        server.On("GET", "/api/darkmoon/thumb/ranking", apitest::Reply(c.reply));
        server.ClearRequests();
        ASSERT_TRUE(RunTask(rank.SetupRankingAsync(darkMoon)));
        ASSERT_EQ(server.RequestCount(), 1u);
        EXPECT_EQ(server.LastRequest().Path, "/api/darkmoon/thumb/ranking");
        EXPECT_EQ(rank.rankRewardKey, "thumb");
        EXPECT_TRUE(rank.RectMainRoot->ActiveSelf());
        EXPECT_FALSE(rank.ControlPreventTouch->IsPreventActive());
        EXPECT_EQ(rank.TextMyRank->GetText(), c.myRank);
        EXPECT_EQ(rank.TextMyScore->GetText(), c.myScore);
        // Closing the panel between cases makes the check for the open panel mean something the
        // next time round.
        ASSERT_TRUE(RunTask(rank.BackRankingAsync()));
        EXPECT_FALSE(rank.RectMainRoot->ActiveSelf());
    }
    const std::size_t views = rank.rankingDarkMoonItemList.size();
    EXPECT_GT(views, 0u);
    // The rows made once stay; the first row of a list shows its place and score.
    server.On("GET", "/api/darkmoon/multi/ranking",
              apitest::Reply({{"topRankings", Json::array({nodes::RankingDarkMoon({{"bestTotalScore", 4000}}),
                                                           nodes::RankingDarkMoon({{"bestTotalScore", 0}})})}}));
    // The mode of the dark moon passed in chooses both the request path and the reward key; the
    // scene's own mode plays no part.
    ASSERT_TRUE(RunTask(rank.SetupRankingAsync(MakeDarkMoon({}, false))));
    EXPECT_EQ(rank.rankRewardKey, "multi");
    // An unchanged count shows that the rows were reused and not added to on the second opening.
    EXPECT_EQ(rank.rankingDarkMoonItemList.size(), views);
    std::vector<std::pair<std::string, std::string>> shown;
    // Rows kept for reuse may be inactive or hold no ranking, so they are skipped. The place shown
    // is the position in the list counted from 1, and a score of 0 still gets a row.
    for (const auto& row : rank.rankingDarkMoonItemList)
        if (row && row->GetGameObject().ActiveSelf() && row->RankingDarkMoon) shown.emplace_back(row->TextRank->GetText(), row->TextScore->GetText());
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"1", "4,000"}, {"2", "0"}}));
}

TEST_F(DarkMoonWidgets, AFailedRankingRequestAlertsAndLeavesThePanelClosed) {
    auto& rank = *scene->ControlDarkMoonRank;
    server.On("GET", "/api/darkmoon/thumb/ranking", apitest::Reply(Json::object(), 500));
    // The task is started without waiting for its end, because it stays open until the alert is
    // closed further down. Waiting for it here would run into the time limit.
    engine::TaskHandle open = engine::Run(rank.SetupRankingAsync(darkMoon));
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    // The panel must not be visible behind the alert, since there is no ranking to show in it.
    EXPECT_FALSE(rank.RectMainRoot->ActiveSelf());
    Top<Tonvale::UI::PopupAlert>()->Close();
    ASSERT_TRUE(StepUntil([&] { return open.IsDone(); }));
    EXPECT_FALSE(rank.RectMainRoot->ActiveSelf());
    // The blocker has to be released on the failure path as well, or the page would take no more
    // input.
    EXPECT_FALSE(rank.ControlPreventTouch->IsPreventActive());
}

}  // namespace
