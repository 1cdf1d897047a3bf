// The lottery's presentation on the test clock with scripted prizes: the result cards one by one with
// continue taps and the skip to the next SS, the disguised card's upgrade, the spin's climb, the bonus
// popups, and the grid with its bottom bar.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "features/gacha/PopupReward3.h"
#include "features/gacha/lottery/ControlGachaCardResult.h"
#include "features/gacha/lottery/ControlGachaMain.h"
#include "features/gacha/lottery/ControlGachaResult.h"
#include "features/gacha/lottery/ControlGachaUI.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/GachaBonusItem.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/SelectedGachaItemInfo.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/SlidingRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using namespace Tonvale::UI;
namespace Models = Tonvale::Models;
using Tonvale::GachaGradeUI;
using Tonvale::GachaVariableType;
using Models::RewardItem;
using VodiVoza::UI::SceneManager;

// SetUp stores a silent clip in the sfx pool under each of these paths. A path has to match the
// key the code under test looks up, so a sound added to the presentation belongs here too.
constexpr const char* kSounds[] = {
    "sfx/sfx_gacha_card_open_start", "sfx/sfx_gacha_card_open_end_grade1", "sfx/sfx_gacha_card_open_end_grade2",
    "sfx/sfx_gacha_card_open_special", "sfx/sfx_gacha_cardupgrade", "sfx/sfx_gacha_card_open_skippable", "sfx/sfx_gacha_finish",
    "sfx/sfx_gacha_card_ready_one", "sfx/sfx_gacha_card_ready_ten", "sfx/sfx_gacha_card_take_one", "sfx/sfx_gacha_card_take_ten",
    "sfx/sfx_gacha_rotation", "sfx/sfx_gacha_finishbomb", "sfx/sfx_gacha_glow_grade0", "sfx/sfx_gacha_glow_grade1",
    "sfx/sfx_gacha_glow_grade2", "sfx/sfx_gacha_glow_grade3", "sfx/sfx_gacha_rotation_grade1to2"};

// A null component counts as not shown, and so does an active object under an inactive parent.
bool Shown(const engine::Component* component) { return component && component->GetGameObject().ActiveInHierarchy(); }

// A signed-in player, one general lottery whose prizes are "b", "a", "s", "ss" and "ss.char" (their
// grades), and the lottery's presentation on the current scene.
class LotteryPresentation : public accounttest::AccountPopupTest {
protected:
    // The base SetUp comes first because everything below works on its user, host and current
    // scene. The records are filled in before the screen is instantiated and before a test calls
    // InitAsync.
    void SetUp() override {
        AccountPopupTest::SetUp();
        using tests::nodes::Records;
        // These keys are what the itemKey fields of the prizes below refer to. The one prize key
        // without a row here is rootcharacter.oruna, which the character view test uses.
        user->Items = Records<Models::Item>(R"([
            {"pk": 1, "key": "fragment"}, {"pk": 2, "key": "darkmatter"}, {"pk": 3, "key": "gachaticket.basic"},
            {"pk": 4, "key": "energy.green"}, {"pk": 5, "key": "candy"}, {"pk": 6, "key": "starbit.default"}])",
                                            tests::nodes::Item);
        // Tests choose a lottery by its index in this list, not by pk: index 0 is gacha.first, and
        // index 1 is gacha.step with gachaType 1.
        user->Gachas = Records<Models::Gacha>(R"([{"pk": 1, "key": "gacha.first", "starBitItemKey": "starbit.default"},
            {"pk": 2, "key": "gacha.step", "gachaType": 1, "starBitItemKey": "starbit.default"}])",
                                              tests::nodes::Gacha);
        // Grades run from 1 for B to 4 for SS, while the cards' sprite lists start at 0, so an S
        // prize (grade 3) uses sprite 2 and an SS prize sprite 3. The starbit row has a
        // starBitItemAmount of 0 on purpose for the chip text test.
        user->Gachaitems = Records<Models::GachaItem>(R"([
            {"pk": 1, "key": "b", "grade": 1, "itemKey": "fragment", "itemAmount": 100},
            {"pk": 2, "key": "a", "grade": 2, "itemKey": "darkmatter", "itemAmount": 5},
            {"pk": 3, "key": "s", "grade": 3, "itemKey": "gachaticket.basic", "itemAmount": 1},
            {"pk": 4, "key": "ss", "grade": 4, "itemKey": "energy.green", "itemAmount": 1},
            {"pk": 5, "key": "a2", "grade": 2, "itemKey": "candy", "itemAmount": 3},
            {"pk": 6, "key": "root", "grade": 4, "itemKey": "rootcharacter.oruna", "itemAmount": 1},
            {"pk": 7, "key": "starbit", "grade": 1, "itemKey": "fragment", "itemAmount": 100, "starBitItemAmount": 0}])",
                                                      tests::nodes::GachaItem);
        // Each clip is 480 zero samples of mono sound at 48000 Hz, which makes 10 ms of silence.
        for (const char* path : kSounds)
            SceneManager::GetSfxsPool()[path] = engine::AudioClip::FromSamples(std::vector<float>(480, 0.0f), 1, 48000, path);
        engine::GameObject& scene = Current<frametest::SceneAlpha>()->GetGameObject();
        screen = engine::TemplateRegistry::Main().Instantiate("ControlGachaUI", &scene);
        // A fatal assertion leaves SetUp here, before the screen is dereferenced below.
        ASSERT_TRUE(screen);
        if (auto* rect = engine::RectTransformOf(*screen)) rect->Stretch();
        result = screen->GetComponentInChildren<ControlGachaResult>();
        spin = screen->GetComponentInChildren<ControlGachaMain>();
        ASSERT_TRUE(result && spin);
        host.Step();
    }

    // The results of those prizes, each of amount 1 unless `amounts` gives its amount.
    static std::vector<Models::SelectedGachaItemInfo> Drawn(const std::vector<std::string>& keys, const std::vector<int>& amounts = {}) {
        std::vector<Models::SelectedGachaItemInfo> infos;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Amounts pair with keys by position, and a list that is too short is filled up with
            // 1: three keys with amounts {100, 5} give 100, 5 and 1.
            const int amount = i < amounts.size() ? amounts[i] : 1;
            // The star bit flag is false for each result built here; a test that needs a star bit
            // sets IsStarBit on the returned record before handing it to PrepareDrawn.
            const nlohmann::json node = {{"gachaItemKey", keys[i]}, {"amount", amount}, {"isStarBit", false}};
            infos.emplace_back(tests::ParsedJson(node));
        }
        return infos;
    }
    // Uses the first lottery, since PrepareDrawn's gachaIndex stays at 0. It only initialises the
    // cards; the test then starts an animation or asks for the grid itself.
    void Prepare(const std::vector<std::string>& keys, GachaVariableType variable = GachaVariableType::NONE,
                 std::vector<RewardItem> bonus = {}, const std::vector<int>& amounts = {}) {
        PrepareDrawn(Drawn(keys, amounts), variable, std::move(bonus));
    }
    void PrepareDrawn(std::vector<Models::SelectedGachaItemInfo> infos, GachaVariableType variable = GachaVariableType::NONE,
                      std::vector<RewardItem> bonus = {}, int gachaIndex = 0) {
        // Initialisation is run through RunTask, so a test can read the cards on its next line. A
        // failed assertion here returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(RunTask(result->InitAsync(user->Gachas->at(static_cast<std::size_t>(gachaIndex)), std::move(infos), std::move(bonus), variable)));
    }
    // Starts the presentation and steps it until `ended` or the frame limit.
    void Start(engine::Task<void> task) {
        // Cleared for each start, because a test may run two tasks in a row, such as OpenBottomUI
        // and then CloseResultUI, and a leftover true would end the second wait at once. No frames
        // are stepped here: the caller waits on the flag with host.StepUntil.
        ended = false;
        result->StartTask(MarkTaskEnded(std::move(task), &ended));
    }
    // The card index equals the position of its prize in the list given to Prepare, so Card(2)
    // holds the third key.
    ControlGachaCardResult& Card(int index) { return *result->ControlGachaCardResultList[static_cast<std::size_t>(index)]; }
    // Both objects are needed: the tap box is already up while a card is still flying in, so on
    // its own it does not prove that the card has been revealed.
    bool WaitingAfterReveal() const { return Shown(result->RectResultSkip.Get()) && Shown(result->RectTenCardFocusSkip.Get()); }
    // Steps until a revealed card waits for the player; the index of that card, or -1 when the loop ended.
    int NextRevealed() {
        // A result of -2 means 2000 frames passed with neither a waiting card nor the end of the
        // loop. It is kept apart from -1 so that a stuck presentation does not look like a
        // finished one.
        if (!host.StepUntil([&] { return ended || WaitingAfterReveal(); }, 2000)) return -2;
        return ended ? -1 : result->cardFocusIndex;
    }
    std::vector<int> OpenedCards() {
        // The indices come out in ascending order whatever order the cards were opened in, so
        // tests can compare the list directly.
        std::vector<int> opened;
        for (int i = 0; i < static_cast<int>(result->ControlGachaCardResultList.size()); ++i)
            if (Card(i).IsCardOpened) opened.push_back(i);
        return opened;
    }

    engine::Ref<engine::GameObject> screen;
    engine::Ref<ControlGachaResult> result;
    engine::Ref<ControlGachaMain> spin;
    // Set by the MarkTaskEnded wrapper when the running task finishes. The result tests and the
    // spin tests share it, so only one task may be tracked at a time.
    bool ended = false;
};

TEST_F(LotteryPresentation, OneResultMovesToTheCentreAtScaleTwoWithoutFanOrTaps) {
    Prepare({"a"});
    EXPECT_FLOAT_EQ(result->RectCardMain->LocalScale().x, ControlGachaResult::GachaOneScale);
    EXPECT_FLOAT_EQ(result->RectCardMain->LocalPosition().y, ControlGachaResult::GachaOneLocalY);
    EXPECT_TRUE(Shown(result->RectRetryOne.Get()));
    EXPECT_FALSE(Shown(result->RectRetryTen.Get()));
    Start(result->OneCardResultAsync());
    // Latched on every frame of the wait, because a tap box that appeared and vanished again would
    // be missed by a single look at the end.
    bool tapBoxShown = false;
    ASSERT_TRUE(host.StepUntil([&] {
        tapBoxShown = tapBoxShown || Shown(result->RectTenCardFocusSkip.Get());
        return ended;
    }, 600));
    EXPECT_FALSE(tapBoxShown);
    EXPECT_FALSE(result->isTenCardMoveCircle);
    EXPECT_TRUE(Card(0).IsCardOpened);
    // The card itself ends at the origin of its parent; the enlarged scale and the vertical offset
    // checked above belong to RectCardMain.
    const engine::Vector3 at = Card(0).RectSelf->LocalPosition();
    EXPECT_NEAR(at.x, 0.0f, 0.01f);
    EXPECT_NEAR(at.y, 0.0f, 0.01f);
    // ActiveSelf reads the card's own flag, so a hidden parent cannot make this pass: the nine
    // cards without a prize must be switched off themselves.
    for (int i = 1; i < 10; ++i) EXPECT_FALSE(Card(i).GetGameObject().ActiveSelf()) << i;
}

TEST_F(LotteryPresentation, TenResultsWithoutSSTakeTenContinueTaps) {
    Prepare({"b", "a", "b", "s", "a", "b", "a2", "b", "s", "a"});
    Start(result->TenCardResultAsync());
    int taps = 0;
    for (int expected = 0; expected < 10; ++expected) {
        // Revealed cards have to come in index order, and none may be passed over; -1 and -2 fail
        // here as well.
        ASSERT_EQ(NextRevealed(), expected);
        Tap(*result->ButtonTenCardFocusSkip);
        ++taps;
    }
    // The tenth tap has no next card to bring in, so it lets the loop finish.
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 300));
    EXPECT_EQ(taps, 10);
    EXPECT_EQ(OpenedCards().size(), 10u);
    // The grid then shows every card in its place.
    result->SetTenCardResultAll();
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Shown(&Card(i))) << i;
}

TEST_F(LotteryPresentation, SkipWithoutSSEndsTheLoopAfterTheFade) {
    // The best prize here is an S, so the skip finds no SS to stop at.
    Prepare({"b", "a", "b", "s", "a", "b", "a2", "b", "s", "a"});
    Start(result->TenCardResultAsync());
    ASSERT_EQ(NextRevealed(), 0);
    Tap(*result->ButtonSkipAllAnimation);
    EXPECT_TRUE(Shown(result->ImageFade.Get()));  // the fade to black runs before the loop ends
    EXPECT_FALSE(result->isResultAnimationEnd);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 60));
    EXPECT_TRUE(result->isResultAnimationEnd);
    // The skipped cards stay closed when the loop ends; only the one revealed before the skip is
    // open.
    EXPECT_EQ(OpenedCards(), std::vector<int>{0});
}

TEST_F(LotteryPresentation, SkipWhileCardTwoWaitsPresentsTheOnlySSThenTheRest) {
    // The only SS sits at index 6, so a skip from card 2 has to jump over 3, 4 and 5.
    Prepare({"b", "a", "b", "s", "a", "b", "ss", "b", "s", "a"});
    Start(result->TenCardResultAsync());
    for (int expected : {0, 1}) {
        ASSERT_EQ(NextRevealed(), expected);
        Tap(*result->ButtonTenCardFocusSkip);
    }
    ASSERT_EQ(NextRevealed(), 2);
    Tap(*result->ButtonSkipAllAnimation);
    std::vector<int> presented;
    // Taps each waiting card onward until NextRevealed turns negative. After the SS the loop does
    // not jump again: cards 7, 8 and 9 each wait for their own tap.
    for (int next = NextRevealed(); next >= 0; next = NextRevealed()) {
        presented.push_back(next);
        Tap(*result->ButtonTenCardFocusSkip);
    }
    EXPECT_EQ(presented, (std::vector<int>{6, 7, 8, 9}));
    // Cards 3, 4 and 5 were jumped over and are still closed.
    EXPECT_EQ(OpenedCards(), (std::vector<int>{0, 1, 2, 6, 7, 8, 9}));
}

TEST_F(LotteryPresentation, SToSSCardShowsSThenUpgradesToSS) {
    Prepare({"ss"}, GachaVariableType::VARIABLE_S_TO_SS);
    ControlGachaCardResult& card = Card(0);
    EXPECT_TRUE(card.IsVariableCard);
    // The prize is an SS, but until the upgrade the card reports S and wears the S frame and back,
    // index 2 in both lists.
    EXPECT_EQ(card.GachaGradeUI, GachaGradeUI::S);
    EXPECT_EQ(card.ImageFrame->GetSprite(), card.SpriteFrameList[2]);
    EXPECT_EQ(card.ImageBackCard->GetSprite(), card.SpriteCardBackList[2]);

    Start(result->OneCardResultAsync());
    // At 60 frames a second this is 156 frames. The wipe starts after 36 and needs 150 more, so it
    // would end near frame 186, and the check falls about 30 frames before the change of grade.
    host.Step(36 + 120);  // the glide, then two seconds into the 2.5 s wipe
    EXPECT_TRUE(card.IsVariableCard);
    EXPECT_TRUE(Shown(card.RectVariable.Get()));
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 600));
    EXPECT_FALSE(card.IsVariableCard);
    EXPECT_EQ(card.GachaGradeUI, GachaGradeUI::SS);
    EXPECT_EQ(card.ImageFrame->GetSprite(), card.SpriteFrameList[3]);
}

TEST_F(LotteryPresentation, DisguisedCardEndsSSWhenTheGridOrASkipRevealsIt) {
    // Both rounds prepare the same result object, so the second one also proves that InitAsync
    // puts the disguise back on a card that was already upgraded.
    for (bool grid : {true, false}) {
        SCOPED_TRACE(grid ? "grid" : "skip");
        Prepare({"b", "a", "ss", "b", "s", "a", "b", "a2", "b", "s"}, GachaVariableType::VARIABLE_A_TO_SS);
        ControlGachaCardResult& card = Card(2);
        ASSERT_EQ(card.GachaGradeUI, GachaGradeUI::A);
        if (grid) {
            result->SetTenCardResultAll();
        } else {
            // The skip path lays out the ten cards and opens them without playing the upgrade, so
            // the true grade has to be applied directly.
            result->SetTenCard();
            result->SetOpenCard();
        }
        EXPECT_FALSE(card.IsVariableCard);
        EXPECT_EQ(card.GachaGradeUI, GachaGradeUI::SS);
        EXPECT_EQ(card.ImageFrame->GetSprite(), card.SpriteFrameList[3]);
        EXPECT_EQ(card.ImageBackground->GetSprite(), card.SpriteCardBackgroundItemList[3]);
        EXPECT_FALSE(Shown(card.RectVariable.Get()));
    }
}

TEST_F(LotteryPresentation, TwoMatchingBonusRewardsOpenTwoPopupsInTurn) {
    // The bonus row names candy and GachaItemPk 3, which is the prize "s" found at index 2 of the
    // draw below.
    user->GachaBonusItems = tests::nodes::Records<Models::GachaBonusItem>(
        R"([{"pk": 1, "itemKey": "candy", "itemAmount": 2, "GachaItemPk": 3}])", tests::nodes::GachaBonusItem);
    // Both candy rewards match the row by item key even though the second amount, 4, differs from
    // the row's 2. The fragment reward matches nothing and must open no popup.
    RewardItem first("candy", 2), other("fragment", 10), second("candy", 4);
    Prepare({"b", "a", "s", "b", "a", "b", "a2", "b", "b", "a"}, GachaVariableType::NONE, {first, other, second});
    result->SetTenCardResultAll();
    std::vector<int64_t> shown;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(host.StepUntil([] { return PopupManager::IsPopupOpend<PopupReward3>(); }, 120)) << i;
        PopupReward3* popup = PopupManager::GetPopupFromOpenPopup<PopupReward3>();
        shown.push_back(popup->RewardItemList.front().Value);
        popup->ClosePopup();
        // The first popup must be gone before the next round looks for one, otherwise that round
        // could read the same popup again and record 2 twice.
        ASSERT_TRUE(host.StepUntil([] { return !PopupManager::IsPopupOpend<PopupReward3>(); }, 300)) << i;
    }
    // Gives a wrongly opened third popup 30 frames to appear before its absence is checked.
    host.Step(30);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupReward3>());
    EXPECT_EQ(shown, (std::vector<int64_t>{2, 4}));
}

TEST_F(LotteryPresentation, ATapDuringTheFlyInSnapsTheCardAndRevealsIt) {
    Prepare({"b", "a", "b", "s", "a", "b", "a2", "b", "s", "a"});
    Start(result->TenCardResultAsync());
    ASSERT_EQ(NextRevealed(), 0);
    Tap(*result->ButtonTenCardFocusSkip);
    // Card 1 flies in; a tap in the middle of it puts it in place and opens it at once.
    ASSERT_TRUE(host.StepUntil([&] { return result->cardFocusIndex == 1 && Shown(result->RectTenCardFocusSkip.Get()); }, 120));
    host.Step(6);
    // Proves that the tap below really lands during the flight; with the card already open the
    // test would show nothing about snapping.
    ASSERT_FALSE(Card(1).IsCardOpened);
    Tap(*result->ButtonTenCardFocusSkip);
    EXPECT_TRUE(Card(1).IsCardOpened);
    const engine::Vector3 at = Card(1).RectSelf->LocalPosition();
    // The place and scale of a card that has finished its flight, read right after the tap with no
    // wait for the rest of the movement.
    EXPECT_NEAR(at.y, -1000.0f, 0.01f);
    EXPECT_NEAR(Card(1).RectMain->LocalScale().x, 1.7f, 0.001f);
}

TEST_F(LotteryPresentation, StepUpResultShowsNoDrawAgainAndClosingSendsTheCardsUp) {
    // Index 1 selects gacha.step, the lottery of gachaType 1, for which neither draw-again button
    // may be shown.
    PrepareDrawn(Drawn({"b", "a", "b", "s", "a", "b", "a2", "b", "s", "a"}), GachaVariableType::NONE, {}, 1);
    result->SetTenCardResultAll();
    Start(result->OpenBottomUI());
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 300));
    EXPECT_FALSE(Shown(result->RectRetryOne.Get()));
    EXPECT_FALSE(Shown(result->RectRetryTen.Get()));
    std::vector<float> before;
    // Taken after the bottom bar has finished, so the difference below measures the closing
    // movement alone.
    for (int i = 0; i < 10; ++i) before.push_back(Card(i).RectSelf->LocalPosition().y);
    Start(result->CloseResultUI());
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 300));
    EXPECT_FALSE(Shown(result->RectMain.Get()));
    // Each card is compared with its own starting height, so both rows must rise by the same 980
    // units.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(Card(i).RectSelf->LocalPosition().y - before[static_cast<std::size_t>(i)], 980.0f, 0.5f) << i;
}

TEST_F(LotteryPresentation, RootCharacterPrizeShowsTheCharacterView) {
    Prepare({"root"});
    ControlGachaCardResult& card = Card(0);
    // The character view arrives some frames after InitAsync returns, and ObjectOf gives null
    // until then, so the card is opened only once the object exists.
    ASSERT_TRUE(host.StepUntil([&] { return Tonvale::Story::CharacterViewHelper::ObjectOf(card.CharacterCard) != nullptr; }, 120));
    card.OpenResult();
    EXPECT_TRUE(Shown(card.RectCharacterMain.Get()));
    EXPECT_FALSE(Shown(card.ControlAddressableImageLoader.Get()));
    // The view must hang under the card's pivot, so that it moves and scales with the card.
    EXPECT_EQ(Tonvale::Story::CharacterViewHelper::ObjectOf(card.CharacterCard)->Parent(), &card.RectCharacterPivot->GetGameObject());
}

TEST_F(LotteryPresentation, StarBitChipWaitsForTheBarAndReadsX1WithoutAmount) {
    std::vector<Models::SelectedGachaItemInfo> infos = Drawn({"starbit"});
    // Drawn writes isStarBit as false, so the flag is switched on in the parsed record before the
    // cards are initialised from it.
    infos[0].IsStarBit = true;
    PrepareDrawn(std::move(infos));
    ControlGachaCardResult& card = Card(0);
    EXPECT_TRUE(card.isMileage);
    card.OpenResult();
    // Opening the card is not enough to show the chip; it appears only with the separate
    // ShowMilege call.
    EXPECT_FALSE(Shown(card.RectMileage.Get()));
    card.ShowMilege();
    EXPECT_TRUE(Shown(card.RectMileage.Get()));
    ASSERT_TRUE(card.ControlItemMileage && card.ControlItemMileage->TextAmount);
    // The prize row has a starBitItemAmount of 0 and an itemAmount of 100, and the chip must show
    // neither of them.
    EXPECT_EQ(card.ControlItemMileage->TextAmount->GetText(), "x1");
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from x 0
// with width 10 and one starting at x 10 fail the test 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every card of the ten grid shows its bonus strip; each strip lies in the gap under its own card, over
// no card of either row, and the whole grid stays on the screen above the bottom bar.
TEST_F(LotteryPresentation, TenGridBonusStripsCoverNoCard) {
    Prepare({"b", "a", "ss", "b", "s", "a2", "b", "a", "b", "s"});
    result->SetTenCardResultAll();
    Start(result->OpenBottomUI());
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 300));
    // The strips are switched on by hand, after the bottom bar has finished opening, so that all
    // ten are measured together with the bar in its final place.
    for (int i = 0; i < 10; ++i) Card(i).ShowMilege();
    host.Step(30);
    engine::GameObject* bar = result->RectMain->GetGameObject().Find("RectResultUI");
    ASSERT_TRUE(bar);
    const engine::Rect barRect = engine::TestHost::ScreenRect(*bar);
    const auto screenW = static_cast<float>(engine::Screen::Width());
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const engine::Rect strip = engine::TestHost::ScreenRect(Card(i).RectMileage->GetGameObject());
        const engine::Rect own = engine::TestHost::ScreenRect(Card(i).RectMain->GetGameObject());
        // A strip without width would cover next to nothing and let the overlap checks pass
        // without meaning.
        ASSERT_GT(strip.width, 0.0f);
        EXPECT_GE(strip.x, 0.0f);
        EXPECT_LE(strip.x + strip.width, screenW);
        EXPECT_GE(own.y, 0.0f);  // the card's top is on the screen
        EXPECT_FALSE(Overlap(strip, barRect)) << "strip over the bottom bar";
        EXPECT_FALSE(Overlap(own, barRect)) << "card under the bottom bar";
        // The inner loop includes the strip's own card, so a strip may not cut into the card above
        // it either.
        for (int j = 0; j < 10; ++j)
            EXPECT_FALSE(Overlap(strip, engine::TestHost::ScreenRect(Card(j).RectMain->GetGameObject()))) << "strip over card " << j;
    }
}

// One spin and its expected end: subBallSteps is the number of sub balls that finish left of x 0,
// and ballSprite is the index in SpriteBallList of the final cover.
struct ClimbCase {
    const char* name;
    std::vector<std::string> prizes;
    GachaVariableType variable;
    int subBallSteps;
    int ballSprite;
};

TEST_F(LotteryPresentation, SpinClimbsToTheBestGradeOrToSBeforeThePurpleTurn) {
    // With B as the best grade the climb takes one step and ends on sprite 0. With
    // VARIABLE_SS_SPIN it stops after three steps, at S, although an SS was drawn, and the last
    // turn alone brings sprite 3.
    const ClimbCase cases[] = {{"best B", {"b"}, GachaVariableType::NONE, 1, 0},
                               {"best SS with the spin", {"b", "ss", "s"}, GachaVariableType::VARIABLE_SS_SPIN, 3, 3}};
    for (const ClimbCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same spin object serves both cases, so InitIdle must put the sub balls back; a ball
        // left over from the first case would be counted in the second.
        spin->InitIdle(Drawn(c.prizes), c.variable);
        int moved = 0;
        ended = false;
        // The task runs on the spin rather than on the result, so the Start helper does not fit
        // and the flag is cleared by hand.
        spin->StartTask(MarkTaskEnded(spin->AnimationGachaAsync(), &ended));
        ASSERT_TRUE(host.StepUntil([&] {
            // The wait condition also drives the animation: each check advances it once before
            // looking at the flag.
            spin->UpdateGachaAnimation();
            return ended;
        }, 1500));
        for (const auto& sub : spin->RectSubBallList)
            if (sub->LocalPosition().x < 0.0f) ++moved;
        EXPECT_EQ(moved, c.subBallSteps);
        EXPECT_EQ(spin->SpriteMainBallCover2->GetSprite(), spin->SpriteBallList[static_cast<std::size_t>(c.ballSprite)]);
        EXPECT_FALSE(Shown(spin->RectMain.Get()));
    }
}

TEST_F(LotteryPresentation, SkippingTheSpinHidesThePanelAndStartsNoLaterStage) {
    spin->InitIdle(Drawn({"b", "ss"}), GachaVariableType::NONE);
    ended = false;
    spin->StartTask(MarkTaskEnded(spin->AnimationGachaAsync(), &ended));
    host.Step(200);
    spin->OnClickSkipGacha();
    // Five frames are far fewer than the rest of the spin needs, so the task can only end in time
    // if the skip cuts it short.
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 5));
    EXPECT_FALSE(Shown(spin->RectMain.Get()));
    // Ten more seconds at 60 frames a second, enough for a stage that was still running to show
    // the panel again.
    host.Step(600);
    EXPECT_FALSE(Shown(spin->RectMain.Get()));
    EXPECT_TRUE(spin->RectStella->LocalPosition().y > -1000.0f + 1.0f);  // the fade-out never ran
}

TEST_F(LotteryPresentation, TenCardGridWithItsBottomBar) {
    // The amounts repeat each prize's own itemAmount, for example 100 for "b" and 3 for "a2", so
    // the grid shows realistic counts.
    Prepare({"b", "a", "ss", "b", "s", "a2", "b", "a", "b", "s"}, GachaVariableType::NONE, {}, {100, 5, 1, 100, 1, 3, 100, 5, 100, 1});
    result->SetTenCardResultAll();
    Start(result->OpenBottomUI());
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 300));
    EXPECT_TRUE(Shown(result->RectRetryTen.Get()));
    EXPECT_FALSE(Shown(result->RectRetryOne.Get()));
    EXPECT_EQ(Card(2).TextName->TextSelf->GetText(), Tonvale::L::Get("item.name.energy.green"));
    EXPECT_EQ(Card(0).TextCount->GetText(), "x100");
    // An amount of 1 leaves the count text empty, while 100 above reads "x100".
    EXPECT_EQ(Card(2).TextCount->GetText(), "");
    host.Step(30);
    const std::string path = tests::TestFolders::Root() + "/gacha_ten_grid.png";
    EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // The extra copy is written only when the variable is set, since getenv returns null
    // otherwise. Its result is not checked, so a folder that cannot be written does not fail the
    // test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/gacha_ten_grid.png");
}

}  // namespace
