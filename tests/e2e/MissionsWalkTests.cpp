// The missions and the battle pass walked as a player walks them against the stand-in server: from the
// home's mission button, a reached daily mission claimed, which meets the goal of the mission that counts
// completed daily missions, claimed in turn, each reward in the holdings and the top bar; then from the
// home's battle-pass button, the experience to the next level bought and that level's reward received.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e/GameWalk.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/ControlLobbyEventButtons.h"
#include "features/lobby/SceneLobby.h"
#include "features/missions/PopupBattlePass.h"
#include "features/missions/PopupBattlePassBuyExp.h"
#include "features/missions/PopupMission2.h"
#include "features/missions/rows/ControlPeriodicMissionItem.h"
#include "frame/indicator/ControlCurrencyFragmentSlot.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "frame/util/Global.h"
#include "models/items/RewardState.h"
#include "models/missions/UserMission.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UI::PopupManager;

// The sample's daily missions: one reached from the start, and one met once another daily mission is
// completed (server/lib/missions.js).
constexpr int64_t kReachedMission = 1;
constexpr int64_t kClearOneDailyMission = 6;

class MissionsWalk : public e2e::GameWalk {
protected:
    // The top bar's fragment slot reads `amount`.
    bool TopBarShowsFragments(int64_t amount) {
        const std::string wanted = Tonvale::Routes::ItemAmountText(amount);
        return StepUntil([&] {
            for (const auto* bar : root->GetComponentsInChildren<Tonvale::UI::ControlIndicatorCurrency>()) {
                const auto* slot = bar->ControlCurrencyFragment.Get();
                if (bar->GetGameObject().ActiveInHierarchy() && slot && slot->GetGameObject().ActiveInHierarchy() && slot->TextItemAmount &&
                    slot->TextItemAmount->GetText() == wanted)
                    return true;
            }
            return false;
        }, 600);
    }

    template <class T>
    static bool Settled() {
        auto* top = dynamic_cast<T*>(PopupManager::GetCurrentPopup());
        return top && top->time > 1.0f && !PopupManager::IsLoading();
    }

    // The player's record of the mission, for a failure's message: its state and progress, or "none".
    static std::string StateOf(int64_t missionID) {
        const auto user = Tonvale::Global::User();
        if (user && user->UserMissions())
            for (const auto& record : *user->UserMissions())
                if (record.MissionID == missionID)
                    return "state " + std::to_string(static_cast<int>(record.MissionState)) + ", " + std::to_string(record.Current);
        return "none";
    }

    // The mission popup's shown row of the mission, once it is there.
    static Tonvale::UI::ControlPeriodicMissionItem* RowOf(Tonvale::UI::PopupMission2& popup, int64_t missionID) {
        for (const auto& row : popup.controlPeriodicMissionItemList)
            if (row && row->GetGameObject().ActiveInHierarchy() && row->userMission && row->userMission->MissionID == missionID) return row.Get();
        return nullptr;
    }

    // The row's receive button tapped once the mission reads as reached; the rewards confirmed; the row
    // then reads as completed, and each reward line is in the holdings.
    void Claim(Tonvale::UI::PopupMission2& popup, int64_t missionID) {
        SCOPED_TRACE(missionID);
        Tonvale::UI::ControlPeriodicMissionItem* row = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            row = RowOf(popup, missionID);
            return row && row->userMission->MissionState == Tonvale::Models::RewardState::REWARD && row->ButtonGetReward &&
                   row->ButtonGetReward->GetGameObject().ActiveInHierarchy() && row->ButtonGetReward->Interactable() && Settled<Tonvale::UI::PopupMission2>();
        }, 600)) << "mission " << missionID << " does not read as reached (" << StateOf(missionID) << "); " << Where();
        // Below the list's fold, as the appended mission is: the list dragged up until the row shows.
        ASSERT_TRUE(DragIntoView(popup.ScrollViewMission->GetGameObject(), row->GetGameObject())) << "mission " << missionID;
        ASSERT_TRUE(row->ButtonGetReward->Interactable());
        ASSERT_TRUE(row->mission);
        const std::vector<Tonvale::Models::RewardItem> rewards = row->mission->RewardItems;
        ASSERT_FALSE(rewards.empty());
        std::vector<int64_t> before;
        for (const auto& line : rewards) before.push_back(Held(line.Key()));
        TapOn(row->ButtonGetReward->GetGameObject());
        EXPECT_GE(ConfirmTheRewards(), 1) << standIn.Log();
        ASSERT_TRUE(StepUntil([&] {
            auto* shown = RowOf(popup, missionID);
            return Settled<Tonvale::UI::PopupMission2>() && shown && shown->userMission->MissionState == Tonvale::Models::RewardState::COMPLETED &&
                   shown->RectCompleted && shown->RectCompleted->GetGameObject().ActiveInHierarchy();
        }, 600)) << "mission " << missionID << " does not read as completed; " << Where();
        for (size_t i = 0; i < rewards.size(); ++i) EXPECT_EQ(Held(rewards[i].Key()), before[i] + rewards[i].Value) << rewards[i].Key();
    }
};

TEST_F(MissionsWalk, AMissionClaimedAndABattlePassRewardReceived) {
    shotPrefix = "walk-missions";
    shotNumber = 0;
    ASSERT_TRUE(SignInToTheHome("quester", "Quester", false)) << AlertOnTop() << "\n" << standIn.Log() << Where();
    auto* home = Current<Tonvale::UI::SceneLobby>();
    ASSERT_TRUE(home && home->ControlLobbyPeriodicMission);

    // The missions: the reached one claimed meets the other's goal, which is claimed in turn.
    TapOn(home->ControlLobbyPeriodicMission->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupMission2>, 600)) << Where();
    auto* missions = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupMission2>();
    ASSERT_TRUE(missions);
    ASSERT_TRUE(StepUntil([&] { return RowOf(*missions, kClearOneDailyMission) != nullptr; }, 300));
    EXPECT_EQ(RowOf(*missions, kClearOneDailyMission)->userMission->MissionState, Tonvale::Models::RewardState::PROCEEDING);
    host.Step(20);
    // The top bar's ticket slot stands clear of the popup's frame, above it.
    const engine::GameObject* frame = missions->GetGameObject().Find("RectMain");
    ASSERT_TRUE(frame);
    const engine::Rect window = engine::TestHost::ScreenRect(*frame);
    int ticketSlots = 0;
    for (const auto* bar : root->GetComponentsInChildren<Tonvale::UI::ControlIndicatorCurrency>())
        for (const auto& slot : bar->ControlMultiPurposeSlotList) {
            if (!slot || !slot->GetGameObject().ActiveInHierarchy()) continue;
            ++ticketSlots;
            const engine::Rect box = engine::TestHost::ScreenRect(slot->GetGameObject());
            // Screen y grows upwards.
            EXPECT_GE(box.y, window.y + window.height) << "the ticket slot lies over the popup's frame";
        }
    EXPECT_EQ(ticketSlots, 1);
    Shot(1, "missions");
    const int64_t fragments = Held("fragment");
    Claim(*missions, kReachedMission);
    Claim(*missions, kClearOneDailyMission);
    EXPECT_EQ(Held("fragment"), fragments + 50 + 70);
    TapOn(missions->ButtonClose->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 600)) << Where();
    EXPECT_TRUE(TopBarShowsFragments(Held("fragment"))) << "the home's top bar shows the fragments the missions gave";

    // The battle pass: level 1 of its three (its reward received at the sign-in), the experience to level 2
    // bought for the fragments the confirmation asks, then level 2's free reward received.
    const auto buttons = root->GetComponentsInChildren<Tonvale::UI::ControlLobbyBattlePassButton>();
    const Tonvale::UI::ControlLobbyBattlePassButton* passButton = nullptr;
    for (const auto* button : buttons)
        if (button->GetGameObject().ActiveInHierarchy() && button->ButtonBattlePass) passButton = button;
    ASSERT_TRUE(passButton) << "the home shows no battle-pass button";
    TapOn(passButton->ButtonBattlePass->GetGameObject());
    ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupBattlePass>, 900)) << Where();
    auto* pass = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupBattlePass>();
    ASSERT_TRUE(pass);
    ASSERT_TRUE(StepUntil([&] { return pass->ControlPreventTouch == nullptr || !pass->ControlPreventTouch->IsPreventActive(); }, 600));
    EXPECT_EQ(pass->TextLevel->GetText(), "1");
    host.Step(20);
    Shot(2, "battle-pass");

    const int64_t beforeBuy = Held("fragment");
    const int64_t exp = Held("battlepassexp.sample_season");
    TapOn(pass->ButtonBuyExp->GetGameObject());
    ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupBattlePassBuyExp>, 600)) << Where();
    auto* buy = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupBattlePassBuyExp>();
    const int64_t points = std::stoll(buy->TextPoint->GetText());
    const int64_t cost = std::stoll(buy->TextCost->GetText());
    EXPECT_EQ(buy->TextNextLevel->GetText(), "2");
    EXPECT_GT(points, 0);
    TapOn(buy->ButtonBuy->GetGameObject());
    // The experience bought is shown as a reward.
    EXPECT_EQ(ConfirmTheRewards(), 1) << standIn.Log();
    ASSERT_TRUE(StepUntil([&] { return Settled<Tonvale::UI::PopupBattlePass>() && pass->TextLevel->GetText() == "2"; }, 600))
        << "the level after the purchase: " << pass->TextLevel->GetText() << "; " << Where() << standIn.Log();
    EXPECT_EQ(Held("battlepassexp.sample_season"), exp + points);
    EXPECT_EQ(Held("fragment"), beforeBuy - cost) << "the fragments taken are those the confirmation asked";

    const int64_t tickets = Held("gachaticket.basic");
    const int64_t beforeClaim = Held("fragment");
    ASSERT_TRUE(pass->ButtonGetAll->Interactable());
    TapOn(pass->ButtonGetAll->GetGameObject());
    EXPECT_GE(ConfirmTheRewards(), 1) << standIn.Log();
    ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupBattlePass>, 600)) << Where();
    // Level 2's lottery ticket; level 1's fragments were received at the sign-in.
    EXPECT_EQ(Held("gachaticket.basic"), tickets + 1);
    EXPECT_EQ(Held("fragment"), beforeClaim);
    EXPECT_TRUE(StepUntil([&] { return !pass->ButtonGetAll->Interactable() || !pass->ButtonGetAll->GetGameObject().ActiveInHierarchy(); }, 300))
        << "nothing is left to receive";
    TapOn(pass->ButtonBack->GetGameObject());
    EXPECT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 600)) << Where();
}

}  // namespace
