// The lottery scene against the loopback server: which lottery it opens on, the payment it asks and
// sends, the not-enough prompt, retries, the skip and the trade shop.

#include "GachaSceneTest.h"

#include "features/gacha/lottery/ControlGachaCardResult.h"
#include "features/gacha/lottery/ControlGachaMain.h"
#include "features/gacha/lottery/ControlGachaResult.h"
#include "features/gacha/lottery/ControlGachaUI.h"
#include "features/gacha/banner/ControlGachaSubBanner.h"
#include "features/lobby/SceneLobby.h"
#include "features/shop/PopupShopManager.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupUseItemYesNo.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "engine/audio/AudioSource.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace gachatest {
namespace {

using Tonvale::UI::ControlGachaButton;
using Tonvale::UI::PopupUseItemYesNo;
using Tonvale::UI::PopupYesNo;

// Each pair holds the requested id and the id that must end up selected. Request 2 is kept, while
// 3, 99 and 0 all fall back to lottery 1, so an unusable parameter never leaves the scene without
// a selection.
TEST_F(GachaScene, TheParameterSelectsAListedLotteryOtherwiseTheFirstOpenOne) {
    const std::pair<int32_t, int32_t> cases[] = {{2, 2}, {3, 1}, {99, 1}, {0, 1}};
    for (const auto& [target, selected] : cases) {
        SCOPED_TRACE(target);
        Open(Parameter("gachaID", target));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(SelectedID(), selected);
        // Only the open lotteries have tabs, in their order.
        ASSERT_EQ(Banner().ControlGachaSubBannerList.size(), 2u);
        // Leaving for another scene makes the next pass open the lottery anew with its own
        // parameter.
        SwitchTo<frametest::SceneAlpha>();
    }
}

// Nine tickets do not pay ten draws: the question names the currency and the event follows the success.
TEST_F(GachaScene, NineTicketsAndEnoughCurrencyDrawTenWithTheCurrency) {
    // Both lotteries are drawn the same way and differ in the event they must report: 2 gives
    // GachaTen and 1 gives GachaFreeTen.
    const std::pair<int32_t, const char*> cases[] = {{2, "GachaTen"}, {1, "GachaFreeTen"}};
    for (const auto& [gachaID, event] : cases) {
        SCOPED_TRACE(event);
        // The last check compares the whole event list with one entry, so the event of the
        // previous pass has to go first.
        events->Events.clear();
        // 5000 of the currency cover the cost of 1350, and nine tickets are one short of ten. The
        // ten-draw button therefore falls back to the currency, while the single draw can still be
        // paid with a ticket.
        Hold(5000, 9);
        server.On("POST", "/api/gacha/" + std::to_string(gachaID) + "/drawTen", DrawReply(10, gachaID));
        Open(Parameter("gachaID", gachaID));
        ASSERT_NE(scene, nullptr);
        ControlGachaButton& ten = *Banner().ControlGachaButtonDrawTen;
        EXPECT_EQ(ten.TextCostCount->GetText(), "x1350");
        EXPECT_EQ(ten.CostKey(), "fragment");
        // The badge marks a draw that tickets can pay: nine tickets light it on the single draw
        // but not on the ten draw.
        EXPECT_FALSE(Shown(ten.RectAlarm.Get()));
        EXPECT_TRUE(Shown(Banner().ControlGachaButtonDrawOen->RectAlarm.Get()));
        Tap(*ten.ButtonSelf);
        auto* question = WaitFor<PopupUseItemYesNo>();
        ASSERT_NE(question, nullptr);
        // The test relies on the currency being the first entry of the item table, since its name
        // is expected in the question.
        const std::string fragment = user->Items->front().Name();
        EXPECT_EQ(question->TxtContent->GetText(), Tonvale::L::Get("scene.gacha.wish", fragment));
        EXPECT_EQ(question->TxtUseItemBefore->GetText(), "5000");
        // 5000 less the cost of 1350 leaves 3650. The check searches for the number because the
        // label may hold more than the bare amount.
        EXPECT_NE(question->TxtUseItemAfter->GetText().find("3650"), std::string::npos);
        // While the question is still open no event may have been recorded, as it reports a draw
        // that succeeded and not one that was asked for.
        EXPECT_TRUE(events->Events.empty());
        Tap(*question->ButtonYes);
        ASSERT_TRUE(StepUntil([&] { return !events->Events.empty(); }));
        // A count of one also shows that neither opening the scene nor asking the question left a
        // request behind. The field isTicket then tells the server which payment the player agreed
        // to.
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests().back().Field("isTicket"), "False");
        EXPECT_EQ(events->Events, std::vector<std::string>{event});
        // Skipping ends the running draw presentation before the scene is left.
        scene->SkipGacha();
        host.Step(2);
        SwitchTo<frametest::SceneAlpha>();
        // Without this the next pass would count two requests where it expects one.
        server.ClearRequests();
    }
}

TEST_F(GachaScene, TenTicketsShowTenLightBothBadgesAndPayWithTickets) {
    // With no currency at all, tickets are the only way to pay, so a draw that goes through must
    // have used them.
    Hold(0, 10);
    server.On("POST", "/api/gacha/2/drawTen", DrawReply(10, 2));
    Open(Parameter("gachaID", 2));
    ASSERT_NE(scene, nullptr);
    ControlGachaButton& one = *Banner().ControlGachaButtonDrawOen;
    ControlGachaButton& ten = *Banner().ControlGachaButtonDrawTen;
    EXPECT_EQ(one.TextCostCount->GetText(), "x1");
    EXPECT_EQ(ten.TextCostCount->GetText(), "x10");
    EXPECT_EQ(ten.CostKey(), "gachaticket.basic");
    EXPECT_TRUE(Shown(one.RectAlarm.Get()));
    EXPECT_TRUE(Shown(ten.RectAlarm.Get()));
    // White means affordable here; the test for too little currency expects the same label in red.
    EXPECT_EQ(ten.TextCostCount->color, engine::Color::White());
    Tap(*ten.ButtonSelf);
    auto* question = WaitFor<PopupUseItemYesNo>();
    ASSERT_NE(question, nullptr);
    Tap(*question->ButtonYes);
    // The wait is on the draw view and not on an event, because a draw paid with tickets records
    // none, as the last check of this test confirms.
    ASSERT_TRUE(StepUntil([&] { return Shown(scene->ControlGachaMain->RectMain.Get()); }));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests().back().Field("isTicket"), "True");
    EXPECT_TRUE(events->Events.empty());
}

TEST_F(GachaScene, ShortOfCurrencyPromptsAndSendsNothing) {
    // 100 is below the cost of 1350 and there is no ticket, so neither payment is possible.
    Hold(100, 0);
    Open();
    ASSERT_NE(scene, nullptr);
    ControlGachaButton& ten = *Banner().ControlGachaButtonDrawTen;
    EXPECT_EQ(ten.TextCostCount->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    Tap(*ten.ButtonSelf);
    auto* prompt = WaitFor<PopupYesNo>();
    ASSERT_NE(prompt, nullptr);
    // The shortage prompt takes the place of the payment question; the two must not be stacked.
    EXPECT_EQ(Top<PopupUseItemYesNo>(), nullptr);
    EXPECT_EQ(prompt->TxtContent->GetText(), Tonvale::L::Get("popup.notenoughmoney.fragment"));
    Tap(*prompt->ButtonNo);
    // Half a second gives a request sent by mistake time to reach the server before the count is
    // checked.
    host.StepSeconds(0.5);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Top<PopupYesNo>(), nullptr);
}

// Skipping during the spin: every card opens, the music comes back and the result buttons show.
TEST_F(GachaScene, SkipDuringTheSpinOpensEveryCardAndTheMusicReturns) {
    Hold(5000, 0);
    server.On("POST", "/api/gacha/1/drawTen", DrawReply(10));
    Open();
    ASSERT_NE(scene, nullptr);
    Tap(*Banner().ControlGachaButtonDrawTen->ButtonSelf);
    auto* question = WaitFor<PopupUseItemYesNo>();
    ASSERT_NE(question, nullptr);
    Tap(*question->ButtonYes);
    ASSERT_TRUE(StepUntil([&] { return Shown(scene->ControlGachaMain->RectMain.Get()); }));
    host.StepSeconds(3.0);  // into the spin; the music is down
    auto* bgm = VodiVoza::UI::SceneManager::singleton->AudioSourceBGM.Get();
    ASSERT_NE(bgm, nullptr);
    // The expected volumes are derived from the player's setting, so the checks hold whatever
    // value it has.
    const float full = Tonvale::UserConfigs::PlayBgm.Value();
    // During the draw the music plays at the DrawBgmShare part of the player's volume, not at
    // zero.
    EXPECT_NEAR(bgm->Volume(), full * SceneGacha::DrawBgmShare, 0.01f);
    scene->SkipGacha();
    host.Step();
    Tonvale::UI::ControlGachaResult& result = *scene->ControlGachaResult;
    // Every card shows its face: the back is clear.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(result.ControlGachaCardResultList[static_cast<std::size_t>(i)]->ImageBackCard->color.a, 0.0f) << i;
    EXPECT_TRUE(Shown(result.RectMain.Get()));
    ASSERT_TRUE(StepUntil([&] { return Shown(scene->UI->ButtonResultClose.Get()); }));
    // The music returns gradually, so its volume is compared after 1.2 seconds and not right after
    // the skip.
    host.StepSeconds(1.2);
    EXPECT_NEAR(bgm->Volume(), full, 0.01f);
    EXPECT_FALSE(Shown(scene->ControlGachaMain->RectMain.Get()));
}

// A retry closes the result view only once the new draw has succeeded; a failed one leaves it open.
TEST_F(GachaScene, ARetryClosesTheOldResultOnlyAfterTheNewDrawSucceeded) {
    Hold(5000, 0);
    server.On("POST", "/api/gacha/1/drawOne", DrawReply(1));
    Open();
    ASSERT_NE(scene, nullptr);
    Tap(*Banner().ControlGachaButtonDrawOen->ButtonSelf);
    auto* first = WaitFor<PopupUseItemYesNo>();
    ASSERT_NE(first, nullptr);
    Tap(*first->ButtonYes);
    ASSERT_TRUE(StepUntil([&] { return Shown(scene->ControlGachaMain->RectMain.Get()); }));
    scene->SkipGacha();
    ASSERT_TRUE(StepUntil([&] { return Shown(scene->UI->ButtonResultRetryOne.Get()); }));
    host.StepSeconds(0.5);
    Tonvale::UI::ControlGachaResult& result = *scene->ControlGachaResult;

    // Scripting the same route again replaces the successful reply. The alert must show the
    // message from the body of this refusal.
    server.On("POST", "/api/gacha/1/drawOne",
              tests::ScriptedReply{400, Json{{"state", 400}, {"message", "closed for now"}, {"data", nullptr}}.dump(), "application/json"});
    // The counts are taken just before the retry, so that reads made earlier do not matter and the
    // refused draw must add exactly one of each.
    const size_t holdingsRead = Sent("GET", "/api/useritem");
    const size_t countsRead = Sent("GET", "/api/gacha");
    Tap(*scene->UI->ButtonResultRetryOne);
    auto* again = WaitFor<PopupUseItemYesNo>();
    ASSERT_NE(again, nullptr);
    Tap(*again->ButtonYes);
    auto* alert = WaitFor<Tonvale::UI::PopupAlert>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->TxtContent->GetText(), "closed for now");
    EXPECT_TRUE(Shown(result.RectMain.Get()));
    alert->Close();
    // The holdings and the draw counts are read again before the player can draw again.
    ASSERT_TRUE(StepUntil([] { return !VodiVoza::UI::SceneManager::IsLoading(); }));
    EXPECT_EQ(Sent("GET", "/api/useritem"), holdingsRead + 1);
    EXPECT_EQ(Sent("GET", "/api/gacha"), countsRead + 1);
    host.StepSeconds(0.5);
    EXPECT_TRUE(Shown(result.RectMain.Get()));

    // Half a second of delay opens a gap between the arrival of the request and its reply, in
    // which the old result can be seen to be still open.
    tests::ScriptedReply slow = DrawReply(1);
    slow.DelaySeconds = 0.5;
    server.On("POST", "/api/gacha/1/drawOne", slow);
    Tap(*scene->UI->ButtonResultRetryOne);
    auto* third = WaitFor<PopupUseItemYesNo>();
    ASSERT_NE(third, nullptr);
    Tap(*third->ButtonYes);
    const size_t before = server.Requests().size();
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() > before; }));
    EXPECT_TRUE(Shown(result.RectMain.Get()));  // still open while the reply is on its way
    ASSERT_TRUE(StepUntil([&] { return Shown(scene->ControlGachaMain->RectMain.Get()); }));
    // Three requests in all: the first draw, the refused retry and the delayed one that succeeded.
    // A tap that sent its draw twice would show here.
    EXPECT_EQ(Sent("POST", "/api/gacha/1/drawOne"), 3u);
}

TEST_F(GachaScene, ATradeShopTargetOpensTheTradeTabOnce) {
    Open(Parameter("tradeShopTargetID", 5));
    ASSERT_NE(scene, nullptr);
    auto* shop = WaitFor<Tonvale::UI::PopupShopManager>();
    ASSERT_NE(shop, nullptr);
    auto args = std::dynamic_pointer_cast<const Tonvale::UI::PopupShopManagerArgs>(shop->OpenedWith);
    // The popup keeps its arguments behind a more general pointer. The cast gives null if it was
    // opened with another kind, so the assertion has to come before the fields are read.
    ASSERT_TRUE(args);
    EXPECT_EQ(args->ShopTabType, Tonvale::ShopTabType::TRADE);
    EXPECT_EQ(args->TargetProductID, 5);
    EXPECT_EQ(args->TargetAction, "-");
    shop->Close();
    // After the popup is closed, a second is left for it to come back; it must not, and the scene
    // must have reset its target to 0.
    host.StepSeconds(1.0);
    EXPECT_EQ(Top<Tonvale::UI::PopupShopManager>(), nullptr);
    EXPECT_EQ(scene->tradeShopTargetID, 0);

    SwitchTo<frametest::SceneAlpha>();
    // An explicit 0 counts as no target, so the shop stays closed.
    Open(Parameter("tradeShopTargetID", 0));
    host.StepSeconds(0.5);
    EXPECT_EQ(Top<Tonvale::UI::PopupShopManager>(), nullptr);
}

TEST_F(GachaScene, WithNoLotteryOpenNothingIsOfferedAndADrawEndsAtOnce) {
    // Lottery 3 is the only one left in the list and does not count as open, so there is nothing
    // to select. The list has to be replaced before the scene opens and builds its tabs.
    user->Gachas = nodes::Records<Models::Gacha>(R"([{"pk": 3, "key": "gacha.closed", "isTemporary": true}])", Lottery);
    // There is enough to pay either way, so a missing payment cannot be what stops the draw.
    Hold(5000, 10);
    Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Banner().GetCurrentGacha(), nullptr);
    EXPECT_FALSE(Shown(Banner().ControlGachaButtonDrawOen.Get()));
    EXPECT_FALSE(Shown(Banner().ControlGachaButtonDrawTen.Get()));
    EXPECT_FALSE(Shown(Banner().ControlGachaButtonStepUp.Get()));
    EXPECT_FALSE(Shown(Banner().RectRemainTime.Get()));
    // Refreshing must also get through when no lottery is selected.
    Banner().RefreshBannerUI();
    // The buttons are hidden, so the draw is started directly. Its task has to finish by itself,
    // with no popup left waiting for an answer and no request sent.
    ASSERT_TRUE(RunTask(scene->GachaDrawTen(false), 5));
    EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr);
    EXPECT_EQ(server.RequestCount(), 0u);
}

// The top bar carries the selected lottery's ticket, with the close time of a temporary lottery.
TEST_F(GachaScene, TheTicketSlotFollowsTheSelectedTab) {
    // Lottery 2 names its own ticket and has a closing time. The clock of the test must lie
    // between its two dates, as a lottery that is not open gets no tab.
    user->Gachas = nodes::Records<Models::Gacha>(
        R"([{"pk": 1, "key": "gacha.basic", "order": 0},
            {"pk": 2, "key": "gacha.event", "order": 1, "drawTicketKey": "candy", "isTemporary": true,
             "openDate": "2025-01-01T00:00:00Z", "closeDate": "2025-06-01T00:00:00Z"}])",
        Lottery);
    Open();
    ASSERT_NE(scene, nullptr);
    // The list is read again on each call, so the checks after the tab change see the new slot and
    // not an old copy.
    auto slots = [&] { return scene->MultiPurposeItemKey.MultiPurposeItemKeyList(); };
    ASSERT_EQ(slots().size(), 1u);
    EXPECT_EQ(slots()[0].Key, "gachaticket.basic");
    EXPECT_FALSE(slots()[0].IsTemporary);
    // Pressing the open tab again changes nothing.
    Tap(*Banner().ControlGachaSubBannerList[0]->ButtonSelf);
    EXPECT_EQ(SelectedID(), 1);
    Tap(*Banner().ControlGachaSubBannerList[1]->ButtonSelf);
    EXPECT_EQ(SelectedID(), 2);
    EXPECT_TRUE(Shown(Banner().ControlGachaSubBannerList[1]->RectSelected.Get()));
    EXPECT_FALSE(Shown(Banner().ControlGachaSubBannerList[0]->RectSelected.Get()));
    ASSERT_EQ(slots().size(), 1u);
    EXPECT_EQ(slots()[0].Key, "candy");
    EXPECT_TRUE(slots()[0].IsTemporary);
    // Index 1 is lottery 2, so the slot must expire exactly when the lottery it belongs to closes.
    EXPECT_EQ(slots()[0].ExpireDate, user->Gachas->at(1).CloseDate);
    EXPECT_TRUE(Shown(Banner().RectRemainTime.Get()));
}

// Closing the result view rebuilds the banners on the lottery that was drawn and gives the screen back.
TEST_F(GachaScene, ClosingTheResultKeepsTheDrawnLotterySelected) {
    Hold(5000, 0);
    // Lottery 2 is used on purpose: the fallback is lottery 1, so a rebuild that lost the
    // selection would be noticed at the end.
    server.On("POST", "/api/gacha/2/drawOne", DrawReply(1, 2));
    Open(Parameter("gachaID", 2));
    ASSERT_NE(scene, nullptr);
    Tap(*Banner().ControlGachaButtonDrawOen->ButtonSelf);
    auto* question = WaitFor<PopupUseItemYesNo>();
    ASSERT_NE(question, nullptr);
    Tap(*question->ButtonYes);
    ASSERT_TRUE(StepUntil([&] { return Shown(scene->ControlGachaMain->RectMain.Get()); }));
    host.StepSeconds(3.0);
    EXPECT_FALSE(Shown(&Banner()));
    scene->SkipGacha();
    ASSERT_TRUE(StepUntil([&] { return Shown(scene->UI->ButtonResultClose.Get()); }));
    host.StepSeconds(0.5);
    Tap(*scene->UI->ButtonResultClose);
    // Both conditions are needed, since the banner can be visible while touches are still blocked.
    ASSERT_TRUE(StepUntil([&] { return Shown(&Banner()) && !scene->ControlPreventTouch->IsPreventActive(); }));
    host.StepSeconds(1.2);
    EXPECT_EQ(SelectedID(), 2);
    EXPECT_FALSE(Shown(scene->ControlGachaResult->RectMain.Get()));
    EXPECT_FALSE(scene->isFocus);
    EXPECT_TRUE(Shown(Banner().ControlGachaButtonDrawOen.Get()));
}

TEST_F(GachaScene, TheBackButtonLeavesForHome) {
    Open();
    ASSERT_NE(scene, nullptr);
    Tap(*scene->UI->ButtonBack);
    // The change of scene takes further steps after the tap, so the test waits for the lobby to
    // become current.
    EXPECT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }));
}

}  // namespace
}  // namespace gachatest
