// The album result scene opened with the parameters an album's end writes, on a loopback server: the
// music and dialogue of the end state, the lamp rewards taken off the reward strip, the totals, the stage
// cards, the lamps, the level-up popups, the unlock toast and the way back to the album scene.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "features/album/AlbumLineBoxes.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/list/ControlReziAlbumItemInfo.h"
#include "features/album/list/ControlReziAlbumLamp.h"
#include "features/album/list/PopupAquaLevelUp.h"
#include "features/album/result/ControlReziAlbumResultLamp.h"
#include "features/album/result/ControlReziAlbumResultScore.h"
#include "features/album/result/ControlReziAlbumResultStage.h"
#include "features/album/result/ControlReziAlbumResultStageItem.h"
#include "features/album/result/ReziAlbumResultCounting.h"
#include "features/album/result/SceneReziAlbumResult.h"
#include "features/album/scene/ControlReziAlbumCharacterDialogue.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/gacha/PopupReward3.h"
#include "features/songs/SongWorld.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/toasts/ControlToastItem.h"
#include "frame/toasts/ToastMessageManager.h"
#include "models/album/Album.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/album/UserAlbum.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "models/items/UpdatedUserItem.h"
#include "net/ApiTestKit.h"
#include "net/ServerHosts.h"
#include "play/JudgementScript.h"
#include "play/result/ControlScrollRewardItemSimple.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Json = nlohmann::json;
using Tonvale::IngameEndState;
using Tonvale::UserConfigs;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneReziAlbumResult;
using VodiVoza::UI::SceneManager;
using VodiVoza::UI::SceneParameters;
namespace nodes = tests::nodes;

// Builds one model straight from a JSON node. The parsed document is a temporary that is gone once
// the return expression ends, so the model has to own what it reads.
template <class T>
T Read(const Json& node) {
    return T(tests::ParsedJson(node).Reader());
}

// Parses the nodes in order into a shared, unchangeable list, the form in which the user holds its
// records. An empty list gives an empty collection and not a null one.
template <class T>
Tonvale::Collection<T> Records(const std::vector<Json>& list) {
    std::vector<T> records;
    for (const Json& node : list) records.emplace_back(tests::ParsedJson(node));
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// A stage of `perfect` perfect notes at `rate` (millionths), its last combo `maxCombo`.
std::shared_ptr<Tonvale::IngameLogic> Stage(int32_t perfect, double rate, int32_t maxCombo, int32_t misses = 0) {
    // The chart holds a single note because nothing is played: the figures of the finished stage
    // are written over the logic afterwards, so the number of perfects need not match the chart.
    auto logic = std::make_shared<Tonvale::IngameLogic>(
        Tonvale::UI::ControlIngameNotePanel::ingameLogicConfig,
        std::make_shared<Tonvale::PatternMap>(tests::ChartBytes({tests::Bpm(0, 120000, 4), tests::Note(1000, 0)}), Tonvale::GameMode::NONE), 5);
    logic->SetClearScore(perfect, 0);
    // Score takes the rate in millionths, fraction included, and not the points. The points come
    // from the perfects, 100 for each in these tests: 4,000 perfects show as 400,000.
    logic->Score = rate;
    logic->MaxCombo = maxCombo;
    logic->MissCount = misses;
    return logic;
}

// One id serves as both the user item's key and the item's key, and the total and default amounts
// are equal, so a test can name a gain by two numbers.
Tonvale::Models::UpdatedUserItem Gain(int64_t itemID, int64_t amount) {
    return Read<Tonvale::Models::UpdatedUserItem>(nodes::UpdatedUserItem({{"pk", itemID}, {"ItemPk", itemID}}, {{"totalGainedAmount", amount},
                                                                                                                  {"defaultGainedAmount", amount}}));
}

// Tracks 1 to 3 (charts 10, 20, 30); album 7 of the three charts for thumbs, chart 30 hiding its cover,
// level and mode, its lamps giving 50 soft fragments, 20 fragments and a title icon. Items 501
// "fragment" and 502 "fragment.soft" are in the catalogue.
class AlbumResult : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        // The hosts are global, so they are pointed at the loopback server here and put back in
        // TearDown. Without the reset a later test would still call a server that has gone.
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        UserConfigs::Language.SetValue("en");
        UserConfigs::ReziAlbumGuideFirst.SetValue(false);
        world.AddPack(1, "pack.album", songworld::NormalPack, true, "ORIGINAL_CHARACTER", 1, false, "2024-01-01T00:00:00Z", 1);
        for (int track = 1; track <= 3; ++track) world.AddTrackWithModes(track, 1, "Album song " + std::to_string(track), {0});
        server.On("GET", "/api/album", apitest::Reply({{"userAlbums", Json::array({nodes::UserAlbum({{"AlbumPk", 7}})})},
                                                        {"unlockedUserAlbums", Json::array()}}));
        // Publish hands back the user that the rest of this method fills in, so the world's pack
        // and tracks have to be added before it.
        user = world.Publish();
        user->Token = "tok";
        user->ID = 41;
        user->Albums = Records<Tonvale::Models::Album>({nodes::Album(
            {{"pk", 7}, {"albumKey", "album.seven"}, {"type", 0}, {"finger", 0}, {"mapCount", 3}, {"mapPk1", 10}, {"mapPk2", 20}, {"mapPk3", 30},
             {"hiddenCoverMapPks", {30}}, {"hiddenDifficultyMapPks", {30}}, {"hiddenModeMapPks", {30}},
             {"lampReward1", {{"key", "fragment.soft"}, {"value", 50}}}, {"lampReward2", {{"key", "fragment"}, {"value", 20}}},
             {"lampReward3", {{"key", "icon.album"}, {"value", 1}}}, {"minPrice", 3}, {"maxPrice", 3}, {"isTemporary", false}})});
        // The player's album after the run: two lamps lit.
        user->UserAlbums = Records<Tonvale::Models::UserAlbum>(
            {nodes::UserAlbum({{"AlbumPk", 7}, {"lamp1Status", true}, {"lamp2Status", true}, {"lamp3Status", false}})});
        // Present but empty: the album has no constraints, which is not the same as a list that
        // was never loaded.
        user->AlbumPlayConstraints = Records<Tonvale::Models::AlbumPlayConstraint>({});
        // The published catalogue cannot be changed in place, so it is copied, extended with the
        // two fragment items and put back as a new list. Gains carry item ids and rewards carry
        // keys; these entries are what joins the two.
        std::vector<Tonvale::Models::Item> catalogue(user->Items->begin(), user->Items->end());
        catalogue.emplace_back(tests::ParsedJson(nodes::Item({{"pk", 501}, {"key", "fragment"}})));
        catalogue.emplace_back(tests::ParsedJson(nodes::Item({{"pk", 502}, {"key", "fragment.soft"}})));
        user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::move(catalogue));
    }
    void TearDown() override {
        Tonvale::ServerHosts::Reset();
        ApiTest::TearDown();
    }

    // What a test can vary about a finished album. The defaults describe a clear that lit its
    // first two lamps, set a record and brought no new level.
    struct Run {
        IngameEndState endState = IngameEndState::CLEAR;
        std::vector<std::shared_ptr<Tonvale::IngameLogic>> logics;
        int32_t oldLamps = 0;
        // The lamps lit by this run, not the total after it: with oldLamps = 2 and newLamps = 1
        // the album stands at three.
        int32_t newLamps = 2;
        bool newRecord = true;
        // When false the old album is left out of the parameters altogether, as opposed to being
        // passed with zeros.
        bool withOldAlbum = true;
        int32_t updatedLevel = 0;
        std::vector<Tonvale::Models::RewardItem> levelReward;
        std::vector<Tonvale::Models::UpdatedUserItem> gains;
    };
    // A cleared run of the three charts: 6,000, 4,000 and 2,000 perfects at 989,999.7, 999,999.2 and
    // 970,000.2, its last max combo 321; the album best before it 900,000 and 1,000,000 points.
    static Run Cleared() {
        Run run;
        run.logics = {Stage(6000, 989999.7, 800), Stage(4000, 999999.2, 4000), Stage(2000, 970000.2, 321)};
        run.gains = {Gain(501, 80), Gain(502, 50)};
        return run;
    }
    // Packs a run under the key names the scene looks up. The names are plain strings, so a
    // misspelt one would still compile.
    static std::shared_ptr<SceneParameters> Bag(const Run& run) {
        auto bag = SceneParameters::Create();
        bag->AddData("albumID", 7)
            .AddData("ingameLogics", run.logics)
            .AddData("endState", run.endState)
            .AddData("oldLampCount", run.oldLamps)
            .AddData("newLampCount", run.newLamps)
            .AddData("isNewRecord", run.newRecord)
            .AddData("levelReward", run.levelReward);
        if (run.withOldAlbum)
            bag->AddData("oldUserAlbum", Read<Tonvale::Models::UserAlbum>(nodes::UserAlbum(
                                             {{"AlbumPk", 7}, {"avgRate", 990000}, {"totalScore", 1000000}, {"lamp1Status", false},
                                              {"lamp2Status", false}, {"lamp3Status", false}})));
        bag->AddData("updatedLevel", run.updatedLevel).AddData("updatedUserItems", run.gains);
        return bag;
    }

    // What the reveal showed on its way, sampled each frame.
    struct Seen {
        bool levelUp = false;
        bool rewards = false;
        int toasts = 0;
        std::string toastTitle;
        // Set once the touch blocker has been seen active. Open also needs it, to tell the result
        // scene from the one that was there before.
        bool blockedMidway = false;
    };
    // Opens the scene and steps until its reveal has ended and its touches are free; the level-up and
    // reward popups are closed as the player would.
    SceneReziAlbumResult* Open(const Run& run, Seen* seen = nullptr) {
        SceneManager::SceneTo<SceneReziAlbumResult>(Bag(run));
        Seen local;
        // Callers that do not care what was shown pass nothing, and the sampling writes to a local
        // record instead, so the loop needs no null checks.
        Seen& s = seen ? *seen : local;
        bool toastOn = false;
        // The condition does work as well as waiting: on each check it notes and closes popups and
        // counts toasts before it looks at the scene. The reveal waits on those popups, so this
        // has to come ahead of the early returns.
        const bool ready = StepUntil([&] {
            if (auto* levelUp = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAquaLevelUp>()) {
                s.levelUp = true;
                // Its close button shows once its clip has played.
                if (levelUp->ButtonClose && levelUp->ButtonClose->GetGameObject().ActiveSelf()) levelUp->ButtonClose->onClick.Invoke();
            }
            if (auto* reward = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupReward3>()) {
                s.rewards = true;
                reward->Close();
            }
            if (auto* manager = Tonvale::UI::ToastMessageManager::Instance.Get()) {
                const bool on = manager->CurrentToastItemCount > 0;
                // Counts the moment a toast appears and not the frames it stays, so one toast
                // shown for many frames adds one. A second toast that overlaps the first would not
                // be counted.
                if (on && !toastOn) {
                    ++s.toasts;
                    for (auto* item : manager->GetGameObject().GetComponentsInChildren<Tonvale::UI::ControlToastItem>())
                        if (item->GetGameObject().ActiveInHierarchy() && item->TextNormal) s.toastTitle = item->TextNormal->GetText();
                }
                toastOn = on;
            }
            auto* scene = Current<SceneReziAlbumResult>();
            if (!scene || !scene->ControlPreventTouch) return false;
            if (scene->ControlPreventTouch->IsPreventActive()) {
                s.blockedMidway = true;
                return false;
            }
            // The scene before this one is unblocked too: only a scene seen blocked has opened.
            return s.blockedMidway;
        });
        // Steps on for a while after the touches are free, so that whatever is still moving can
        // settle before a test reads it.
        host.Step(40);
        // Null means the reveal did not end in time, which is why callers check the pointer before
        // anything else.
        return ready ? Current<SceneReziAlbumResult>() : nullptr;
    }

    static std::string Text(const engine::Ref<Tonvale::UI::CRichText>& text) { return text ? text->GetText() : std::string("(none)"); }
    // The scene holds the strip by a more general type. The cast result is dereferenced unchecked,
    // so a scene with another kind of strip would crash here and not fail an expectation.
    static Tonvale::UI::ControlScrollRewardItemSimple& Strip(SceneReziAlbumResult& scene) {
        return *dynamic_cast<Tonvale::UI::ControlScrollRewardItemSimple*>(scene.ControlScrollRewardItemSimple.Get());
    }
    // at() throws on an index past the list, so a wrong card number ends the test with an error
    // instead of reading stray memory.
    static Tonvale::UI::ControlReziAlbumResultStageItem& Card(SceneReziAlbumResult& scene, std::size_t i) {
        return *scene.ControlReziAlbumResultStage->ControlReziAlbumResultStageItemList.at(i);
    }
    // Counts the requests the server has had since the test began whose path is exactly this one.
    std::size_t RequestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == path) ++count;
        return count;
    }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(AlbumResult, TheEndStateChoosesTheMusicTheLinesAndWhetherTheLampsShow) {
    struct Case {
        IngameEndState state;
        const char* music;
        const char* place;
        bool lamps;
    };
    // Retry and death share the failure music and lines. The clears share one set of lines, but a
    // perfect clear has music of its own, so music and lines have to be checked apart.
    for (const Case& c : {Case{IngameEndState::RETRY, "bgm/result_fail", "result_fail", false}, Case{IngameEndState::DEAD, "bgm/result_fail", "result_fail", false},
                          Case{IngameEndState::CLEAR, "bgm/result_common", "result_clear", true},
                          Case{IngameEndState::FULLCOMBO_CLEAR, "bgm/result_common", "result_clear", true},
                          Case{IngameEndState::PERFECT_CLEAR, "bgm/result_ap", "result_clear", true}}) {
        SCOPED_TRACE(c.music + std::string(" ") + c.place);
        Run run = Cleared();
        run.endState = c.state;
        if (!c.lamps) {
            // A run below a clear: what the play end writes for it.
            run.oldLamps = run.newLamps = 0;
            run.newRecord = false;
            run.withOldAlbum = false;
        }
        Seen seen;
        SceneReziAlbumResult* scene = Open(run, &seen);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(seen.blockedMidway) << "touches are blocked while the reveal runs";
        EXPECT_EQ(SceneManager::singleton->prevBgm, c.music);
        const auto& rows = scene->ControlReziAlbumCharacterDialogue->ControlScriptItem2List;
        ASSERT_FALSE(rows.empty());
        // The row's key only has to contain the place name, so the test does not depend on which
        // of the host's lines was picked.
        EXPECT_NE(rows.front().Key.find(c.place), std::string::npos) << rows.front().Key;
        EXPECT_EQ(scene->ControlReziAlbumResultLamp->GetGameObject().ActiveSelf(), c.lamps);
        EXPECT_EQ(scene->ControlReziAlbumResultScore->RectComplete->ActiveSelf(), c.lamps);
        EXPECT_EQ(scene->ControlReziAlbumResultScore->RectFail->ActiveSelf(), !c.lamps);
        // No case here brings a new level, so the level-up popup must stay away whatever the end
        // state.
        EXPECT_FALSE(seen.levelUp);
    }
}

TEST_F(AlbumResult, TheStripShowsThreeMoreThanTheLampsReachedBeforeLessThoseThisRunLit) {
    struct Case {
        int32_t oldLamps, newLamps, shown;
    };
    // The count is 3 + old - new: 3 + 0 - 3 = 0, 3 + 2 - 1 = 4 and 3 + 0 - 0 = 3. The middle case
    // goes above 3, so the lamps reached before do raise the limit.
    for (const Case& c : {Case{0, 3, 0}, Case{2, 1, 4}, Case{0, 0, 3}}) {
        SCOPED_TRACE(std::to_string(c.oldLamps) + " and " + std::to_string(c.newLamps));
        Run run = Cleared();
        run.oldLamps = c.oldLamps;
        run.newLamps = c.newLamps;
        SceneReziAlbumResult* scene = Open(run);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(Strip(*scene).MaxItemCount, c.shown);
    }
}

TEST_F(AlbumResult, EachLampRewardIsTakenOffTheFirstGainOfItsKeyOnce) {
    const std::vector<Tonvale::Models::Item>& catalogue = *user->Items;
    struct Case {
        const char* name;
        std::vector<Tonvale::Models::RewardItem> lamps;
        std::vector<Tonvale::Models::UpdatedUserItem> gains;
        std::vector<std::pair<int64_t, int64_t>> left;  // item id, amount
    };
    // Gains are searched in order, and a soft fragment reward accepts a plain fragment gain too.
    // With the plain gain first, 80 - 50 leaves 30 and the soft gain is untouched; with the soft
    // gain first, 50 - 50 = 0 removes it. Two rewards of one key both come off the same gain: 80 -
    // 20 - 30 = 30.
    const Case cases[] = {
        {"a soft fragment reward comes off the fragment gain only", {{"fragment.soft", 50}}, {Gain(501, 80), Gain(502, 50)}, {{501, 30}, {502, 50}}},
        {"a soft fragment reward matches its own key too", {{"fragment.soft", 50}}, {Gain(502, 50), Gain(501, 80)}, {{501, 80}}},
        {"a reward equal to its gain removes the gain", {{"fragment", 80}}, {Gain(501, 80), Gain(502, 50)}, {{502, 50}}},
        {"two rewards of one key take off the same gain twice", {{"fragment", 20}, {"fragment", 30}}, {Gain(501, 80)}, {{501, 30}}},
        {"a reward without a gain leaves the list", {{"icon.album", 1}}, {Gain(501, 80)}, {{501, 80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The method edits the list it is given, and the cases are const, so it works on a copy.
        std::vector<Tonvale::Models::UpdatedUserItem> gains = c.gains;
        SceneReziAlbumResult::TakeLampRewardsOff(gains, c.lamps, catalogue);
        std::vector<std::pair<int64_t, int64_t>> left;
        for (const auto& gain : gains) left.emplace_back(gain.UserItem.ItemID, gain.ItemAmount.TotalAmount);
        EXPECT_EQ(left, c.left);
    }

    // Through the scene: the first two lamps (50 soft fragments, 20 fragments) off 80 fragments and 50 soft.
    SceneReziAlbumResult* scene = Open(Cleared());
    ASSERT_NE(scene, nullptr);
    std::vector<std::pair<std::string, int64_t>> shown;
    for (const auto& reward : Strip(*scene).RewardItemList) shown.emplace_back(reward.Key(), reward.Value);
    // Both lamp rewards come off the fragment gain, which is first in the run: 80 - 50 - 20 = 10.
    // The soft gain keeps its 50.
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int64_t>>{{"fragment", 10}, {"fragment.soft", 50}}));
}

TEST_F(AlbumResult, TheTotalsComeFromEveryStageAndTheGainsFromTheAlbumBest) {
    SceneReziAlbumResult* scene = Open(Cleared());
    ASSERT_NE(scene, nullptr);
    const auto& score = *scene->ControlReziAlbumResultScore;
    // (989,999 + 999,999 + 970,000) / 3 = 986,666; 12,000 perfects.
    EXPECT_EQ(score.avgRate, 986666);
    // Decimals past the second are cut, not rounded: 986,666 millionths is 98.6666 percent, which
    // rounding would show as 98.67.
    EXPECT_EQ(Text(score.TextRate), "98.66%");
    // 12,000 perfects at 100 points each.
    EXPECT_EQ(Text(score.TextScore), "1,200,000");
    EXPECT_EQ(Text(score.TextMaxCombo), "321") << "the last stage's max combo";
    EXPECT_TRUE(score.RectNewRecord->ActiveSelf());
    EXPECT_FALSE(score.RectPivot->ActiveSelf());
    // 986,666 - 990,000 = -3,334 millionths, or -0.3334 percent. The cut goes towards zero, so the
    // text is -0.33 and not -0.34. The points can still rise, since they are compared separately:
    // 1,200,000 - 1,000,000 = 200,000.
    EXPECT_EQ(Text(score.TextIntervalRate), "-0.33%") << "a lower average under a higher total";
    EXPECT_EQ(Text(score.TextIntervalScore), "200,000");

    // The lamps as they were before the run, then those it lit with their rewards.
    const auto& lamp = *scene->ControlReziAlbumResultLamp;
    // One reward for each lamp this run lit. The third lamp stays dark, so its reward box stays
    // hidden.
    EXPECT_EQ(lamp.RewardCount, 2);
    EXPECT_TRUE(lamp.ControlItemList[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(lamp.ControlItemList[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(lamp.RectItem[2]->ActiveSelf());
    const auto& lamps = lamp.ControlReziAlbumLamp->ImageLampList;
    EXPECT_TRUE(lamps[0]->Enabled() && lamps[1]->Enabled());
    EXPECT_FALSE(lamps[2]->Enabled());
}

TEST_F(AlbumResult, AnEmptyRunGivesZeroTotalsAndAZeroGainShowsAtOnce) {
    Run run = Cleared();
    run.endState = IngameEndState::DEAD;
    // With no stage to average or add up, the totals have to come out as 0, and the three cards of
    // the album still show a rate of 0%.
    run.logics.clear();
    run.newLamps = 0;
    SceneReziAlbumResult* scene = Open(run);
    ASSERT_NE(scene, nullptr);
    const auto& score = *scene->ControlReziAlbumResultScore;
    EXPECT_EQ(score.avgRate, 0);
    EXPECT_EQ(Text(score.TextRate), "0%");
    EXPECT_EQ(Text(score.TextScore), "0");
    EXPECT_EQ(Text(score.TextMaxCombo), "0");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Text(Card(*scene, i).TextRate), "0%");

    // 98.7659 percent is cut to 98.76. Trailing zeros are dropped, so a full rate reads 100% and
    // not 100.00%, and half a percent down reads -0.5%.
    EXPECT_EQ(Tonvale::UI::ReziAlbumResultCounting::RateText("{0}%", 987659), "98.76%");
    EXPECT_EQ(Tonvale::UI::ReziAlbumResultCounting::RateText("{0}%", 1000000), "100%");
    EXPECT_EQ(Tonvale::UI::ReziAlbumResultCounting::RateText("{0}%", -5000), "-0.5%");
}

TEST_F(AlbumResult, ACardShowsItsGradeFromTheRateRoundedUpAndAnUnplayedStageKeepsItsSecrets) {
    Run run = Cleared();
    // Two stages for an album of three charts, which leaves the third card unplayed.
    run.logics = {Stage(6000, 989999.7, 800), Stage(4000, 999999.2, 4000, 0)};
    run.endState = IngameEndState::CLEAR;
    SceneReziAlbumResult* scene = Open(run);
    ASSERT_NE(scene, nullptr);

    auto& perfect = Card(*scene, 1);
    // The grade and the text treat the same rate differently: the grade rounds 999,999.2 up to
    // 1,000,000 and gets the top rank, while the text cuts it to 99.99%.
    EXPECT_EQ(perfect.gradeIndex, 9) << "999,999.2 rounds up to a full rate";
    EXPECT_EQ(perfect.ImageRank->GetSprite(), perfect.SpriteRankList[9]);
    EXPECT_EQ(perfect.ImageRankBG->GetSprite(), perfect.SpriteRankBGPerfect);
    EXPECT_EQ(Text(perfect.TextRate), "99.99%");
    EXPECT_EQ(Text(perfect.TextScore), "400,000");
    EXPECT_TRUE(perfect.RectAllCombo->ActiveSelf()) << "a cleared stage without a miss";
    EXPECT_EQ(Text(perfect.TextTitle), "Album song 2");
    // 989,999.7 rounds up to 990,000, short of a full rate, so this card keeps the ordinary
    // background.
    EXPECT_EQ(Card(*scene, 0).ImageRankBG->GetSprite(), Card(*scene, 0).SpriteRankBGDefualt);

    auto& unplayed = Card(*scene, 2);
    EXPECT_EQ(unplayed.gradeIndex, 0);
    EXPECT_EQ(unplayed.ImageRank->GetSprite(), unplayed.SpriteRankList[0]);
    EXPECT_EQ(Text(unplayed.TextRate), "0%");
    EXPECT_EQ(Text(unplayed.TextScore), "0");
    EXPECT_FALSE(unplayed.RectAllCombo->ActiveSelf());
    EXPECT_TRUE(unplayed.isCoverHidden);
    EXPECT_EQ(unplayed.ImageCover->texture, unplayed.SpriteHiddenCover->GetTexture());
    EXPECT_EQ(Text(unplayed.TextTitle), "");
    EXPECT_TRUE(scene->ControlReziAlbumResultStage->ControlReziAlbumResultStageItemList[2]->GetGameObject().ActiveSelf());
    // The scene has more cards than this album has charts. The spare one exists and is switched
    // off, so its index is still valid.
    EXPECT_FALSE(scene->ControlReziAlbumResultStage->ControlReziAlbumResultStageItemList[3]->GetGameObject().ActiveSelf())
        << "a card past the album's charts";
}

TEST_F(AlbumResult, AStageWithoutAMissInAFailedRunGetsNoAllComboMark) {
    Run run = Cleared();
    run.endState = IngameEndState::DEAD;
    // The first stage has no miss and would earn the mark in a cleared run; the second has 4. The
    // end state of the whole run decides, not the stage alone.
    run.logics = {Stage(6000, 989999.7, 800, 0), Stage(10, 100000.0, 3, 4)};
    run.newLamps = 0;
    SceneReziAlbumResult* scene = Open(run);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(Card(*scene, 0).RectAllCombo->ActiveSelf());
    EXPECT_FALSE(Card(*scene, 0).isAllCombo);
}

TEST_F(AlbumResult, OnlyANewLevelOpensTheLevelUpAndItsRewardsFollowWhenThereAreAny) {
    struct Case {
        const char* name;
        int32_t level;
        bool withRewards;
        bool levelUp;
        bool rewards;
    };
    // Level 0 stands for no new level and holds back the rewards as well, even when there are
    // some. With a new level, the reward popup opens only if the list has something in it.
    for (const Case& c : {Case{"no new level, whatever the rewards", 0, true, false, false}, Case{"a new level without rewards", 2, false, true, false},
                          Case{"a new level with rewards", 2, true, true, true}}) {
        SCOPED_TRACE(c.name);
        Run run = Cleared();
        run.updatedLevel = c.level;
        if (c.withRewards) run.levelReward = {Tonvale::Models::RewardItem("fragment", 100)};
        Seen seen;
        SceneReziAlbumResult* scene = Open(run, &seen);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(seen.levelUp, c.levelUp);
        EXPECT_EQ(seen.rewards, c.rewards);
    }
}

TEST_F(AlbumResult, ASavedUnlockGivesOneToastAndStaysForTheAlbumScene) {
    Seen none;
    // A first run with nothing saved gives the baseline of no toast, so the one counted later can
    // only come from the saved id.
    ASSERT_NE(Open(Cleared(), &none), nullptr);
    EXPECT_EQ(none.toasts, 0);

    Tonvale::Helper::ReziAlbumHelper::SaveUnlockAlbumIDs({7});
    ASSERT_EQ(Tonvale::Helper::ReziAlbumHelper::GetUnlockAlbumIDList(), std::vector<int32_t>{7});
    Seen seen;
    ASSERT_NE(Open(Cleared(), &seen), nullptr);
    EXPECT_EQ(seen.toasts, 1);
    EXPECT_EQ(seen.toastTitle, Tonvale::L::Get("popup.unlockalbum.title"));
    // Showing the toast must not use up the saved list, because the album scene reads it
    // afterwards.
    EXPECT_EQ(Tonvale::Helper::ReziAlbumHelper::GetUnlockAlbumIDList(), std::vector<int32_t>{7});
}

TEST_F(AlbumResult, OKReturnsToTheAlbumWithoutAskingForTheAlbumsAgain) {
    UserConfigs::AlbumShowChallengeMode.SetValue(false);
    // The album list opens at this id, so the last check can expect album 7 to be the current one.
    UserConfigs::AlbumListTargetID.SetValue(7);
    SceneReziAlbumResult* scene = Open(Cleared());
    ASSERT_NE(scene, nullptr);
    const std::string shot = tests::TestFolders::Root() + "/album-result.png";
    EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(shot));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/album-result.png");

    scene->ButtonOK->onClick.Invoke();
    // Waits for more than the scene: its current album has to be set and its touches free, so a
    // request made while it opens would already be counted below.
    ASSERT_TRUE(StepUntil([] {
        auto* album = Current<Tonvale::UI::SceneReziAlbum>();
        return album && album->currentAlbumItemInfo && !album->ControlPreventTouch->IsPreventActive();
    }));
    // The server has an answer ready for this path, so a needless request would succeed unnoticed.
    // Counting the requests is what would reveal it.
    EXPECT_EQ(RequestsTo("/api/album"), 0u);
    EXPECT_EQ(Current<Tonvale::UI::SceneReziAlbum>()->currentAlbumItemInfo->Album->AlbumID, 7);
}

TEST_F(AlbumResult, TheBackKeyReturnsToTheAlbumAsOKDoes) {
    UserConfigs::AlbumShowChallengeMode.SetValue(false);
    UserConfigs::AlbumListTargetID.SetValue(7);
    SceneReziAlbumResult* scene = Open(Cleared());
    ASSERT_NE(scene, nullptr);
    // Goes in through the keyboard instead of the button's click event, so the route from the key
    // to the scene is tested too.
    host.TapKey(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneReziAlbum>() != nullptr; }));
}

// Every line the host may say on a cleared or a failed result stands whole in its box once typed, in
// every language.
TEST_F(AlbumResult, EveryLineOfTheHostStandsWholeInItsBox) {
    // The size of the surface decides how wide the boxes are and where lines break, so it is fixed
    // before the scene opens.
    engine::Screen::SetSurface(1920, 1080, 96.0f);
    // The handler does nothing, so a resolution the game asks for is not passed on through it.
    engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
    SceneReziAlbumResult* scene = Open(Cleared());
    ASSERT_NE(scene, nullptr);
    // Both sets of lines are tried on the one scene, although it was opened as a clear: the place
    // name passed here selects the lines, so no second run is needed for the failure ones.
    for (const char* place : {"result_clear", "result_fail"})
        albumlines::ExpectEveryLineStandsWholeInItsBox(host, *scene->ControlReziAlbumCharacterDialogue, place);
}

}  // namespace
