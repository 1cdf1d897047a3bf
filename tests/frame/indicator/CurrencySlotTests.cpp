/*
 * Runs the currency bar inside a live scene and checks what its slots show and what a tap on them
 * opens. The tests change one source at a time, such as a holding, the scene's flags, the user or
 * the clock, then step frames and read the texts and active states. Amounts count toward the
 * holding over several frames, so a text is read only after enough steps or through StepUntil.
 * Popups and touch blocks outlast the tap that caused them, and a test has to clear them before it
 * tries the next case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/TimeSpan.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ScreenCapture.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/PopupSetting3.h"
#include "features/shop/PopupBuyVeziraDovova.h"
#include "features/shop/PopupShopManager.h"
#include "frame/indicator/ControlCurrencyDarkmatterSlot.h"
#include "frame/indicator/ControlCurrencyEnergyGreenSlot.h"
#include "frame/indicator/ControlCurrencyFragmentSlot.h"
#include "frame/indicator/ControlCurrencyVeziraDovovaSlot.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/indicator/IndicatorTestKit.h"
#include "frame/popups/PopupManager.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using indicatortest::IndicatorTest;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::IndicatorFlags;

std::string SlotAmountText(const Tonvale::UI::ControlCurrencySlotBase& slot) { return slot.TextItemAmount->text(); }

TEST_F(IndicatorTest, SlotsCountUpFromZeroWithTheIconBouncing) {
    auto& fragment = *currency->ControlCurrencyFragment;
    // The first frames after the user arrived count from 0 toward the holdings.
    host.Step();
    // Read while the count is still under way: the text must not have reached the holding yet, and
    // the icon is enlarged for as long as the amount moves.
    const std::string first = SlotAmountText(fragment);
    EXPECT_NE(first, "1000");
    EXPECT_GT(fragment.ImageItemIcon->GetTransform().LocalScale().x, 1.0f);
    ASSERT_TRUE(host.StepUntil([&] { return SlotAmountText(fragment) == "1000"; }, 20));
    // The icon may still be bouncing when the last amount appears, so some frames are given for
    // its scale to return to 1.
    host.Step(20);
    EXPECT_FLOAT_EQ(fragment.ImageItemIcon->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(fragment.isBouncing);
    EXPECT_EQ(SlotAmountText(*currency->ControlCurrencyDarkmatter), "250");
    EXPECT_EQ(SlotAmountText(*currency->ControlCurrencyEnergyGreen), "7");
    // The hard fragments ease too, although their sub-slot is hidden.
    EXPECT_FALSE(fragment.RectFragmentHard->GetGameObject().ActiveSelf());
    EXPECT_EQ(fragment.TextFragmentHardAmount->text(), "40");
    // This only switches the sub-slot on. Its amount had already reached 40 while hidden, so it
    // shows the right number at once.
    Tonvale::UI::Indicator::SetActiveFragmentHard(true);
    EXPECT_TRUE(fragment.isShowFragmentHard);
    EXPECT_TRUE(fragment.RectFragmentHard->GetGameObject().ActiveSelf());
}

TEST_F(IndicatorTest, AHiddenSlotDoesNotEaseUntilShownAgain) {
    host.Step(30);
    auto& darkmatter = *currency->ControlCurrencyDarkmatter;
    ASSERT_EQ(SlotAmountText(darkmatter), "250");
    // Taking one bit out of ALL hides this slot alone. The scene holds the flags and the bar
    // follows them on the next step.
    Current<frametest::SceneAlpha>()->flags = IndicatorFlags::ALL & ~IndicatorFlags::VISIBLE_CURRENCY_DARK_MATTER_INDICATOR;
    host.Step();
    EXPECT_FALSE(darkmatter.GetGameObject().ActiveSelf());
    SetHolding(3, 150'000);
    host.Step(30);
    EXPECT_EQ(SlotAmountText(darkmatter), "250");
    // The easing itself has stood still, not just the text; otherwise the slot would come back
    // with the count already finished.
    EXPECT_EQ(darkmatter.darkmatterEasing->EasingItemAmount, 250);

    Current<frametest::SceneAlpha>()->flags = IndicatorFlags::ALL;
    // Once shown, the slot catches up with the holding that changed while it was hidden. Large
    // amounts are shortened: 150000 reads as 150.00k.
    ASSERT_TRUE(host.StepUntil([&] { return SlotAmountText(darkmatter) == "150.00k"; }, 30));
}

TEST_F(IndicatorTest, EnergySlotShowsCountOverMaximumAndTheNextUnitsTime) {
    auto& energy = *currency->ControlCurrencyVeziraDovova;
    host.Step();
    // The slot shows the units held over the maximum. 150 s of the 600 s period have passed, so
    // 450 s are left, which is 07:30.
    EXPECT_EQ(SlotAmountText(energy), "2/5");
    EXPECT_TRUE(energy.TextRemainTime->GetGameObject().ActiveSelf());
    EXPECT_EQ(energy.TextRemainTime->text(), "07:30");

    // The 150 s already passed hold for every case. With a period of 4000 s, 3850 s remain, or 1 h
    // 4 min 10 s, and 04:10 is shown. A guest gets a bare 0 without a maximum, whatever the
    // holding says.
    struct Case {
        int64_t amount, regen;
        bool guest;
        const char* text;
        const char* countdown;  // nullptr: hidden
    };
    const Case cases[] = {
        {5, 600, false, "5/5", nullptr},   // at the maximum
        {7, 600, false, "7/5", nullptr},   // above it
        {2, 0, false, "2/5", nullptr},     // no regeneration period: no countdown rather than a division by 0
        {2, 4000, false, "2/5", "04:10"},  // 3850 s: the hour is dropped
        {2, 600, true, "0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The new user has to come before SetHolding, or the amount would be left behind on the
        // user of the previous case.
        user = SignedInUser(c.guest);
        Tonvale::Global::SetUser(user);
        SetHolding(5, c.amount);
        metaData->VeziraDovova->VeziraDovovaRegenTime = c.regen;
        host.Step();
        EXPECT_EQ(SlotAmountText(energy), c.text);
        EXPECT_EQ(energy.TextRemainTime->GetGameObject().ActiveSelf(), c.countdown != nullptr);
        if (c.countdown) {
            EXPECT_EQ(energy.TextRemainTime->text(), c.countdown);
        }
    }
}

// A settled bar redraws nothing until what it shows changes: a new holdings list, the next second of the
// energy's countdown, a slot shown again.
TEST_F(IndicatorTest, ASettledBarRedrawsOnlyWhenItsSourcesChange) {
    auto& darkmatter = *currency->ControlCurrencyDarkmatter;
    auto& energy = *currency->ControlCurrencyVeziraDovova;
    host.Step(30);
    ASSERT_EQ(SlotAmountText(darkmatter), "250");
    ASSERT_EQ(energy.TextRemainTime->text(), "07:30");
    // A text written behind the bar's back shows how long the bar leaves it alone.
    darkmatter.TextItemAmount->SetText("stale");
    energy.TextRemainTime->SetText("stale");
    // Frames alone bring no redraw: no holding has changed and the countdown still stands at the
    // same second.
    host.Step(5);
    EXPECT_EQ(SlotAmountText(darkmatter), "stale");
    EXPECT_EQ(energy.TextRemainTime->text(), "stale");

    // One second takes the countdown from 450 to 449 s.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(1));
    host.Step();
    EXPECT_EQ(energy.TextRemainTime->text(), "07:29");
    // The turn of the second also rewrites the dark matter text, although its holding is
    // unchanged.
    EXPECT_EQ(SlotAmountText(darkmatter), "250");

    SetHolding(3, 400);
    ASSERT_TRUE(host.StepUntil([&] { return SlotAmountText(darkmatter) == "400"; }, 30));

    darkmatter.TextItemAmount->SetText("stale");
    // Hidden for one frame and then shown again. The amount is still 400, so only the return of
    // the slot can replace the stale text.
    Current<frametest::SceneAlpha>()->flags = IndicatorFlags::ALL & ~IndicatorFlags::VISIBLE_CURRENCY_DARK_MATTER_INDICATOR;
    host.Step();
    Current<frametest::SceneAlpha>()->flags = IndicatorFlags::ALL;
    host.Step(2);
    EXPECT_EQ(SlotAmountText(darkmatter), "400");
}

TEST_F(IndicatorTest, ShopSlotsOpenTheCurrencyShopOnce) {
    struct Case {
        const char* slot;
        const char* action;
    };
    // Both slots open the shop on the same tab; they differ in the action passed along, and the
    // fragment slot passes "none".
    for (const Case& c : {Case{"fragment", "none"}, Case{"darkmatter", "currency_darkmatter"}}) {
        SCOPED_TRACE(c.slot);
        engine::GameObject& object = std::string(c.slot) == "fragment" ? currency->ControlCurrencyFragment->GetGameObject()
                                                                        : currency->ControlCurrencyDarkmatter->GetGameObject();
        TapObject(object);
        host.Step(3);
        auto* shop = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShopManager>();
        ASSERT_TRUE(shop);
        // The cast gives null if the shop was opened with another kind of arguments, so the assert
        // has to come before the fields are read.
        const auto* args = dynamic_cast<const Tonvale::UI::PopupShopManagerArgs*>(shop->OpenedWith.get());
        ASSERT_TRUE(args);
        EXPECT_EQ(args->ShopTabType, Tonvale::ShopTabType::CURRENCY);
        EXPECT_EQ(args->TargetAction, c.action);
        EXPECT_EQ(args->TargetProductID, 0);
        // A second shop is refused while one is open (the popup's own flags hide the bar, so ask directly).
        currency->ControlCurrencyFragment->OnClickObtain();
        currency->ControlCurrencyDarkmatter->OnClickObtain();
        host.Step(3);
        EXPECT_EQ(PopupManager::Count(), 1);
        // The shop must be closed before the next case, because an open one would refuse the tap
        // on the second slot.
        PopupManager::CloseAllPopup();
        host.Step(2);
    }
}

TEST_F(IndicatorTest, BlockedOrGuestTapsOpenNoShop) {
    // The block on the whole bar covers the shop slot and the energy slot alike, so neither tap
    // opens a popup.
    Tonvale::UI::Indicator::SetPreventTouchIndiciatorAll(true);
    TapObject(currency->ControlCurrencyFragment->GetGameObject());
    TapObject(currency->ControlCurrencyVeziraDovova->GetGameObject());
    host.Step(3);
    EXPECT_EQ(PopupManager::Count(), 0);
    // Lifted before the guest's turn; otherwise the block would swallow the tap and the login
    // popup would never be reached.
    Tonvale::UI::Indicator::SetPreventTouchIndiciatorAll(false);

    // A guest's tap is not ignored but led to the login popup instead of the shop.
    Tonvale::Global::SetUser(SignedInUser(true));
    TapObject(currency->ControlCurrencyDarkmatter->GetGameObject());
    host.Step(3);
    EXPECT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>());
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupShopManager>());
}

TEST_F(IndicatorTest, EnergySlotBlocksTheCurrenciesWhileItsPurchaseIsOpen) {
    TapObject(currency->ControlCurrencyVeziraDovova->GetGameObject());
    host.Step(3);
    auto* purchase = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupBuyVeziraDovova>();
    ASSERT_TRUE(purchase);
    EXPECT_FALSE(purchase->GetBgBlinder());
    // The slot sets this block when it opens the purchase, and closing the popup has to lift it,
    // or the currencies would stay dead to touch.
    EXPECT_TRUE(bar->IsPreventTouchCurrency());
    PopupManager::ClosePopup(purchase);
    host.Step(3);
    EXPECT_FALSE(bar->IsPreventTouchCurrency());
}

TEST_F(IndicatorTest, SettingsButtonOpensTheSettingsUnlessExcluded) {
    engine::GameObject& setting = *currency->RectSetting;
    // With one of the excluding popups open the task opens nothing (their flags hide the bar, so ask directly).
    PopupManager::ShowPopup<Tonvale::UI::PopupPlayCustomize>(Tonvale::UI::PopupPlayCustomizeArgs(Tonvale::UI::PopupPlayCustomize::PanelSettingType::DETAIL), true, IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step(3);
    // Running the task skips the button and its touch checks, so what refuses here is the task's
    // own look at the open popups.
    engine::Run(currency->OpenSetting());
    host.Step(3);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupSetting3>());
    // The excluding popup has to go first, or the refusals below could not be put down to the
    // touch block.
    PopupManager::CloseAllPopup();
    host.Step(2);

    Tonvale::UI::Indicator::SetPreventTouchSetting(true);
    TapObject(setting);
    host.Step(3);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupSetting3>());
    Tonvale::UI::Indicator::SetPreventTouchSetting(false);

    // The same tap as before, now with no popup open and no block set, opens the settings. This
    // shows that the earlier refusal came from the block.
    TapObject(setting);
    host.Step(3);
    auto* settings = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupSetting3>();
    ASSERT_TRUE(settings);
    // Opened on the sound tab.
    ASSERT_TRUE(settings->UI);
    EXPECT_TRUE(settings->UI->GroupSound->ActiveSelf());
    EXPECT_FALSE(settings->UI->GroupAccount->ActiveSelf());
    // The settings come with a background blinder, unlike the energy purchase.
    EXPECT_TRUE(settings->GetBgBlinder());
}

}  // namespace

namespace {

TEST_F(IndicatorTest, ScreenshotOfTheSignedInBar) {
    // The profile is replaced with one whose ratings have known values, so the texts can be
    // compared exactly below.
    user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(
        tests::ParsedJson(tests::nodes::UserProfile({{"thumbAstralRating", 7.5}, {"multiAstralRating", 12.25}, {"showMultiRating", 1}}))));
    // The slot is temporary, so its expiry is set ahead of the clock to keep it visible while the
    // picture is taken.
    Tonvale::UI::Indicator::AddMultiPurposeSlot("darkmooncoin", true, engine::Clock::UtcNow() + engine::TimeSpan(0, 5, 0, 0));
    Tonvale::UI::Indicator::SetActiveFragmentHard(true);
    // Enough frames for the amounts to finish counting; a picture taken sooner would show numbers
    // on their way up.
    host.Step(40);
    const std::string path = tests::TestFolders::Root() + "/indicator-bar-signed-in.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // The extra copy is made only if the variable is set, and its success is not checked, so the
    // test does not depend on that folder.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/indicator-bar-signed-in.png");
    // What a person reads on it: the amounts, the energy with its countdown, the nickname and the ratings.
    EXPECT_EQ(currency->ControlCurrencyFragment->TextItemAmount->text(), "1000");
    EXPECT_EQ(currency->ControlCurrencyVeziraDovova->TextItemAmount->text(), "2/5");
    EXPECT_EQ(profilePart->ControlUserProfile->TextNickname->text(), "mira");
    // Ratings are padded to two digits before the point and two after it, so 7.5 reads as 07.50.
    EXPECT_EQ(profilePart->ControlUserProfile->TextThumbAstralRating->text(), "07.50");
    EXPECT_TRUE(currency->IsMultiPurposeSlotVisible("darkmooncoin"));
}

}  // namespace
