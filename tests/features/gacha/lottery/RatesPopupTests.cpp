// The rates popup: grade shares, the prize list's order with a spacer between grades, and each row's texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/gacha/lottery/ControlGachaItemDetail.h"
#include "features/gacha/lottery/PopupGachaDetail.h"
#include "features/lobby/AccountPopupKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/GachaItem.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"

namespace {

using namespace Tonvale::UI;
namespace Models = Tonvale::Models;
using tests::nodes::Records;

// Gives each test a signed-in user with five items, three lotteries and the grade shares of
// lottery 1. The prizes are left out: a test that opens the popup assigns user->Gachaitems first
// and then calls Open.
class RatesPopup : public accounttest::AccountPopupTest {
protected:
    void SetUp() override {
        AccountPopupTest::SetUp();
        user->Items = Records<Models::Item>(R"([
            {"pk": 1, "key": "fragment"}, {"pk": 2, "key": "darkmatter"}, {"pk": 3, "key": "gachaticket.basic"},
            {"pk": 4, "key": "energy.green"}, {"pk": 5, "key": "candy"}])",
                                            tests::nodes::Item);
        // The record list is copied into a plain vector because the parent IDs still have to be
        // written; the finished vector is then moved into the shared read-only list that the user
        // holds.
        std::vector<Models::Gacha> gachas = *Records<Models::Gacha>(R"([
            {"pk": 1, "key": "gacha.first"}, {"pk": 2, "key": "gacha.step", "gachaType": 1},
            {"pk": 3, "key": "gacha.orphan", "gachaType": 1}])",
                                                                    tests::nodes::Gacha);
        // The two step-up lotteries differ only in their parent: gacha.step points at pk 1, which
        // exists, and gacha.orphan at 99, which no record has.
        gachas[1].ParentGachaID = 1;
        gachas[2].ParentGachaID = 99;
        user->Gachas = std::make_shared<const std::vector<Models::Gacha>>(std::move(gachas));
        // Shares are fractions of one, not percentages: 0.015 + 0.085 + 0.3 + 0.6 = 1.
        user->GachaGradePercentages = Records<Models::GachaGradePercentage>(R"([
            {"pk": 1, "grade": 4, "percentage": 0.015, "GachaPk": 1}, {"pk": 2, "grade": 3, "percentage": 0.085, "GachaPk": 1},
            {"pk": 3, "grade": 2, "percentage": 0.3, "GachaPk": 1}, {"pk": 4, "grade": 1, "percentage": 0.6, "GachaPk": 1}])",
                                                                            tests::nodes::GachaGradePercentage);
    }
    // The index is a position in user->Gachas, not a pk, so Open(1) shows the lottery with pk 2. A
    // position past the end throws from at().
    PopupGachaDetail* Open(int gachaIndex) {
        return AccountPopupTest::Open<PopupGachaDetail>(PopupGachaDetailArgs(user->Gachas->at(static_cast<std::size_t>(gachaIndex))));
    }
    // "spacer" or the grade text of each entry of the list, in order.
    static std::vector<std::string> Entries(const PopupGachaDetail& popup) {
        std::vector<std::string> entries;
        for (const auto& entry : popup.listEntries) {
            // A spacer is told apart by lacking the row component, so an entry of any other kind
            // without it would also read as "spacer".
            const auto* row = entry->GetComponent<ControlGachaItemDetail>();
            entries.push_back(row ? row->TextGrade->GetText() : "spacer");
        }
        return entries;
    }
};

// Grades 4, 3, 2 and 1 read SS, S, A and B. Sorted, the records give p2 and p5, then p4, then p1
// and p6, then p3, with a spacer at the three changes of grade and none at either end. Record 7
// belongs to lottery 2 and must not appear, or SS would have three rows.
TEST_F(RatesPopup, GradesInOrderWithASpacerBetweenGrades) {
    user->Gachaitems = Records<Models::GachaItem>(R"([
        {"pk": 1, "key": "p1", "grade": 2, "itemKey": "fragment"}, {"pk": 2, "key": "p2", "grade": 4, "itemKey": "darkmatter"},
        {"pk": 3, "key": "p3", "grade": 1, "itemKey": "candy"}, {"pk": 4, "key": "p4", "grade": 3, "itemKey": "energy.green"},
        {"pk": 5, "key": "p5", "grade": 4, "itemKey": "gachaticket.basic"}, {"pk": 6, "key": "p6", "grade": 2, "itemKey": "candy"},
        {"pk": 7, "key": "other", "grade": 4, "itemKey": "candy", "GachaPk": 2}])",
                                                  tests::nodes::GachaItem);
    PopupGachaDetail* popup = Open(0);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Entries(*popup), (std::vector<std::string>{"SS", "SS", "spacer", "S", "spacer", "A", "A", "spacer", "B"}));
    EXPECT_EQ(popup->TextPercentageSS->GetText(), "1.5%");
    EXPECT_EQ(popup->TextPercentageB->GetText(), "60%");
    EXPECT_TRUE(popup->RectGachaItemList->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->ImageButtonGachaItemList->GetSprite(), popup->SpriteButtonOn);

    // The popup's look, for a person to look at.
    host.Step(20);
    EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(tests::TestFolders::Root() + "/gacha_rates_popup.png"));
    // The second copy is written only when the variable is set, and its result does not decide the
    // test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/gacha_rates_popup.png");
}

// In grade 3 the chance 3.5 beats 2.0 although its order is 5 against 0. In grade 2 both chances
// are 1.5, so order 1 comes before order 9.
TEST_F(RatesPopup, WithinAGradeHigherChanceFirstThenLowerOrder) {
    user->Gachaitems = Records<Models::GachaItem>(R"([
        {"pk": 1, "key": "low", "grade": 3, "itemKey": "fragment", "appearProportion": 2.0, "order": 0},
        {"pk": 2, "key": "high", "grade": 3, "itemKey": "darkmatter", "appearProportion": 3.5, "order": 5},
        {"pk": 3, "key": "tie.late", "grade": 2, "itemKey": "candy", "appearProportion": 1.5, "order": 9},
        {"pk": 4, "key": "tie.early", "grade": 2, "itemKey": "energy.green", "itemAmount": 3, "appearProportion": 1.5, "order": 1}])",
                                                  tests::nodes::GachaItem);
    PopupGachaDetail* popup = Open(0);
    ASSERT_TRUE(popup);
    std::vector<std::string> names;
    // This list holds the rows alone, without spacers, so index 2 is the first row of the second
    // grade.
    for (const auto& row : popup->ControlGachaItemDetailList) names.push_back(row->TextName->GetText());
    // Expected names come from the same localisation table as the popup's, which keeps the test
    // independent of the wording.
    const std::string fragment = Tonvale::L::Get("item.name.fragment"), darkmatter = Tonvale::L::Get("item.name.darkmatter");
    const std::string candy = Tonvale::L::Get("item.name.candy"), energy = Tonvale::L::Get("item.name.energy.green");
    ASSERT_EQ(names, (std::vector<std::string>{darkmatter, fragment, energy + " x 3", candy}));
    // A prize's chance is already a percentage: 3.5 prints as 3.500%, not 350%.
    EXPECT_EQ(popup->ControlGachaItemDetailList[0]->TextPercentage->GetText(), "3.500%");
    EXPECT_EQ(popup->ControlGachaItemDetailList[2]->TextPercentage->GetText(), "1.500%");
}

TEST_F(RatesPopup, TextsOfRatesAndRows) {
    // Grade shares are multiplied by 100 and drop trailing zeros.
    EXPECT_EQ(PopupGachaDetail::GradePercentageText(0.015), "1.5%");
    EXPECT_EQ(PopupGachaDetail::GradePercentageText(0.1), "10%");
    EXPECT_EQ(ControlGachaItemDetail::PercentageText(1.5), "1.500%");
    // Row chances keep three decimals and are rounded, not cut: 0.0125 gives 0.013.
    EXPECT_EQ(ControlGachaItemDetail::PercentageText(0.0125), "0.013%");
    EXPECT_EQ(ControlGachaItemDetail::NameText("Candy", 3), "Candy x 3");
    // An amount of one adds no suffix.
    EXPECT_EQ(ControlGachaItemDetail::NameText("Candy", 1), "Candy");
}

TEST_F(RatesPopup, StepUpShowsItsParentAndAnOrphanCloses) {
    user->Gachaitems = Records<Models::GachaItem>(R"([{"pk": 1, "key": "p1", "grade": 4, "itemKey": "fragment", "GachaPk": 1},
        {"pk": 2, "key": "missing", "grade": 3, "itemKey": "nothing.here", "GachaPk": 1}])",
                                                  tests::nodes::GachaItem);
    PopupGachaDetail* popup = Open(1);
    ASSERT_TRUE(popup);
    // Lottery 2 was asked for, but its parent's ID is the one that must be current.
    EXPECT_EQ(popup->currentGacha->ID, 1);
    // The row whose item the catalogue lacks stays hidden; the others show.
    ASSERT_EQ(popup->ControlGachaItemDetailList.size(), 2u);
    // Row 0 is the grade 4 prize and row 1 the grade 3 prize with the unknown item. The hidden row
    // still counts in the list's size.
    EXPECT_TRUE(popup->ControlGachaItemDetailList[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ControlGachaItemDetailList[1]->GetGameObject().ActiveSelf());
    popup->Close();
    // The first popup has to be gone before the orphan is tried, since the last check asks only
    // whether a popup of this type is open.
    host.StepUntil([] { return !PopupManager::IsPopupOpend<PopupGachaDetail>(); }, 120);

    // Parent 99 cannot be found, so the popup is expected to close by itself within the steps that
    // follow.
    PopupManager::ShowPopup<PopupGachaDetail>(PopupGachaDetailArgs(user->Gachas->at(2)), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step(60);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupGachaDetail>());
}

}  // namespace
